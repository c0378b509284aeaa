#pragma once
// The splash form shared by the programs: a banner, a panel picture, the
// program icon and the button "Appuyez pour &continuer". Given a command line
// it hands over at once without being shown; otherwise it waits for a click
// on its button or the Escape key.

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>

namespace zo {

class Intro : public QWidget {
  Q_OBJECT
 public:
  struct Reglages {
    QString caption;
    QSize tailleTwips{6585, 4770};
    QString bouton = QStringLiteral("Appuyez pour &continuer");
    QString banniere;  // text drawn in the banner picture (the caption when empty)
  };

  // `demarrage` is what the button does (DemarrageEditeur or its
  // counterpart): it opens the main window; the splash is then unloaded.
  Intro(const Reglages &reglages, std::function<void()> demarrage, QWidget *parent = nullptr);

  // A program's start-up: with a command line that is not blank,
  // `demarrage` runs at once and no splash is made; otherwise a splash of
  // `reglages` is shown.
  static void lance(const Reglages &reglages, std::function<void()> demarrage, const QString &ligneCommande);
  // Shows the splash, its button focused (the launcher always waits).
  void montre();

  QLabel *Image1 = nullptr;
  QLabel *Image2 = nullptr;
  QLabel *Image3 = nullptr;
  QPushButton *Commande1 = nullptr;

 public Q_SLOTS:
  void Commande1_Click();

 protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override;

 private:
  std::function<void()> demarrage_;
};

}  // namespace zo
