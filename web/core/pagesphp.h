#pragma once
// Pieces shared by the generated PHP sites: the head lines of a page, the
// connection include of the model's base (the one file that holds the
// database accounts, with the request, escaping and statement helpers the
// pages call), the quoting of generator-time texts placed in PHP code, and
// the start page with its optional visit counter.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <initializer_list>

#include "fichiers.h"
#include "marquemodele.h"
#include "modeletexte.h"
#include "preferencesweb.h"

namespace zo::web {

// Page lines from UTF-8 literals.
QStringList depuis(std::initializer_list<const char *> lignes);
// The one line of a template (web/modeles), its placeholders filled.
QString ligneModele(QStringView modele, const ValeursModele &valeurs = {});

// The name of the include every connecting page of the model whose base is
// `nomBase` requires: "zocase_connexion_" and the base coded by
// codeNomChamp, plain ASCII, so that it is one name on disk and in the
// pages whatever their code page, and the sites of two models sharing a
// folder each connect to their own base ("zocase_connexion_ventes.php").
// A coded name the file system could not take (kLongueurNomLot) keeps its
// start and ends with "~" and the base's SHA-256: two bases never share a
// name.
QString nomFichierConnexion(const QString &nomBase);

// "<!-- Page générée par Zo Case Web -->", the first HTML line of a page.
QString banniere();
// The two no-cache META lines.
void ecritNoCache(QStringList &page);
// The maker's name the pages show (nomAuteur()). While an AuteurPages
// lives, it is the name read from the settings when it was made: a run that
// writes many pages reads the settings file once instead of once a page.
QString auteurPages();
class AuteurPages {
 public:
  AuteurPages();
  ~AuteurPages();
  AuteurPages(const AuteurPages &) = delete;
  AuteurPages &operator=(const AuteurPages &) = delete;

