#include "etatacdeb.h"

#include "texte.h"

namespace zo::proto {

const QString kRegleNomAppli = QStringLiteral("Un Nom d'application doit être sur");
const QString kRegleTitreAppli = QStringLiteral("Un titre d'application doit être sur");

const std::array<QString, 3> EtatAcDeb::kVersions = {QStringLiteral("300"), QStringLiteral("416"),
                                                      QStringLiteral("432")};

namespace {

// A text over its limit keeps its first `limite` characters, the blanks at
// both ends left out as they are while typing.
bool coupe(QString &boite, int limite, const QString &regle) {
  return refuseTropLong(boite, limite, regle, Trim(Left(Trim(boite), limite)));
}

}  // namespace

EtatAcDeb::EtatAcDeb(ModeleTraitement &modele) : m(modele) {
  nomapp = Trim(m.NomAppli);
  titapp = Trim(m.TitreAppli);
  for (size_t i = 0; i < kVersions.size(); ++i) OptVb[i] = m.VersionCible == kVersions[i];
}

void EtatAcDeb::nomapp_Change() {
  if (coupe(nomapp, kLimiteNomAppli, kRegleNomAppli)) suite.selection = Saisie::nomapp;
}

void EtatAcDeb::titapp_Change() {
  if (coupe(titapp, kLimiteTitreAppli, kRegleTitreAppli)) suite.selection = Saisie::titapp;
}

void EtatAcDeb::nomapp_GotFocus() { suite.selection = Saisie::nomapp; }
void EtatAcDeb::titapp_GotFocus() { suite.selection = Saisie::titapp; }

void EtatAcDeb::OptVb_Click(int index) {
  for (size_t i = 0; i < OptVb.size(); ++i) OptVb[i] = int(i) == index;
}

void EtatAcDeb::Commande1_Click() {
  m.NomAppli = nomapp;
  m.TitreAppli = titapp;
  for (size_t i = 0; i < OptVb.size(); ++i)
    if (OptVb[i]) m.VersionCible = kVersions[i];
  m.ChargeParametres();
  suite.ferme = suite.valide = true;
}

void EtatAcDeb::Commande2_Click() { suite.ferme = true; }

}  // namespace zo::proto
