#pragma once
// Filling the text templates a program keeps in <dir>/modeles/*.txt (see
// zo_modeles in cmake/ZoCase.cmake): each {{nom}} of a template is replaced
// by its value, and a placeholder alone on its line by lines.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <initializer_list>
#include <utility>

namespace zo {

// The values of a template's placeholders, each named as the template
// writes it (u"table").
class ValeursModele {
 public:
  ValeursModele() = default;
  // Texts, each standing for {{nom}} within a line.
  ValeursModele(std::initializer_list<std::pair<QStringView, QString>> textes);
  ValeursModele &texte(QStringView nom, const QString &valeur);
  // Lines standing for a {{nom}} alone on its line (blanks before it
  // allowed): each non-empty one indented by those blanks; none removes the
  // line.
  ValeursModele &lignes(QStringView nom, const QStringList &valeur);

  const QString *texte(QStringView nom) const;
  const QStringList *lignes(QStringView nom) const;

 private:
  QList<std::pair<QString, QString>> textes_;
  QList<std::pair<QString, QStringList>> lignes_;
};

// The lines of `modele` (each ended by "\n", as the generated header holds
// them) with every placeholder filled. A placeholder the values lack is a
// slip of the code: it is left as it stands, with a warning.
QStringList lignesModele(QStringView modele, const ValeursModele &valeurs = {});

}  // namespace zo
