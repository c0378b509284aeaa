#include "etatfrmweb.h"

#include <QFileInfo>

#include "cheminsmodele.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::web {

QString EtatFrmWeb::dossierGeneration() const {
  if (!DossierCourant.isEmpty()) return DossierCourant;
  const CheminsModele modele(Trim(CheminModele));
  if (!modele.estVide() && QFileInfo(modele.dossier()).isDir()) return modele.dossier();
  return dossierDeDepart();
}

const QStringList &EtatFrmWeb::bulles() {
  static const QStringList b = {
      QString::fromUtf8("Génération MySql"), QStringLiteral("Voir script"), QString::fromUtf8("Génération PHP"),
      QStringLiteral("A propos"),            QStringLiteral("Aide"),        QString::fromUtf8("Préférences"),
  };
  return b;
}

void EtatFrmWeb::rechargePreferences() {
  preferences = LitPreferencesWeb();
  if (preferences.Barre) {
    smartVisible = true;
    M12Coche = true;
  }
}

void EtatFrmWeb::M12_Click() {
  M12Coche = !M12Coche;
  smartVisible = M12Coche;
}

void EtatFrmWeb::St_MouseMove(int index) {
  if (index < 0 || index >= bulles().size()) return;
  Expl = bulles().at(index);
  ExplVisible = true;
}

bool EtatFrmWeb::m13_Click() {
  if (lanceCommande(preferences.Preference, {QStringLiteral("5")}, QStringLiteral("zoprefer"))) return true;
  MsgBox(QString::fromUtf8("Impossible de lancer le programme des préférences."), vbExclamation,
         QStringLiteral("Erreur !"));
  return false;
}

}  // namespace zo::web
