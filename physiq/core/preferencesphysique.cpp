#include "preferencesphysique.h"

#include "ciblesschema.h"
#include "fichiers.h"
#include "plateforme.h"
#include "profil.h"
#include "texte.h"

namespace zo::physiq {

namespace {
const QString kSection = QStringLiteral("Physique");
}

PreferencesPhysique LitPreferencesPhysique() {
  PreferencesPhysique p;
  p.CibleSGBD = normaliseCible(LitCle(kSection, QStringLiteral("Defaut")));
  p.barre = Trim(LitCle(kSection, QStringLiteral("Barre"))) == QLatin1String("Oui");
  p.CommandeEditeur = Trim(LitCle(kSection, QStringLiteral("Editeur")));
  return p;
}

QString LitMotPasseImage() {
  const QString mot = Trim(LitCle(kSection, QStringLiteral("MotPasseImage")));
  return mot.isEmpty() ? QStringLiteral("KLV") : mot;
}

const QStringList &ModelePhysiq::bulles() {
  static const QStringList b = {QString::fromUtf8("Rétro Analyse"), QString::fromUtf8("Génération script"),
                                QStringLiteral("Cible"),           QStringLiteral("Voir script"),
                                QStringLiteral("A propos"),         QStringLiteral("Aide")};
  return b;
}

void ModelePhysiq::Activate() {
  const PreferencesPhysique p = LitPreferencesPhysique();
  CibleSGBD = p.CibleSGBD;
  if (p.barre) {
    M53Coche = true;
    smartVisible = true;
  }
  CommandeEditeur = p.CommandeEditeur;
}

void ModelePhysiq::M53_Click() {
  M53Coche = !M53Coche;
  smartVisible = M53Coche;
}

void ModelePhysiq::st_MouseMove(int index) {
  if (index < 0 || index >= bulles().size()) return;
  Expl = bulles().at(index);
  ExplVisible = true;
}

void ModeleChoix::Charge(const QString &cibleCourante) {
  sgbd = ciblesSGBD();
  CibleSGBD = cibleCourante;
  for (const QString &nom : sgbd)
    if (egalSansCasse(Trim(cibleCourante), nom)) {
      CibleSGBD = nom;
      defaut = nom;
    }
}

void ModeleChoix::sgbd_Click(int index) {
  if (index >= 0 && index < sgbd.size()) defaut = sgbd.at(index);
}

void ModeleChoix::sgbd_DblClick(int index) {
  if (index < 0 || index >= sgbd.size()) return;
  defaut = sgbd.at(index);
  CibleSGBD = defaut;
  Cmd_OK_Click();
}

void ModeleChoix::Cmd_OK_Click() {
  const QString choix = Trim(defaut);
  if (!sgbd.contains(choix)) {
    MsgBox(QStringLiteral("Choix de SGBD incorrect !"), vbOKOnly + vbExclamation, QStringLiteral("Erreur !"));
    defaut = Trim(CibleSGBD);
    focusDefaut = true;
    return;
  }
  CibleSGBD = choix;
  if (!EcritCle(kSection, QStringLiteral("Defaut"), aLargeur(choix, 16))) {
    MsgBox(avecRaison(cheminPreferences() + QString::fromUtf8(" n'a pas pu être écrit."), raisonEcritureProfil()),
           vbOKOnly + vbExclamation, QStringLiteral("Erreur !"));
    return;
  }
  ferme = true;
}

}  // namespace zo::physiq
