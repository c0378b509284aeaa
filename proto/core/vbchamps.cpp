#include "vbchamps.h"

#include <array>

#include "tablesmodele.h"
#include "texte.h"

namespace zo::proto {

void SelectChampsTable(ContexteGeneration &ctx) {
  ModeleTraitement &m = ctx.modele;
  m.champs.vide();
  if (const TableModele *t = ctx.tablesModele().table(ctx.transaction().transaction.table))
    for (const QString &ligne : t->lignes) m.champs.ajoute(ligne);
  ctx.IndexChamp = m.attrs.nombre();
  LitReferences(ctx);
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

// The input of each type: a masked edit box with its format, MaxLength and
// width, or a text box of so many twips per character of the field's
// length. Bool is a check box and has no line here. A number's MaxLength
// holds the longest text the program puts there, so that a value shown
// again, then Valider on another field, stores it unchanged: an Integer and
// a Long as their format shows them (-32,768, -2,147,483,648), a Real as
// ReelTexte$ shows it (nine digits: -1.23456789E-05, or -123456788103168
// below 1E+15), a Double as DoubleTexte$ shows it (seventeen digits, a sign
// and a three-digit exponent: -1.2345678901234567E-100), a Decimal as CStr
// shows a Currency (-922337203685477.5807), whatever the field's length.
// A masked edit box shows its text through its Format once the user leaves
// it, and that formatted text is what the code and the Data control read
// back: a Real and a Double have none, since two decimals ("#,##0.00")
// would store 12.345678 as 12.35 and a tiny Real as 0.
struct RegleSaisie {
  TypeChamp type;
  bool masque;
  const char16_t *format;
  int maxLength;
  int largeur;
};
// Column layout: the single-record form and the grid's key field.
constexpr std::array<RegleSaisie, 7> kSaisiesColonne = {{{TypeChamp::Char, false, u"", 0, 203},
                                                         {TypeChamp::Num, false, u"", 21, 203},
                                                         {TypeChamp::Int, true, u"#,##0;-#,##0", 7, 1218},
                                                         {TypeChamp::Long, true, u"#,##0;-#,##0", 14, 2030},
                                                         {TypeChamp::Real, true, u"", 16, 2436},
                                                         {TypeChamp::Dbl, true, u"", 24, 3654},
                                                         {TypeChamp::Date, true, u"dd/mm/yyyy", 0, 1624}}};
// The grid's input row.
constexpr std::array<RegleSaisie, 7> kSaisiesLigne = {{{TypeChamp::Char, false, u"", 0, 130},
                                                       {TypeChamp::Num, false, u"", 21, 130},
                                                       {TypeChamp::Int, true, u"#,##0;-#,##0", 7, 780},
                                                       {TypeChamp::Long, true, u"#,##0;-#,##0", 14, 1200},
                                                       {TypeChamp::Real, true, u"", 16, 1500},
                                                       {TypeChamp::Dbl, true, u"", 24, 1700},
                                                       {TypeChamp::Date, true, u"dd/mm/yyyy", 0, 1500}}};
// A text box's widest width, and the length from which it has that width
// and no MaxLength.
struct PlafondTexte {
  int largeur;
  int longueur;
};
constexpr PlafondTexte kPlafondColonne{5000, 255};
constexpr PlafondTexte kPlafondLigne{2000, 254};
// The added fields of the grid's row: text boxes as wide per character as in
// the column, and a wider Int.
constexpr int kParCaractereAjout = 203;
constexpr int kLargeurIntAjout = 1000;

SaisieChamp saisie(const std::array<RegleSaisie, 7> &regles, const PlafondTexte &plafond, TypeChamp type, int longueur,
                   int parCaractere = 0) {
  SaisieChamp s;
  for (const RegleSaisie &r : regles) {
    if (r.type != type) continue;
    if (r.masque) {
      s.masque = true;
      s.format = QString::fromUtf16(r.format);
      s.maxLength = r.maxLength;
      s.largeur = r.largeur;
    } else if (longueur < plafond.longueur) {
      // A text holds its length; a Decimal, every text of a Currency.
      s.maxLength = r.maxLength ? r.maxLength : longueur;
      s.largeur = qMin((parCaractere ? parCaractere : r.largeur) * longueur, plafond.largeur);
    } else {
      s.maxLength = r.maxLength;
      s.largeur = plafond.largeur;
    }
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

SaisieChamp saisieColonne(TypeChamp type, int longueur) { return saisie(kSaisiesColonne, kPlafondColonne, type, longueur); }

SaisieChamp saisieLigne(TypeChamp type, int longueur, bool ajout) {
  if (!ajout) return saisie(kSaisiesLigne, kPlafondLigne, type, longueur);
  SaisieChamp s = saisie(kSaisiesLigne, kPlafondLigne, type, longueur, kParCaractereAjout);
  if (type == TypeChamp::Int) s.largeur = kLargeurIntAjout;
  return s;
}

QString legendeChamp(const QString &nom) {
  QString legende = nomEnLegende(nom) + QStringLiteral(" :");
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
  // Jet stores yes as -1, where a check box's Value is 1.
  if (type == TypeChamp::Bool) return SqlBooleen(expression);
  // Jet stores a Real as a Single: compared as a Double it finds nothing.
  if (type == TypeChamp::Real) return SqlReel(expression);
  // A Double that needs 16 or 17 digits is another number in Str$'s 15.
  if (type == TypeChamp::Dbl) return SqlDouble(expression);
  if (estNumerique(type)) return SqlNombre(expression);
  if (type == TypeChamp::Date) return SqlDate(expression);
  return SqlTexte(expression);
}

QString affichageChiffres(TypeChamp type) {
  if (type == TypeChamp::Real) return QStringLiteral("ReelTexte$");
  if (type == TypeChamp::Dbl) return QStringLiteral("DoubleTexte$");
  return {};
}

QString valeurCase(const QString &expression, bool relief) {
  return relief ? OuiNon(expression) : QStringLiteral("Abs(") + OuiNon(expression) + QLatin1Char(')');
}

}  // namespace zo::proto
