#include "ecrivainparadox.h"

#include "clescomposees.h"
#include "lignesschema.h"
#include "texte.h"

namespace zo::physiq {

namespace {

const QChar kGuillemet = QLatin1Char('"');

QString typeParadox(const ColonneSchema &c) {
  if (c.format == QLatin1String("Char")) return QStringLiteral("A") + c.longueur;
  if (c.format == QLatin1String("Date")) return QStringLiteral("D");
  for (const char *f : {"Bool", "Num ", "Int ", "Long", "Real", "Dbl "})
    if (c.format == QLatin1String(f)) return QStringLiteral("N");
  return {};
}

}  // namespace

// The Windows form when it is chosen; the DOS form otherwise.
bool paradoxWindows(const OptionsSchema &options) { return options.option2 && !options.option1; }

bool paradoxSoulignesEnEspaces(const OptionsSchema &options) {
  return !paradoxWindows(options) && options.demande(OptionSchema::Soulignes);
}

void EcrivainParadox::ecrit(ContexteSchema &ctx) const {
  const bool windows = paradoxWindows(ctx.options());
  const bool transforme = paradoxSoulignesEnEspaces(ctx.options());
  ctx.LitColonnesSchema();
  AjouteClesComposees(ctx);

  if (windows) {
    ctx.ecrit(QStringLiteral("var"));
    ctx.ecrit(QStringLiteral("     tbl table"));
    ctx.ecrit(QStringLiteral("Endvar"));
  }
  for (const TableSchema &t : ctx.tables()) {
    const QString nom = kGuillemet + majuscules(Trim(Left(t.nom, 8))) + kGuillemet;
    if (windows) {
      ctx.ecrit(QStringLiteral("tbl = create ") + nom);
      ctx.ecrit(QStringLiteral("   with"));
    } else {
      ctx.ecrit(QStringLiteral("create ") + nom);
    }
    QString cle = QStringLiteral("   key ");
    for (qsizetype i = 0; i < t.colonnes.size(); ++i) {
      const ColonneSchema &c = t.colonnes[i];
      ctx.NomTravail = c.nom;
      if (transforme) SoulignesEnEspaces(ctx.NomTravail);
      QString champ = aLargeur(QStringLiteral("     ") + kGuillemet + Trim(ctx.NomTravail) + kGuillemet, 40);
      // A format without a Paradox type still gets both quotation marks.
      champ += QStringLiteral("   :   ") + kGuillemet + typeParadox(c);
      if (c.estCle()) {
        if (windows) cle += kGuillemet + majuscules(Trim(c.nom)) + kGuillemet + QStringLiteral(", ");
        else champ += QLatin1Char('*');
      }
      champ += kGuillemet;
      if (i + 1 < t.colonnes.size()) {
        ctx.ecrit(champ + QLatin1Char(','));
        continue;
      }
      ctx.ecrit(champ);
      if (windows) {
        const auto virgule = cle.lastIndexOf(QLatin1Char(','));
        if (virgule >= 0) cle[virgule] = QLatin1Char(' ');
        ctx.ecrit(cle);
        ctx.ecrit(QStringLiteral("endCreate"));
      }
      ctx.ecrit(QStringLiteral(" "));
    }
  }
}

}  // namespace zo::physiq
