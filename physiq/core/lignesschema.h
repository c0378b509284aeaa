#pragma once
// The column list and the key list every schema writer works from: one
// LigneColonne per column record and one LigneIndex per index record of the
// model, both kept sorted, and the small name cleaners they share.
//
// LigneColonne (columns from 1):
//   1-16 table | 17 class A key, B foreign key, C compound key, D other |
//   18-21 rank in its table | 22-37 column | 38-41 format | 42-91 description |
//   92-93 key marks | 94- length
// LigneIndex:
//   1-16 table | 17-32 index | 33-144 seven columns of 16 | 145- unique 1/0

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

#include "fichemld.h"
#include "lignecolonne.h"
#include "listetriee.h"
#include "rangscolonnes.h"
#include "texte.h"

namespace zo::physiq {

// "_" becomes "-", at most ten.
QString SoulignesEnTirets(const QString &texte);
// In place, at most ten: "-" to a blank, and "_" to a blank.
void TiretsEnEspaces(QString &nomTravail);
void SoulignesEnEspaces(QString &nomTravail);

// The targets whose names also lose their underscores.
bool cibleSansSoulignes(const QString &cible);
// A table's or a column's name as the lists of a target hold it: "é" and
// "è" become "e" ("É" and "È" "E"), and "_" becomes "-" for the targets
// without underscores.
QString nettoieNom(const QString &nom, const QString &cible);


// The line of one column record, its names cleaned for the target, numbered
// with the next rank of its table; empty when that table has no rank left.
QString ligneColonne(const FicheMLD &fiche, RangsColonnes &rangs, const QString &cible);
// The line of one index record, cleaned as a whole for the target.
QString ligneIndex(const FicheMLD &fiche, const QString &cible);

// Rebuilds the lists from the model's records (kinds 1 to 4, up to the
// first record of another kind). `progression` turns the busy picture: once
// per key column. Returns the message refusing a table of more columns than
// a line can number (the list is then empty), else an empty text.
QString litColonnes(const QList<FicheMLD> &fiches, const QString &cible, ListeTriee &liste,
                    const std::function<void()> &progression = {});
void litIndex(const QList<FicheMLD> &fiches, const QString &cible, ListeTriee &cles);

// The column and index lines read back and the key-index walk are shared
// with the web generator's MySQL script and the prototype generator.
using zo::ajouteALargeur;
using zo::ColonneSchema;
using zo::IndexCle;
using zo::IndexSchema;
using zo::LigneIndex;
using zo::TableSchema;
using zo::indexDesCles;
using zo::tablesSchema;

}  // namespace zo::physiq
