/*
 * Draws and measures list entries whose text holds tabs, putting each part at a column position
 * shared by the whole list. Entries without a tab are left to the standard delegate. sizeHint and
 * paint add up the same widths from largeurs and the same gaps, so the room asked for matches the
 * room drawn in. The widths are measured on demand and kept until the model reports a change.
 */
#include "colonnestabulees.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

namespace zo::proto {

namespace {

// The columns of an entry; trailing blanks take no room.
QStringList colonnesDe(const QString &texte) {
  // A text without a tab gives one column, and an empty text one empty column, so the callers'
  // test for fewer than two covers both. "REMARQUE  \tChar 40" gives "REMARQUE" and "Char 40";
  // leading blanks are kept.
  QStringList colonnes = texte.split(QLatin1Char('\t'));
  for (QString &c : colonnes) {
    qsizetype fin = c.size();
    while (fin > 0 && c.at(fin - 1).isSpace()) --fin;
    c.truncate(fin);
  }
  return colonnes;
}

// Room between two columns and around the entry, as the style gives an
// entry's text.
int ecart(const QFontMetrics &fm) { return fm.horizontalAdvance(QLatin1Char(' ')) * 2; }
int marge(const QWidget *w) {
  return (w ? w->style() : QApplication::style())->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
}

}  // namespace

// The view must already have its model, whose change signals mark the widths as out of date.
// setItemDelegate takes no ownership; the delegate lives as long as the view because the view is
// its parent.
ColonnesTabulees::ColonnesTabulees(QAbstractItemView *liste) : QStyledItemDelegate(liste), liste_(liste) {
  QAbstractItemModel *modele = liste->model();
  const auto perime = [this] { aJour_ = false; };
  connect(modele, &QAbstractItemModel::rowsInserted, this, perime);
  connect(modele, &QAbstractItemModel::rowsRemoved, this, perime);
  connect(modele, &QAbstractItemModel::modelReset, this, perime);
  connect(modele, &QAbstractItemModel::dataChanged, this, perime);
  liste->setItemDelegate(this);
}

const QList<int> &ColonnesTabulees::largeurs(const QFont &police) const {
  if (aJour_) return largeurs_;
  largeurs_.clear();
  const QFontMetrics fm(police);
  const QAbstractItemModel *modele = liste_->model();
  for (int ligne = 0; ligne < modele->rowCount(liste_->rootIndex()); ++ligne) {
    const QStringList colonnes = colonnesDe(modele->index(ligne, 0, liste_->rootIndex()).data().toString());
    // New columns start at 0, so entries may differ in their number of columns: "A\tB" followed by
    // "A\tB\tC" ends with three widths.
    if (largeurs_.size() < colonnes.size()) largeurs_.resize(colonnes.size());
    for (qsizetype k = 0; k < colonnes.size(); ++k)
      largeurs_[k] = std::max(largeurs_[k], fm.horizontalAdvance(colonnes[k]));
  }
  aJour_ = true;
  return largeurs_;
}

QSize ColonnesTabulees::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const {
  QSize taille = QStyledItemDelegate::sizeHint(option, index);
  const QStringList colonnes = colonnesDe(index.data().toString());
  if (colonnes.size() < 2) return taille;
  const QFontMetrics fm(option.font);
  const QList<int> &l = largeurs(option.font);
  // With a first column of 60, a gap of 8, a last text of 50 and margins of 3, the width is 60 + 8
  // + 50 + 6 = 124. The last text counts at its own width, as nothing has to line up after it.
  int largeur = 0;
  // Every column but the last as wide as the widest of the list.
  for (qsizetype k = 0; k + 1 < colonnes.size(); ++k) largeur += l.value(k) + ecart(fm);
  largeur += fm.horizontalAdvance(colonnes.last());
  taille.setWidth(largeur + 2 * marge(option.widget));
  return taille;
}

void ColonnesTabulees::paint(QPainter *peintre, const QStyleOptionViewItem &option, const QModelIndex &index) const {
  const QStringList colonnes = colonnesDe(index.data().toString());
  if (colonnes.size() < 2) {
    QStyledItemDelegate::paint(peintre, option, index);
    return;
  }
  // The entry's background and selection as the style draws them, then the
  // columns at their places.
  QStyleOptionViewItem o = option;
  // The option passed in lacks the entry's own data, which initStyleOption adds. The text is then
  // emptied, or the style would write the whole tabbed text under the columns.
  initStyleOption(&o, index);
  o.text.clear();
  const QWidget *w = option.widget;
  QStyle *style = w ? w->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &o, peintre, w);
  const QRect zone = style->subElementRect(QStyle::SE_ItemViewItemText, &o, w);
  const QFontMetrics fm(o.font);
  const QList<int> &l = largeurs(o.font);
  // The view uses one painter for its entries, so the font and pen set here must not reach the
  // next one.
  peintre->save();
  peintre->setFont(o.font);
  peintre->setPen(o.palette.color(option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                  option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
  int x = option.rect.left() + marge(w);
  for (qsizetype k = 0; k < colonnes.size(); ++k) {
    // drawText clips to its rectangle, so the extra pixel keeps the edge of the last letter.
    peintre->drawText(QRect(x, zone.top(), fm.horizontalAdvance(colonnes[k]) + 1, zone.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, colonnes[k]);
    x += l.value(k) + ecart(fm);
  }
  peintre->restore();
}

}  // namespace zo::proto
