#include "dialoguesfichiers.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTreeView>

#include "filtreapplication.h"

namespace zo {

namespace {

// The columns of Qt's file model.
enum ColonneFichiers { kNom = 0, kTaille = 1, kType = 2, kDate = 3 };

const QLocale &francais() {
  static const QLocale locale(QLocale::French, QLocale::France);
  return locale;
}

// Gives each file dialog, as it is shown, the French list.
class FrancisationDialogues : public QObject {
 public:
  bool eventFilter(QObject *objet, QEvent *evenement) override {
    if (evenement->type() == QEvent::Show) {
      if (auto *dialogue = qobject_cast<QFileDialog *>(objet)) {
        auto *liste = dialogue->findChild<QTreeView *>(QStringLiteral("treeView"));
        if (liste && !dynamic_cast<DelegueFichiers *>(liste->itemDelegate()))
          liste->setItemDelegate(new DelegueFichiers(liste));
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
