/*
 * Draws the diagram a page at a time. Each page goes through the whole model, moves positions back
 * by the page's own origin and draws the shapes that its window tests accept, so one box can show
 * on two neighbouring pages. EtendueModele() measures what the pages have to cover, and
 * ImprimeSchema() hands imprimeGrille() a callback that draws one page through
 * dessinePageSchema(). Property texts are read into a box for its drawing and dropped right after
 * it.
 */
#include "impressionschema.h"

#include "canevasmcd.h"
#include "couleurs.h"
#include "peintremcd.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::mcd {

namespace {


void eleve(EtendueSchema &e, double x, double y) {
  e.EtendueX = qMax<qint32>(e.EtendueX, qint32(arrondi(x)));
  e.EtendueY = qMax<qint32>(e.EtendueY, qint32(arrondi(y)));
}

class PageSchema {
 public:
  // Column and row count from 1, so the first page has no shift and column 3 is moved left by two
  // steps of kPasPageX.
  PageSchema(QPainter &peintre, ModeleConceptuel &modele, int colonne, int ligne, const QString &maxLignesBoite)
      : p_(peintre),
        m_(modele),
        dx_(double(colonne - 1) * kPasPageX),
        dy_(double(ligne - 1) * kPasPageY),
        limite_(limiteLignesBoite(maxLignesBoite)),
        pas_(pasPointsSuspension(modele.NiveauZoom)) {
    p_.epaisseur(2);
  }

  void dessine() {
    // Links go first so that the boxes and ellipses drawn afterwards cover any part of a line that
    // runs under them. Slot 0 of each array is the template and is skipped.
    for (int i = 1; i <= m_.NbLiens; ++i) lien(i);
    for (int i = 1; i <= m_.NbIndividus; ++i) individu(i);
    for (int i = 1; i <= m_.NbRelations; ++i) relation(i);
  }

 private:
  QPointF place(double x, double y) const { return {x - dx_, y - dy_}; }

  void lien(int i) {
    const Controle &etiquette = m_.Cardins[i];
    if (m_.lienSupprime(i)) return;
    const Lien l = m_.lien(i);
    const QPointF relation = place(l.pointRelation.x(), l.pointRelation.y());
    const QPointF individu = place(l.pointIndividu.x(), l.pointIndividu.y());
    const QPointF coude = place(l.coude.x(), l.coude.y());
    const qint32 fond = etiquette.BackColor;
    // The label's background is also the colour of the link's lines, except that the greys and
    // white are replaced by black.
    const qint32 couleur = (fond == kGrisClair || fond == kFaceBouton || fond == kBlanc) ? kNoir : fond;
    // The x and y ranges are tested apart: one end may bring the x and the other the y.
    const auto segmentSurPage = [](QPointF a, QPointF b) {
      return (surPageX(a.x()) || surPageX(b.x())) && (surPageY(a.y()) || surPageY(b.y()));
    };
    if (segmentSurPage(relation, coude)) p_.trait(relation, coude, couleur);
    if (!segmentSurPage(coude, individu)) return;
    p_.trait(coude, individu, couleur);
    const QPointF hautGauche(double(arrondi(coude.x() - etiquette.Width / 2)),
                             double(arrondi(coude.y() - etiquette.Height / 2)));
    if (!surPageY(hautGauche.y())) return;
    const QRectF cadre(place(etiquette.Left, etiquette.Top), QSizeF(etiquette.Width, etiquette.Height));
    // The white fill wipes the lines under the label, so the text has to come last.
    p_.rectangle(cadre, kBlanc, kBlanc);
    if (fond != kGrisClair && fond != kFaceBouton) p_.rectangle(cadre, fond, fond);
    p_.texte(hautGauche, etiquette.Caption, etiquette, etiquette.ForeColor);
  }

  void individu(int i) {
    Controle &boite = m_.Texte1[i];
    if (!boite.Visible) return;
    const double gauche = double(arrondi(boite.Left - dx_));
    const double haut = double(arrondi(boite.Top - dy_));
    const double droite = double(arrondi(boite.Left + boite.Width - dx_));
    const double bas = double(arrondi(boite.Top + boite.Height - dy_));
    if (!((surPageX(gauche) || surPageX(droite)) && (surPageY(haut) || surPageY(bas)))) return;
    const QRectF cadre(QPointF(gauche, haut), QPointF(droite, bas));
    p_.rectangle(cadre, kBlanc, kBlanc);
    p_.rectangle(cadre, boite.BackColor, kNoir);
    const double taille = boite.FontSize;
    // The rule under the name lies 40 twips per point below the top, 360 for a 9 point font.
    const double regle = haut + double(arrondi(40 * taille));
    p_.trait({gauche, regle}, {droite, regle}, kNoir);
    const double x = gauche + 10;
    double y = haut + 10;
    if (surPageY(y)) p_.texte({x, y}, aLargeur(m_.NomsIndividus[i], 16), boite, boite.ForeColor);
    if (!m_.AfficheProprietes) return;
    m_.ChargeProprietesIndividu(i);
    const QStringList entrees = decoupeEntrees(boite.Tag);
    int n = int(entrees.size());
    bool coupee = false;
    if (limite_ >= 0 && n > limite_) {
      n = limite_;
      coupee = true;
    }
    if (n != 0) {
      // With a 9 point font the first property stands 10 + 135 + 225 = 370 twips below the top,
      // just under the rule at 360, and the next ones follow every 225. y moves on even for a line
      // off the page, so a box split over two pages keeps the same spacing on both.
      y += 15 * taille;
      for (int j = 0; j < n; ++j) {
        const EntreePropriete e = EntreePropriete::depuisTexte(entrees[j]);
        QString ligne = Trim(e.nom);
        if (e.estIdentifiant()) ligne.prepend(QLatin1Char('*'));
        y = double(arrondi(y + 25 * taille));
        if (surPageY(y)) p_.texte({x, y}, ligne, boite, boite.ForeColor);
      }
      if (coupee) {
        y += pas_;
        if (surPageY(y)) p_.texte({x, y}, QStringLiteral("..."), boite, boite.ForeColor);
      }
    }
    // The list stays in the work file; ChargeProprietesIndividu() fills the Tag again when the
    // next page needs it.
    boite.Tag.clear();
  }

