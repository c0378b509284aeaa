#pragma once
// Which model a generated page was written for. The sites of several models
// may share one folder, where some of their pages have fixed names
// ("gestion.php3", "tables.htm"...). Every page and include the generators
// write starts with a mark naming its model: its base and its model file,
// so that two models of one base ("COOP.mld" and "coop.mld", both of the
// base "coop") are told apart. A run sees which files of the folder another
// model's site wrote and asks, once and before writing anything, whether to
// replace them. The folder's index belongs to no model: it is never asked
// about.

#include <QString>
#include <QStringList>
#include <optional>

namespace zo::web {

// The model of a site: the base its pages connect to (NomBase) and the
// name of its model file, without folders.
struct ModeleSite {
  QString base;
  QString fichier;  // empty in a mark written before marks named the file
  // The model of the file at `cheminModele`.
  static ModeleSite depuisChemin(const QString &cheminModele);
  // How a question names it: its file, else its base.
  QString nom() const;
  bool operator==(const ModeleSite &autre) const = default;
};

// Whether a page marked for `marque` is one of `modele`'s: the same base,
// and the same model file (a mark that names none is of its base's model).
bool duModele(const ModeleSite &marque, const ModeleSite &modele);

// Whether a file of this name carries the mark: the pages and includes
// (".php", ".php3", ".htm", ".html"), not the pictures.
bool fichierMarque(const QString &fichier);
// The mark line of the file `fichier` written for `modele`: a PHP comment in
// a PHP file (no output, so the page's headers can still be sent), an HTML
// comment in a static page. The base and the file are written with every
// character but ASCII letters, digits, "_" and "." percent-encoded (UTF-8),
// so that no name can end the comment.
QString ligneMarque(const QString &fichier, const ModeleSite &modele);
// `lignes` with the mark line of `fichier` first, when it carries one.
QStringList avecMarque(const QString &fichier, const ModeleSite &modele, const QStringList &lignes);
// The model the file at `chemin` was written for, read from its first line
// that is not blank (an editor may have put a byte order mark or blank
// lines before it, or written "<?PHP"); none when it cannot be read or has
// no mark (a page written by hand or by an earlier version, which runs
// replace as before).
std::optional<ModeleSite> modeleMarque(const QString &chemin);

// The files among `fichiers` (names in `dossier`, the files spelt so, which
// a run replaces) that another model's site wrote, with that model each.
struct PageAutreModele {
  QString fichier;
  ModeleSite modele;
};
QList<PageAutreModele> pagesAutresModeles(const QString &dossier, const ModeleSite &modele, const QStringList &fichiers);
// The question that names those files and their models, for a run of
// `modele` writing into `dossier`; one line a file, whatever a name holds.
QString questionRemplacement(const QString &dossier, const ModeleSite &modele, const QList<PageAutreModele> &pages);
// Before a run of `modele` writes `fichiers` into `dossier`: true when none
// of them is another model's, or when the user answers Oui to the question
// that names them (title "Contrôle fichier", Non by default), asked with the
// normal pointer (the hourglass comes back after Oui). `question` receives
// the question asked, if any.
bool accepteRemplacements(const QString &dossier, const ModeleSite &modele, const QStringList &fichiers,
                          QString *question = nullptr);

}  // namespace zo::web
