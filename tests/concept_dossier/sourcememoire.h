#pragma once
// A dossier source held in plain lists, for building models of any size in
// a few lines.

#include <QList>

#include "dossiermcd.h"
#include "texte.h"

struct SourceMemoire : zo::mcd::SourceDossier {
  struct Objet {
    QString nom;
    QString description;
    QString proprietes;
    bool visible = true;
  };
  struct Lien {
    QString relation;
    QString individu;
    QString cardinalite = QStringLiteral("0,N");
  };

  QString modele = QStringLiteral("MODELE1.MCD");
  QList<Objet> individus, relations;
  QList<Lien> liens;
  int chargements = 0;

  // One 90-character property entry.
  static QString entree(const QString &nom, const QString &format, int longueur, bool identifiant,
                        const QString &description) {
    QString e(90, QLatin1Char(' '));
    zo::placeColonnes(e, 1, 16, nom);
    zo::placeColonnes(e, 21, 4, format);
    zo::placeColonnes(e, 29, 3, QString::number(longueur));
    zo::placeColonnes(e, 36, 1, identifiant ? QStringLiteral("*") : QStringLiteral(" "));
    zo::placeColonnes(e, 40, 50, description);
    return e;
  }

  QString nomModele() const override { return modele; }
  int nbIndividus() const override { return int(individus.size()); }
  int nbRelations() const override { return int(relations.size()); }
  int nbLiens() const override { return int(liens.size()); }
  QString nomIndividu(int i) const override { return zo::aLargeur(individus[i - 1].nom, 16); }
  QString nomRelation(int i) const override { return zo::aLargeur(relations[i - 1].nom, 16); }
  bool individuVisible(int i) const override { return individus[i - 1].visible; }
  bool relationVisible(int i) const override { return relations[i - 1].visible; }
  QString descriptionIndividu(int i) const override { return zo::aLargeur(individus[i - 1].description, 50); }
  QString descriptionRelation(int i) const override { return zo::aLargeur(relations[i - 1].description, 50); }
  QString proprietesIndividu(int i) override {
    ++chargements;
    return individus[i - 1].proprietes;
  }
  QString proprietesRelation(int i) override {
    ++chargements;
    return relations[i - 1].proprietes;
  }
  QString cardinaliteLien(int i) const override { return liens[i - 1].cardinalite; }
  QString lienLu(int i) override {
    return zo::aLargeur(liens[i - 1].relation, 16) + zo::aLargeur(liens[i - 1].individu, 16) + QString(38, QLatin1Char(' '));
  }
};
