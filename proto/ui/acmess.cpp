/*
 * Shows the generation journal in a window that is not modal and prints it on request. While it is
 * open, the window is hooked to the model's Journal, whose change callback brings the list up to
 * date through montreJournal. The destructor undoes the hook, so the model must outlive the
 * window.
 */
#include "acmess.h"

#include <QVBoxLayout>

#include "controles.h"
#include "impressionlignes.h"
#include "plateforme.h"

namespace zo::proto {

// Returns a copy with a left margin of blanks; order and count are kept, and an empty line still
// takes up a printed line.
QStringList lignesImpressionJournal(const QStringList &lignes) {
  QStringList imprimees;
  for (const QString &l : lignes) imprimees << QStringLiteral("       ") + l;
  return imprimees;
}

Acmess::Acmess(ModeleTraitement &modele, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      modele_(modele) {
  setObjectName(QStringLiteral("acmess"));
  setWindowTitle(QStringLiteral("Messages de génération"));
  setModal(false);
  // Closing deletes the object, so it must be created with new, and whoever keeps a pointer needs
  // a guarded one, like AcMaq's QPointer.
  setAttribute(Qt::WA_DeleteOnClose);
  barre = new QMenuBar(this);
  impr = barre->addAction(QStringLiteral("&Imprimer"));
  impr->setObjectName(QStringLiteral("impr"));
  sortir = barre->addAction(QStringLiteral("&Sortir"));
  sortir->setObjectName(QStringLiteral("sortir"));
  connect(impr, &QAction::triggered, this, &Acmess::impr_Click);
  connect(sortir, &QAction::triggered, this, &Acmess::sortir_Click);

  Liste = new QListWidget(this);
  Liste->setObjectName(QStringLiteral("Liste"));
  Liste->setFont(police(QStringLiteral("System"), 9.75, true));
  QPalette p = Liste->palette();
  p.setColor(QPalette::Base, QColor(192, 192, 192));
  Liste->setPalette(p);
  auto *disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setMenuBar(barre);
  disposition->addWidget(Liste);
  const QSize taille = pixels(QSize(7905, 3930));
  // The menu bar's height is added so that the list keeps the full converted height. This needs
  // the two actions in place, as they determine the bar's size hint.
  setFixedSize(taille.width(), taille.height() + barre->sizeHint().height());
  move(pixels(QPoint(900, 1860)));

  // Form_Load.
  modele_.MessagesCharges = true;
  // There is one callback slot, so only one such window can follow a given journal at a time.
  modele_.Journal.change = [this] { montreJournal(); };
  montreJournal();
}

Acmess::~Acmess() {
  // Form_Unload.
  modele_.MessagesCharges = false;
  // Otherwise the next change to the journal would call into a destroyed window.
  modele_.Journal.change = nullptr;
}

void Acmess::montreJournal() {
  const QStringList &lignes = modele_.Journal.lignes();
  // Lines are only ever added, or all cleared.
  if (lignes.size() < Liste->count()) Liste->clear();
  // Only the missing lines are added: with 3 shown and 5 in the journal, items 3 and 4 are
  // appended. As only counts are compared, a clear must be signalled before new lines are added.
  for (int i = Liste->count(); i < lignes.size(); ++i) Liste->addItem(lignes[i]);
  const int choisie = modele_.Journal.selection();
  // A selection outside the list, such as -1, leaves the current row and the scrolling alone.
  if (choisie >= 0 && choisie < Liste->count()) {
    Liste->setCurrentRow(choisie);
    Liste->scrollToItem(Liste->item(choisie));
  }
}

void Acmess::impr_Click() {
  SourisSablier();
  const auto sortie = Plateforme::instance().dialogueImpression(windowTitle(), modele_.pdfPropose(windowTitle()));
  // With no output chosen, nothing is printed and control still reaches the line that restores the
  // pointer.
  if (sortie) {
    ImprimanteLignes imprimante(sortie->appareil(), 60, 90);
    imprimante.gras = true;
    if (imprimante.commence()) {
      for (const QString &l : lignesImpressionJournal(modele_.Journal.lignes())) imprimante.ligne(l);
      // A PDF file takes its place once the journal is printed whole.
      if (imprimante.termine()) sortie->termine();
    }
  }
  SourisNormale();
}

}  // namespace zo::proto

#include "moc_acmess.cpp"
