#include "ecrivainpowerhouse.h"

#include "clescomposees.h"
#include "lignesschema.h"
#include "texte.h"

namespace zo::physiq {

namespace {

const QChar kGuillemetPowerhouse = QLatin1Char('"');

// A line that goes on in the next one: padded to 60 characters, then "&".
QString suite(const QString &ligne) {
  return ligne.size() < 60 ? aLargeur(ligne, 60) + QLatin1Char('&') : ligne + QLatin1Char('&');
}

QString typeElement(const QString &format, const QString &longueur, bool rms) {
  struct Type {
    const char *format, *image, *rms;
  };
  static const Type types[] = {{"Bool", "X(2)", "CHARACTER SIZE 2"}, {"Int ", "9(6)", "NUMERIC SIZE 6"},
                               {"Long", "9(10)", "NUMERIC SIZE 10"}, {"Real", "9(12)", "NUMERIC SIZE 12"},
                               {"Dbl ", "9(18)", "NUMERIC SIZE 18"}, {"Date", "DATE", "DATE SIZE 8"}};
  if (format == QLatin1String("Char"))
    return rms ? QStringLiteral("CHARACTER SIZE ") + longueur : QStringLiteral("X(") + longueur + QLatin1Char(')');
  if (format == QLatin1String("Num "))
    return rms ? QStringLiteral("NUMERIC SIZE ") + longueur : QStringLiteral("9(") + longueur + QLatin1Char(')');
  for (const Type &t : types)
    if (format == QLatin1String(t.format)) return QString::fromLatin1(rms ? t.rms : t.image);
  return {};
}

QString nomFichier(const QString &nom) { return QStringLiteral("K-") + Trim(Left(Trim(nom), 14)); }

}  // namespace

void EcrivainPowerHouse::AjouteItemsComposes(ContexteSchema &ctx) {
  ctx.LitIndexSchema();
  if (ctx.cles.nombre() == 0) return;
  PremieresLignes items = itemsParNom(ctx.Liste);
  CheminsItems chemins(ctx);
  for (const QString &l : ctx.cles.lignes()) {
    const LigneIndex index = LigneIndex::depuisTexte(l);
    const QStringList parties = partiesIndex(l);
    const int total = LongueurCleComposee(parties, [&](const QString &p) { return partieDansItems(items, p); });
    const QString item = LigneItem{index.nom, QStringLiteral("Char"), descriptionCleComposee(index.table, parties),
                                   QStringLiteral("*"), QStringLiteral(" "), aLargeur(QString::number(total), 3)}
                             .texte();
    ctx.Liste.ajoute(item);
    items.ajoutee(item);
    chemins.ajoute(index.nom);
  }
}

void EcrivainPowerHouse::ecrit(ContexteSchema &ctx) const {
  // RMS when it is chosen; an IMAGE database otherwise.
  const bool rms = ctx.options().sn == QLatin1String("RMS");
  const QString base = ctx.nomBase();
  ctx.ecrit(QStringLiteral("SCHEMA ") + kGuillemetPowerhouse + base + kGuillemetPowerhouse);
  ctx.ecrit(QStringLiteral(" "));

  // Files, and the items with their search items.
  passeItems(ctx, [&](const FicheMLD &f) {
    const QString nom = SoulignesEnTirets(SansAccents(Trim(f.nomRecord)));
    ctx.ecrit(suite(QStringLiteral("FILE ") + aLargeur(nom, 16) +
                    (rms ? QStringLiteral(" ORGANIZATION INDEXED TYPE RMS") : QStringLiteral(" TYPE IMAGE DETAIL OF ") + base)));
    ctx.ecrit(QStringLiteral("     DESCRIPTION ") + kGuillemetPowerhouse + Trim(f.description) + kGuillemetPowerhouse);
  });
  AjouteItemsComposes(ctx);
  if (!rms)
    for (const ItemCle &item : ctx.ItemsCles)
      ctx.ecrit(QStringLiteral("FILE ") + nomFichier(item.nom) + QStringLiteral(" TYPE IMAGE AUTOMATIC MASTER OF ") + base);
  ctx.ecrit(QStringLiteral(" "));

  // Elements, in order of name.
  for (const QString &l : ctx.Liste.lignes()) {
    const LigneItem element = LigneItem::depuisTexte(l);
    const QString &nom = element.nom;
    ctx.ecrit(suite(QStringLiteral("ELEMENT ") + nom + QStringLiteral("    ") +
                    typeElement(element.format, Trim(element.longueur), rms)));
    if (nom.contains(QLatin1Char('-'))) {
      ctx.NomTravail = nom;
      TiretsEnEspaces(ctx.NomTravail);
      ctx.ecrit(suite(QStringLiteral("        LABEL ") + kGuillemetPowerhouse + Trim(ctx.NomTravail) + kGuillemetPowerhouse));
    }
    ctx.ecrit(QStringLiteral("        HELP  ") + kGuillemetPowerhouse + Trim(element.description) + kGuillemetPowerhouse);
  }

  if (!rms) {
    ctx.ecrit(QStringLiteral(" "));
    for (const ItemCle &item : ctx.ItemsCles) {
      ctx.ecrit(QStringLiteral(" "));
      ctx.ecrit(QStringLiteral("RECORD ") + nomFichier(item.nom));
      ctx.ecrit(QStringLiteral("ITEM ") + aLargeur(item.nom, 16) + QStringLiteral(" UNIQUE PRIMARY KEY"));
      ctx.ecrit(QStringLiteral(" "));
    }
  }

  // Records: one a table, its key columns linked to their masters (IMAGE)
  // or indexed (RMS).
  ctx.LitColonnesSchema();
  AjouteClesComposees(ctx);
  int numero = 0;
  for (const TableSchema &t : ctx.tables()) {
    ctx.ecrit(QStringLiteral(" "));
    ++numero;
    ctx.ecrit(QStringLiteral("RECORD ") + Trim(t.nom));
    ctx.AnimeProgression();
    if (rms) ctx.VideItemsCles();
    for (const ColonneSchema &c : t.colonnes) {
      if (c.classe == QLatin1Char('D')) {
        ctx.ecrit(QStringLiteral("ITEM ") + c.nom);
      } else if (!rms) {
        ctx.ecrit(QStringLiteral("ITEM ") + c.nom + QStringLiteral(" KEY LINKS TO ") + nomFichier(c.nom));
      } else {
        ctx.ecrit(QStringLiteral("ITEM ") + c.nom);
        ctx.ItemsCles.append({c.nom, static_cast<qint16>(c.classe == QLatin1Char('A') ? 1 : 0)});
      }
    }
    if (!rms) continue;
    for (const ItemCle &item : ctx.ItemsCles) {
      ctx.ecrit(QStringLiteral(" "));
      if (item.chemins == 1)
        ctx.ecrit(QStringLiteral("INDEX PK-") + Trim(item.nom) + QStringLiteral(" PRIMARY UNIQUE"));
      else
        ctx.ecrit(QStringLiteral("INDEX FK") + QString::number(numero) + QLatin1Char('-') + Trim(item.nom) +
                  QStringLiteral(" REPEATING"));
      ctx.ecrit(QStringLiteral("SEGMENT ") + aLargeur(item.nom, 16));
    }
  }
  ctx.ecrit(QStringLiteral(" "));
  ctx.ecrit(rms ? QStringLiteral("LOAD") : QStringLiteral("BUILD"));
}

}  // namespace zo::physiq
