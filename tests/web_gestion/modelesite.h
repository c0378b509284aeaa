#pragma once
// The small models of the table-management site tests: a client table with
// every kind of field, an order table whose client number is a foreign key,
// and an order-line table whose key has two columns; and a model whose texts
// need escaping in pages.

#include <QList>
#include <QString>

#include "fichemld.h"
#include "fichesmld.h"

namespace zo::test {

inline QList<FicheMLD> modeleSite() {
  const QString client = QStringLiteral("client"), commande = QStringLiteral("commande"), ligne = QStringLiteral("ligne");
  return {ficheRecord(client, QStringLiteral("Les clients")),
          ficheRecord(commande),
          ficheRecord(ligne, QStringLiteral("Lignes de commande")),
          ficheAttribut(client, QStringLiteral("num_cli"), QStringLiteral("Long"), 4, QStringLiteral("**")),
          ficheAttribut(client, QStringLiteral("nom"), QStringLiteral("Char"), 30),
          ficheAttribut(client, QStringLiteral("ville"), QStringLiteral("Char"), 20),
          ficheAttribut(client, QStringLiteral("ne_le"), QStringLiteral("Date"), 0),
          ficheAttribut(client, QStringLiteral("actif"), QStringLiteral("Bool"), 1),
          ficheAttribut(commande, QStringLiteral("num_cde"), QStringLiteral("Long"), 4, QStringLiteral("**")),
          ficheAttribut(commande, QStringLiteral("num_cli"), QStringLiteral("Long"), 4, QStringLiteral("* ")),
          ficheAttribut(commande, QStringLiteral("date_cde"), QStringLiteral("Date"), 0),
          ficheAttribut(commande, QStringLiteral("montant"), QStringLiteral("Num "), 8),
          ficheAttribut(ligne, QStringLiteral("num_cde"), QStringLiteral("Long"), 4, QStringLiteral("**")),
          ficheAttribut(ligne, QStringLiteral("num_lig"), QStringLiteral("Int "), 4, QStringLiteral("**")),
          ficheAttribut(ligne, QStringLiteral("qte"), QStringLiteral("Int "), 4)};
}

// The table description kDescriptionScript, a table name with quotes and
// markup, another with a blank whose key is an Int typed without length
// and which has a column "group"; a table "order" keyed "select" with a
// marked "desc" (SQL's reserved words);
// names that meet the pages' own parameters: a table keyed "id" with the
// columns "ref" and "action", a blank ("date naiss"), a quote ("l'état"),
// a DOUBLE ("mesure") and a cedilla ("façade"); an order-line table keyed
// (num_cde, ref); a table named with accents whose columns are named like
// the pages' variables, two of them marked ("nom" and "selnom", the name of
// nom's comparison chooser); two tables whose names repair to one page file
// name ("achat/vente" and "achat_vente"), each with a marked "façade"; and
// its own users table, whose password column holds a hash; a table whose
// columns are named with accents, a blank, a dash and a percent sign, all
// marked but "façade", "taux%" a DOUBLE; the article's FLOAT "poids" and
// its long text "note" and its amount of 18 digits "montant"; a shelf
// table keyed by a text and a storage table holding a copy of that key (a
// reference column); a station table keyed by a FLOAT and a day table keyed
// by a date, each referred to by another table ("releve", "intervenir");
// and the table of refused values (modeleRefus).
inline constexpr char kDescriptionScript[] = "<script>alert('desc')</script>";

// ---- Refused values: a table whose every field the forms check before
// writing, one column of each checked type: a Long key, a Num of 3 digits
// (DECIMAL(5,2)), a Char of 10, a Date, an Int, a Real, a yes/no and a
// DOUBLE.
inline QList<FicheMLD> modeleRefus() {
  const QString tarif = QStringLiteral("tarif");
  return {ficheRecord(tarif, QStringLiteral("Tarifs")),
          ficheAttribut(tarif, QStringLiteral("code"), QStringLiteral("Long"), 4, QStringLiteral("**")),
          ficheAttribut(tarif, QStringLiteral("prix"), QStringLiteral("Num "), 3),
          ficheAttribut(tarif, QStringLiteral("libelle"), QStringLiteral("Char"), 10),
          ficheAttribut(tarif, QStringLiteral("depuis"), QStringLiteral("Date"), 0),
          ficheAttribut(tarif, QStringLiteral("stock"), QStringLiteral("Int "), 4),
          ficheAttribut(tarif, QStringLiteral("poids"), QStringLiteral("Real"), 4),
          ficheAttribut(tarif, QStringLiteral("promo"), QStringLiteral("Bool"), 1),
          ficheAttribut(tarif, QStringLiteral("taux"), QStringLiteral("Dbl "), 8)};
}
// ---- end of refused values.

inline QList<FicheMLD> modeleTextes() {
  const QString mal = QStringLiteral("ev'il\"<t>"), blanc = QStringLiteral("ma table");
  const QString article = QStringLiteral("article"), contenir = QStringLiteral("contenir"),
                eleve = QString::fromUtf8("Élève côté"), barre = QStringLiteral("achat/vente"),
                souligne = QStringLiteral("achat_vente"), facade = QString::fromUtf8("façade"),
                inscrit = QStringLiteral("inscrit"), rayon = QStringLiteral("rayon"),
                rangement = QStringLiteral("rangement"), station = QStringLiteral("station"),
                releve = QStringLiteral("releve"), jour = QStringLiteral("jour"), intervenir = QStringLiteral("intervenir");
  const QString cle = QStringLiteral("**"), marque = QStringLiteral("* ");
  const QString car = QStringLiteral("Char");
  return QList<FicheMLD>{ficheRecord(mal, QString::fromUtf8(kDescriptionScript)),
          ficheRecord(blanc),
          ficheRecord(article),
          ficheRecord(contenir),
          ficheRecord(eleve),
          ficheRecord(barre),
          ficheRecord(souligne),
          ficheRecord(QStringLiteral("zocase_users")),
          ficheRecord(inscrit),
          ficheRecord(QStringLiteral("order")),
          ficheRecord(rayon),
          ficheRecord(rangement),
          ficheRecord(station),
          ficheRecord(releve),
          ficheRecord(jour),
          ficheRecord(intervenir),
          ficheAttribut(station, QStringLiteral("cote"), QStringLiteral("Real"), 4, cle),
          ficheAttribut(station, QStringLiteral("lieu"), car, 20),
          ficheAttribut(releve, QStringLiteral("num"), QStringLiteral("Long"), 4, cle),
          ficheAttribut(releve, QStringLiteral("cote"), QStringLiteral("Real"), 4, marque),
          ficheAttribut(jour, QStringLiteral("date_j"), QStringLiteral("Date"), 0, cle),
          ficheAttribut(intervenir, QStringLiteral("num"), QStringLiteral("Long"), 4, cle),
          ficheAttribut(intervenir, QStringLiteral("date_j"), QStringLiteral("Date"), 0, marque),
          ficheAttribut(rayon, QStringLiteral("code_ray"), car, 6, cle),
          ficheAttribut(rangement, QStringLiteral("num"), QStringLiteral("Long"), 4, cle),
          ficheAttribut(rangement, QStringLiteral("code_ray"), car, 6, marque),
          ficheAttribut(QStringLiteral("order"), QStringLiteral("select"), QStringLiteral("Long"), 4, cle),
          ficheAttribut(QStringLiteral("order"), QStringLiteral("desc"), car, 10, marque),
          ficheAttribut(article, QStringLiteral("id"), QStringLiteral("Long"), 4, cle),
          ficheAttribut(article, QStringLiteral("ref"), car, 8),
          ficheAttribut(article, QStringLiteral("action"), car, 10),
          ficheAttribut(article, QStringLiteral("date naiss"), QStringLiteral("Date"), 0),
          ficheAttribut(article, QString::fromUtf8("l'état"), car, 12),
          ficheAttribut(article, QStringLiteral("mesure"), QStringLiteral("Dbl "), 8),
          ficheAttribut(article, facade, car, 10),
          ficheAttribut(barre, QStringLiteral("num"), QStringLiteral("Long"), 4, cle),
          ficheAttribut(barre, facade, car, 10, marque),
          ficheAttribut(souligne, QStringLiteral("num"), QStringLiteral("Long"), 4, cle),
          ficheAttribut(souligne, facade, car, 10, marque),
          ficheAttribut(inscrit, QString::fromUtf8("numéroélève"), QStringLiteral("Long"), 4, cle),
          ficheAttribut(inscrit, QStringLiteral("date naiss"), QStringLiteral("Date"), 0, marque),
          ficheAttribut(inscrit, QStringLiteral("code-grp"), car, 6, marque),
          ficheAttribut(inscrit, QStringLiteral("taux%"), QStringLiteral("Dbl "), 8, marque),
          ficheAttribut(inscrit, facade, car, 10),
          ficheAttribut(contenir, QStringLiteral("num_cde"), QStringLiteral("Long"), 4, cle),
          ficheAttribut(contenir, QStringLiteral("ref"), car, 8, cle),
          ficheAttribut(contenir, QStringLiteral("quantite"), QStringLiteral("Int "), 4),
          ficheAttribut(eleve, QStringLiteral("num"), QStringLiteral("Long"), 4, cle),
          ficheAttribut(eleve, QStringLiteral("tri"), car, 10),
          ficheAttribut(eleve, QStringLiteral("zocase_jeton"), car, 10),
          ficheAttribut(eleve, QStringLiteral("oldref"), car, 10),
          ficheAttribut(eleve, QStringLiteral("nom"), car, 10, marque),
          ficheAttribut(eleve, QStringLiteral("selnom"), car, 10, marque),
          ficheAttribut(mal, QStringLiteral("code"), QStringLiteral("Long"), 4, QStringLiteral("**")),
          ficheAttribut(mal, QStringLiteral("nom"), QStringLiteral("Char"), 20),
          ficheAttribut(blanc, QStringLiteral("num"), QStringLiteral("Int "), 0, QStringLiteral("**")),
          ficheAttribut(blanc, QStringLiteral("libelle"), QStringLiteral("Char"), 20),
          ficheAttribut(blanc, QStringLiteral("group"), QStringLiteral("Char"), 10),
          ficheAttribut(QStringLiteral("zocase_users"), QStringLiteral("zocase_user"), car, 30, cle),
          ficheAttribut(QStringLiteral("zocase_users"), QStringLiteral("zocase_pwd"), car, 60, marque),
          // Values a change form saved untouched must keep: the article's
          // last columns, a FLOAT, a long text with line breaks and an
          // amount no PHP float holds.
          ficheAttribut(article, QStringLiteral("poids"), QStringLiteral("Real"), 8),
          ficheAttribut(article, QStringLiteral("note"), car, 120),
          ficheAttribut(article, QStringLiteral("montant"), QStringLiteral("Num "), 18)} +
         modeleRefus();
}

}  // namespace zo::test
