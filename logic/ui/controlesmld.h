#pragma once
// Builders shared by ZoLogic's dialogs: a push button that is never the
// default one, and a label, each placed in twips.

#include <QLabel>
#include <QPushButton>

namespace zo::logique {

QPushButton *bouton(QWidget *parent, const QString &nom, const QString &texte, QRect twips);
QLabel *etiquette(QWidget *parent, const QString &texte, QRect twips);

}  // namespace zo::logique
