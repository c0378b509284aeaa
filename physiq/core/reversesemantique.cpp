/*
 * Decides, while a script is being read, what a key column is called and whether it is the primary
 * key, and writes the ATT lines of IMAGE items. The steps share their state through the context:
 * the reader sets `RecordCourant` and lowers `CleChoisie` at each new record, and a Yes raises the
 * flag so that later keys are secondary without a question. For an IMAGE search item, renaming
 * comes first, then the filing of the key, then the dictionary look-up. Callers must test
 * `Abandon` after a question before using its result.
 */
#include "reversesemantique.h"

#include "plateforme.h"

namespace zo::physiq {

namespace {

const QString kCRSemantique = QStringLiteral("\r");

QString ligneCle(const QString &dataset, const QString &item) { return CleImage{dataset, item}.texte(); }

}  // namespace

QString renommeCle(ContexteReverse &ctx, const QString &libelle, const QString &nom) {
  const QString invite = kCRSemantique + Trim(libelle + Trim(ctx.RecordCourant)) + kCRSemantique + kCRSemantique + kCRSemantique +
                         QString::fromUtf8("Vous pouvez lever les ambiguités sémantiques.") + kCRSemantique + kCRSemantique +
                         QStringLiteral("Voulez-vous donner un autre nom pour ") + kCRSemantique + Space(10) + Trim(nom) +
                         QStringLiteral("  ?");
  const std::optional<QString> reponse =
      ctx.saisie(invite, QString::fromUtf8("Corrections sémantiques"), Trim(nom));
  // An answer of blanks only counts as empty. The kept name comes back exactly as passed, neither
  // trimmed nor cut, unlike an accepted answer.
  if (!reponse || Trim(*reponse).isEmpty()) return nom;
  return Left(Trim(*reponse), 16);
}

int questionClePrimaire(ContexteReverse &ctx, FormeQuestion forme, const QString &record, const QString &colonne) {
  switch (forme) {
    case FormeQuestion::Image:
      return ctx.question(QStringLiteral("l'item ") + aLargeur(majuscules(colonne), 16) +
                              QString::fromUtf8(" est-il clé primaire ?"),
                          QStringLiteral("Dataset ") + aLargeur(record, 16));
    case FormeQuestion::Oracle:
      return ctx.question(QStringLiteral("la colonne ") + colonne + QString::fromUtf8(" est-elle clé primaire ?"),
                          QStringLiteral("Table ") + record);
    case FormeQuestion::Paradox:
      return ctx.question(QString::fromUtf8("La donnée ") + majuscules(Trim(colonne)) +
                              QString::fromUtf8(" est-elle clé primaire ?"),
                          QStringLiteral("Table ") + aLargeur(record, 16));
  }
  // Each form returns above; this gives No for a value outside the enumeration.
  return vbNo;
}

MarqueCle marqueCleParadox(ContexteReverse &ctx, const QString &champ) {
  if (ctx.CleChoisie) return {QLatin1Char('B'), QStringLiteral("* ")};
  // Only Yes raises the flag, so after a No the next key of the record is asked about in turn. A
  // record whose keys are all refused has no primary key.
  if (questionClePrimaire(ctx, FormeQuestion::Paradox, ctx.RecordCourant, champ) == vbYes) {
    ctx.CleChoisie = true;
    return {QLatin1Char('A'), QStringLiteral("**")};
  }
  return {QLatin1Char('B'), QStringLiteral("* ")};
}

QString TiretsEnSoulignes(const QString &nom) {
  QString s = nom;
  int n = 0;
  // One character replaces another, so a name already cut to 16 keeps its length. From the
  // eleventh on, hyphens stay.
  for (qsizetype i = 0; i < s.size() && n < 10; ++i)
    if (s[i] == QLatin1Char('-')) {
      s[i] = QLatin1Char('_');
      ++n;
    }
  return s;
}

void CorrectionsSemantiquesImage(ContexteReverse &ctx, QString &item, QString &marques) {
  marques = QStringLiteral("* ");
  // Renaming must come before the filing below, since the key lists hold the final name.
  if (ctx.options().Coche1) item = TiretsEnSoulignes(renommeCle(ctx, QStringLiteral("Dataset "), item));
  if (ctx.CleChoisie) {
    ctx.CleImageSecondaire << ligneCle(ctx.RecordCourant, item);
  } else if (ctx.options().Coche2) {
    // Cancel matches neither branch: the item goes into no key list, and the caller stops on
    // `Abandon`.
    const int r = questionClePrimaire(ctx, FormeQuestion::Image, ctx.RecordCourant, item);
    if (r == vbYes) {
      ctx.CleChoisie = true;
      marques = QStringLiteral("**");
      ctx.CleImagePrimaire << ligneCle(ctx.RecordCourant, item);
    } else if (r == vbNo) {
      ctx.CleImageSecondaire << ligneCle(ctx.RecordCourant, item);
    }
  } else {
    // Without the question option, the first search item of the dataset becomes its primary key,
    // and the following ones take the secondary branch.
    ctx.CleChoisie = true;
    marques = QStringLiteral("**");
    ctx.CleImagePrimaire << ligneCle(ctx.RecordCourant, item);
  }
}

namespace {

// The first dictionary line whose upper-cased trimmed name (columns 1-20) is
// `cle`. The dictionary only grows while a source is read: the lines added
// since the last look-up join the index first.
const QString *entreeDictionnaire(ContexteReverse &ctx, const QString &cle) {
  const QStringList &lignes = ctx.DictionnaireImage;
  // A list shorter than the part already indexed is no longer the same list; its stored positions
  // could point past the end, so the index is rebuilt from zero.
  if (ctx.dictionnaireIndexe > lignes.size()) {
    ctx.indexDictionnaire.clear();
    ctx.dictionnaireIndexe = 0;
  }
  // With 5 lines indexed and 8 now present, only positions 5 to 7 are read.
  for (; ctx.dictionnaireIndexe < lignes.size(); ++ctx.dictionnaireIndexe) {
    const QString nom = majuscules(Trim(Left(lignes[ctx.dictionnaireIndexe], 20)));
    if (!ctx.indexDictionnaire.contains(nom)) ctx.indexDictionnaire.insert(nom, ctx.dictionnaireIndexe);
  }
  const auto trouve = ctx.indexDictionnaire.constFind(cle);
  // The pointer leads into the dictionary itself, so it must be used before the list changes
  // again.
  return trouve == ctx.indexDictionnaire.constEnd() ? nullptr : &lignes[*trouve];
}

}  // namespace

void AnalyseSemantique(ContexteReverse &ctx, const QString &itemLu, bool recherche) {
  QString item = itemLu;
  QString marques = QStringLiteral("  ");
  if (recherche) CorrectionsSemantiquesImage(ctx, item, marques);
  // Items that are not search items get a line only under the third option; search items do not
  // depend on it.
  if (ctx.Abandon || (!recherche && !ctx.options().Coche3)) return;

  const QString *entree = entreeDictionnaire(ctx, majuscules(Trim(item)));
  // An item missing from the dictionary gets no ATT line, but a search item has already been filed
  // as a key by then.
  if (!entree) return;

  // Dictionary format -> ATT format, and whether it keeps a size.
  struct Format {
    const char *lu, *ecrit;
    bool taille;
  };
  static const Format kFormats[] = {{"CHAR", "Char", true}, {"NUM ", "Num ", true}, {"INT ", "Int ", false},
                                    {"LONG", "Long", false}, {"REAL", "Real", false}, {"DBL ", "Dbl ", false}};
  const EntreeDictionnaire lue = EntreeDictionnaire::depuisTexte(*entree);
  const QString format = majuscules(lue.format);
  // The comparison is exact, so the blank that fills "NUM " to four characters counts. A format
  // outside the table writes nothing.
  for (const Format &f : kFormats)
    if (format == QLatin1String(f.lu)) {
      const QString taille = f.taille ? tailleOuHuit(lue.taille) : QString();
      ctx.ecritATT(ctx.RecordCourant, item, aLargeur(item, 16) + QStringLiteral(" de ") + aLargeur(ctx.RecordCourant, 16),
                   QLatin1String(f.ecrit), taille, marques);
      return;
    }
}

}  // namespace zo::physiq
