#include "gestion.h"

#include <QDate>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "acces.h"
#include "cheminsmodele.h"
#include "controles.h"
#include "controlessaisie.h"
#include "jeuessai.h"
#include "plateforme.h"
#include "texte.h"
#include "twips.h"

namespace zo::maq {

namespace {

// Fixedsys 9: the desktop's fixed-pitch font at 9 points.
QFont policeFixe() {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setPointSize(9);
  return f;
}

// The key code a key press stands for, as KeyPress receives it: its
// character, or a control code (8 backspace, 13 Enter, 1-26 Ctrl+letter);
// -1 for keys that type nothing (arrows, shift, Delete, whose DEL
// character this keyboard reports is no typed character).
int codeTouche(const QKeyEvent *e) {
  if (e->key() == Qt::Key_Delete) return -1;
  if (e->key() == Qt::Key_Backspace) return 8;
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return 13;
  if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
    return e->key() - Qt::Key_A + 1;
  if (!e->text().isEmpty()) return e->text().at(0).unicode();
  return -1;
}

// Focus moves that a VB control would not have seen: to a message box or a
// menu (opened by the mouse, by Alt or by its letter) and back.
bool focusIgnore(Qt::FocusReason raison) {
  return raison == Qt::ActiveWindowFocusReason || raison == Qt::PopupFocusReason || raison == Qt::MenuBarFocusReason;
}

}  // namespace

Gestion::Gestion(EtatMaquette &etat, Acces *acces, QWidget *parent) : QDialog(parent), etat_(etat), acces_(acces) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setObjectName(QStringLiteral("gestion"));
  setWindowTitle(QStringLiteral("Gestion d'une table..."));
  auto *mise = new QVBoxLayout(this);
  mise->setContentsMargins(0, 0, 0, 0);
  menu = new QMenuBar(this);
  mise->setMenuBar(menu);
  QMenu *fichier = menu->addMenu(QStringLiteral("&Fichier"));
  cd_valider = fichier->addAction(QString());
  cd_valider->setObjectName(QStringLiteral("cd_valider"));
  separateurValider = fichier->addSeparator();
  cd_imp = fichier->addAction(QStringLiteral("&Imprimer"));
  cd_imp->setObjectName(QStringLiteral("cd_imp"));
  fichier->addSeparator();
  cd_sortir = fichier->addAction(QStringLiteral("&Quitter"));
  cd_sortir->setObjectName(QStringLiteral("cd_sortir"));
  connect(cd_valider, &QAction::triggered, this, &Gestion::cd_valider_Click);
  connect(cd_imp, &QAction::triggered, this, &Gestion::cd_imp_Click);
  connect(cd_sortir, &QAction::triggered, this, &Gestion::cd_sortir_Click);

  zone = new QWidget(this);
  zone->setObjectName(QStringLiteral("zone"));
  mise->addWidget(zone);
  Cadre = new QWidget(zone);
  Cadre->setObjectName(QStringLiteral("Cadre"));
  barre = new QScrollBar(Qt::Vertical, zone);
  barre->setObjectName(QStringLiteral("barre"));
  barre->setSingleStep(345);
  barre->setPageStep(6000);
  barre->hide();
  connect(barre, &QScrollBar::valueChanged, this, &Gestion::barre_Change);
  ConstruitEcran();
}

