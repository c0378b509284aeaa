#include "impressionmld.h"

#include "couleurs.h"
#include "peintreschema.h"
#include "texte.h"

namespace zo::logique {

namespace {


double rondPage(double v) { return double(arrondi(v)); }

class PageSchemaMLD {
 public:
  PageSchemaMLD(QPainter &peintre, ModeleMLD &modele, int colonne, int ligne)
      : p_(peintre),
        m_(modele),
        dx_(double(colonne - 1) * kPasPageX),
        dy_(double(ligne - 1) * kPasPageY),
        pas_(pasPointsSuspension(modele.NiveauZoom)) {
    p_.epaisseur(2);
    bool entier = false;
    const int max = Trim(m_.MaxLignesBoite).toInt(&entier);
    limite_ = entier ? std::max(max, 0) : -1;
  }

  void dessine() {
    for (int k = 1; k <= m_.NbSets; ++k) set(k);
    for (int i = 1; i <= m_.NbRecords; ++i) record(i);
  }

 private:
  QPointF place(double x, double y) const { return {x - dx_, y - dy_}; }

  void set(int k) {
    const LabelSet &label = m_.sets[k];
    if (!label.Visible) return;
    const Set s = DecodeSet(label.Tag);
    const QPointF proprietaire = place(s.x1, s.y1), membre = place(s.x2, s.y2), coude = place(s.x3, s.y3);
    const bool sansCouleur = label.BackColor == kGrisClair || label.BackColor == kFaceBouton;
    // A white label (sets generated from relations) would print its lines
    // white on white: they print black, as the conceptual diagram's do.
    const qint32 couleur = sansCouleur || label.BackColor == kBlanc ? kNoir : label.BackColor;
    // The first segment decides: an end across the page but none down it
    // leaves the whole set off this page.
    if (surPageX(proprietaire.x()) || surPageX(coude.x())) {
      if (!(surPageY(proprietaire.y()) || surPageY(coude.y()))) return;
      p_.trait(proprietaire, coude, couleur);
    }
    if (!((surPageX(coude.x()) || surPageX(membre.x())) && (surPageY(coude.y()) || surPageY(membre.y())))) return;
    p_.trait(coude, membre, couleur);
    const double haut = coude.y() - rondPage(label.Height / 2);
    if (haut < 0 || haut > kFenetrePageY) return;
    const QPointF position = place(label.Left, label.Top);
    if (sansCouleur) {
      // The name's background is painted, so the lines do not show through.
      p_.texte(position, Trim(label.Caption), label.police, label.ForeColor, kBlanc);
      return;
    }
    const QRectF cadre(QPointF(rondPage(position.x()), rondPage(position.y())),
                       QPointF(rondPage(position.x() + label.Width), rondPage(position.y() + label.Height)));
    p_.peintre().fillRect(cadre, couleurWindows(kBlanc));
    p_.peintre().fillRect(cadre, couleurWindows(label.BackColor));
    p_.texte(position, Trim(label.Caption), label.police, label.ForeColor);
  }

  void record(int i) {
    BoiteRecord &boite = m_.record[i];
    if (!boite.Visible) return;
    const double gauche = rondPage(boite.Left - dx_), haut = rondPage(boite.Top - dy_);
    const double droite = rondPage(boite.Left + boite.Width - dx_), bas = rondPage(boite.Top + boite.Height - dy_);
    if (!(surPageX(gauche) || surPageX(droite)) || !(surPageY(haut) || surPageY(bas))) return;
    const QRectF cadre(QPointF(gauche, haut), QPointF(droite, bas));
    p_.rectangle(cadre, kBlanc, kBlanc);
    p_.rectangle(cadre, boite.BackColor, kNoir);
    const double taille = boite.police.taille;
    const double regle = haut + rondPage(40 * taille);
    p_.trait({gauche, regle}, {droite, regle}, kNoir);
    const double x = gauche + 10;
    double y = haut + 10;
    if (surPageY(y)) p_.texte({x, y}, boite.nom(), boite.police, boite.ForeColor);
    if (!m_.AfficheAttributs) return;
    // The lines are borrowed from the swap file for this box only.
    const QString avant = boite.Tag;
    boite.Tag.clear();
    m_.ChargeAttributsRecord(i);
    const QString attributs = boite.Tag;
    boite.Tag = avant;
    int n = int(attributs.size()) / kLongueurEntree;
    bool coupee = false;
    if (limite_ >= 0 && n > limite_) {
      n = limite_;
      coupee = true;
    }
    if (n == 0) return;
    y += rondPage(15 * taille);
    for (int j = 0; j < n; ++j) {
      const EntreeAttribut e = EntreeAttribut::depuisTexte(attributs.mid(j * kLongueurEntree, kLongueurEntree));
      QString ligne = e.nom;
      if (e.estCle()) ligne.prepend(QLatin1Char('*'));
      y += rondPage(25 * taille);
      if (surPageY(y)) p_.texte({x, y}, Trim(ligne), boite.police, boite.ForeColor);
    }
    if (coupee) {
      y += pas_;
      if (surPageY(y)) p_.texte({x, y}, QStringLiteral("..."), boite.police, boite.ForeColor);
    }
  }

  PeintreSchema p_;
  ModeleMLD &m_;
  double dx_, dy_;
  int pas_;
  int limite_;  // attribute lines of a box, -1: all
};

}  // namespace

void dessinePageSchemaMLD(QPainter &peintre, const QRectF &cible, ModeleMLD &modele, int colonne, int ligne) {
  peintre.save();
  PageSchemaMLD page(peintre, modele, colonne, ligne);
  PeintreSchema(peintre).pose(QRectF(0, 0, kFenetrePageX, kFenetrePageY), cible);
  page.dessine();
  peintre.restore();
}

bool ImprimeSchemaMLD(ModeleMLD &modele, const GrillePages &grille, QPagedPaintDevice *appareil) {
  return imprimeGrille(appareil, grille, [&](QPainter &peintre, const QRectF &, int c, int r) {
    // No scaling: the page window takes its size in twips on paper.
    const QPaintDevice *d = peintre.device();
    const QRectF cible(0, 0, kFenetrePageX * d->logicalDpiX() / 1440.0, kFenetrePageY * d->logicalDpiY() / 1440.0);
    dessinePageSchemaMLD(peintre, cible, modele, c, r);
  });
}

}  // namespace zo::logique
