#pragma once
// The test data dialog and editor without their forms: the *.maq files of a
// folder, opening one as text with the error it may give, the search of the
// editor and the check of a name to save under.

#include <QString>
#include <QStringList>
#include <optional>

namespace zo::maq {

// The files of `dossier` whose extension is "maq" in any letter case, sorted.
QStringList fichiersJeu(const QString &dossier);

// An opening failure: the error's number and own text; its title is
// "Erreur N !".
struct ErreurOuverture {
  int numero = 0;
  QString texte;
  QString titre() const;
};
// Reads a whole test data file as text (53 "Fichier introuvable", 70
// "Permission refusée", 75 "Erreur d'accès au chemin/fichier" otherwise).
std::optional<ErreurOuverture> ouvreJeu(const QString &chemin, QString &contenu);

// The first occurrence of `cherche` in `texte` from 1-based position
// `depuis`, letter case ignored: its 1-based position, or 0.
int chercheTexte(const QString &texte, const QString &cherche, int depuis);

// Whether a chosen save path ends in ".maq", in any letter case.
bool nomJeuValide(const QString &chemin);

// The editor's search: the text searched for and the last match (0: none).
struct RechercheEditeur {
  QString cherche;
  int position = 0;
  // Rechercher from the start, or Suivant from the last match; the new
  // position (0 when not found).
  int recherche(const QString &texte);
  int suivant(const QString &texte);
};

}  // namespace zo::maq
