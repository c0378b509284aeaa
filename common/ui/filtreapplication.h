#pragma once
// An event filter that watches every window of the program.

#include <QCoreApplication>
#include <QPointer>

namespace zo {

// Installs one `Filtre`, made on the first call and kept for the program's
// life, on the running application: once for each application (a test may
// make one after another), so that calling again changes nothing.
template <typename Filtre>
void installeFiltreApplication() {
  static Filtre filtre;
  static QPointer<QCoreApplication> installe;
  QCoreApplication *application = QCoreApplication::instance();
  if (!application || installe == application) return;
  application->installEventFilter(&filtre);
  installe = application;
}

}  // namespace zo
