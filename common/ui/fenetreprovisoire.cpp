#include "fenetreprovisoire.h"

#include "plateforme.h"

namespace zo {

QMainWindow *fenetreProvisoire(const QString &caption) {
  auto *fenetre = new QMainWindow;
  fenetre->setAttribute(Qt::WA_DeleteOnClose);
  fenetre->setObjectName(QStringLiteral("FenetrePrincipale"));
  fenetre->setWindowTitle(caption);
  fenetre->resize(800, 600);
  fenetre->show();
  SourisNormale();
  return fenetre;
}

}  // namespace zo
