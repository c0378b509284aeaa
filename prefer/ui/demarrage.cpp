#include "demarrage.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "prefer.h"

// The preferences editor has no splash: its window opens at once. A page
// number it refuses ends the program once its message has been answered.
void demarreZoPrefer(const QString &ligneCommande) {
  if (!zo::prefer::Prefer::ouvre(ligneCommande))
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}