void Gestion::ConstruitEcran() {
  SourisSablier();
  etat_.SaisieInvalide = false;
  etat_.ValeurAvant.clear();
  const QChar mode = etat_.ModeTravail;
  ecran = disposeEcran(etat_.infos, mode, etat_.NomTable);
  QString ligne;
  if (mode != QLatin1Char('C') && acces_ && etat_.IndexFiche >= 0 && etat_.IndexFiche < acces_->selection.nombre())
    ligne = acces_->selection.fichier(etat_.IndexFiche);
  remplitEcran(ecran, etat_.infos, etat_.cles, etat_.dossierJeux(), mode, ligne, QDate::currentDate());
  setWindowTitle(ecran.caption);
  cd_valider->setText(ecran.valider);
  cd_valider->setVisible(mode != QLatin1Char('I'));
  separateurValider->setVisible(mode != QLatin1Char('I'));

  Cadre->setGeometry(pixels(QRect(0, kHautCadre, ecran.largeurCadre, ecran.hauteurCadre)));
  for (const ControleColonne &c : ecran.controles) creeControle(c);

  // The form's size as laid out, less its caption and menu bar.
  QSize client = pixels(ecran.rectForme.size() - QSize(120, 690));
  // A form taller than the screen is cut to it; the scroll bar reaches the rest.
  if (const QScreen *s = screen()) client.setHeight(qMin(client.height(), s->availableGeometry().height() - 80));
  zone->setFixedSize(client.expandedTo(QSize(1, 1)));
  if (ecran.barreVisible) {
    barre->setGeometry(pixels(kLargeurCadreBarre), 0, pixels(255), client.height());
    barre->setMaximum(ecran.barreMax);
    barre->show();
  }
  move(pixels(ecran.rectForme.topLeft()));
  SourisNormale();
}

void Gestion::creeControle(const ControleColonne &c) {
  const int i = c.index;
  auto *etiquette = new QLabel(c.etiquette, Cadre);
  etiquette->setObjectName(QStringLiteral("Etiquette"));
  texteLitteral(etiquette);
  etiquette->setGeometry(pixels(c.rectEtiquette));
  Etiquette[i] = etiquette;
  QWidget *w = nullptr;
  switch (c.type) {
    case TypeControle::Champ: {
      auto *e = new QLineEdit(Cadre);
      e->setFont(policeFixe());
      e->installEventFilter(this);
      champ[i] = e;
      connect(e, &QLineEdit::textChanged, this, [this, i] { changement(i); });
      e->setText(c.texte);
      w = e;
      break;
    }
    case TypeControle::Memo: {
      auto *m = new QPlainTextEdit(Cadre);
      m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      m->setPlainText(c.texte);
      memo[i] = m;
      w = m;
      break;
    }
    case TypeControle::Coche: {
      auto *b = new QCheckBox(Cadre);
      b->setChecked(c.coche);
      Coche[i] = b;
      w = b;
      break;
    }
    case TypeControle::Ref: {
      auto *r = new QComboBox(Cadre);
      r->setEditable(true);
      r->setInsertPolicy(QComboBox::NoInsert);
      r->setFont(policeFixe());
      r->addItems(c.entrees);
      r->setCurrentIndex(-1);
      r->installEventFilter(this);
      r->lineEdit()->installEventFilter(this);
      ref[i] = r;
      connect(r, &QComboBox::editTextChanged, this, [this, i] { changement(i); });
      r->setEditText(c.texte);
      w = r;
      break;
    }
    case TypeControle::Aff: {
      auto *a = new QLabel(c.texte, Cadre);
      a->setFrameShape(QFrame::Panel);
      a->setFrameShadow(QFrame::Sunken);
      // The same fixed face as the shorter panels, a long value cut at the
      // panel's edge.
      a->setFont(policeFixe());
      gardePolice(a);
      texteLitteral(a);
      aff[i] = a;
      w = a;
      break;
    }
  }
  w->setObjectName(nomControle(c.type));
  w->setProperty("index", i);
  w->setGeometry(pixels(c.rect));
}

QWidget *Gestion::controle(int i) const {
  if (champ.contains(i)) return champ[i];
  if (memo.contains(i)) return memo[i];
  if (Coche.contains(i)) return Coche[i];
  if (ref.contains(i)) return ref[i];
  return nullptr;
}

QString Gestion::texteDe(int i) const {
  if (champ.contains(i)) return champ[i]->text();
  if (ref.contains(i)) return ref[i]->currentText();
  return {};
}

