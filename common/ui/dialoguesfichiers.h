#pragma once
// Qt's file dialogs in French. Its translation gives their words, but a
// file's size, type and date are written in the system's language (here
// "5 bytes", "Folder", "unknown"): the list of files shows them in French.

#include <QStyledItemDelegate>

namespace zo {

// Draws the rows of a file dialog's detailed list: the size ("5 octets",
// "1,2 Kio"), the type ("Dossier", "Fichier mld") and the date of
// modification in French; the name as it is.
class DelegueFichiers : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The text shown in the cell `index` of the dialog's file model.
  QString texte(const QModelIndex &index) const;

 protected:
  void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

// From now on every file dialog of the program, the ones Qt opens itself
// included (the print dialog's file button), lists files with
// DelegueFichiers. Each program does it at its start, with
// installeTraductionQt.
void installeDialoguesFichiersEnFrancais();

}  // namespace zo
