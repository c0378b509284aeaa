#include "dialoguesfichiers.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

#include "filtreapplication.h"

namespace zo {

namespace {

// The columns of Qt's file model.
enum ColonneFichiers { kNom = 0, kTaille = 1, kType = 2, kDate = 3 };

const QLocale &francais() {
  static const QLocale locale(QLocale::French, QLocale::France);
  return locale;
}

// The widest texts the size, type and date columns show in common: what
// the dialog makes room for before its folder is read.
const QString kTaillesTypes[] = {QStringLiteral("1 023,9 Kio"), QStringLiteral("Fichier mcd"),
                                 QStringLiteral("00/00/0000 00:00")};
// The room left to the names, at least.
constexpr int kLargeurNoms = 220;

// Lays out the list of `dialogue`: the size, type and date columns as wide
// as what they show (never cut), the names in the rest; the dialog made
// wide enough for the common texts and a name, within its screen.
void disposeColonnes(QFileDialog *dialogue, QTreeView *liste) {
  QHeaderView *entete = liste->header();
  entete->setStretchLastSection(false);
  entete->setSectionResizeMode(kNom, QHeaderView::Stretch);
  int colonnes = 0;
  const QFontMetrics fm(liste->font());
  const int marge = 4 * liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 12;
  for (const int colonne : {kTaille, kType, kDate}) {
    entete->setSectionResizeMode(colonne, QHeaderView::ResizeToContents);
    colonnes += std::max(entete->sectionSizeHint(colonne),
                         fm.horizontalAdvance(kTaillesTypes[colonne - kTaille]) + marge);
  }
  const int manque = colonnes + kLargeurNoms - liste->viewport()->width();
  if (manque <= 0) return;
  int largeur = dialogue->width() + manque;
  if (const QScreen *ecran = dialogue->screen()) largeur = std::min(largeur, ecran->availableGeometry().width());
  // Before the dialog centres itself on its parent (it does as it shows).
  dialogue->resize(largeur, dialogue->height());
}

// Gives each file dialog, as it is shown, the French list laid out so that
// sizes, types and dates show whole.
class FrancisationDialogues : public QObject {
 public:
  bool eventFilter(QObject *objet, QEvent *evenement) override {
    if (evenement->type() == QEvent::Show) {
      if (auto *dialogue = qobject_cast<QFileDialog *>(objet)) {
        auto *liste = dialogue->findChild<QTreeView *>(QStringLiteral("treeView"));
        if (liste && !dynamic_cast<DelegueFichiers *>(liste->itemDelegate())) {
          liste->setItemDelegate(new DelegueFichiers(liste));
          disposeColonnes(dialogue, liste);
        }
      }
    }
    return QObject::eventFilter(objet, evenement);
  }
};

}  // namespace

QString DelegueFichiers::texte(const QModelIndex &index) const {
  QStyleOptionViewItem option;
  initStyleOption(&option, index);
  return option.text;
}

void DelegueFichiers::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  const auto *modele = qobject_cast<const QFileSystemModel *>(index.model());
  if (!modele) return;
  switch (index.column()) {
    case kTaille:
      // A folder has no size.
      if (!modele->isDir(index)) option->text = francais().formattedDataSize(modele->size(index));
      break;
    case kType: {
      const QString suffixe = modele->fileInfo(index).suffix();
      option->text = modele->isDir(index)    ? QStringLiteral("Dossier")
                     : suffixe.isEmpty()     ? QStringLiteral("Fichier")
                                             : QStringLiteral("Fichier %1").arg(suffixe);
      break;
    }
    case kDate: option->text = francais().toString(modele->lastModified(index), QLocale::ShortFormat); break;
    default: break;
  }
}

void installeDialoguesFichiersEnFrancais() { installeFiltreApplication<FrancisationDialogues>(); }

}  // namespace zo
