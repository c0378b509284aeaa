#include "listesdossiers.h"

#include <QDir>
#include <QEvent>
#include <QMouseEvent>
#include <QStorageInfo>

namespace zo {

void remplitUnites(QComboBox *unites) {
  unites->clear();
  for (const QStorageInfo &v : QStorageInfo::mountedVolumes())
    if (v.isValid()) unites->addItem(QDir::toNativeSeparators(v.rootPath()), v.rootPath());
}

int uniteDe(const QComboBox *unites, const QString &dossier) {
  int meilleure = -1;
  qsizetype longueur = -1;
  for (int k = 0; k < unites->count(); ++k) {
    const QString racine = unites->itemData(k).toString();
    const QString avecBarre = racine.endsWith(QLatin1Char('/')) ? racine : racine + QLatin1Char('/');
    if ((dossier == racine || dossier.startsWith(avecBarre)) && racine.size() > longueur) {
      meilleure = k;
      longueur = racine.size();
    }
  }
  return meilleure;
}

bool uniteLisible(const QString &racine) {
  const QDir sonde(racine);
  return sonde.exists() && sonde.isReadable();
}

void remplitDossiers(QListWidget *dossiers, const QString &dossier) {
  dossiers->clear();
  const QDir d(dossier);
  if (!d.isRoot()) {
    auto *haut = new QListWidgetItem(QStringLiteral(".."), dossiers);
    QDir parent(d);
    parent.cdUp();
    haut->setData(Qt::UserRole, parent.absolutePath());
  }
  for (const QString &nom : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    auto *item = new QListWidgetItem(nom, dossiers);
    item->setData(Qt::UserRole, d.absoluteFilePath(nom));
  }
}

namespace {

// Watches the viewport of a file list: the press of a click names its file
// before the click refills the list; the double-click and the release that
// ends it are the handler's, not the list's. The handler runs once the
// gesture is over, so that a box it opens does not take the release.
class DoubleClicListe : public QObject {
 public:
  DoubleClicListe(QListWidget *liste, std::function<void(const QString &)> doubleClic)
      : QObject(liste), liste_(liste), doubleClic_(std::move(doubleClic)) {}

  bool eventFilter(QObject *, QEvent *evenement) override {
    const QEvent::Type type = evenement->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
      return false;
    const auto *souris = static_cast<QMouseEvent *>(evenement);
    if (souris->button() != Qt::LeftButton) return false;
    switch (type) {
      case QEvent::MouseButtonPress: {
        // The second press of a double-click, where the platform sends
        // one, is the double-click's.
        if (souris->flags() & Qt::MouseEventCreatedDoubleClick) return true;
        const QListWidgetItem *item = liste_->itemAt(souris->position().toPoint());
        premier_ = item ? item->text() : QString();
        enDoubleClic_ = false;
        return false;
      }
      case QEvent::MouseButtonDblClick:
        if (premier_.isEmpty()) return false;
        enDoubleClic_ = true;
        return true;
      default: {
        if (!enDoubleClic_) return false;
        enDoubleClic_ = false;
        const QString fichier = premier_;
        premier_.clear();
        doubleClic_(fichier);
        return true;
      }
    }
  }

 private:
  QListWidget *liste_;
  std::function<void(const QString &)> doubleClic_;
  QString premier_;
  bool enDoubleClic_ = false;
};

}  // namespace

void suitDoubleClic(QListWidget *fichiers, std::function<void(const QString &)> doubleClic) {
  fichiers->viewport()->installEventFilter(new DoubleClicListe(fichiers, std::move(doubleClic)));
}

}  // namespace zo
