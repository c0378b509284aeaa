// Driver operations on the logical model: .mld to text exchange file and
// back, a .mld loaded and saved again by the logical editor's store, a set
// drawn between two records as the canvas's set tool draws it, and the Edit
// menu's paste and delete.

#include <QFileInfo>

#include "canevasmld.h"
#include "editionmld.h"
#include "driver.h"
#include "fichiers.h"
#include "modelemld.h"
#include "plateformescriptee.h"
#include "texte.h"

namespace {

using zo::logique::ModeleMLD;

// What the store told the user (the driver's platform records it).
using zo::driver::afficheMessages;

bool existe(const QString &chemin) { return QFileInfo::exists(zo::trouveFichier(chemin)); }

// Loads an existing .mld (ChargeMLD would create a missing one).
bool charge(ModeleMLD &m, const QString &chemin, QTextStream &err) {
  m.CheminModele = chemin;
  if (!existe(chemin) || !m.ChargeMLD()) {
    afficheMessages(err);
    err << "Fichier illisible : " << chemin << '\n';
    return false;
  }
  afficheMessages(err);
  return true;
}

bool sauve(ModeleMLD &m, const QString &chemin, QTextStream &err) {
  m.CheminModele = chemin;
  const bool ok = m.SauveMLD();
  afficheMessages(err);
  return ok;
}

[[maybe_unused]] const bool mld2txt = zo::driver::enregistre(
    "mld2txt", "MODEL.mld OUT.txt  (exports a logical model as its text exchange file)",
    [](const QStringList &a, QTextStream &, QTextStream &err) {
      if (a.size() != 2) {
        err << "usage: driver mld2txt MODEL.mld OUT.txt\n";
        return 2;
      }
      ModeleMLD m;
      if (!charge(m, a[0], err)) return 1;
      m.CheminModele = a[1];
      const bool ok = m.ExporteTexteMLD();
      afficheMessages(err);
      return ok ? 0 : 1;
    });

[[maybe_unused]] const bool txt2mld = zo::driver::enregistre(
    "txt2mld", "IN.txt OUT.mld  (imports a text exchange file into a new logical model and saves it)",
    [](const QStringList &a, QTextStream &, QTextStream &err) {
      if (a.size() != 2) {
        err << "usage: driver txt2mld IN.txt OUT.mld\n";
        return 2;
      }
      ModeleMLD m;
      m.CheminModele = a[0];
      const auto resultat = m.ImporteTexteMLD();
      afficheMessages(err);
      if (resultat != ModeleMLD::ResultatImport::Reussi) return 1;
      return sauve(m, a[1], err) ? 0 : 1;
    });

[[maybe_unused]] const bool mldResave = zo::driver::enregistre(
    "mld-resave", "IN.mld OUT.mld  (loads a logical model and saves it again)",
    [](const QStringList &a, QTextStream &, QTextStream &err) {
      if (a.size() != 2) {
        err << "usage: driver mld-resave IN.mld OUT.mld\n";
        return 2;
      }
      ModeleMLD m;
      if (!charge(m, a[0], err)) return 1;
      return sauve(m, a[1], err) ? 0 : 1;
    });

// The first live record bearing a name (any letter case), or 0.
int recordNomme(const ModeleMLD &m, const QString &nom) {
  for (int i = 1; i <= m.NbRecords; ++i)
    if (m.record[i].Enabled && !m.record[i].estSupprime() && zo::egalSansCasse(m.record[i].nom(), zo::Trim(nom)))
      return i;
  return 0;
}

[[maybe_unused]] const bool mldSet = zo::driver::enregistre(
    "mld-set", "MODEL.mld OWNER MEMBER OUT.mld  (draws a set from OWNER to MEMBER with the set tool and saves)",
    [](const QStringList &a, QTextStream &, QTextStream &err) {
      if (a.size() != 4) {
        err << "usage: driver mld-set MODEL.mld OWNER MEMBER OUT.mld\n";
        return 2;
      }
      ModeleMLD m;
      if (!charge(m, a[0], err)) return 1;
      const int proprietaire = recordNomme(m, a[1]), membre = recordNomme(m, a[2]);
      for (const auto &[i, nom] : {std::pair{proprietaire, a[1]}, std::pair{membre, a[2]}}) {
        if (i == 0) {
          err << "Record inconnu : " << nom << '\n';
          return 1;
        }
      }
      if (proprietaire == membre) {
        err << "Un set relie deux records différents.\n";
        return 1;
      }
      zo::logique::EtatDessin etat(m);
      zo::logique::CanevasMLD canevas(m, etat);
      m.OUTIL = zo::logique::kOutilSet;
      const int avant = m.NbSets;
      // A press on each box, at its centre, as the set tool takes them.
      for (int i : {proprietaire, membre})
        canevas.record_MouseDown(i, zo::kBoutonGauche, m.record[i].Width / 2, m.record[i].Height / 2);
      if (m.NbSets == avant) {
        // A set the model cannot count is refused with a message; two
        // records already joined without one.
        const bool ditRefus = zo::driver::plateforme() && !zo::driver::plateforme()->messages.isEmpty();
        afficheMessages(err);
        if (!ditRefus) err << "Ces deux records sont déjà reliés : aucun set créé.\n";
        return 1;
      }
      return sauve(m, a[3], err) ? 0 : 1;
    });


// The Edit menu on a loaded model: the store, the window state and the
// canvas the commands work on.
struct Edition {
  ModeleMLD m;
  zo::logique::EtatDessin etat{m};
  zo::logique::CanevasMLD canevas{m, etat};
  zo::logique::EditionMLD edition{canevas};

