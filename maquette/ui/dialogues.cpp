#include "dialogues.h"

#include "twips.h"

namespace zo::maq {

void prepareDialogue(QDialog *dialogue, const char *nom, const QString &caption, QRect twips) {
  dialogue->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  dialogue->setObjectName(QString::fromLatin1(nom));
  dialogue->setWindowTitle(caption);
  tailleForme(dialogue, twips.size());
  dialogue->move(pixels(twips.topLeft()));
}

QPushButton *bouton(QWidget *parent, const char *nom, const QString &texte, QRect twips) {
  auto *b = new QPushButton(texte, parent);
  b->setObjectName(QString::fromLatin1(nom));
  b->setGeometry(pixels(twips));
  return b;
}

}  // namespace zo::maq
