#include "vbchamps.h"

#include <array>

#include "texte.h"

namespace zo::proto {

void SelectChampsTable(ContexteGeneration &ctx) {
  ModeleTraitement &m = ctx.modele;
  m.champs.vide();
  const QString table = majuscules(Trim(Champ(ctx.ligneTransaction(), 61, 16)));
  for (ctx.IndexChamp = 0; ctx.IndexChamp < m.attrs.nombre(); ++ctx.IndexChamp) {
    const QString &ligne = m.attrs.at(ctx.IndexChamp);
    if (majuscules(Trim(Champ(ligne, 1, 16))) == table) m.champs.ajoute(ligne);
  }
}

namespace {

struct CodeType {
  const char *code;
  TypeChamp type;
};
constexpr std::array<CodeType, 8> kCodes = {{{"CHAR", TypeChamp::Char},
                                             {"NUM", TypeChamp::Num},
                                             {"INT", TypeChamp::Int},
                                             {"LONG", TypeChamp::Long},
                                             {"REAL", TypeChamp::Real},
                                             {"DBL", TypeChamp::Dbl},
                                             {"DATE", TypeChamp::Date},
                                             {"BOOL", TypeChamp::Bool}}};

// The inputs of the fixed-width types: masked edit boxes. The text types
// (Char, Num) are text boxes sized by their length; Bool is a check box.
struct RegleMasque {
  TypeChamp type;
  const char16_t *format;
  int maxLength;
  int largeurColonne;  // single-record form and the grid's key field
  int largeurLigne;    // the grid's input row
};
constexpr std::array<RegleMasque, 5> kMasques = {{{TypeChamp::Int, u"#,##0;-#,##0", 6, 1218, 780},
                                                  {TypeChamp::Long, u"#,##0;-#,##0", 10, 2030, 1200},
                                                  {TypeChamp::Real, u"#,##0.00;-#,##0.00", 12, 2436, 1500},
                                                  {TypeChamp::Dbl, u"#,##0.00;-#,##0.00", 18, 3654, 1700},
                                                  {TypeChamp::Date, u"dd/mm/yyyy", 0, 1624, 1500}}};

// Text boxes: the width per character, its cap, and the length from which
// the input has no MaxLength and the capped width.
struct RegleTexte {
  int parCaractere;
  int plafond;
  int longueurLibre;
};
constexpr RegleTexte kTexteColonne{203, 5000, 255};
constexpr RegleTexte kTexteLigne{130, 2000, 254};
constexpr RegleTexte kTexteLigneAjout{203, 2000, 254};
// An added Int field of the grid's row is wider than a table's.
constexpr int kLargeurIntAjout = 1000;

SaisieChamp saisie(TypeChamp type, int longueur, const RegleTexte &texte, bool colonne) {
  SaisieChamp s;
  if (type == TypeChamp::Char || type == TypeChamp::Num) {
    if (longueur < texte.longueurLibre) {
      s.maxLength = longueur;
      s.largeur = qMin(texte.parCaractere * longueur, texte.plafond);
    } else {
      s.largeur = texte.plafond;
    }
    return s;
  }
  for (const RegleMasque &r : kMasques)
    if (r.type == type) {
      s.masque = true;
      s.format = QString::fromUtf16(r.format);
      s.maxLength = r.maxLength;
      s.largeur = colonne ? r.largeurColonne : r.largeurLigne;
    }
  // Any other code: a text box with neither MaxLength nor width.
  return s;
}

}  // namespace

TypeChamp typeChamp(const QString &code) {
  const QString cle = majuscules(Trim(code));
  for (const CodeType &c : kCodes)
    if (cle == QLatin1String(c.code)) return c.type;
  return TypeChamp::Autre;
}

bool estNumerique(TypeChamp t) {
  return t == TypeChamp::Num || t == TypeChamp::Int || t == TypeChamp::Long || t == TypeChamp::Real ||
         t == TypeChamp::Dbl;
}

SaisieChamp saisieColonne(TypeChamp type, int longueur) { return saisie(type, longueur, kTexteColonne, true); }

SaisieChamp saisieLigne(TypeChamp type, int longueur, bool ajout) {
  SaisieChamp s = saisie(type, longueur, ajout ? kTexteLigneAjout : kTexteLigne, false);
  if (ajout && type == TypeChamp::Int) s.largeur = kLargeurIntAjout;
  return s;
}

QString legendeChamp(const QString &nom) {
  QString legende = majuscules(Left(nom, 1)) + Trim(Mid(nom, 2)) + QStringLiteral(" :");
  legende.replace(QLatin1Char('_'), QLatin1Char(' '));
  return legende;
}

QString nomClasse(ClasseControle classe, bool vb4) {
  struct Noms {
    const char *vb3;
    const char *vb4;
  };
  static constexpr std::array<Noms, 8> kNoms = {{{"Label", "VB.Label"},
                                                 {"SSPanel", "Threed.SSPanel"},
                                                 {"TextBox", "VB.TextBox"},
                                                 {"MaskEdBox", "MsMask.MaskEdBox"},
                                                 {"ComboBox", "VB.ComboBox"},
                                                 {"CheckBox", "VB.CheckBox"},
                                                 {"SSCheck", "Threed.SSCheck"},
                                                 {"Data", "VB.Data"}}};
  const Noms &n = kNoms[size_t(classe)];
  return QString::fromLatin1(vb4 ? n.vb4 : n.vb3);
}

QString valeurSelection(TypeChamp type, const QString &expression) {
  if (estNumerique(type) || type == TypeChamp::Bool) return SqlNombre(expression);
  if (type == TypeChamp::Date) return SqlDate(expression);
  return SqlTexte(expression);
}

}  // namespace zo::proto
