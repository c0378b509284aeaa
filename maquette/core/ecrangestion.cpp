#include "ecrangestion.h"

#include "controlessaisie.h"
#include "etatmaquette.h"
#include "texte.h"

namespace zo::maq {

QString nomControle(TypeControle type) {
  switch (type) {
    case TypeControle::Champ: return QStringLiteral("champ");
    case TypeControle::Memo: return QStringLiteral("memo");
    case TypeControle::Coche: return QStringLiteral("Coche");
    case TypeControle::Ref: return QStringLiteral("ref");
    case TypeControle::Aff: return QStringLiteral("aff");
  }
  return {};
}

TypeControle typeControle(const QString &ligneInfo, QChar mode) {
  const int longueur = LongueurAffichage(ligneInfo);
  const bool saisie = mode == QLatin1Char('C') || mode == QLatin1Char('M');
  if (saisie && estReference(ligneInfo)) return TypeControle::Ref;
  if (longueur >= kLongueurMemo) return TypeControle::Memo;
  if (longueur == 0) return TypeControle::Coche;
  return saisie ? TypeControle::Champ : TypeControle::Aff;
}

QString captionEtiquette(const QString &ligneInfo) {
  const QString nom = Trim(nomColonne(ligneInfo));
  return majuscules(Left(nom, 1)) + Mid(nom, 2) + QStringLiteral(" :");
}

namespace {

struct Mode {
  char lettre;
  const char *caption;
  const char *valider;
};

const Mode kModes[] = {
    {'C', "Création ", "&Créer"},
    {'M', "Modification ", "&Modifier"},
    {'I', "Interrogation ", ""},
    {'S', "Suppression ", "Supprimer"},
};

const Mode *modeDe(QChar lettre) {
  for (const Mode &m : kModes)
    if (lettre == QLatin1Char(m.lettre)) return &m;
  return nullptr;
}

// Heights of the field controls as designed.
constexpr int kHauteurChamp = 320;
constexpr int kHauteurMemo = 960;
constexpr int kLargeurCoche = 200;
constexpr int kDecalageMemo = 640;

int hauteurControle(TypeControle type) {
  switch (type) {
    case TypeControle::Ref: return kHauteurEtiquette;
    case TypeControle::Memo: return kHauteurMemo;
    default: return kHauteurChamp;
  }
}

// Two per row, a label takes a 16-character name and its " :"; its field
// gives up the room (the form keeps its width).
constexpr int kLargeurEtiquetteDouble = 1880;
constexpr int kGaucheDroite = 4450;

// Width of a field control: 5000 above 32 characters in the layout of one
// column per row, 2500 above 19 in that of two per row.
int largeurControle(TypeControle type, int longueur, bool deuxParLigne) {
  const int large = deuxParLigne ? 2500 : 5000;
  const int seuil = deuxParLigne ? 19 : 32;
  switch (type) {
    case TypeControle::Memo: return large;
    case TypeControle::Coche: return kLargeurCoche;
    case TypeControle::Ref: return longueur > seuil ? large : 120 * longueur + (deuxParLigne ? 120 : 480);
    default: return longueur > seuil ? large : 120 * longueur + 120;
  }
}

}  // namespace

QString captionGestion(QChar mode, const QString &nomTable) {
  const Mode *m = modeDe(mode);
  return (m ? QString::fromUtf8(m->caption) : QString()) + aLargeur(nomTable, 16);
}

QString captionValider(QChar mode) {
  const Mode *m = modeDe(mode);
  return m ? QString::fromUtf8(m->valider) : QString();
}

EcranGestion disposeEcran(const QStringList &infos, QChar mode, const QString &nomTable) {
  EcranGestion e;
  e.caption = captionGestion(mode, nomTable);
  e.valider = captionValider(mode);
  const int n = static_cast<int>(infos.size());
  const bool double_ = n > 20;
  int memosAvant = 0;
  int largeurMax = 0;
  int basMax = 0;
  for (int i = 1; i <= n; ++i) {
    const QString &info = infos[i - 1];
    ControleColonne c;
    c.index = i;
    c.type = typeControle(info, mode);
    c.etiquette = captionEtiquette(info);
    const int longueur = LongueurAffichage(info);
    int gauche, haut;
    if (!double_) {
      haut = i * kHauteurEtiquette + 45 + kDecalageMemo * memosAvant;
      c.rectEtiquette = QRect(100, haut, 2380, kHauteurEtiquette);
      gauche = 2500;
    } else if (i % 2 == 1) {
      haut = (i - 1) / 2 * kHauteurEtiquette + 340 + kDecalageMemo * memosAvant;
      c.rectEtiquette = QRect(10, haut, kLargeurEtiquetteDouble, kHauteurEtiquette);
      gauche = 10 + kLargeurEtiquetteDouble + 10;
    } else {
      haut = e.controles.last().rectEtiquette.y();
      c.rectEtiquette = QRect(kGaucheDroite, haut, kLargeurEtiquetteDouble, kHauteurEtiquette);
      gauche = kGaucheDroite + kLargeurEtiquetteDouble + 10;
    }
    const int largeur = largeurControle(c.type, longueur, double_);
    c.rect = QRect(gauche, haut, largeur, hauteurControle(c.type));
    largeurMax = qMax(largeurMax, largeur);
    basMax = qMax(basMax, c.rect.y() + c.rect.height());
    if (c.type == TypeControle::Memo) ++memosAvant;
    e.controles << c;
  }
  const int dernierHaut = e.controles.isEmpty() ? 0 : e.controles.last().rectEtiquette.y();
  const bool dernierMemo = !e.controles.isEmpty() && e.controles.last().type == TypeControle::Memo;
  const int hauteur = dernierHaut + 1000 + (dernierMemo ? 500 : 0);
  const int largeur = double_ ? kLargeurForme : largeurMax + 3500;
  // Rows past the designed frame height get a taller frame (and, below,
  // the scroll bar), so that every column can be reached.
  const int besoin = basMax + kHauteurEtiquette;
  e.hauteurCadre = qMax(kHauteurCadre, besoin);
  e.barreVisible = n >= 41 || besoin > kHauteurCadre;
  if (e.barreVisible) e.barreMax = hauteur;
  e.largeurCadre = double_ ? (e.barreVisible ? kLargeurCadreBarre : largeur) : kLargeurForme;
  e.rectForme = QRect((9720 - largeur) / 2, (7320 - hauteur) / 2, largeur, hauteur);
  return e;
}

void remplitEcran(EcranGestion &ecran, const QStringList &infos, const QStringList &cles, const QString &dossier,
                  QChar mode, const QString &ligne, const QDate &aujourdhui) {
  const bool creation = mode == QLatin1Char('C');
  const QList<ValeurColonne> champs = creation ? QList<ValeurColonne>() : champsFiche(infos, ligne);
  for (ControleColonne &c : ecran.controles) {
    const QString &info = infos[c.index - 1];
    if (creation) {
      if (c.type == TypeControle::Champ && formatColonne(info) == QLatin1String("DATE"))
        c.texte = aujourdhui.toString(QStringLiteral("dd/MM/yyyy"));
    } else {
      const ValeurColonne &v = champs[c.index - 1];
      c.coche = v.coche;
      c.texte = c.type == TypeControle::Coche ? QString() : v.texte;
      if (c.type == TypeControle::Champ) c.texte = Trim(c.texte);
      // Loading a value is a change of the text: an identifier (or a text
      // reference) shows in upper case.
      if (mode == QLatin1Char('M') && (c.type == TypeControle::Champ || c.type == TypeControle::Ref)) {
        bool invalide = false;
        c.texte = ControleSaisie(info, c.texte, QString(), invalide, c.type == TypeControle::Ref).texte;
      }
    }
    if (c.type == TypeControle::Ref) c.entrees = RemplitReferences(info, cles, dossier);
  }
}

}  // namespace zo::maq
