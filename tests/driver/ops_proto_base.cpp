// Driver operation of the prototype workbench's database build: the
// database of a logical model written as "&Générer base Access..." writes
// it, with its trace.

#include <QDir>
#include <QFileInfo>

#include "driver.h"
#include "etatacgen.h"
#include "etatacmaq.h"
#include "plateformescriptee.h"
#include "texte.h"

namespace {

using zo::proto::EtatAcgen;
using zo::proto::EtatAcMaq;
using zo::proto::IssueBase;

// The registration below spells out the same syntax, because a pointer cannot be joined to a
// string literal; change both together.
constexpr const char *kUsageVbBase = "MODELE [--dossier DIR] [--access 1|2] [--trace] [--reponses o|n]";

// Opens a .mpt (its logical model beside it) or a logical model alone, as
// the workbench does; its folder is the model's folder.
bool ouvreModele(EtatAcMaq &etat, const QString &chemin) {
  // Only the suffix decides, letter case aside: "X.MPT" is opened as a processing model, and any
  // other name, even one without a suffix, as a logical model.
  if (zo::egalSansCasse(QFileInfo(chemin).suffix(), QStringLiteral("mpt"))) {
    etat.modele.CheminMPT = etat.modele.entreDansDossier(chemin);
    return etat.modele.ChargeMPT();
  }
  etat.modele.CheminModele = etat.modele.entreDansDossier(chemin);
  return etat.OuvreModeleLogique();
}

[[maybe_unused]] const bool vbbase = zo::driver::enregistre(
    "vbbase",
    "MODELE [--dossier DIR] [--access 1|2] [--trace] [--reponses o|n]  (the model's database, its trace printed)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      QString modele, dossier;
      // 0 means that no version was asked for, and the form then keeps the one it has after
      // loading.
      int access = 0;
      bool trace = false;
      QList<int> reponses;
      bool ok = true;
      for (int i = 0; ok && i < a.size(); ++i) {
        const QString &mot = a[i];
        // An option missing its value fails its own test, is not taken for a model because of its
        // dashes, and ends in the last branch as a usage error.
        const bool suivant = i + 1 < a.size();
        if (mot == QLatin1String("--dossier") && suivant) {
          // Resolved now, while the current folder is still the caller's; opening the model enters
          // another one.
          dossier = QFileInfo(a[++i]).absoluteFilePath();
        } else if (mot == QLatin1String("--access") && suivant) {
          const QString valeur = a[++i];
          access = valeur == QLatin1String("1") ? 1 : valeur == QLatin1String("2") ? 2 : 0;
          ok = access != 0;
        } else if (mot == QLatin1String("--trace")) {
          trace = true;
        } else if (mot == QLatin1String("--reponses") && suivant) {
          // "o, n" queues Yes, then No: blanks are trimmed, empty parts skipped, and another
          // letter refuses the whole command. A repeated --reponses adds to the list.
          for (const QString &r : a[++i].split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString lettre = r.trimmed().toLower();
            if (lettre == QLatin1String("o"))
              reponses << zo::vbYes;
            else if (lettre == QLatin1String("n"))
              reponses << zo::vbNo;
            else
              ok = false;
          }
        } else if (!mot.startsWith(QLatin1String("--")) && modele.isEmpty()) {
          modele = mot;
        } else {
          ok = false;
        }
      }
      if (!ok || modele.isEmpty()) {
        err << "usage: driver vbbase " << kUsageVbBase << '\n';
        return 2;
      }
      // Queued before the model is opened, so that a question asked at any later step can find its
      // answer, in the order given. Without a scripted platform the answers are dropped.
      if (zo::driver::plateforme())
        for (int r : reponses) zo::driver::plateforme()->reponses.enqueue(r);

      EtatAcMaq etat;
      if (!ouvreModele(etat, modele)) {
        err << zo::driver::dernierMessage() << '\n';
        return 1;
      }
      // The default folder is asked of the model only now, after it has been opened.
      EtatAcgen acgen(etat.modele, dossier.isEmpty() ? etat.modele.dossierSortie() : dossier);
      // The command's choices are applied after Form_Load, so the form's initial values cannot
      // replace them. "--access 2" sets the pair to false, true. Coche is set in every case:
      // without --trace the box is unticked.
      acgen.Form_Load();
      if (access != 0) acgen.Version = {access == 1, access == 2};
      acgen.Coche = trace;
      const IssueBase issue = acgen.Cmd_Import_Click();
      // The trace is printed before the outcome is tested, so a failed build still shows how far
      // it went.
      for (const QString &ligne : etat.modele.Journal.lignes()) out << ligne << '\n';
      if (issue == IssueBase::Construite) return 0;
      err << zo::driver::dernierMessage() << '\n';
      return 1;
    });

}  // namespace
