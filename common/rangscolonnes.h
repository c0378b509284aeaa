#pragma once
// The number of a column line (LigneColonne, columns 18-21) in the schema
// and site generators' sorted column lists: the line's rank among the lines
// of its table, in the order the lines are added. It only orders the lines
// of one table, which the sorted list puts together (names compared as
// compareTexte() compares them), so a rank counted per table sorts exactly
// as one counted over the whole model did, and four digits hold it however
// many tables the model has.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>

namespace zo {

class RangsColonnes {
 public:
  // The most lines one table can number in four digits.
  static constexpr int kMaxColonnesTable = 9999;

  // The next rank of the table whose 16-character field is `table`, as four
  // digits; empty when the table already has kMaxColonnesTable lines (the
  // first such table is then kept in tableTropLarge()).
  QString suivant(QStringView table);
  // The first table (trimmed) refused by suivant(), empty when none.
  const QString &tableTropLarge() const { return tropLarge_; }
  // The message that refuses such a table, in French, naming the limit.
  static QString messageTropLarge(const QString &table);

 private:
  QHash<QByteArray, int> rangs_;
  QString tropLarge_;
};

}  // namespace zo
