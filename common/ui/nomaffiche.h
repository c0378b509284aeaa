#pragma once
// A name (a model file, a script) shown whole where the form leaves room,
// else elided in the middle, so that both its ends stay in sight: the
// target's prefix and the model's start, the extension and the name's end.

#include <QLabel>
#include <QLineEdit>
#include <QString>

namespace zo {

// `panneau` shows `nom`: widened about its designed centre, up to
// `largeurMax` pixels and inside its parent, so that the name shows whole;
// beyond that, elided in the middle. The tooltip holds the whole name.
void afficheNom(QLabel *panneau, const QString &nom, int largeurMax);

// A text box for a file name. Its text is always the whole name; the box
// grows to the right, up to a width set by setLargeurMax, as its text
// needs, and a name still too long shows elided in the middle while the
// box lacks the focus.
class ChampNom : public QLineEdit {
 public:
  explicit ChampNom(QWidget *parent = nullptr);

  // The widest the box may grow, in pixels; 0: it keeps its width.
  void setLargeurMax(int largeur);
  // What the box shows while it lacks the focus.
  QString texteAffiche() const;
  // The width its text needs, within the bounds; textChanged calls it, and
  // a form that sets the text with the signals blocked.
  void ajuste();

 protected:
  void paintEvent(QPaintEvent *evenement) override;

 private:
  QRect zoneTexte() const;
  int largeurMax_ = 0;
  int largeurDessinee_ = -1;
};

}  // namespace zo