  // The name cut, a character at a time, until the label RELATION (MS Sans
  // Serif bold) that holds it is no wider than the relation box.
  QString nomAjuste(const Controle &boite, const QString &nom) const {
    Controle etiquette;
    etiquette.FontName = QStringLiteral("MS Sans Serif");
    etiquette.FontBold = true;
    etiquette.FontSize = 8.25f;
    QString texte = nom;
    // Sixteen cuts are enough for a name of 16 columns, and the padding blanks at its end go
    // first.
    for (int k = 0; k < 16 && !texte.isEmpty(); ++k) {
      if (m_.vue().tailleTexte(texte, etiquette).width() <= boite.Width) break;
      texte.chop(1);
    }
    return texte;
  }

  void relation(int i) {
    const Controle &boite = m_.Rel[i];
    if (!boite.Visible) return;
    const double cx = boite.Left + boite.Width / 2 - dx_;
    const double cy = boite.Top + boite.Height / 2 - dy_;
    // The ellipse is half as high as it is wide, hence r across and r / 2 down; EtendueModele()
    // measures it the same way.
    const double r = double(arrondi(boite.Width / 2));
    const double gauche = double(arrondi(cx - r)), droite = double(arrondi(cx + r));
    const double haut = double(arrondi(cy - r / 2)), bas = double(arrondi(cy + r / 2));
    if (!((surPageX(gauche) || surPageX(droite)) && (surPageY(haut) || surPageY(bas)))) return;
    const QString nom = nomAjuste(boite, aLargeur(m_.NomsRelations[i], 16));
    p_.ellipse({cx, cy}, r, r / 2, boite.FillColor, kNoir);
    const double x = cx - boite.Width / 2 + 200;
    const double y = double(arrondi(cy - 15 * double(boite.FontSize)));
    if (surPageY(y)) p_.texte({x, y}, Trim(nom), boite, boite.ForeColor);
  }

  PeintreMCD p_;
  ModeleConceptuel &m_;
  double dx_, dy_;
  int limite_;  // property lines of a box, -1: all
  int pas_;
};

}  // namespace

EtendueSchema EtendueModele(ModeleConceptuel &m) {
  EtendueSchema e;
  for (int i = 1; i <= m.NbIndividus; ++i) {
    const Controle &c = m.Texte1[i];
    if (c.Visible) eleve(e, c.Left + c.Width, c.Top + c.Height);
  }
  for (int i = 1; i <= m.NbLiens; ++i) {
    if (m.lienSupprime(i)) continue;
    const Lien l = m.lien(i);
    for (const QPoint p : {l.pointRelation, l.pointIndividu, l.coude}) eleve(e, p.x(), p.y());
  }
  for (int i = 1; i <= m.NbRelations; ++i) {
    const Controle &c = m.Rel[i];
    if (!c.Visible) continue;
    const double r = double(arrondi(c.Width / 2));
    eleve(e, c.Left + c.Width / 2 + r, c.Top + c.Height / 2 + r / 2);
  }
  return e;
}

void dessinePageSchema(QPainter &peintre, const QRectF &cible, ModeleConceptuel &modele, int colonne, int ligne,
                       const QString &maxLignesBoite) {
  peintre.save();
  PageSchema page(peintre, modele, colonne, ligne, maxLignesBoite);
  // The temporary sets the page window on the shared QPainter, which page also draws through, so
  // this must come before dessine(). save() and restore() keep the change from reaching the
  // caller's next drawing.
  PeintreMCD(peintre).pose(QRectF(0, 0, kFenetrePageX, kFenetrePageY), cible);
  page.dessine();
  peintre.restore();
}

bool ImprimeSchema(ModeleConceptuel &modele, const GrillePages &grille, QPagedPaintDevice *appareil,
                   const QString &maxLignesBoite) {
  return imprimeGrille(appareil, grille, [&](QPainter &peintre, const QRectF &cible, int c, int r) {
    dessinePageSchema(peintre, cible, modele, c, r, maxLignesBoite);
  });
}

}  // namespace zo::mcd
