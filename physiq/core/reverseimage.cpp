/*
 * Reads an IMAGE schema in one forward pass, so the item section has to come before the datasets.
 * The dictionary is filled first, then each NAME: line sets RecordCourant and TypeRecord, which
 * govern the entry lines that follow up to CAPACITY:. Links come last because they need the key
 * lists of the whole schema. All state lives in the context, and a cancelled question ends the
 * pass through Abandon before any link is written.
 */
#include "reverseimage.h"

#include <QHash>
#include <QSet>
#include <cmath>

#include "reversesemantique.h"

namespace zo::physiq {

namespace {

bool estChiffre(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool estDetailOuManuel(QChar type) { return type == QLatin1Char('D') || type == QLatin1Char('M'); }

}  // namespace

QString CoupeCommentaireImage(const QString &ligne) {
  // Cut and trimmed in place, copied once: the lines come padded to 256.
  const qsizetype p = ligne.indexOf(QLatin1String("<<"));
  QStringView v = p < 0 ? QStringView(ligne) : QStringView(ligne).left(p);
  while (!v.isEmpty() && v.back() == QLatin1Char(' ')) v.chop(1);
  while (!v.isEmpty() && v.front() == QLatin1Char(' ')) v = v.mid(1);
  // Equal sizes mean that nothing was cut, so the text itself is returned without a new copy. A
  // line holding only a comment gives an empty text.
  return v.size() == ligne.size() ? ligne : v.toString();
}

QString ReverseImage::typeImage(const QString &texteType) {
  QString type = texteType;
  // A repeat count of one or two digits makes one character field of the
  // whole length.
  QString compte;
  // "2X10" gives the count "2" and leaves "X10"; the length is then 2 * 10, the type becomes "X20"
  // and the result "Char20".
  for (int i = 0; i < 2 && !type.isEmpty() && estChiffre(type[0]); ++i) {
    compte += type[0];
    type.remove(0, 1);
  }
  if (!compte.isEmpty()) {
    // A product that is not finite or reaches 1e15 counts as 0, which keeps the conversion to an
    // integer in range.
    const double longueur = Val(compte) * Val(Mid(type, 2));
    type = QStringLiteral("X") + entier(std::isfinite(longueur) && std::fabs(longueur) < 1e15 ? arrondi(longueur) : 0);
  }
  if (type.isEmpty()) return {};
  // The digit after the kind's letter (I2, R4...), 0 when there is none.
  const QChar apres = type.size() > 1 ? type.at(1) : QLatin1Char(' ');
  const int chiffre = apres >= QLatin1Char('0') && apres <= QLatin1Char('9') ? apres.unicode() - '0' : 0;
  // For example, "I" and "I1" give Int and "I2" gives Long, while "R2" gives Real and "R4" gives
  // Dbl.
  switch (type[0].unicode()) {
    case 'I':
    case 'J': return chiffre > 1 ? QStringLiteral("Long") : QStringLiteral("Int");
    case 'R': return chiffre > 2 ? QStringLiteral("Dbl") : QStringLiteral("Real");
    case 'X': return QStringLiteral("Char") + Trim(Mid(type, 2));
    case 'P':
    case 'Z':
    case 'K': return QStringLiteral("Num ") + Trim(Mid(type, 2));
    default: return {};
  }
}

void ReverseImage::PrepareSchemaImage(ContexteReverse &ctx) {
  for (;;) {
    if (ctx.finSource()) return;
    if (majuscules(ctx.litChamp()).contains(QLatin1String("ITEMS:"))) break;
  }
  // Kept from one line to the next: when a line ends after "NAME," its type is empty and adds
  // nothing, and the following line, having no comma, gives the type of that same item.
  QString item;
  while (!ctx.finSource()) {
    // Only the first 72 characters count, also when looking for the SETS: that ends the section.
    QString ligne = Left(ctx.litLigne(), 72);
    if (contient(ligne, QStringLiteral("SETS:"), true)) return;
    if (contient(ligne, QStringLiteral("$PAGE"), true)) continue;
    ligne = CoupeCommentaireImage(ligne);
    if (ligne.isEmpty()) continue;
    QString texteType = ligne;
    const qsizetype virgule = ligne.indexOf(QLatin1Char(','));
    if (virgule >= 0) {
      item = Left(Trim(ligne.left(virgule)), 16);
      texteType = Trim(ligne.mid(virgule + 1));
    }
    // "X10 (1/2);" is reduced to "X10" before the type is read.
    texteType = Trim(avant(Trim(avant(texteType, QLatin1Char('('))), QLatin1Char(';')));
    const QString type = typeImage(texteType);
    if (type.isEmpty()) continue;
    // The type text splits after its fourth character: "Char20" gives the format "Char" and the
    // size "20", and "Long" leaves the size empty.
    ctx.DictionnaireImage << EntreeDictionnaire{TiretsEnSoulignes(item), Left(type, 4), Mid(type, 5)}.texte();
  }
}

void ReverseImage::lit(ContexteReverse &ctx) const {
  ctx.DictionnaireImage.clear();
  ctx.indexDictionnaire.clear();
  // The index describes the first lines of the dictionary, so it must be reset together with the
  // list.
  ctx.dictionnaireIndexe = 0;
  ctx.CleImagePrimaire.clear();
  ctx.CleImageSecondaire.clear();
  PrepareSchemaImage(ctx);

  while (!ctx.finSource()) {
    const QString ligne = ctx.litLigne();
    const int p = position(ligne, QStringLiteral("NAME:"), true);
    if (p == 0) continue;
    const QString texte = CoupeCommentaireImage(Trim(Mid(ligne, p + 5)));
    const qsizetype virgule = texte.indexOf(QLatin1Char(','));
    if (virgule >= 0) {
      const QString nom = Left(Trim(texte.left(virgule)), 16);
      const QString genre = Trim(texte.mid(virgule + 1));
      const qsizetype parenthese = genre.indexOf(QLatin1Char('('));
      if (parenthese >= 0) {
        // "CUST, D (1/2);" gives the name "CUST" and the kind "D", the first character before the
        // parenthesis.
        const QString avantParenthese = genre.left(parenthese);
        ctx.RecordCourant = nom;
        ctx.TypeRecord = avantParenthese.isEmpty() ? QChar() : avantParenthese[0];
        if (estDetailOuManuel(ctx.TypeRecord)) {
          ctx.info(QStringLiteral("Dataset ") + aLargeur(nom, 16));
          ctx.ecritRecord(nom, QStringLiteral("Dataset "));
        }
      }
    }
    // The primary key is chosen per dataset, so the flag must fall before the entries are read.
    ctx.CleChoisie = false;
    // The end of the source only stops the loop, and the keys gathered so far are still linked.
    if (!entreesDataset(ctx)) break;
    if (ctx.Abandon) return;
  }
  liensImage(ctx);
}

// Returns true at CAPACITY: and also on a cancel, so the caller has to test Abandon afterwards.
bool ReverseImage::entreesDataset(ContexteReverse &ctx) {
  for (;;) {
    if (ctx.finSource()) return false;
    QString l = ctx.litLigne();
    if (contient(l, QStringLiteral("CAPACITY:"), true)) return true;
    l = CoupeCommentaireImage(l);
    const int entree = position(l, QStringLiteral("ENTRY:"), true);
    if (entree > 0) l = Trim(Mid(l, entree + 6));
    l = Trim(avant(Trim(avant(l, QLatin1Char(';'))), QLatin1Char(',')));
    // A parenthesis after the item marks a search item: "CUST-NO (CUSTOMERS)," gives "CUST-NO"
    // with the flag set.
    const bool recherche = l.contains(QLatin1Char('('));
    if (recherche) l = Trim(avant(l, QLatin1Char('(')));
    const QString item = TiretsEnSoulignes(Left(l, 16));
    // Entries of other kinds are read without being analysed, so that the source still advances to
    // CAPACITY:.
    if (!estDetailOuManuel(ctx.TypeRecord)) continue;
    AnalyseSemantique(ctx, item, recherche);
    if (ctx.Abandon) return true;
  }
}

void ReverseImage::liensImage(ContexteReverse &ctx) {
  // The secondary keys by item (exact), in their order.
  QHash<QString, QList<qsizetype>> secondaires;
  for (qsizetype i = 0; i < ctx.CleImageSecondaire.size(); ++i)
    secondaires[CleImage::depuisTexte(ctx.CleImageSecondaire.at(i)).item] << i;
  // A dataset declared again gives its primary key again: the first line of
  // a dataset and item is paired, the others repeat it and pair nothing, so
  // a schema that repeats its datasets gives one link per search item, as
  // the Oracle reader does, not one per pair of copies.
  QSet<QString> appariees;
  for (const QString &primaire : ctx.CleImagePrimaire) {
    const qsizetype vues = appariees.size();
    appariees.insert(primaire);
    // An unchanged size after the insertion means this dataset and item were already paired.
    if (appariees.size() == vues) continue;
    const QString item = CleImage::depuisTexte(primaire).item;
    long long compteur = 0;
    for (const qsizetype i : secondaires.value(item)) {
      const QString &secondaire = ctx.CleImageSecondaire.at(i);
      ++compteur;
      ctx.Ligne.proprietaire = CleImage::depuisTexte(primaire).dataset;
      ctx.Ligne.membre = CleImage::depuisTexte(secondaire).dataset;
      // Cutting the item to 14 characters leaves room for a two-digit counter in the 16 of the
      // name: "CUSTNO" gives "CUSTNO1", then "CUSTNO2".
      ctx.Ligne.nomSet = Trim(Left(item, 14)) + entier(compteur);
      ctx.Ligne.description = aLargeur(ctx.Ligne.proprietaire, 16) + QStringLiteral(" pointe sur ") + aLargeur(ctx.Ligne.membre, 16);
      ctx.EcritLigneSET();
    }
  }
}

}  // namespace zo::physiq
