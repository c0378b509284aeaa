#pragma once
// The record screen of a table, built at run time from its columns in the
// work mode: labels and one input control or display panel per column,
// placed as EcranGestion lays them out, with the input checks on the text
// fields and reference combos, and the menu Valider / Imprimer / Quitter.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>

#include "ecrangestion.h"
#include "etatmaquette.h"

namespace zo::maq {

class Acces;

class Gestion : public QDialog {
  Q_OBJECT
 public:
  // `acces`: the selection screen holding the record (modes M, I, S), or
  // nullptr in mode C.
  Gestion(EtatMaquette &etat, Acces *acces, QWidget *parent = nullptr);

  EcranGestion ecran;

  QWidget *zone = nullptr;
  QWidget *Cadre = nullptr;
  QScrollBar *barre = nullptr;
  QMenuBar *menu = nullptr;
  QAction *cd_valider = nullptr;
  QAction *separateurValider = nullptr;
  QAction *cd_imp = nullptr;
  QAction *cd_sortir = nullptr;

  // The control arrays, by column number from 1.
  QMap<int, QLabel *> Etiquette;
  QMap<int, QLineEdit *> champ;
  QMap<int, QPlainTextEdit *> memo;
  QMap<int, QCheckBox *> Coche;
  QMap<int, QComboBox *> ref;
  QMap<int, QLabel *> aff;

  // The control of column i that takes the focus, or nullptr.
  QWidget *controle(int i) const;

 public Q_SLOTS:
  // EnregistreFiche
  void cd_valider_Click();
  void cd_imp_Click();
  void cd_sortir_Click();
  void barre_Change(int valeur);

 protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override;
  // Every ending (Quitter, Valider, the close box, Escape) ends the
  // selection screen first.
  void done(int resultat) override;

 private:
  // ConstruitEcran
  void ConstruitEcran();
  void creeControle(const ControleColonne &c);
  void GotFocus(int i);
  void changement(int i);
  void LostFocus(int i);
  // The leaving check of column i's text field or combo; nothing for the
  // other controls.
  std::optional<QString> refusEnSortie(int i) const;
  // Gives `w` the focus without the leaving check of the control that had it.
  void focusSansControle(QWidget *w);
  QString texteDe(int i) const;
  void metTexte(int i, const QString &texte);
  void selectionne(int i);
  void message(const QString &texte);
  void fermeSelection();

  EtatMaquette &etat_;
  QPointer<Acces> acces_;
  // Each text field's and combo's text as its last change left it, what a
  // refused change goes back to.
  QHash<int, QString> texteAvant_;
  // The caret of a text field or combo as a key reached it.
  QHash<int, int> curseurTouche_;
  bool dansChangement_ = false;
  bool dansMessage_ = false;
  bool fermeture_ = false;
  bool sansControle_ = false;
};

}  // namespace zo::maq
