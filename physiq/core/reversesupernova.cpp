/*
 * Reads a script in two phases: the tables first, whose columns enter `Liste` with a provisional
 * format, then the field section, which gives them their real format and size. The first line
 * starting with FIELD switches phase for good, so tables must come before it. The two phases are
 * linked by the column name as read, kept at the head of each description. The join step closes
 * the reading, except after Cancel or a malformed line, which leaves by exception.
 */
#include "reversesupernova.h"

#include "reversesemantique.h"

namespace zo::physiq {

namespace {

[[noreturn]] void incident() { throw EchecReverse{false, kErreurIncident}; }

// The text before the first blank (all of it without one), and the rest.
void coupeAuBlanc(const QString &texte, QString &mot, QString &reste) {
  // Callers trim the text first, as a leading blank would give an empty word. "PRIX fixed(10)"
  // gives "PRIX" and "fixed(10)".
  const qsizetype blanc = texte.indexOf(QLatin1Char(' '));
  mot = blanc < 0 ? texte : texte.left(blanc);
  reste = blanc < 0 ? QString() : Trim(texte.mid(blanc + 1));
}

}  // namespace

void ReverseSuperNova::lit(ContexteReverse &ctx) const {
  ctx.Liste.vide();
  ctx.ListeSet.clear();
  while (!ctx.finSource()) {
    const QString ligne = ctx.litLigne();
    if (ligne.startsWith(QLatin1String("FIELD"))) {
      // The field section runs to the end of the file and adds no column:
      // the columns are indexed once by the name they were read as.
      QHash<QString, QList<int>> colonnes;
      // The description starts with the name as read, 16 characters.
      for (int i = 0; i < ctx.Liste.nombre(); ++i)
        colonnes[Left(ColonneReverse::depuisTexte(ctx.Liste.at(i)).description, 16)] << i;
      champSuperNova(ctx, ligne, colonnes);
      while (!ctx.finSource()) {
        const QString suite = ctx.litLigne();
        // Other lines of the section are passed over, even one holding TABLE.
        if (suite.startsWith(QLatin1String("FIELD"))) champSuperNova(ctx, suite, colonnes);
      }
      break;
    }
    if (ligne.startsWith(QLatin1String("/*")) || ligne.startsWith(QLatin1String("##"))) continue;
    if (!contient(ligne, QStringLiteral("TABLE "), true)) continue;
    const bool suite = tableSuperNova(ctx, ligne);
    // Tested before the returned value, because a cancelled table also returns true. Leaving here
    // skips the join step.
    if (ctx.Abandon) return;
    // The source ended inside the table; the columns gathered so far still go through the join
    // step.
    if (!suite) break;
  }
  ctx.EcritColonnesJointures();
}

bool ReverseSuperNova::tableSuperNova(ContexteReverse &ctx, const QString &ligne) {
  const QString apres = Trim(Mid(ligne, position(ligne, QStringLiteral("TABLE "), true) + 6));
  const int type = position(apres, QStringLiteral("TYPE="), true);
  if (type == 0) incident();
  // Positions count from 1. In "CLIENT TYPE=X" the word is found at 8, so the first 7 characters
  // are kept and trimmed to "CLIENT".
  const QString table = Left(Trim(Left(apres, type - 1)), 16);
  ctx.RecordCourant = table;
  // Each table chooses its own primary key, so the question opens again here.
  ctx.CleChoisie = false;
  ctx.info(QStringLiteral("Table ") + aLargeur(table, 16));
  ctx.ecritRecord(table, QStringLiteral("Table "));

  for (;;) {
    if (ctx.finSource()) return false;
    const QString l = Trim(ctx.litLigne());
    if (l.isEmpty() || l.startsWith(QLatin1Char('{')) || l.startsWith(QLatin1String("COLUMNS"))) continue;
    if (l.contains(QLatin1Char('}'))) return true;
    QString nom, reste;
    coupeAuBlanc(l, nom, reste);
    // The name as read is kept apart from `colonne`, which may be renamed: the description needs
    // it so that the FIELD lines can still find the column.
    const QString lu = Left(Trim(nom), 16);
    QString colonne = lu;
    QChar classe = QLatin1Char('C');
    QString marques = QStringLiteral("  ");
    if (majuscules(reste).contains(QLatin1String("KEY"))) {
      if (ctx.options().Coche1) colonne = renommeCle(ctx, QStringLiteral("Table "), colonne);
      const MarqueCle m = marqueCleParadox(ctx, colonne);
      if (ctx.Abandon) return true;
      classe = m.classe;
      marques = m.marques;
    }
    // Char 8 stands until a FIELD line names this column, and remains if none does.
    ctx.Liste.ajoute(ligneColonne(classe, table, colonne,
                                  aLargeur(lu, 16) + QStringLiteral(" de ") + aLargeur(table, 16),
                                  QStringLiteral("Char"), QStringLiteral("8")) +
                     marques);
  }
}

void ReverseSuperNova::champSuperNova(ContexteReverse &ctx, const QString &ligne,
                                      const QHash<QString, QList<int>> &colonnes) {
  QString nom, reste;
  // "FIELD" takes five characters, so the text starts at the sixth. "FIELD PRIX fixed(10)" gives
  // the name "PRIX", the word "fixed" and the size text "10", hence a "Num " column.
  coupeAuBlanc(Trim(Mid(ligne, 6)), nom, reste);
  nom = Left(nom, 16);
  const qsizetype ouvrante = reste.indexOf(QLatin1Char('('));
  if (ouvrante < 0) incident();
  // Searching after the opening parenthesis keeps the length computed below from being negative.
  const qsizetype fermante = reste.indexOf(QLatin1Char(')'), ouvrante + 1);
  if (fermante < 0) incident();
  const QString mot = Trim(reste.left(ouvrante));
  const QString texteTaille = Left(Trim(reste.mid(ouvrante + 1, fermante - ouvrante - 1)), 3);

  // These values also serve a type word that matches none below; the words are compared in lower
  // case exactly as written.
  QString format = QStringLiteral("Char"), taille = QStringLiteral("8");
  if (mot == QLatin1String("string")) {
    taille = tailleOuHuit(texteTaille);
  } else if (mot == QLatin1String("fixed")) {
    format = QStringLiteral("Num ");
    taille = tailleOuHuit(texteTaille);
  } else if (mot == QLatin1String("int")) {
    // int(6) gives "Int " and int(7) gives "Long"; likewise below, float(12) gives "Real" and
    // float(13) "Dbl ".
    format = Val(texteTaille) < 7 ? QStringLiteral("Int ") : QStringLiteral("Long");
    taille.clear();
  } else if (mot == QLatin1String("float")) {
    format = Val(texteTaille) < 13 ? QStringLiteral("Real") : QStringLiteral("Dbl ");
    taille.clear();
  } else if (mot == QLatin1String("date")) {
    format = QStringLiteral("Date");
    taille.clear();
  }

  // Columns are found by the name they were read as, at the head of their
  // description, whatever their table and any new name.
  for (const int i : colonnes.value(aLargeur(nom, 16))) {
    // The positions were taken before the first change, so lines must keep their places throughout
    // the section. A name without a column gives an empty list and changes nothing.
    ColonneReverse c = ColonneReverse::depuisTexte(ctx.Liste.at(i));
    c.format = format;
    c.taille = taille;
    ctx.Liste.modifie(i, c.texte());
  }
}

}  // namespace zo::physiq
