// Driver operations of ZoLogic's dialogs: the export as conceptual text
// (mld2mcd), the index dialog (mld-index) and the record list's renaming
// (mld-renomme).

#include <QFileInfo>
#include <algorithm>

#include "driver.h"
#include "fichiers.h"
#include "etatlistes.h"
#include "etatoptimise.h"
#include "generemcd.h"
#include "modelemld.h"
#include "plateformescriptee.h"
#include "texte.h"

namespace {

using zo::logique::ModeleMLD;

QString messageSurUneLigne() {
  return zo::driver::dernierMessage().replace(QLatin1Char('\r'), QLatin1Char(' '));
}

// Writes the conceptual text as the dialog does with NAME typed in the
// model's folder; the replace question is answered Yes.
[[maybe_unused]] const bool mld2mcd = zo::driver::enregistre(
    "mld2mcd", "MODEL.mld NAME  (writes the conceptual text; prints the path written or the refusal)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() != 2) {
        err << "usage: driver mld2mcd MODEL.mld NAME\n";
        return 2;
      }
      ModeleMLD m;
      if (!zo::driver::chargeMLDExistant(m, a[0], out)) return 1;
      zo::logique::EtatGenereMCD etat(m);
      etat.charge(QFileInfo(a[0]).absolutePath());
      etat.NomGenere = a[1];
      etat.GenereMCD();
      if (etat.fichierEcrit.isEmpty()) {
        out << messageSurUneLigne() << '\n';
        return 1;
      }
      out << etat.fichierEcrit << '\n';
      return 0;
    });

// The slot of the live record named `nom` (any letter case), or 0.
int slotRecord(const ModeleMLD &m, const QString &nom) {
  for (int i = 1; i <= m.NbRecords; ++i)
    if (!m.record[i].estSupprime() && zo::egalSansCasse(m.record[i].nom(), zo::Trim(nom))) return i;
  return 0;
}

bool sauveMLD(ModeleMLD &m, const QString &chemin, QTextStream &out) {
  m.CheminModele = chemin;
  if (m.SauveMLD()) return true;
  out << messageSurUneLigne() << '\n';
  return false;
}

// Opens the index dialog on RECORD, composes the index from the columns
// offered, "&Mettre à jour", "&Quitter", and saves OUT.
[[maybe_unused]] const bool mldIndex = zo::driver::enregistre(
    "mld-index", "MODEL.mld RECORD INDEX COL1[,COL2...] OUT.mld [--unique]  (adds an index through the index dialog)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      const bool unique = a.size() == 6 && a[5] == QLatin1String("--unique");
      if (a.size() != 5 && !unique) {
        err << "usage: driver mld-index MODEL.mld RECORD INDEX COL1[,COL2...] OUT.mld [--unique]\n";
        return 2;
      }
      ModeleMLD m;
      if (!zo::driver::chargeMLDExistant(m, a[0], out)) return 1;
      const int i = slotRecord(m, a[1]);
      if (i == 0) {
        out << "Record inconnu : " << a[1] << '\n';
        return 1;
      }
      zo::logique::EtatOptimise etat(m, i);
      etat.NomInd = a[2];
      etat.uniq = unique;
      // An empty list adds no column: the dialog's own checks then answer.
      const QStringList colonnes = a[3].isEmpty() ? QStringList() : a[3].split(QLatin1Char(','));
      for (const QString &colonne : colonnes) {
        const auto it = std::find_if(etat.collist.cbegin(), etat.collist.cend(),
                                     [&](const QString &c) { return zo::egalSansCasse(zo::Trim(c), zo::Trim(colonne)); });
        if (it == etat.collist.cend()) {
          out << "Colonne non proposée : " << colonne << '\n';
          return 1;
        }
        etat.collist_Click();
        etat.Cde_Ajout_Click({static_cast<int>(it - etat.collist.cbegin())});
      }
      // A refusal adds no index to the dialog's list (with no column the
      // button never came on, so its state tells nothing).
      const auto avant = etat.listind.size();
      etat.Cde_Val_Click();
      if (etat.listind.size() == avant) {
        out << messageSurUneLigne() << '\n';
        return 1;
      }
      etat.Cde_Quit_Click();
      return sauveMLD(m, a[4], out) ? 0 : 1;
    });

// "&Valider" of the record list on the line of OLD with NEW typed.
[[maybe_unused]] const bool mldRenomme = zo::driver::enregistre(
    "mld-renomme", "MODEL.mld OLD NEW OUT.mld  (renames a record through the record list)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() != 4) {
        err << "usage: driver mld-renomme MODEL.mld OLD NEW OUT.mld\n";
        return 2;
      }
      ModeleMLD m;
      if (!zo::driver::chargeMLDExistant(m, a[0], out)) return 1;
      zo::logique::EtatListeRecords liste(m);
      const int i = slotRecord(m, a[1]);
      int ligne = -1;
      for (int k = 0; k < liste.Liste.nombre(); ++k)
        if (zo::logique::slotDeLigne(liste.Liste.at(k)) == i) ligne = k;
      if (i == 0 || ligne < 0) {
        out << "Record inconnu : " << a[1] << '\n';
        return 1;
      }
      liste.Liste_Click(ligne);
      liste.rec = a[2];
      liste.Commande1_Click();
      if (liste.Commande1Enabled) {
        out << messageSurUneLigne() << '\n';
        return 1;
      }
      return sauveMLD(m, a[3], out) ? 0 : 1;
    });

}  // namespace
