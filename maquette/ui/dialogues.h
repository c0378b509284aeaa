#pragma once
// What the mock-up's dialogs share: the fixed dialog frame without minimise
// or maximise buttons, placed and sized in twips.

#include <QDialog>
#include <QPushButton>
#include <QRect>

namespace zo::maq {

void prepareDialogue(QDialog *dialogue, const char *nom, const QString &caption, QRect twips);
QPushButton *bouton(QWidget *parent, const char *nom, const QString &texte, QRect twips);

}  // namespace zo::maq
