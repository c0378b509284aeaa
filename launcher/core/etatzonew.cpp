#include "etatzonew.h"

#include <QDir>

#include "cheminsmodele.h"
#include "lance.h"
#include "lanceur.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::lanceur {

void EtatZoNew::Load() {
  Dir1 = dossierModeleCourant();
  if (Trim(etatLanceur().ModeleCourant).isEmpty()) Construit_Nom();
  else Text1 = etatLanceur().ModeleCourant;
}

void EtatZoNew::Construit_Nom() {
  const QString nom = QStringLiteral("NEWMOD");
  Text1 = Dir1.endsWith(QLatin1Char('/')) ? Dir1 + nom : Dir1 + QLatin1Char('/') + nom;
  SelStart = static_cast<int>(Text1.size() - nom.size());
  SelLength = static_cast<int>(nom.size());
}

void EtatZoNew::Dir1_Change(const QString &dossier) {
  Dir1 = dossier;
  Construit_Nom();
  focusText1 = true;
}

void EtatZoNew::SSCommand1_Click() {
  const QString filtre = QStringList{filtreModele(QStringLiteral("M.C.D."), QStringLiteral("mcd")),
                                     filtreModele(QStringLiteral("M.L.D."), QStringLiteral("mld")),
                                     filtreModele(QStringLiteral("M.P.T."), QStringLiteral("mpt"))}
                             .join(QStringLiteral(";;"));
  const QString choisi = Plateforme::instance().dialogueOuvrir(QStringLiteral("Chercher modèle"), filtre, Dir1);
  if (choisi.isEmpty()) return;
  Text1 = sansExtension(choisi);
  SelStart = static_cast<int>(Text1.size());
  SelLength = 0;
}

void EtatZoNew::SSCommand2_Click(EtatZocase *barre) {
  // The model's files are named from it: its trailing blanks and dots are
  // no part of the name.
  etatLanceur().ModeleCourant = sansFinIgnoree(Trim(Text1));
  if (barre) barre->montreModele();
}

}  // namespace zo::lanceur
