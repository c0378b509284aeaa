/*
 * Declares the dialog that pairs a ModeleChoix with its widgets. The model is a public value
 * member, so code holding the dialog can read the choice for as long as the dialog itself exists.
 */
#pragma once
// The default target dialog Choix, "Cible par défaut".

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "preferencesphysique.h"

namespace zo::physiq {

class Choix : public QDialog {
  Q_OBJECT
 public:
  Choix(const QString &cibleCourante, QWidget *parent = nullptr);

  ModeleChoix modele;
  QLineEdit *defaut = nullptr;
  QListWidget *sgbd = nullptr;
  QPushButton *Cmd_OK = nullptr;
  QPushButton *Cmd_Annul = nullptr;

 public Q_SLOTS:
  void sgbd_Click(QListWidgetItem *item);
  void sgbd_DblClick(QListWidgetItem *item);
  void Cmd_OK_Click();
  void Cmd_Annul_Click();

 private:
  void synchronise();
};

}  // namespace zo::physiq
