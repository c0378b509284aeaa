// Driver operations of the prototype workbench: the logical model as the
// workbench reads it, the .mpt file written and read again, the printed
// dictionary as text, and the target version settings.

#include <QFileInfo>

#include "dictionnaire.h"
#include "driver.h"
#include "etatacmaq.h"
#include "fichiers.h"
#include "plateformescriptee.h"

namespace {

using zo::proto::EtatAcMaq;
using zo::proto::ModeleTraitement;

// The last message the workbench showed, or empty.
// Reads a .mpt as "&Ouvrir MPT..." does: its folder is the model's folder.
bool charge(ModeleTraitement &m, const QString &chemin, QTextStream &err) {
  // ChargeMPT takes no path and works from CheminMPT, so this comes first. Entering the folder can
  // change what a relative path means: callers make their output path absolute before calling.
  m.CheminMPT = m.entreDansDossier(chemin);
  if (m.ChargeMPT()) return true;
  err << zo::driver::dernierMessage() << '\n';
  return false;
}

// Lists what LitMLD put in the model, one line per entry with the list's name in front, so that
// two readings can be compared as text.
[[maybe_unused]] const bool mldTraitement = zo::driver::enregistre(
    "mld-traitement", "MODEL.mld  (the tables, identifiers, attributes and indexes the workbench reads)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() != 1) {
        err << "usage: driver mld-traitement MODEL.mld\n";
        return 2;
      }
      ModeleTraitement m;
      m.CheminModele = a[0];
      if (!m.LitMLD()) {
        err << "Fichier illisible : " << a[0] << '\n';
        return 1;
      }
      // Called after a successful read, since a damaged file can still give usable lists. The
      // messages go to err, the lists are printed all the same and the exit code stays 0.
      m.signaleLectureMLD();  // a damaged model, read as far as it goes
      zo::driver::afficheMessages(err);
      // The order of this table is the order of the output. It holds pointers into m, whose lists
      // must be filled by now and outlive the loop.
      const std::pair<const char *, const zo::proto::ListeLignes *> listes[] = {
          {"Liste", &m.Liste}, {"id", &m.id}, {"attrs", &m.attrs}, {"indx", &m.indx}};
      for (const auto &[nom, liste] : listes)
        for (const QString &l : liste->lignes()) out << nom << '|' << l << '\n';
      return 0;
    });

[[maybe_unused]] const bool mld2mpt = zo::driver::enregistre(
    "mld2mpt", "MODEL.mld OUT.mpt  (opens a logical model alone and saves its processing model)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() != 2) {
        err << "usage: driver mld2mpt MODEL.mld OUT.mpt\n";
        return 2;
      }
      // Made absolute before the model's folder is entered; a relative OUT.mpt would otherwise be
      // looked up from that folder.
      const QString sortie = QFileInfo(a[1]).absoluteFilePath();
      EtatAcMaq etat;
      etat.modele.CheminModele = etat.modele.entreDansDossier(a[0]);
      if (!etat.OuvreModeleLogique()) {
        err << zo::driver::dernierMessage() << '\n';
        return 1;
      }
      zo::driver::afficheMessages(err);
      // The output's folder is entered in its turn, so MODEL and OUT may lie in different folders.
      // SauveMPT takes its path from CheminMPT, which must be set before the call.
      etat.modele.CheminMPT = etat.modele.entreDansDossier(sortie);
      if (!etat.modele.SauveMPT()) {
        err << zo::driver::dernierMessage() << '\n';
        return 1;
      }
      out << etat.modele.Caption << '\n';
      return 0;
    });

// Shows what a reading followed by a writing keeps. Success prints the model's caption on out, and
// a failure prints the last message there instead, so out has a line in both cases.
[[maybe_unused]] const bool mptResave = zo::driver::enregistre(
    "mpt-resave", "IN.mpt OUT.mpt  (reads a processing model and writes it again)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() != 2) {
        err << "usage: driver mpt-resave IN.mpt OUT.mpt\n";
        return 2;
      }
      const QString sortie = QFileInfo(a[1]).absoluteFilePath();
      ModeleTraitement m;
      // charge has already sent the message to err, so a failed reading tells it on both streams;
      // a failed save below tells it on out only.
      if (!charge(m, a[0], err)) {
        out << zo::driver::dernierMessage() << '\n';
        return 1;
      }
      m.CheminMPT = sortie;
      if (!m.SauveMPT()) {
        out << zo::driver::dernierMessage() << '\n';
        return 1;
      }
      out << m.Caption << '\n';
      return 0;
    });

