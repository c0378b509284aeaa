// Driver operations of the Visual Basic user stories: a random model drawn
// from its seed, the logical model as the stories read it, and a project
// of one kind made as the tests make it (tests/support/projetshistoires.h),
// so that a failing story can be replayed by hand:
//
//   driver modele-aleatoire 17 /tmp/m/m.mcd
//   driver vbhistoires /tmp/m/m.MLD grid 432 /tmp/m/projet
//   python3 tests/interpreteurvb/histoires.py /tmp/m/projet <base> 432 /tmp/m/m.MLD grid

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "driver.h"
#include "fichemld.h"
#include "fichiers.h"
#include "lignestraitement.h"
#include "modelealeatoire.h"
#include "modeleconceptuel.h"
#include "modeletraitement.h"
#include "plateformescriptee.h"
#include "projetshistoires.h"

namespace {

using zo::mcd::ModeleConceptuel;
using zo::proto::ModeleTraitement;

int usageHistoires(QTextStream &err, const char *texte) {
  err << "usage: driver " << texte << '\n';
  return 2;
}

[[maybe_unused]] const bool modeleAleatoire = zo::driver::enregistre(
    "modele-aleatoire", "SEED OUT.mcd  (draws the random model of SEED, saves it and its logical model OUT.MLD)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      bool ok = a.size() == 2;
      const quint64 graine = ok ? a[0].toULongLong(&ok) : 0;
      if (!ok) return usageHistoires(err, "modele-aleatoire SEED OUT.mcd");
      ModeleConceptuel modele;
      zo::test::modeleAleatoire(modele, graine);
      const QList<zo::FicheMLD> fiches = zo::test::logiqueDe(modele);
      modele.CheminModele = a[1];
      const QString mld = QFileInfo(a[1]).dir().filePath(QFileInfo(a[1]).completeBaseName() + QStringLiteral(".MLD"));
      if (!modele.SauveModele() || fiches.isEmpty() || !zo::ecritFichierSur(mld, zo::encodeFichesMLD(fiches))) {
        zo::driver::afficheMessages(err);
        err << "Modèle non écrit : " << a[1] << '\n';
        return 1;
      }
      out << a[1] << '\n' << mld << '\n';
      return 0;
    });

// Reads the logical model `chemin` as ZoProto does; says why not on `err`.
bool litModeleTraitement(ModeleTraitement &m, const QString &chemin, QTextStream &err) {
  m.CheminModele = QFileInfo(chemin).absoluteFilePath();
  if (m.LitMLD()) return true;
  err << "Fichier illisible : " << chemin << '\n';
  return false;
}

[[maybe_unused]] const bool vbmodele = zo::driver::enregistre(
    "vbmodele", "MODEL.mld  (the logical model as the VB stories read it: tables, keys, references, as JSON)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() != 1) return usageHistoires(err, "vbmodele MODEL.mld");
      ModeleTraitement m;
      if (!litModeleTraitement(m, a[0], err)) return 1;
      out << QString::fromUtf8(zo::test::modeleJson(m));
      return 0;
    });

[[maybe_unused]] const bool vbhistoires = zo::driver::enregistre(
    "vbhistoires",
    "MODEL.mld KIND VERSION OUTDIR  (the project of KIND (form, 3-D form, grid, master and slave, query, report) "
    "as the VB stories' tests make it, and its base; prints the base)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      const std::optional<zo::test::GenreProjet> genre = a.size() == 4 ? zo::test::genreProjet(a[1]) : std::nullopt;
      const QStringList versions = {QStringLiteral("300"), QStringLiteral("416"), QStringLiteral("432")};
      if (!genre || !versions.contains(a[2])) return usageHistoires(err, "vbhistoires MODEL.mld KIND VERSION OUTDIR");
      // The tests' settings, in a folder of the run's own.
      QTemporaryDir reglages;
      if (!reglages.isValid() || !zo::ecritFichierSur(QDir(reglages.path()).filePath(QStringLiteral("zoc.ini")),
                                                      zo::test::preferencesVB(QString::fromUtf8("Français")))) {
        err << "Réglages non écrits\n";
        return 1;
      }
      qputenv("ZOCASE_CONFIG", QFile::encodeName(reglages.path()));
      const QString sortie = QFileInfo(a[3]).absoluteFilePath();
      const QString win = QDir(reglages.path()).filePath(QStringLiteral("win"));
      if (!QDir().mkpath(sortie) || !QDir().mkpath(win)) {
        err << "Dossier de sortie introuvable : " << a[3] << '\n';
        return 1;
      }
      ModeleTraitement m;
      if (!litModeleTraitement(m, a[0], err)) return 1;
      m.NomProjet = QFileInfo(a[0]).completeBaseName();
      m.NomBaseAccess = m.NomProjet + QStringLiteral(".mdb");
      m.TitreAppli = m.NomProjet;
      m.menus.ajoute(zo::proto::LigneMenu{QStringLiteral("Gestion"), QStringLiteral("Gestion")}.texte());
      QString erreur;
      if (!zo::test::ajouteTransactions(m, *genre, zo::test::maitresEsclaves(m), &erreur)) {
        err << erreur << '\n';
        return 1;
      }
      // The compile question answered Non.
      if (zo::driver::plateforme()) zo::driver::plateforme()->reponses.enqueue(zo::vbNo);
      const QString base = zo::test::genereProjetEtBase(m, sortie, win, a[2], &erreur);
      if (base.isEmpty()) {
        err << erreur << '\n';
        return 1;
      }
      out << base << '\n';
      return 0;
    });

}  // namespace
