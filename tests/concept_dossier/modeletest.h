#pragma once
// Builds a conceptual model in the store the way the loader does, record by
// record, with positions and colours chosen by the test.

#include "environnement.h"
#include "fichemcd.h"
#include "modeleconceptuel.h"

struct ModeleTest {
  zo::mcd::ModeleConceptuel m;

  ModeleTest() {
    m.NouveauModele();
    m.NomModele = QStringLiteral("LARGE.MCD   ");
    m.AfficheProprietes = true;
  }

  static zo::mcd::FicheMCD objet(qint16 type, const QString &nom, int gauche, int haut, qint32 fond) {
    zo::mcd::FicheMCD f;
    f.type = type;
    f.nom = nom;
    f.version = zo::mcd::versionZoCase();
    f.gauche = qint16(gauche);
    f.haut = qint16(haut);
    f.couleurFond = fond;
    f.police = type == 1 ? QStringLiteral("MS Sans Serif") : QStringLiteral("Arial");
    f.gras = -1;
    f.taillePolice = 8.25f;
    return f;
  }

  int individu(const QString &nom, int gauche, int haut, qint32 fond) {
    m.PoseIndividu(objet(1, nom, gauche, haut, fond));
    return m.NbIndividus;
  }

  int relation(const QString &nom, int gauche, int haut, qint32 fond) {
    m.PoseRelation(objet(2, nom, gauche, haut, fond));
    return m.NbRelations;
  }

  // A link from the relation's centre to the individu's, bent at (x3, y3).
  int lien(const QString &relation, const QString &individu, int x3, int y3, qint32 fond,
           const QString &cardinalite = QStringLiteral("0,N")) {
    zo::mcd::FicheMCD f;
    f.type = 3;
    f.nomRelation = relation;
    f.nomIndividu = individu;
    for (int i = 1; i <= m.NbRelations; ++i)
      if (m.NomsRelations[i].trimmed() == relation) {
        const QPoint c = zo::mcd::ModeleConceptuel::centre(m.Rel[i]);
        f.x1 = qint16(c.x());
        f.y1 = qint16(c.y());
      }
    f.x3 = qint16(x3);
    f.y3 = qint16(y3);
    f.cardinalite = cardinalite;
    f.couleurFond = fond;
    f.couleurTexte = 0;
    f.police = QStringLiteral("MS Sans Serif");
    f.gras = -1;
    f.taillePolice = 8.25f;
    m.CentreIndividuLien(f);
    m.PoseLien(f);
    return m.NbLiens;
  }

  void propriete(const QString &individu, const QString &nom, bool identifiant) {
    zo::mcd::FicheMCD f;
    f.type = 4;
    f.proprietaire = individu;
    f.nomPropriete = nom;
    f.format = QStringLiteral("Char");
    f.longueur = 10;
    f.identifiant = identifiant ? QStringLiteral("*") : QStringLiteral(" ");
    m.AjouteProprieteIndividu(f);
  }
};
