#pragma once
// The drive and folder lists of the file dialogs drawn as forms: the drives
// are the mounted volumes (root path as item data), the folder list holds
// ".." to the parent folder and the sub-folders (full path as item data).

#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <functional>

namespace zo {

void remplitUnites(QComboBox *unites);
// The unit whose root holds `dossier` (the longest root that is a prefix),
// or -1.
int uniteDe(const QComboBox *unites, const QString &dossier);
// Whether a unit's root can be listed (a medium is there and readable).
bool uniteLisible(const QString &racine);
void remplitDossiers(QListWidget *dossiers, const QString &dossier);
// A file list whose click changes what it shows (another pattern): a
// double-click runs `doubleClic` with the file of its first click, and its
// second click is not taken for a click on what the list now shows there.
void suitDoubleClic(QListWidget *fichiers, std::function<void(const QString &)> doubleClic);

}  // namespace zo
