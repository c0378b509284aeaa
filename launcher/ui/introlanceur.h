#pragma once
// The launcher's splash Intro: the suite's splash with the launcher's own
// layout and the edition banner, four pairs of labels (Label1 to Label8,
// a blue text over its dark red shadow), one pair shown for the edition,
// its letters wholly on the title picture.

#include <QLabel>
#include <QPoint>
#include <array>

#include "intro.h"

namespace zo::lanceur {

class Intro : public zo::Intro {
  Q_OBJECT
 public:
  explicit Intro(QWidget *parent = nullptr);

  // Label[1] to Label[8] (element 0 unused).
  std::array<QLabel *, 9> Label{};

  // Load: reads the edition and places and shows its banner pair.
  void Form_Load();

 private:
  // Fits a pair's letters on the title picture: the face narrowed where it
  // would run past the picture's right edge; returns the move from the
  // given places that keeps the letters off the picture's edges.
  QPoint logeDansImage(int paire);
};

}  // namespace zo::lanceur
