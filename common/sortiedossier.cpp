#include "sortiedossier.h"

#include <algorithm>

#include "ecritureansi.h"
#include "fichiers.h"
#include "impressionlignes.h"
#include "texte.h"

namespace zo {

void SortieTexteDossier::ligne(const QString &texte) {
  ajouteAnsi(octets, texte);
  octets += "\r\n";
}

void SortieTexteDossier::finPage() { octets += '\f'; }

void SortieTexteDossier::lignes(const QString &texte, int fois) {
  if (fois <= 0) return;
  const qsizetype debut = octets.size();
  ligne(texte);
  const qsizetype n = octets.size() - debut;
  if (octets.capacity() < octets.size() + n * (fois - 1))
    octets.reserve(std::max(octets.size() + n * (fois - 1), 2 * octets.capacity()));
  for (int k = 1; k < fois; ++k) octets.append(octets.constData() + debut, n);
}

QString TableauDossier::rangee(const QStringList &cellules) const {
  qsizetype longueur = marge + 1;
  for (int k = 0; k < largeurs.size(); ++k)
    longueur += std::max<qsizetype>(largeurs[k], k < cellules.size() ? cellules[k].size() : 0) + 1;
  QString ligne;
  ligne.reserve(longueur);
  // Blanks are added in place, without a string of their own.
  ligne.resize(marge, QLatin1Char(' '));
  ligne.append(QLatin1Char('|'));
  for (int k = 0; k < largeurs.size(); ++k) {
    const qsizetype n = k < cellules.size() ? cellules[k].size() : 0;
    if (n > 0) ligne.append(cellules[k]);
    if (n < largeurs[k]) ligne.resize(ligne.size() + largeurs[k] - n, QLatin1Char(' '));
    ligne.append(QLatin1Char('|'));
  }
  return ligne;
}

QString TableauDossier::regleHaute() const {
  int interieur = int(largeurs.size()) - 1;
  for (int l : largeurs) interieur += l;
  return Space(marge + 1) + QString(interieur, QLatin1Char('_'));
}

QString TableauDossier::trait() const {
  QStringList cellules;
  for (int l : largeurs) cellules << QString(l, QLatin1Char('_'));
  return rangee(cellules);
}

QString dateDossier(const QDate &date) { return date.toString(QStringLiteral("dd-MM-yyyy")); }

QString nomCourtModele(const QString &nomModele) {
  const QString nom = Trim(nomModele);
  return Left(nom, int(nom.size()) - 4);
}

QString nomDossierParDefaut(const QString &nomModele) {
  const QString nom = Trim(nomModele);
  return minuscules(Left(nom, int(nom.size()) - 3) + QStringLiteral("wri"));
}

bool ecritDossierFichier(const QString &chemin, const QByteArray &octets, QString *erreur) {
  if (Trim(chemin).isEmpty()) {
    if (erreur) *erreur = QStringLiteral("nom de fichier vide");
    return false;
  }
  return ecritFichierSur(chemin, octets, erreur);
}

namespace {
// The dossier's lines on the fixed-pitch line printer.
class SortieImprimanteDossier : public SortieDossier {
 public:
  explicit SortieImprimanteDossier(ImprimanteLignes &imprimante) : imprimante_(imprimante) {}
  void ligne(const QString &texte) override { imprimante_.ligne(texte); }
  void finPage() override { imprimante_.finPage(); }

 private:
  ImprimanteLignes &imprimante_;
};
}  // namespace

bool imprimeLignesDossier(QPagedPaintDevice *appareil, int lignesPage, int colonnes,
                          const std::function<void(SortieDossier &)> &redige) {
  ImprimanteLignes imprimante(appareil, lignesPage, colonnes);
  if (!imprimante.commence()) return false;
  SortieImprimanteDossier sortie(imprimante);
  redige(sortie);
  return imprimante.termine();
}

}  // namespace zo
