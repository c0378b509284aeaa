/*
 * Lays out dossier pages as framed text and sends them line by line to a byte buffer or a line
 * printer. Both sit behind SortieDossier, so the code that writes a dossier need not know which
 * one it feeds. TableauDossier draws the rows, and enTeteDossier() folds long names with
 * lignesCoupees() so that they stay inside their cells. Text gathered in octets reaches its file
 * through ecritDossierFichier().
 */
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
  // The append() below copies from octets itself, so room for every copy is made first and the
  // source bytes do not move meanwhile. Asking for at least twice the capacity keeps repeated
  // calls from reallocating each time.
  if (octets.capacity() < octets.size() + n * (fois - 1))
    octets.reserve(std::max(octets.size() + n * (fois - 1), 2 * octets.capacity()));
  for (int k = 1; k < fois; ++k) octets.append(octets.constData() + debut, n);
}

// With marge 2, largeurs {3, 2} and the single cell "ab", the row is "  |ab |  |": a missing cell
// is blank, and cells past the last column are ignored.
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
  // Only the bars between columns are counted: widths 12, 40 and 12 give 64 + 2 = 66 underscores.
  int interieur = int(largeurs.size()) - 1;
  for (int l : largeurs) interieur += l;
  return Space(marge + 1) + QString(interieur, QLatin1Char('_'));
}

QString TableauDossier::trait() const {
  QStringList cellules;
  for (int l : largeurs) cellules << QString(l, QLatin1Char('_'));
  return rangee(cellules);
}

QStringList lignesCoupees(const QString &texte, int largeur) {
  QStringList lignes;
  QString reste = texte;
  // With at least 2, a cut moved back before a surrogate pair still takes one character, so every
  // turn shortens reste and the loop ends.
  largeur = std::max(largeur, 2);
  while (reste.size() > largeur) {
    // The last blank that ends a line short enough, else a cut that keeps a
    // surrogate pair whole.
    qsizetype coupure = reste.lastIndexOf(QLatin1Char(' '), largeur);
    // The search starts at index largeur, so a blank just after a full line counts: "abc def" in 3
    // gives "abc" and "def". When only blanks precede the cut, ligne ends up empty and the text is
    // cut at the width instead.
    QString ligne = coupure > 0 ? reste.left(coupure) : QString();
    while (ligne.endsWith(QLatin1Char(' '))) ligne.chop(1);
    if (ligne.isEmpty()) {
      coupure = reste[largeur - 1].isHighSurrogate() ? largeur - 1 : largeur;
      ligne = reste.left(coupure);
    } else {
      ++coupure;
    }
    lignes << ligne;
    reste = reste.mid(coupure);
    qsizetype blancs = 0;
    while (blancs < reste.size() && reste[blancs] == QLatin1Char(' ')) ++blancs;
    reste.remove(0, blancs);
  }
  lignes << reste;
  return lignes;
}

QStringList enTeteDossier(const TableauDossier &boite, const QString &premiere, const QString &libelle,
                          const QString &titre, const QString &nom, const QString &date) {
  // Each cell's text after one blank, over as many rows as it needs.
  const auto cellule = [&boite](int colonne, const QString &texte) {
    QStringList lignes = lignesCoupees(texte, boite.largeurs.value(colonne) - 1);
    for (QString &l : lignes) l.prepend(QLatin1Char(' '));
    return lignes;
  };
  const QStringList premieres = cellule(0, premiere), noms = cellule(2, nom);
  // The left cells: the first one's rows, then the label's; the right
  // cells: the name's rows; the date's row closes both.
  const qsizetype rangs = std::max(premieres.size() + 1, noms.size());
  QStringList lignes{boite.regleHaute(), boite.espace()};
  // A premiere on one row makes two rows here, enough for a nom on one or two; a nom on three rows
  // adds one line to the header.
  for (qsizetype k = 0; k < rangs; ++k) {
    const QString gauche = k < premieres.size() ? premieres[k] : k == premieres.size() ? libelle : QString();
    lignes << boite.rangee({gauche, k == premieres.size() ? titre : QString(), noms.value(k)});
  }
  lignes << boite.rangee({QStringLiteral(" Données    "), QString(), QLatin1Char(' ') + date + QLatin1Char(' ')});
  lignes << boite.trait() << QStringLiteral(" ");
  return lignes;
}

// Counts a header really built, so the figure follows the folding rules; libelle, titre and date
// can be empty because they are never folded.
int rangsEnTeteEnPlus(const TableauDossier &boite, const QString &premiere, const QString &nom) {
  return int(enTeteDossier(boite, premiere, QString(), QString(), nom, QString()).size()) - 7;
}

QString dateDossier(const QDate &date) { return date.toString(QStringLiteral("dd-MM-yyyy")); }

QString nomCourtModele(const QString &nomModele) {
  const QString nom = Trim(nomModele);
  return Left(nom, int(nom.size()) - 4);
}

// The dot is kept: "MODELE1.MCD" gives "modele1.wri".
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
  // redige is not called when the document cannot be started.
  if (!imprimante.commence()) return false;
  SortieImprimanteDossier sortie(imprimante);
  redige(sortie);
  return imprimante.termine();
}

}  // namespace zo
