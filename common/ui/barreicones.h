#pragma once
// The toolbar strip `smart` of an editor window: a grey strip 480 twips
// high holding the buttons st(k), pictures only, and the yellow tip label
// `Expl`. Moving the mouse over a button asks for its tip (survol); moving
// it over the bare strip or over the tip hides the tip (quitte).

#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <vector>

namespace zo {

class BarreIcones : public QWidget {
  Q_OBJECT
 public:
  // `positions`: the buttons' left edges in twips; `image(k, actif)`: the
  // picture of button k enabled or greyed; `placeBulle`: the tip's
  // top-left corner in twips.
  BarreIcones(const std::vector<int> &positions, std::function<QPixmap(int, bool)> image, QPoint placeBulle,
              QWidget *parent);

  std::vector<QToolButton *> st;
  QLabel *Expl = nullptr;

  // Enables each button (with its picture) as `actif(k)` says and shows
  // the tip text, or hides it.
  void montre(const std::function<bool(int)> &actif, const QString &bulle, bool bulleVisible);

 Q_SIGNALS:
  void clic(int k);
  void survol(int k);
  void quitte();

 protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override;

 private:
  std::function<QPixmap(int, bool)> image_;
};

}  // namespace zo
