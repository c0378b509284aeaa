#pragma once
// A tool help form of an editor: fixed texts in dark blue on grey, each
// tool's picture left of its text, and one button that closes the form.
// Each editor gives its own table of lines.

#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <span>
#include <vector>

namespace zo {

class AideOutils : public QDialog {
  Q_OBJECT
 public:
  struct Ligne {
    int etiquette;   // EtiquetteN
    int image;       // ImageN, 0: no picture
    QPixmap (*picture)(int cote);
    int haut;        // twips
    int hauteur;
    const char *texte;
  };
  struct Reglages {
    const char *nom;        // the form's name
    QString caption;
    QSize tailleTwips;      // the form's outer size
    const char *nomBouton;  // "A1", "a1"
    QRect placeBouton;      // twips
  };

  AideOutils(const Reglages &reglages, std::span<const Ligne> lignes, QWidget *parent = nullptr);

  // EtiquetteN and ImageN at index N (element 0 unused).
  std::vector<QLabel *> Etiquette;
  std::vector<QLabel *> Image;
  QPushButton *bouton = nullptr;
};

}  // namespace zo
