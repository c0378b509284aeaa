#pragma once
// The Visual Basic projects the user stories run on, made as a user makes
// them: a conceptual model drawn, its logical model generated, its
// transactions of one kind added through the transaction dialog's rules,
// the project generated and its base built. Shared by tst_vbprojets and
// the driver (vbhistoires), so that a project the tests run can be made
// again by hand.

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>

#include "fichemld.h"
#include "modeleconceptuel.h"
#include "modeletraitement.h"

namespace zo::test {

// The transaction kinds: one project each.
enum class GenreProjet { Fiche, Fiche3D, Grille, MaitreEsclave, Requete, Edition };
struct NomGenreProjet {
  GenreProjet genre;
  const char *nom;
};
extern const std::array<NomGenreProjet, 6> kGenresProjet;
// The kind named `nom` ("form", "3-D form", "grid", "master and slave",
// "query", "report").
std::optional<GenreProjet> genreProjet(const QString &nom);

// A master and slave pair: the master's single-record screen (3-D when
// `troisD`) calls a grid of the slave's table keyed by one of the master's
// key columns, as the dialog offers it, or with no key column the slave's
// single-record screen.
struct MaitreEsclave {
  QString maitre, esclave, cle;
  bool troisD = false;
};

// The pairs a user would make of a model: for each table that refers to
// another (the first few, in the model's order), the one it refers to
// calls it, in a grid keyed by a key column of the master's the dialog
// offers, or else on a single-record screen; every other pair 3-D.
QList<MaitreEsclave> maitresEsclaves(const proto::ModeleTraitement &m);

// The logical model the conceptual model's generation writes for `c`
// (empty when it refuses the model).
QList<FicheMLD> logiqueDe(mcd::ModeleConceptuel &c);

// The transactions of `genre` added to `m` as the menu bar's dialog adds
// them, on every table (master and slave: the pairs `paires`); false, with
// why in `erreur`, when the dialog does not offer a pair's key.
bool ajouteTransactions(proto::ModeleTraitement &m, GenreProjet genre, const QList<MaitreEsclave> &paires,
                        QString *erreur);

// The logical model as the stories read it (modele.json): every table with
// its columns (name, type, length, whether the key holds it, whether it is
// a foreign key), its key, the column its lookups show, and the tables its
// rows refer to, through which of its columns, as the project's own reader
// of the model finds them.
QByteArray modeleJson(const proto::ModeleTraitement &m);

// The settings the stories' projects are generated with (zoc.ini): the
// prefixes g, r, s, e of every target, a compiler, the menus in `langue`.
QByteArray preferencesVB(const QString &langue);

// The project of `m` (its transactions added) generated for `version` into
// `sortie` as the generation dialog runs it (its .ini into `win`, the
// paths C:\APPLI and C:\WINDOWS, at a fixed date and hour, on Windows
// 4.0), then its base built as "&Générer base Access..." builds it: the
// base's path, or none and why in `erreur`. The compile question, when
// asked, takes the platform's next answer.
QString genereProjetEtBase(proto::ModeleTraitement &m, const QString &sortie, const QString &win,
                           const QString &version, QString *erreur);

}  // namespace zo::test
