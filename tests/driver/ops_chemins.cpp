// Driver operation save-path: where each program saves a model, and where
// the files derived from it go, through the programs' own routines.

#include <QDir>
#include <QFileInfo>

#include "canevasmcd.h"
#include "canevasmld.h"
#include "chemins.h"
#include "cheminsmodele.h"
#include "driver.h"
#include "etatdessin.h"
#include "etatdessinmld.h"
#include "etatdossier.h"
#include "etatdossiermld.h"
#include "etatgenere.h"
#include "genereschema.h"
#include "lance.h"
#include "menufichiermcd.h"
#include "menufichiermld.h"
#include "preferencesphysique.h"
#include "texte.h"

namespace {

QString dansDossier(const QString &dossier, const QString &nom) { return QDir(dossier).filePath(nom); }

// The .mld "&Générer MLD..." of ZoConcept proposes for a conceptual model.
QString mldDeConcept(const QString &fichierModele) {
  zo::mcd::EtatGenere g;
  g.charge(QString(), zo::dossierDeDepart(), QString(), fichierModele);
  return dansDossier(g.Repertoire, g.NomExport);
}

// The script ZoPhysiq proposes when started on a logical model.
QString scriptDe(const QString &mld) {
  zo::physiq::ModeleGenere g;
  g.Charge(mld, zo::physiq::LitPreferencesPhysique().CibleSGBD, zo::dossierDeDepart());
  return dansDossier(g.Repertoire, g.fichier);
}

// The .mpt ZoProto saves for a logical model it was started on.
QString mptDe(const QString &mld) { return zo::trouveFichier(zo::proto::cheminMPTCommande(mld)); }

template <class Dossier, class Modele>
QString dossierDe(Modele &m) {
  Dossier d(m);
  d.Form_Load();
  return dansDossier(d.Repertoire, d.nomdos);
}

struct Chemins {
  QString modele, mld, mpt, dossier, script;
};

Chemins conception(const QString &fichier) {
  zo::mcd::ModeleConceptuel m;
  zo::mcd::EtatDessin etat;
  zo::mcd::CanevasMCD canevas{m, etat};
  m.CreeFichiersTravail();
  zo::mcd::MenuFichierMCD menu(m, canevas);
  menu.ouvre(fichier);
  Chemins c;
  c.modele = menu.fichierPropose();
  c.mld = mldDeConcept(m.FichierModele.chemin());
  c.dossier = dossierDe<zo::mcd::EtatDossier>(m);
  m.SupprimeFichiersTravail();
  return c;
}

Chemins logique(const QString &fichier) {
  zo::logique::ModeleMLD m;
  zo::logique::EtatDessin etat(m);
  zo::logique::CanevasMLD canevas(m, etat);
  m.CreeFichierAttributs();
  zo::logique::MenuFichierMLD menu(m, etat, canevas);
  menu.ouvre(fichier);
  Chemins c;
  c.modele = c.mld = menu.fichierPropose();
  c.dossier = dossierDe<zo::logique::EtatDossierMLD>(m);
  m.SupprimeFichierAttributs();
  return c;
}

[[maybe_unused]] const bool cheminSauvegarde = zo::driver::enregistre(
    "save-path",
    "PROGRAM MODEL  (zocase, zoconcept, zologic, zophysiq, zomaq, zoproto or zoweb: the file the program saves "
    "MODEL to, then the derived files, one 'modele|mld|mpt|dossier|script PATH' a line)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      static const QStringList programmes = {QStringLiteral("zocase"),   QStringLiteral("zoconcept"),
                                             QStringLiteral("zologic"),  QStringLiteral("zophysiq"),
                                             QStringLiteral("zomaq"),    QStringLiteral("zoproto"),
                                             QStringLiteral("zoweb")};
      if (a.size() != 2 || !programmes.contains(a[0])) {
        err << "usage: driver save-path PROGRAM MODEL\n";
        return 2;
      }
      const QString programme = a[0];
      const QString modele = QFileInfo(a[1]).absoluteFilePath();
      const bool conceptuel = QFileInfo(modele).suffix().compare(QLatin1String("mcd"), Qt::CaseInsensitive) == 0;
      Chemins c;
      if (programme == QLatin1String("zocase")) {
        // The file the launcher starts the editors on, made full and found
        // whatever its case; its logical model, the one the others get.
        c.modele = zo::lanceur::fichierModele(modele);
        c.mld = zo::lanceur::fichierModele(zo::lanceur::sansExtension(modele) + QStringLiteral(".MLD"));
      } else if (conceptuel) {
        c = conception(modele);
        if (programme != QLatin1String("zoconcept")) c.modele = c.mld;
      } else {
        c = logique(modele);
      }
      if (c.dossier.isEmpty()) {
        zo::logique::ModeleMLD m;
        m.FichierModele.note(c.mld);
        c.dossier = dossierDe<zo::logique::EtatDossierMLD>(m);
      }
      if (programme != QLatin1String("zoconcept") && programme != QLatin1String("zologic") &&
          programme != QLatin1String("zocase"))
        c.modele = zo::trouveFichier(c.mld);
      c.mpt = mptDe(c.mld);
      c.script = scriptDe(c.mld);
      out << "modele " << c.modele << '\n'
          << "mld " << c.mld << '\n'
          << "mpt " << c.mpt << '\n'
          << "dossier " << c.dossier << '\n'
          << "script " << c.script << '\n';
      return 0;
    });

}  // namespace
