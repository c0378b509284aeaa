#include "dialoguesdefinition.h"

#include "plateforme.h"
#include "texte.h"

namespace zo::proto {

const QString kTitreErreur = QStringLiteral("Erreur !");
const QString kRegleTitreMenu = QStringLiteral("Un titre de menu doit être sur");
const QString kRegleIntituleMenu = QStringLiteral("L'intitulé du menu doit être sur");
const QString kMessageTitreMenuUtilise = QStringLiteral("Titre de menu déjà utilisé !");
const QString kMessageTitreSousMenuUtilise = QStringLiteral("Titre de sous menu déjà utilisé !");

void messageErreur(const QString &texte) { MsgBox(texte, vbOKOnly | vbExclamation, kTitreErreur); }

QString texteLimite(const QString &regle, int limite) {
  return regle + QChar(13) + QStringLiteral("%1 caractères Maximum").arg(limite);
}

void messageLimite(const QString &regle, int limite) { messageErreur(texteLimite(regle, limite)); }

bool depasseLimite(const QString &texte, int limite) { return Trim(texte).size() > limite; }

bool refuseTropLong(QString &boite, int limite, const QString &regle, const QString &remplacement) {
  if (!depasseLimite(boite, limite)) return false;
  messageLimite(regle, limite);
  boite = remplacement;
  return true;
}

bool memeTitre(const QString &a, const QString &b) { return egalSansCasse(Trim(a), Trim(b)); }

}  // namespace zo::proto
