#include "listesdossiers.h"

#include <QDir>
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

}  // namespace zo
