#pragma once
// The printed processing dictionary ("Dictionnaire des traitements"): one
// page per menu, a header box, the menu line and the table of its
// transactions, every line 78 characters. Page k is the k-th menu.

#include <QByteArray>
#include <QPagedPaintDevice>
#include <QString>

#include "modeletraitement.h"

namespace zo::proto {

// Where the dictionary's lines go.
class SortieDictionnaire {
 public:
  virtual ~SortieDictionnaire() = default;
  virtual void ligne(const QString &texte) = 0;
  // The next line starts a new page.
  virtual void nouvellePage() = 0;
};

class ImpressionDictionnaire {
 public:
  // `date` as "dd/mm/yyyy".
  ImpressionDictionnaire(const ModeleTraitement &modele, SortieDictionnaire &sortie, const QString &date);

  // The pages (menus) first to last, 1-based.
  void ImprimeDictionnaire(int premiere, int derniere);
  void ImprimeEntete();
  void ImprimeEnteteTableau();
  void ImprimePied();

  int PageDictionnaire = 0;

 private:
  const ModeleTraitement &m_;
  SortieDictionnaire &sortie_;
  QString date_;
};

// The dictionary as text: Windows-1252 lines ended by CR LF, a form feed
// before each new page.
QByteArray dictionnaireTexte(const ModeleTraitement &modele, int premiere, int derniere, const QString &date);
// The dictionary on a printer or PDF device: false when the device refused
// the document or a page.
bool imprimeDictionnaire(QPagedPaintDevice *appareil, const ModeleTraitement &modele, int premiere, int derniere,
                         const QString &date);
// Today as the header shows it.
QString dateDictionnaire();

}  // namespace zo::proto
