#include "editeur.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontDatabase>
#include <QKeyEvent>

#include "jeuessai.h"
#include "plateforme.h"
#include "texte.h"
#include "twips.h"

namespace zo::maq {

namespace {
const QString kTitreEditeur = QStringLiteral("Editeur Zo Case");
}

Editeur::Editeur(EtatMaquette &etat, const QString &texte, QWidget *parent) : QDialog(parent), etat_(etat) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setObjectName(QStringLiteral("Editeur"));
  setWindowTitle(QStringLiteral("Editeur de jeux d'essai"));
  resize(pixels(QSize(7455, 4020)));
  move(pixels(QPoint(1095, 1785)));
  menu = new QMenuBar(this);
  QMenu *fichier = menu->addMenu(QStringLiteral("&Fichier"));
  M_Enregistrer = fichier->addAction(QStringLiteral("&Enregistrer..."));
  fichier->addSeparator();
  M_Quitter = fichier->addAction(QStringLiteral("&Quitter"));
  QMenu *editer = menu->addMenu(QStringLiteral("&Editer"));
  M_Couper = editer->addAction(QStringLiteral("Cou&per"));
  M_Couper->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  M_Copier = editer->addAction(QStringLiteral("&Copier"));
  M_Copier->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  M_Coller = editer->addAction(QStringLiteral("Co&ller"));
  M_Coller->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  editer->addSeparator();
  M_Rechercher = editer->addAction(QStringLiteral("&Rechercher..."));
  M_Suivant = editer->addAction(QStringLiteral("&Suivant"));
  M_Suivant->setShortcut(QKeySequence(Qt::Key_F3));
  for (QAction *a : {M_Couper, M_Copier, M_Coller, M_Suivant}) a->setShortcutContext(Qt::WindowShortcut);

  Texte1 = new QPlainTextEdit(this);
  Texte1->setObjectName(QStringLiteral("Texte1"));
  Texte1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Texte1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Texte1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont police = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  police.setPointSize(9);
  Texte1->setFont(police);
  // Lines shown with their own breaks; saved with CR LF.
  QString lignes = texte;
  lignes.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  Texte1->setPlainText(lignes);
  Texte1->installEventFilter(this);

  connect(M_Enregistrer, &QAction::triggered, this, &Editeur::EnregistreEditeur);
  connect(M_Quitter, &QAction::triggered, this, &Editeur::M_Quitter_Click);
  connect(M_Couper, &QAction::triggered, this, &Editeur::M_Couper_Click);
  connect(M_Copier, &QAction::triggered, this, &Editeur::M_Copier_Click);
  connect(M_Coller, &QAction::triggered, this, &Editeur::M_Coller_Click);
  connect(M_Rechercher, &QAction::triggered, this, &Editeur::M_Rechercher_Click);
  connect(M_Suivant, &QAction::triggered, this, &Editeur::M_Suivant_Click);
  // Opened on an existing file: saving is offered at once.
  M_Enregistrer->setEnabled(true);
}

void Editeur::resizeEvent(QResizeEvent *evenement) {
  QDialog::resizeEvent(evenement);
  const int haut = menu->sizeHint().height();
  Texte1->setGeometry(0, haut, width(), qMax(0, height() - haut));
}

void Editeur::modifie() {
  etat_.TexteModifie = true;
  M_Enregistrer->setEnabled(true);
}

bool Editeur::eventFilter(QObject *objet, QEvent *evenement) {
  if (objet == Texte1 && evenement->type() == QEvent::KeyPress) {
    const auto *touche = static_cast<QKeyEvent *>(evenement);
    // Escape leaves the editor ("&Quitter"): it changes nothing, though it
    // carries a character.
    const bool quitte = touche->key() == Qt::Key_Escape;
    if ((!touche->text().isEmpty() && !quitte) || touche->key() == Qt::Key_Backspace || touche->key() == Qt::Key_Delete)
      modifie();
  }
  return QDialog::eventFilter(objet, evenement);
}

bool Editeur::EnregistreEditeur() {
  QString propose = Trim(etat_.FichierJeu).isEmpty() ? QStringLiteral("*.maq") : etat_.FichierJeu;
  if (!QDir::isAbsolutePath(propose)) propose = QDir(etat_.dossierJeux()).filePath(propose);
  for (;;) {
    // A name without extension takes "maq"; another extension is refused.
    const QString chemin = Plateforme::instance().dialogueEnregistrer(
        QStringLiteral("Enregistrer"), QStringLiteral("Jeu d'essai (*.maq)"), propose, QStringLiteral("maq"));
    if (chemin.isEmpty()) return false;
    if (!nomJeuValide(chemin)) {
      MsgBox(QStringLiteral("Nom de modèle non valide"), vbExclamation, QStringLiteral("Erreur"));
      continue;
    }
    SourisSablier();
    QString erreur;
    QString texte = Texte1->toPlainText();
    texte.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    const bool ecrit = EnregistreJeuEssai(chemin, texte, &erreur);
    SourisNormale();
    if (!ecrit) {
      MsgBox(erreur, vbExclamation, QStringLiteral("Erreur !"));
      return false;
    }
    etat_.FichierJeu = chemin;
    etat_.TexteModifie = false;
    return true;
  }
}

void Editeur::M_Quitter_Click() {
  if (etat_.TexteModifie) {
    const int reponse = MsgBox(QStringLiteral("Enregistrer maintenant ?"), vbYesNoCancel + vbQuestion, kTitreEditeur);
    if (reponse == vbCancel) return;
    if (reponse == vbYes && !EnregistreEditeur()) return;
  }
  quitte_ = true;
  accept();
}

void Editeur::reject() {
  if (!quitte_) {
    M_Quitter_Click();
    return;
  }
  QDialog::reject();
}

void Editeur::M_Couper_Click() {
  Texte1->cut();
  modifie();
}

void Editeur::M_Copier_Click() { Texte1->copy(); }

void Editeur::M_Coller_Click() {
  Texte1->paste();
  modifie();
}

void Editeur::selectionneTrouve() {
  QTextCursor curseur = Texte1->textCursor();
  curseur.setPosition(recherche.position - 1);
  curseur.setPosition(recherche.position - 1 + static_cast<int>(recherche.cherche.size()), QTextCursor::KeepAnchor);
  Texte1->setTextCursor(curseur);
}

void Editeur::M_Rechercher_Click() {
  const auto saisie = Plateforme::instance().saisie(QStringLiteral("Entrez le texte à rechercher:"), QString(), QString());
  recherche.cherche = saisie.value_or(QString());
  if (recherche.recherche(Texte1->toPlainText()) > 0) selectionneTrouve();
  else MsgBox(QStringLiteral("Chaîne introuvable."), vbExclamation, kTitreEditeur);
}

void Editeur::M_Suivant_Click() {
  if (recherche.suivant(Texte1->toPlainText()) > 0) selectionneTrouve();
  else MsgBox(QStringLiteral("Recherche terminée."), vbExclamation, kTitreEditeur);
}

}  // namespace zo::maq

#include "moc_editeur.cpp"
