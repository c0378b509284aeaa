/*
 * Builds the fixed-width item and compound-key lines from the model's records and works out how
 * many bytes a compound key takes. The items pass fills Liste and ItemsCles in one walk over the
 * records. The compound-key step instead needs Liste to hold the column lines already; it refills
 * the key list and adds one line per index. The parts of a key are looked up by upper-cased name
 * in a table of first lines made from the list, which has to be told of each line added afterwards
 * to stay in step with it.
 */
#include <QHash>
#include <QSet>

#include "clescomposees.h"
#include "contexteschema.h"
#include "rangscolonnes.h"

#include "lignesschema.h"
#include "texte.h"

namespace zo::physiq {

namespace {

QString nomItem(const QString &nom) { return SoulignesEnTirets(SansAccents(nom)); }

// The length written in a line: a total of more than three digits keeps its
// first three.
QString longueurTrois(int total) { return aLargeur(QString::number(total), 3); }

}  // namespace

LigneItem LigneItem::depuisTexte(const QString &ligne) {
  return {Champ(ligne, 1, 16), Champ(ligne, 17, 4), Champ(ligne, 21, 50),
          Champ(ligne, 71, 1), Champ(ligne, 72, 1), Mid(ligne, 73, 3)};
}

// The five padded fields take 16 + 4 + 50 + 1 + 1 = 72 characters, so the length starts at column
// 73, where depuisTexte reads it. It goes last because it is the one field without a fixed width.
QString LigneItem::texte() const {
  QString ligne;
  ligne.reserve(80);
  ajouteALargeur(ligne, nom, 16);
  ajouteALargeur(ligne, format, 4);
  ajouteALargeur(ligne, description, 50);
  ajouteALargeur(ligne, cle, 1);
  ajouteALargeur(ligne, primaire, 1);
  ligne += longueur;
  return ligne;
}

QString ligneItem(const FicheMLD &f) {
  return LigneItem{nomItem(Trim(f.nomAttribut)), f.format, f.description, f.cle, f.primaire, QString::number(f.taille)}
      .texte();
}

CheminsItems::CheminsItems(ContexteSchema &contexte) : ctx_(contexte) {
  for (qsizetype i = 0; i < ctx_.ItemsCles.size(); ++i) {
    const QString cle = majuscules(Trim(ctx_.ItemsCles[i].nom));
    if (!index_.contains(cle)) index_.insert(cle, i);
  }
}

void CheminsItems::ajoute(const QString &nom) {
  const QString cle = majuscules(Trim(nom));
  if (const auto i = index_.constFind(cle); i != index_.cend()) {
    ++ctx_.ItemsCles[*i].chemins;
    return;
  }
  // The size before the append is the index the new entry will get, so the name is recorded first.
  index_.insert(cle, ctx_.ItemsCles.size());
  ctx_.ItemsCles.append({Trim(nom), 1});
}

void passeItems(ContexteSchema &ctx, const std::function<void(const FicheMLD &)> &surTable) {
  ctx.Liste.vide();
  ctx.VideItemsCles();
  // Items and key items met so far, by upper-cased name (the key item's
  // index in ItemsCles): one lookup a column instead of a search.
  QSet<QString> items;
  QHash<QString, qsizetype> cles;
  for (const FicheMLD &f : ctx.fiches()) {
    if (f.type < FicheRecord || f.type > FicheIndex) break;
    if (f.type == FicheRecord && surTable) surTable(f);
    if (f.type != FicheAttribut) continue;
    // Names are compared as the line holds them, cut to 16 characters: two attributes that differ
    // only further on share one item.
    const QString ligne = ligneItem(f);
    const QString nom = Left(ligne, 16);
    const QString cle = majuscules(nom);
    if (!items.contains(cle)) {
      items.insert(cle);
      ctx.Liste.ajoute(ligne);
    }
    // This stands outside the test above because a repeated item still adds a path: CLIENT as a
    // key attribute in three tables gives one line in Liste and one entry with chemins at 3.
    if (aLargeur(f.cle, 1) == QLatin1String("*")) {
      ctx.AnimeProgression();
      const QString chemin = majuscules(Trim(nom));
      const auto trouve = cles.constFind(chemin);
      if (trouve != cles.constEnd()) {
        ++ctx.ItemsCles[*trouve].chemins;
      } else {
        cles.insert(chemin, ctx.ItemsCles.size());
        ctx.ItemsCles.append({Trim(nom), 1});
      }
    }
  }
}

int longueurPartie(const QString &format, const QString &longueur) {
  int n = 0;
  if (format == QLatin1String("Char") || format == QLatin1String("Num ")) n = static_cast<int>(Val(longueur));
  else if (format == QLatin1String("Bool") || format == QLatin1String("Int ")) n = 2;
  else if (format == QLatin1String("Long") || format == QLatin1String("Real")) n = 4;
  else if (format == QLatin1String("Dbl ") || format == QLatin1String("Date")) n = 8;
  if (n % 2 != 0) ++n;
  return n;
}

QStringList partiesIndex(const QString &ligneIndex) {
  QStringList p;
  for (const QString &c : LigneIndex::depuisTexte(ligneIndex).colonnes) p << Trim(c);
  return p;
}

int LongueurCleComposee(const QStringList &parties,
                        const std::function<std::optional<FormatPartie>(const QString &partie)> &cherche) {
  int total = 0;
  // A part that is not found adds 0 and the walk goes on; only a blank part ends it. A Char of 7,
  // an Int and then a blank part give 8 + 2 = 10.
  for (const QString &partie : parties) {
    if (partie.isEmpty()) break;
    if (const auto f = cherche(partie)) total += longueurPartie(f->format, f->longueur);
  }
  return total;
}

PremieresLignes::PremieresLignes(const ListeTriee &liste, Cle cle) : cle_(std::move(cle)) {
  // The lines come in list order, so the first one met for a key is kept and the later ones are
  // passed over.
  for (const QString &l : liste.lignes()) {
    const QString cle = cle_(l);
    if (!premieres_.contains(cle)) premieres_.insert(cle, l);
  }
}

void PremieresLignes::ajoutee(const QString &ligne) {
  // The list puts a line after those equal to it: it comes first only when
  // it sorts strictly before the first one of its key.
  const QString cle = cle_(ligne);
  const auto place = premieres_.find(cle);
  if (place == premieres_.end()) premieres_.insert(cle, ligne);
  else if (compareTexte(ligne, *place) < 0) *place = ligne;
}

const QString *PremieresLignes::premiere(const QString &cle) const {
  const auto trouve = premieres_.constFind(cle);
  return trouve == premieres_.constEnd() ? nullptr : &*trouve;
}

namespace {

// Table and column in one key; U+FFFF comes from no Windows-1252 text.
QString cleTableColonne(const QString &table, const QString &colonne) {
  // The separator keeps table AB with column C apart from table A with column BC.
  return majuscules(table) + QChar(0xFFFF) + majuscules(colonne);
}

}  // namespace

PremieresLignes colonnesParNom(const ListeTriee &liste) {
  return PremieresLignes(liste, [](const QString &l) {
    const ColonneSchema c = ColonneSchema::depuisTexte(l);
    return cleTableColonne(Trim(c.table), Trim(c.nom));
  });
}

PremieresLignes itemsParNom(const ListeTriee &liste) {
  return PremieresLignes(liste, [](const QString &l) { return majuscules(Trim(LigneItem::depuisTexte(l).nom)); });
}

std::optional<FormatPartie> partieDansTable(const PremieresLignes &colonnes, const QString &table, const QString &partie) {
  // Only the table is trimmed here. The part must come already trimmed, as partiesIndex gives it,
  // or it will not match the trimmed column names.
  const QString *l = colonnes.premiere(cleTableColonne(Trim(table), partie));
  if (!l) return std::nullopt;
  const ColonneSchema c = ColonneSchema::depuisTexte(*l);
  return FormatPartie{c.format, c.longueur};
}

std::optional<FormatPartie> partieDansItems(const PremieresLignes &items, const QString &partie) {
  const QString *l = items.premiere(majuscules(partie));
  if (!l) return std::nullopt;
  const LigneItem item = LigneItem::depuisTexte(*l);
  return FormatPartie{item.format, Trim(item.longueur)};
}

QString partiesJointes(const QStringList &parties) {
  QStringList noms;
  // A, blank, B gives A/B, but a blank first part is kept, so blank, B gives /B.
  for (const QString &p : parties)
    if (!p.isEmpty() || noms.isEmpty()) noms << p;
  return noms.join(QLatin1Char('/'));
}

QString descriptionCleComposee(const QString &table, const QStringList &parties) {
  return Left(Trim(table) + QStringLiteral(": ") + partiesJointes(parties), 50);
}

QList<CleComposee> AjouteClesComposees(ContexteSchema &ctx) {
  ctx.LitIndexSchema();
  QList<CleComposee> ajoutees;
  if (ctx.cles.nombre() == 0) return ajoutees;
  PremieresLignes colonnes = colonnesParNom(ctx.Liste);
  // Only the compound keys are of class "C": their own ranks order them.
  RangsColonnes rangs;
  for (const QString &ligne : ctx.cles.lignes()) {
    const LigneIndex index = LigneIndex::depuisTexte(ligne);
    const QString &table = index.table;
    const QStringList parties = partiesIndex(ligne);
    const int total = LongueurCleComposee(
        parties, [&](const QString &p) { return partieDansTable(colonnes, table, p); });
    const QString nomTable = aLargeur(table, 16);
    // Ranks are counted per table, on the name at its full 16 characters. When none can be given
    // the throw ends the step, and the keys added before it stay in Liste.
    const QString rang = rangs.suivant(nomTable);
    if (rang.isEmpty()) throw EchecEcrivain{RangsColonnes::messageTropLarge(rangs.tableTropLarge())};
    const QString cle = nomTable + QLatin1Char('C') + rang +
                        index.nom + QStringLiteral("Char") +
                        aLargeur(descriptionCleComposee(table, parties), 50) + QStringLiteral("* ") + longueurTrois(total);
    ctx.Liste.ajoute(cle);
    // The parts of the next indexes are then searched in the list as it stands, this key's line
    // included.
    colonnes.ajoutee(cle);
    // The caller gets the whole total, while the line keeps three digits: 1024 is returned as 1024
    // and written as 102.
    ajoutees.append({table, index.nom, total});
  }
  return ajoutees;
}

}  // namespace zo::physiq