void Gestion::metTexte(int i, const QString &texte) {
  const bool avant = dansChangement_;
  dansChangement_ = true;
  if (champ.contains(i)) champ[i]->setText(texte);
  if (ref.contains(i)) ref[i]->setEditText(texte);
  texteAvant_[i] = texte;
  dansChangement_ = avant;
}

void Gestion::selectionne(int i) {
  const int longueur = static_cast<int>(Trim(texteDe(i)).size());
  if (champ.contains(i)) champ[i]->setSelection(0, longueur);
  if (ref.contains(i)) ref[i]->lineEdit()->setSelection(0, longueur);
}

void Gestion::message(const QString &texte) {
  dansMessage_ = true;
  MsgBox(texte, vbExclamation, kTitreControle);
  dansMessage_ = false;
}

void Gestion::GotFocus(int i) {
  etat_.SaisieInvalide = false;
  etat_.ValeurAvant = texteDe(i);
  QTimer::singleShot(0, this, [this, i] { selectionne(i); });
  selectionne(i);
}

void Gestion::changement(int i) {
  if (dansChangement_) return;
  dansChangement_ = true;
  const QString &info = etat_.infos[i - 1];
  const ResultatChangement r = ControleSaisie(info, texteDe(i), texteAvant_.value(i), etat_.SaisieInvalide,
                                              ref.contains(i), curseurTouche_.contains(i) ? curseurTouche_.take(i) : -1);
  if (r.message) message(*r.message);
  if (r.texte != texteDe(i) || r.message) {
    metTexte(i, r.texte);
    if (r.curseur >= 0) {
      if (champ.contains(i)) champ[i]->setCursorPosition(r.curseur);
      if (ref.contains(i)) ref[i]->lineEdit()->setCursorPosition(r.curseur);
    }
  }
  texteAvant_[i] = texteDe(i);
  dansChangement_ = false;
}

std::optional<QString> Gestion::refusEnSortie(int i) const {
  if (!champ.contains(i) && !ref.contains(i)) return std::nullopt;
  QStringList entrees;
  if (ref.contains(i))
    for (int k = 0; k < ref[i]->count(); ++k) entrees << ref[i]->itemText(k);
  return ControleSortie(etat_.infos[i - 1], texteDe(i), ref.contains(i), entrees);
}

void Gestion::focusSansControle(QWidget *w) {
  const bool avant = sansControle_;
  sansControle_ = true;
  w->setFocus(Qt::OtherFocusReason);
  sansControle_ = avant;
}

void Gestion::LostFocus(int i) {
  if (sansControle_) return;
  if (champ.contains(i)) etat_.SaisieInvalide = false;
  const std::optional<QString> refus = refusEnSortie(i);
  if (!refus) return;
  message(*refus);
  etat_.SaisieInvalide = false;
  // The value stays as typed, and the focus goes back to the control to
  // correct it.
  QWidget *w = controle(i);
  QTimer::singleShot(0, w, [w] { w->setFocus(Qt::OtherFocusReason); });
}

bool Gestion::eventFilter(QObject *objet, QEvent *evenement) {
  QWidget *w = qobject_cast<QWidget *>(objet);
  // The line edit inside a combo stands for its combo.
  if (w && !w->property("index").isValid() && w->parentWidget() && w->parentWidget()->property("index").isValid())
    w = w->parentWidget();
  if (!w || !w->property("index").isValid()) return QDialog::eventFilter(objet, evenement);
  const int i = w->property("index").toInt();
  switch (evenement->type()) {
    case QEvent::FocusIn:
      if (objet == w && !dansMessage_ && !focusIgnore(static_cast<QFocusEvent *>(evenement)->reason())) GotFocus(i);
      break;
    case QEvent::FocusOut:
      if (objet == w && !dansMessage_ && !fermeture_ && !focusIgnore(static_cast<QFocusEvent *>(evenement)->reason()))
        LostFocus(i);
      break;
    case QEvent::KeyPress: {
      if (ref.contains(i) && objet == w) break;  // seen on its line edit
      // Where the caret stands before the key: a refused key puts it back.
      if (auto *ligne = qobject_cast<QLineEdit *>(objet)) curseurTouche_[i] = ligne->cursorPosition();
      const int code = codeTouche(static_cast<QKeyEvent *>(evenement));
      if (code >= 0 && toucheRefusee(etat_.infos[i - 1], code, ref.contains(i))) etat_.SaisieInvalide = true;
      break;
    }
    default: break;
  }
  return QDialog::eventFilter(objet, evenement);
}

