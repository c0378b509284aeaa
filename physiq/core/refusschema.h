#pragma once
// Why a target's script cannot be written for a model: every check the
// generation makes before a writer runs, each naming what the user must
// change. A script is written only when all of them pass, so that the
// target reads back every name and width as written.

#include <QList>
#include <QString>

#include "contexteschema.h"
#include "fichemld.h"

namespace zo::physiq {

// Two tables would get one name (Paradox and dBase IV keep eight
// characters of it), or a table two columns of one name (as the target
// writes them); else a table, a column or an index whose name the target
// takes neither bare nor delimited, or an index named as its server names
// its own (one line each, naming it, its table and the reason); empty
// when it can.
// Column names are seen as the options have them written (Paradox DOS's
// "Transformer les '_'").
QString colonnesEnDoubleSchema(const QList<FicheMLD> &fiches, const QString &cible,
                               const OptionsSchema &options = OptionsSchema());
// The last of these checks alone.
QString nomsRefusesSchema(const QList<FicheMLD> &fiches, const QString &cible);

// IMAGE names a master set "A-" and the first 14 characters of its key,
// PowerHouse on IMAGE an automatic master file "K-" and as many: two keys,
// or a key and a table, that would be declared under one such name are
// named, one line a name; empty when none would.
QString clesEnDoubleSchema(const QList<FicheMLD> &fiches, const QString &cible, const OptionsSchema &options);

// Indexes that the script would create or drop under one name where the
// target keeps one (its row of the table of targets: per table or for the
// whole database, upper-cased, cut where it keeps fewer characters): a
// key's index named as the writer names it ("CLIENT_PK"; dBase IV
// nomIndexCleDBase4) and the model's indexes (dBase IV: their first eight
// characters). One line a name, naming each index as the model names it;
// empty when none would meet, or when the options write no index
// statement.
QString indexEnDoubleSchema(const QList<FicheMLD> &fiches, const QString &cible, const OptionsSchema &options);

// Text columns ("Char") of a width the target does not hold (its row of
// the table of targets), and Paradox's compound keys (one alpha field an
// index), one line each naming the column or the index, its table and the
// width; empty when every width is held.
QString largeursRefuseesSchema(const QList<FicheMLD> &fiches, const QString &cible);

// The database name as the target writes it: the model's six characters
// (nomBaseSchema) cleaned as its table names are.
QString nomBaseEcrit(const QString &nomBase, const QString &cible);
// Why the target cannot take the database name (empty, or a character
// its row refuses, or a reserved word), naming it; empty when it can or
// when its scripts name no database.
QString nomBaseRefuse(const QString &nomBase, const QString &cible);

// All of the above, in that order: the first refusal, or empty.
QString refusSchema(const QList<FicheMLD> &fiches, const QString &cible, const OptionsSchema &options,
                    const QString &nomBase);

}  // namespace zo::physiq
