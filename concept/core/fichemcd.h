#pragma once
// The 145-byte record of a .mcd conceptual model file (and of the editor's
// copy buffer), in five kinds: 1 individu, 2 relation, 3 link, 4 property of
// an individu, 5 property of a relation. Little-endian, Windows-1252 text
// fields blank-padded on the right.

#include <QByteArray>
#include <QList>
#include <QString>

namespace zo::mcd {

constexpr int kLongueurFicheMCD = 145;
// The version text every kind-1 and kind-2 record carries.
inline QString versionZoCase() { return QStringLiteral("Zo Case 4.0"); }

enum TypeFicheMCD : qint16 {
  FicheIndividu = 1,
  FicheRelation = 2,
  FicheLien = 3,
  FicheProprieteIndividu = 4,
  FicheProprieteRelation = 5,
};

// One record. Which fields mean something depends on `type`; text fields hold
// their full fixed width as read (readers trim them). `brut` keeps the bytes
// read, reserved areas included, so that a record read and written again is
// unchanged; a record built from scratch has zero reserved bytes.
struct FicheMCD {
  qint16 type = 0;

  // kinds 1 and 2 (offsets 2-91)
  QString nom;          // 2, 16
  QString version;      // 18, 16
  qint16 haut = 0;      // 34: top of the box or ellipse, twips at zoom level 1
  qint16 gauche = 0;    // 36: left
  QString description;  // 42, 50 (kinds 1, 2); 41, 50 (kinds 4, 5)

  // kind 3 (offsets 2-48)
  QString nomRelation;  // 2, 16
  QString nomIndividu;  // 18, 16
  qint16 x1 = 0, y1 = 0;  // 34, 36: relation end
  qint16 x2 = 0, y2 = 0;  // 38, 40: individu end
  qint16 x3 = 0, y3 = 0;  // 42, 44: bend point
  QString cardinalite;    // 46, 3

  // kinds 1, 2, 3: presentation (offsets 99-144)
  qint32 couleurFond = 0;   // individu BackColor, relation FillColor, label BackColor
  qint32 couleurTexte = 0;  // ForeColor
  QString police;           // 107, 30
  qint16 gras = 0;          // 137: 0 false, anything else true; written -1
  qint16 italique = 0;      // 139
  float taillePolice = 0;   // 141, points

  // kinds 4 and 5 (offsets 2-90)
  QString proprietaire;  // 2, 16: owning individu or relation
  QString nomPropriete;  // 18, 16
  QString format;        // 34, 4: "Char" or "Num "
  qint16 longueur = 0;   // 38
  QString identifiant;   // 40, 1: "*" or blank

  QByteArray brut;

  static FicheMCD depuisOctets(const QByteArray &octets);
  QByteArray versOctets() const;
};

// The font name a record's field gives: without the blanks and NULs that
// pad it at either end, so that the name written back reads the same again.
QString nomPolice(const QString &champ);

// Splits a file's bytes into records from the first; a trailing fragment
// shorter than one record is ignored. Kinds are not checked here: the reader
// of the model applies its own run rules.
QList<FicheMCD> decoupeFichesMCD(const QByteArray &octets);
QByteArray encodeFichesMCD(const QList<FicheMCD> &fiches);

}  // namespace zo::mcd