[[maybe_unused]] const bool mptDictionnaire = zo::driver::enregistre(
    "mpt-dictionnaire", "IN.mpt OUT.txt --date DD/MM/YYYY [--pages FIRST-LAST]  (the printed dictionary as text)",
    [](const QStringList &a, QTextStream &, QTextStream &err) {
      QString date = zo::proto::dateDictionnaire();
      // -1 stands for "up to the last menu" and is replaced once the model is loaded. A range from
      // the command line cannot produce it, as the dash is the separator.
      int premiere = 1, derniere = -1;
      QStringList fichiers;
      for (int i = 0; i < a.size(); ++i) {
        // An option counts only when a word follows it, and ++i consumes that word. Anything not
        // recognised is kept as a file name, and the count of two is checked after the loop.
        if (a[i] == QLatin1String("--date") && i + 1 < a.size()) {
          date = a[++i];
        } else if (a[i] == QLatin1String("--pages") && i + 1 < a.size()) {
          // "2-5" gives pages 2 to 5. "2" has one part and "2-" has an empty second bound, so a
          // flag stays false and both are refused. The order of the bounds is not checked here.
          const QStringList bornes = a[++i].split(QLatin1Char('-'));
          bool ok1 = false, ok2 = false;
          if (bornes.size() == 2) {
            premiere = bornes[0].toInt(&ok1);
            derniere = bornes[1].toInt(&ok2);
          }
          if (!ok1 || !ok2) {
            err << "--pages FIRST-LAST\n";
            return 2;
          }
        } else {
          fichiers << a[i];
        }
      }
      if (fichiers.size() != 2) {
        err << "usage: driver mpt-dictionnaire IN.mpt OUT.txt --date DD/MM/YYYY [--pages FIRST-LAST]\n";
        return 2;
      }
      const QString sortie = QFileInfo(fichiers[1]).absoluteFilePath();
      ModeleTraitement m;
      if (!charge(m, fichiers[0], err)) return 1;
      // The number of menus is known only after loading, so the default last page cannot be set
      // any earlier.
      if (derniere < 0) derniere = m.menus.nombre();
      // Through the safe writer: on a full disk the old file stays whole and
      // the system's reason is told.
      if (QString raison; !zo::ecritFichierSur(sortie, zo::proto::dictionnaireTexte(m, premiere, derniere, date), &raison)) {
        err << zo::avecRaison(QStringLiteral("Impossible d'écrire ") + sortie, raison) << '\n';
        return 1;
      }
      return 0;
    });

[[maybe_unused]] const bool protoParametres = zo::driver::enregistre(
    "proto-parametres", "VERSION...  (the target settings each version reads, in turn)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.isEmpty()) {
        err << "usage: driver proto-parametres VERSION...\n";
        return 2;
      }
      // One model serves all the versions in turn, so a setting that ChargeParametres left alone
      // would keep the previous version's value. The order of the arguments can therefore matter.
      ModeleTraitement m;
      for (const QString &version : a) {
        m.VersionCible = version;
        m.ChargeParametres();
        const auto &p = m.Parametres;
        // Printed from the model and not from the argument, so it shows the version as it stands
        // after the load.
        out << "VersionCible=" << m.VersionCible << '\n'
            << "Editeur=" << p.Editeur << '\n'
            << "Compilateur=" << p.Compilateur << '\n'
            << "Report=" << p.Report << '\n'
            << "Debug=" << p.Debug << '\n'
            << "Racine1=" << p.Racine1 << '\n'
            << "Racine2=" << p.Racine2 << '\n'
            << "Racine3=" << p.Racine3 << '\n'
            << "Racine4=" << p.Racine4 << '\n'
            << "Langue=" << p.Langue << '\n'
            << "Graphique=" << p.Graphique << '\n';
      }
      return 0;
    });

}  // namespace