 private:
  QString nom_;
  const QString *precedent_;
};

// Description, Keywords, Author and Generator META lines.
void ecritNoms(QStringList &page);
// The code page line of a static .htm page, written after "<HEAD>".
QString metaCharset();

// The PHP line before the banner of a page: with `session`, the connection
// file of `nomBase` is required and the session opened; then the charset
// header.
QString lignePhpEnTete(bool session, const QString &nomBase);
// The PHP line before the banner of a page that opens the database: the
// connection file of `nomBase`, then the charset header.
QString ligneEnTeteConnexion(const QString &nomBase);

// Users on unless `Utilisateurs`, upper-cased, reads "NON".
bool utilisateursActifs(const PreferencesWeb &p);
// The menu at the left when `Sens`, upper-cased, reads "VERTICAL".
bool sensVertical(const PreferencesWeb &p);
// "Bold" titles.
bool titresGras(const PreferencesWeb &p);

// A text placed inside a double-quoted PHP string: \ " and $ escaped.
QString dq(const QString &texte);
// A text as a single-quoted PHP literal, quotes included.
QString litteralPhp(const QString &texte);
// A MySQL identifier between backquotes, for a double-quoted PHP string.
QString identifiant(const QString &nom);

// What a select of a table's rows reads, for a double-quoted PHP string:
// every column, then each FLOAT column of `reels` again under its own name,
// read as a DOUBLE (the later column is the one the fetched row keeps).
// MariaDB prints a FLOAT with six significant digits only: shown and
// written back, that text would change the stored value.
QString colonnesLues(const QStringList &reels);
// Whether a column of this model format is a FLOAT in the MySQL script.
bool formatReel(const QString &format);
// The PHP array of those columns' names, which zocase_reels() writes as
// the shortest text that gives the same FLOAT back.
QString tableauReels(const QStringList &reels);

// A chooser of a reference offers each key of the table it refers to as
// the page that posts it reads it back and the column stores it again.
// What its select reads from that table, for a column of this format:
// every column, and a FLOAT key whole (colonnesLues).
QString clesLues(const QString &format, const QString &colonne);
// The PHP expression of the key offered, from `lue` (the key as read): a
// FLOAT as its shortest text that gives the same FLOAT back (zocase_reel),
// not MariaDB's six digits that would store another value; a date as
// jj/mm/aaaa, the form the page checks, or null for one the page would
// refuse (MariaDB's zero date), which is not offered.
QString cleOfferte(const QString &format, const QString &lue);
// The same as a line that converts $v in place; none when the key is
// offered as read.
QStringList conversionCleOfferte(const QString &format);

// The escaping of every generation-time text (model names, descriptions,
// labels, settings) that the three sites write into HTML, as text or inside
// a quoted attribute value: & < > " and ' escaped.
QString echappeHtml(const QString &texte);
// A text percent-encoded (UTF-8) for a URL: a file name or a query value.
QString url(const QString &texte);
// A value of a page's query string (a sort column): percent-encoded from
// its Windows-1252 bytes, the charset in which the pages are written and
// compare what they receive.
QString urlPage(const QString &texte);
// A file name for a quoted href, src or action: encoded, then escaped.
QString lienHtml(const QString &fichier);
// An attribute value: as it is when made of letters, digits, "_" and "-"
// only, else escaped between single quotes.
QString valeurAttribut(const QString &texte);
// The request field of a model column in the sites' forms: "zc_", which no
// parameter of the sites' own starts with, then the column's name coded by
// codeNomChamp. A column is thus never posted under "ref", "action", "tri",
// the token or any other name the pages read for themselves.
QString champColonne(const QString &colonne);
// The comparison chooser of a column: "sel" and the coded name.
QString selecteurColonne(const QString &colonne);
// A name made safe for a request field, kept apart from every other name:
// ASCII letters, digits and "_" stay, every other character becomes "-" and
// its four hexadecimal digits (PHP turns blanks and dots of field names
// into "_", and a browser sends other characters in the page's charset).
QString codeNomChamp(const QString &nom);
// A file name as the text of a double-quoted PHP string that names the file
// on disk: its characters beyond ASCII as the bytes of their UTF-8 form,
// the encoding the generators give file names on disk.
QString nomFichierPhp(const QString &fichier);

// A colour attribute of a setting: " NOM='#valeur'"; nothing for an empty
// setting, which leaves the browser's own colour.
QString attributCouleur(const char *nom, const QString &valeur);
// The same, unquoted: " NOM=#valeur", or nothing.
QString attributCouleurNu(const char *nom, const QString &valeur);
// The colour attributes of a BODY tag: BGCOLOR from `fond`, then TEXT,
// LINK, VLINK and ALINK from `textes`, each left out when empty.
QString couleursCorps(const QString &fond, const QString &textes);
// `texte` when the theme colour `Couleur` is set, else nothing: the fixed
// white of titles stands on the theme colour, and without it the title
// keeps the page's text colour.
QString surTheme(const PreferencesWeb &p, const QString &texte);
// The background of a styled button: "background: #valeur; ", or nothing.
QString fondBouton(const QString &valeur);

// The size of a text field from a column's length: the length when it is a
// whole number above 0, else 10 (a column typed without length).
QString tailleChamp(const QString &taille);
// A static page made plain ASCII outside its comment lines: every other
// character becomes an HTML character reference, so the page reads the
// same under any charset.
void referencesHtml(QStringList &page);

// The PHP line that closes a foreign key's chooser filled from $connexion,
// then "<BR><BR>": an unreachable database is told beside the empty list.
QString finChoixCle();

// The hidden form field of the session's token, which every form that
// changes data carries (zocase_jeton() and zocase_envoi() of the include).
QString champJetonHtml();

// The lines of the connection file (nomFichierConnexion) of `nomBase`.
QStringList lignesConnexion(const QString &nomBase, const PreferencesWeb &p);

// The start page `fichier` (counter column `colonne`) of the model whose
// base is `nomBase`; an empty list without counter is still a page.
QStringList lignesCompteur(const QString &colonne, const QString &nomBase, const PreferencesWeb &p);
// Whether `dossier` has a start page `fichier` that can be opened (found
// without regard to case) and that no other model's site wrote: such a page
// is kept. Another model's start page is replaced, once the run's question
// about that model's pages has been answered Oui (accepteRemplacements).
bool comptePresent(const QString &dossier, const QString &fichier, const ModeleSite &modele);
// The start page of a run of `modele` that writes through `lot`:
// added to it, marked (tried twice), unless the folder has one to keep.
// Returns the page's number in the batch, kComptePresent when kept, or -1
// when it could not be written.
constexpr int kComptePresent = -2;
int ajouteCompteur(LotEcrituresSures &lot, const QString &dossier, const QString &fichier, const QString &colonne,
                   const ModeleSite &modele, const PreferencesWeb &p);

}  // namespace zo::web
