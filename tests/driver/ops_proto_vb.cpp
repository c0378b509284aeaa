// Driver operation of the Visual Basic generation run: the run that
// "&Générer" starts, headless, with its questions answered from the command
// line; the log is printed, then every question, program start, keystroke,
// DDE command and desktop entry in the order they came.

#include <QDir>
#include <QFileInfo>

#include "driver.h"
#include "etatacmaq.h"
#include "etatacrep.h"
#include "plateformescriptee.h"
#include "texte.h"

namespace {

using zo::proto::EtatAcMaq;
using zo::proto::EtatAcrep;
using zo::proto::IssueGeneration;

constexpr const char *kUsageVbGen =
    "MODELE OUTDIR [--version 300|416|432] [--regenerer] [--windir DIR] [--repertoire TEXTE] "
    "[--windir-texte TEXTE] [--heure HH:MM:SS] [--date JJ/MM/AAAA] [--systeme X.Y] [--reponses o,n,...]";

// The scripted platform with one ordered trace; a question beyond the
// answers given gets the box's default button.
class PlateformeTrace : public zo::PlateformeScriptee {
 public:
  QStringList trace;

  int message(const QString &texte, int style, const QString &titre) override {
    const bool question = (style & 7) == zo::vbYesNo || (style & 7) == zo::vbYesNoCancel;
    if (question && reponses.isEmpty() && (style & zo::vbDefaultButton2)) reponses.enqueue(zo::vbNo);
    const int reponse = PlateformeScriptee::message(texte, style, titre);
    QString ligne = QString(texte).replace(QLatin1Char('\n'), QLatin1Char('|'));
    if (question)
      trace << QStringLiteral("QUESTION ") + titre + QStringLiteral(" : ") + ligne +
                   (reponse == zo::vbYes ? QStringLiteral(" -> o") : QStringLiteral(" -> n"));
    else
      trace << QStringLiteral("MESSAGE ") + titre + QStringLiteral(" : ") + ligne;
    return reponse;
  }
  bool lance(const zo::Commande &c) override {
    trace << QStringLiteral("LANCE ") + QStringList(QStringList{c.programme} + c.arguments).join(QLatin1Char(' ')) +
                 QStringLiteral(" (dans ") + c.dossier + QLatin1Char(')');
    return PlateformeScriptee::lance(c);
  }
  void envoieTouches(const QString &touches) override {
    trace << QStringLiteral("TOUCHES ") + touches;
    PlateformeScriptee::envoieTouches(touches);
  }
  bool executeDde(const QString &sujet, const QString &commande) override {
    trace << QStringLiteral("DDE ") + sujet + QLatin1Char(' ') + commande;
    return PlateformeScriptee::executeDde(sujet, commande);
  }
  bool creeEntreeBureau(const QString &fichier, const QString &nom, const QString &programme) override {
    trace << QStringLiteral("BUREAU ") + fichier + QStringLiteral(" Name=") + nom + QStringLiteral(" Exec=") + programme;
    return PlateformeScriptee::creeEntreeBureau(fichier, nom, programme);
  }
};

[[maybe_unused]] const bool vbgen = zo::driver::enregistre(
    "vbgen", "MODELE OUTDIR [--version 300|416|432] [--regenerer] [--windir DIR] [...]  (the Visual Basic project)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      QStringList positionnels;
      QString version, windir, repertoire, windirTexte, systeme;
      QTime heure;
      QDate date;
      bool regenerer = false, ok = true;
      QList<int> reponses;
      for (int i = 0; ok && i < a.size(); ++i) {
        const QString &mot = a[i];
        const bool suivant = i + 1 < a.size();
        const auto valeur = [&] { return a[++i]; };
        if (mot == QLatin1String("--regenerer")) {
          regenerer = true;
        } else if (!mot.startsWith(QLatin1String("--"))) {
          positionnels << mot;
        } else if (!suivant) {
          ok = false;
        } else if (mot == QLatin1String("--version")) {
          version = valeur();
          ok = version == QLatin1String("300") || version == QLatin1String("416") || version == QLatin1String("432");
        } else if (mot == QLatin1String("--windir")) {
          windir = QFileInfo(valeur()).absoluteFilePath();
        } else if (mot == QLatin1String("--repertoire")) {
          repertoire = valeur();
        } else if (mot == QLatin1String("--windir-texte")) {
          windirTexte = valeur();
        } else if (mot == QLatin1String("--heure")) {
          heure = QTime::fromString(valeur(), QStringLiteral("HH:mm:ss"));
          ok = heure.isValid();
        } else if (mot == QLatin1String("--date")) {
          date = QDate::fromString(valeur(), QStringLiteral("dd/MM/yyyy"));
          ok = date.isValid();
        } else if (mot == QLatin1String("--systeme")) {
          systeme = valeur();
          ok = zo::versionDepuisTexte(systeme) > 0;
        } else if (mot == QLatin1String("--reponses")) {
          for (const QString &r : valeur().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString lettre = r.trimmed().toLower();
            if (lettre == QLatin1String("o"))
              reponses << zo::vbYes;
            else if (lettre == QLatin1String("n"))
              reponses << zo::vbNo;
            else
              ok = false;
          }
        } else {
          ok = false;
        }
      }
      if (!ok || positionnels.size() != 2) {
        err << "usage: driver vbgen " << kUsageVbGen << '\n';
        return 2;
      }
      const QString sortie = QFileInfo(positionnels[1]).absoluteFilePath();
      if (!QFileInfo(sortie).isDir()) {
        err << "Dossier de sortie introuvable : " << positionnels[1] << '\n';
        return 2;
      }

      zo::Plateforme &precedente = zo::Plateforme::instance();
      PlateformeTrace plateforme;
      zo::Plateforme::installe(&plateforme);
      struct Retour {
        zo::Plateforme &p;
        ~Retour() { zo::Plateforme::installe(&p); }
      } retour{precedente};

      EtatAcMaq etat;
      if (!etat.Form_Load(positionnels[0]) || !etat.M1[zo::proto::kTraitementGeneration].Enabled) {
        err << plateforme.dernierMessage() << '\n';
        return 1;
      }
      for (int r : reponses) plateforme.reponses.enqueue(r);
      plateforme.trace.clear();

      // The dialog opens on the model's output folder and the folder is
      // chosen in its list, as on screen.
      EtatAcrep acrep(etat.modele, etat.modele.dossierSortie());
      acrep.Form_Load();
      acrep.ListeRep_Change(sortie);
      if (!version.isEmpty()) acrep.OptVb = {version == QLatin1String("300"), version == QLatin1String("416"),
                                             version == QLatin1String("432")};
      if (regenerer) acrep.Etiquette2_Click();
      acrep.dossierIni = windir;
      acrep.texteRepertoire = repertoire;
      acrep.texteWindir = windirTexte;
      if (heure.isValid()) acrep.heure = [heure] { return heure; };
      if (date.isValid()) acrep.date = [date] { return date; };
      if (!systeme.isEmpty()) acrep.versionWindows = zo::versionDepuisTexte(systeme);
      const IssueGeneration issue = acrep.Cde_OK_Click();
      for (const QString &ligne : etat.modele.Journal.lignes()) out << ligne << '\n';
      for (const QString &ligne : plateforme.trace) out << ligne << '\n';
      return issue == IssueGeneration::Terminee ? 0 : 1;
    });

}  // namespace