void Gestion::cd_valider_Click() {
  const QChar mode = etat_.ModeTravail;
  if (mode == QLatin1Char('I')) return;
  if (mode == QLatin1Char('S')) {
    if (acces_) acces_->selection.supprime(etat_.IndexFiche);
    close();
    return;
  }
  // However Valider was reached (the menu by the mouse does not move the
  // focus), a value that fails its leaving check is refused again, the
  // focus goes to it and nothing is saved.
  for (const ControleColonne &c : ecran.controles) {
    const std::optional<QString> refus = refusEnSortie(c.index);
    if (!refus) continue;
    message(*refus);
    etat_.SaisieInvalide = false;
    focusSansControle(controle(c.index));
    return;
  }
  QList<ValeurColonne> valeurs;
  for (const ControleColonne &c : ecran.controles) {
    ValeurColonne v;
    if (Coche.contains(c.index)) v.coche = Coche[c.index]->isChecked();
    else if (memo.contains(c.index)) v.texte = memo[c.index]->toPlainText();
    else v.texte = texteDe(c.index);
    valeurs << v;
  }
  const QString ligne = ligneFiche(etat_.infos, valeurs);
  if (mode == QLatin1Char('M')) {
    if (acces_) acces_->selection.remplace(etat_.IndexFiche, ligne);
    close();
    return;
  }
  QString erreur;
  if (!ajouteFiche(etat_.FichierJeu, ligne, &erreur)) {
    MsgBox(erreur, vbExclamation, QStringLiteral("Erreur !"));
    return;
  }
  // Ready for the next record, from the last column to the first.
  for (int k = static_cast<int>(ecran.controles.size()); k >= 1; --k) {
    if (Coche.contains(k)) Coche[k]->setChecked(false);
    if (memo.contains(k)) memo[k]->clear();
    if (champ.contains(k) || ref.contains(k)) metTexte(k, QString());
  }
  // The fields were emptied by the program, not left by the user: none is
  // checked on the way.
  if (QWidget *premier = controle(1)) focusSansControle(premier);
}

void Gestion::cd_imp_Click() {
  // Offered beside the model as "<model> - <caption>.pdf", as every print
  // of the suite is; a "/" of a table name stays inside the file's name.
  QString document = Trim(windowTitle());
  document.replace(QLatin1Char('/'), QLatin1Char('_'));
  Plateforme::instance().imprimeImage(grab().toImage(), windowTitle(),
                                      pdfPropose(etat_.CheminModele, QString(), document));
}

void Gestion::fermeSelection() {
  if (fermeture_) return;
  fermeture_ = true;
  if (acces_) {
    acces_->montreListes();
    // Hidden while the record screen is open: ended rather than closed.
    acces_->done(QDialog::Accepted);
  }
}

void Gestion::cd_sortir_Click() { close(); }

void Gestion::done(int resultat) {
  // The close box acts as "&Quitter".
  fermeSelection();
  QDialog::done(resultat);
}

void Gestion::barre_Change(int valeur) {
  SourisSablier();
  Cadre->move(Cadre->x(), pixels(-valeur + kHautCadre));
  SourisNormale();
}

}  // namespace zo::maq

#include "moc_gestion.cpp"
