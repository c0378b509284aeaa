#pragma once
// Pieces the pages of the online shop share: the common head of a shop
// page. The writers
// of the frameset and of the menu (declared with the steps) live beside them.

#include <QString>
#include <QStringList>

namespace zo::web {

// The head lines of a shop page, from its first line to the Generator META
// (or REVISIT-AFTER): the charset line of a PHP page (or its connection
// line), the banner, the HTML tag, "<HEAD>", the charset META of a static
// page, "<TITLE></TITLE>", the two no-cache METAs, then Description,
// Keywords, Author (the maker's name) and Generator, and REVISIT-AFTER
// "15 days" when asked.
struct TeteBoutique {
  bool php = true;              // a .php3 page; false for a static .htm page
  QString baliseHtml = QStringLiteral("<HTML>");
  bool noCache = true;
  bool revisite = false;        // REVISIT-AFTER after Generator
  bool quotesSimples = false;   // META values in single quotes
  // The first line of a PHP page that reads the database: it includes the
  // connection before it sends the charset, and with `requete` reads the
  // request's values into $zo.
  bool connexion = false;
  bool requete = false;
  QString nomBase;  // whose connection file it includes

};
void ecritTeteBoutique(QStringList &page, const TeteBoutique &tete);

}  // namespace zo::web
