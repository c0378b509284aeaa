/*
 * Fills a list widget with the chain of folders down to the open one, then its subfolders, each
 * entry holding its full path as UserRole data. Activating an entry passes that path back to
 * setChemin, which rebuilds the whole list.
 */
#include "listedossiers.h"

#include <QDir>

#include "clicliste.h"
#include "texte.h"

namespace zo::lanceur {

ListeDossiers::ListeDossiers(QWidget *parent) : QListWidget(parent) {
  // toString() yields a string of its own, so the path outlives the item, which clear() deletes.
  surActivation(this, [this](int k) { setChemin(item(k)->data(Qt::UserRole).toString(), true); });
}

void ListeDossiers::setChemin(const QString &chemin, bool signale) {
  chemin_ = QDir::cleanPath(chemin);
  clear();
  QStringList ancetres;
  // Climbs to the root, prepending: /usr/lib gives /, /usr, /usr/lib, indented 0, 2 and 4 spaces,
  // and its subfolders 6.
  for (QDir d(chemin_);; ) {
    ancetres.prepend(d.absolutePath());
    if (!d.cdUp()) break;
  }
  int profondeur = 0;
  for (const QString &a : ancetres) {
    const QString nom = a == QLatin1String("/") ? a : QDir(a).dirName();
    auto *e = new QListWidgetItem(Space(2 * profondeur++) + nom, this);
    e->setData(Qt::UserRole, a);
    e->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  }
  setCurrentRow(count() - 1);
  const QStringList sous = QDir(chemin_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString &s : sous) {
    auto *e = new QListWidgetItem(Space(2 * profondeur) + s, this);
    e->setData(Qt::UserRole, QDir(chemin_).filePath(s));
    e->setIcon(style()->standardIcon(QStyle::SP_DirClosedIcon));
  }
  if (signale) Q_EMIT Change(chemin_);
}

}  // namespace zo::lanceur

#include "moc_listedossiers.cpp"
