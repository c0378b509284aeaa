#pragma once
// Which model a generated page was written for. The sites of several models
// may share one folder, where some of their pages have fixed names
// ("gestion.php3", "tables.htm", "index.php3"...). Every page and include
// the generators write starts with a mark naming its model's base, so that
// a run sees which files of the folder another model's site wrote and asks,
// once and before writing anything, whether to replace them.

#include <QString>
#include <QStringList>
#include <optional>

namespace zo::web {

// Whether a file of this name carries the mark: the pages and includes
// (".php", ".php3", ".htm", ".html"), not the pictures.
bool fichierMarque(const QString &fichier);
// The mark line of the file `fichier` written for the base `nomBase`: a PHP
// comment in a PHP file (no output, so the page's headers can still be
// sent), an HTML comment in a static page. The base is written with every
// character but ASCII letters, digits and "_" percent-encoded (UTF-8), so
// that no name can end the comment.
QString ligneMarque(const QString &fichier, const QString &nomBase);
// `lignes` with the mark line of `fichier` first, when it carries one.
QStringList avecMarque(const QString &fichier, const QString &nomBase, const QStringList &lignes);
// The base the file at `chemin` was written for, read from its first line;
// none when it cannot be read or has no mark (a page written by hand or by
// an earlier version, which runs replace as before).
std::optional<QString> baseMarquee(const QString &chemin);

// The files among `fichiers` (names in `dossier`, the files spelt so, which
// a run replaces) that another model's site wrote, with that model's base
// each.
struct PageAutreModele {
  QString fichier;
  QString base;
};
QList<PageAutreModele> pagesAutresModeles(const QString &dossier, const QString &nomBase, const QStringList &fichiers);
// The question that names those files and their models, for a run of the
// model `nomBase` writing into `dossier`.
QString questionRemplacement(const QString &dossier, const QString &nomBase, const QList<PageAutreModele> &pages);
// Before a run of the model `nomBase` writes `fichiers` into `dossier`:
// true when none of them is another model's, or when the user answers Oui
// to the question that names them (title "Contrôle fichier", Non by
// default), asked with the normal pointer (the hourglass comes back after
// Oui). `question` receives the question asked, if any.
bool accepteRemplacements(const QString &dossier, const QString &nomBase, const QStringList &fichiers,
                          QString *question = nullptr);

}  // namespace zo::web