  bool charge(const QString &chemin, QTextStream &err) {
    canevas.oublie();
    return ::charge(m, chemin, err);
  }
};

[[maybe_unused]] const bool mldColle = zo::driver::enregistre(
    "mld-colle",
    "SOURCE.mld DEST.mld OUT.mld [--fois N]  (copies every object of SOURCE, pastes them N times into DEST in the "
    "same run, saves)",
    [](const QStringList &a, QTextStream &, QTextStream &err) {
      int fois = 1;
      bool ok = a.size() == 3;
      if (a.size() == 5 && a[3] == QLatin1String("--fois")) fois = a[4].toInt(&ok);
      if (!ok || fois < 0) {
        err << "usage: driver mld-colle SOURCE.mld DEST.mld OUT.mld [--fois N]\n";
        return 2;
      }
      Edition e;
      if (!e.charge(a[0], err)) return 1;
      e.edition.M2_Click(6);  // "&Tout sélectionner"
      if (!e.edition.CopieSelectionMLD()) {
        afficheMessages(err);
        return 1;
      }
      e.edition.CopieImageMLD();
      e.canevas.AnnuleSelection();
      if (!e.charge(a[1], err)) return 1;
      for (int k = 0; k < fois; ++k) e.edition.M2_Click(2);
      afficheMessages(err);
      return sauve(e.m, a[2], err) ? 0 : 1;
    });

[[maybe_unused]] const bool mldEfface = zo::driver::enregistre(
    "mld-efface",
    "MODEL.mld NAME OUT.mld  (\"&Effacer\" on the live record NAME, else the live set of that caption; saves, or "
    "prints the refusal and exits 1)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() != 3) {
        err << "usage: driver mld-efface MODEL.mld NAME OUT.mld\n";
        return 2;
      }
      Edition e;
      if (!e.charge(a[0], err)) return 1;
      zo::logique::CanevasMLD &c = e.canevas;
      c.ObjetSelectionne = recordNomme(e.m, a[1]);
      c.TypeSelection = zo::logique::kSelectionRecord;
      for (int k = 1; k <= e.m.NbSets && c.ObjetSelectionne == 0; ++k) {
        if (!e.m.sets[k].estSupprime() && e.m.sets[k].Caption == a[1]) {
          c.ObjetSelectionne = k;
          c.TypeSelection = zo::logique::kSelectionSet;
        }
      }
      if (c.ObjetSelectionne == 0) {
        err << "Objet inconnu : " << a[1] << '\n';
        return 1;
      }
      if (!e.edition.Effacer()) {
        afficheMessages(out);
        return 1;
      }
      return sauve(e.m, a[2], err) ? 0 : 1;
    });

}  // namespace
