#pragma once
// Entries of a list made of texts joined by tabs ("REMARQUE\tChar 40"),
// shown in aligned columns: each column as wide as its longest text in the
// list's font, so that no column is cut or runs into the next. The entries'
// texts stay as they are.

#include <QList>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace zo::proto {

class ColonnesTabulees : public QStyledItemDelegate {
 public:
  // Draws the entries of `liste` (it becomes the parent).
  explicit ColonnesTabulees(QAbstractItemView *liste);

  void paint(QPainter *peintre, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

 private:
  // The width of each column, measured again after the entries change.
  const QList<int> &largeurs(const QFont &police) const;

  QAbstractItemView *liste_;
  mutable QList<int> largeurs_;
  mutable bool aJour_ = false;
};

}  // namespace zo::proto
