#pragma once
// Text helpers shared by the whole suite: the Windows-1252 file encoding,
// the one-character case mapping, 1-based fixed-column helpers and the
// VB-like number reading and rounding the model files rely on.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zo {

// Windows-1252 <-> QString. Every byte 0x00-0xFF decodes to one character
// and encodes back to the same byte; a character the code page lacks is
// written as "?".
QString depuisAnsi(const QByteArray &octets);
QChar depuisAnsi(char octet);
QByteArray versAnsi(const QString &texte);
char versAnsi(QChar c);
// True when every byte is below 0x80 / every character is ASCII: such a
// text converts both ways one for one.
bool estAscii(const char *octets, qsizetype n);
bool estAscii(const QChar *texte, qsizetype n);

// Upper/lower case one character at a time, as the ANSI code page does
// (a-z, à-þ except ÷, š œ ž ÿ). Never changes the text's length.
QChar majuscule(QChar c);
QChar minuscule(QChar c);
QString majuscules(const QString &texte);
QString minuscules(const QString &texte);
// A letter of Windows-1252: a-z, A-Z, the accented letters and ligatures
// (× and ÷ are not letters).
bool lettreAnsi(QChar c);
// A name as a caption or a file name shows it: its first character
// upper-cased, the rest with its outer blanks trimmed.
QString nomEnLegende(const QString &nom);

// The one comparison of names and sorted lists: case-insensitive through
// majuscules(), then by Windows-1252 byte value. <0, 0 or >0.
int compareTexte(const QString &a, const QString &b);
bool egalSansCasse(const QString &a, const QString &b);

// 1-based fixed-column helpers with VB semantics.
QString Mid(const QString &s, int debut, int longueur = -1);
QString Left(const QString &s, int n);
QString Right(const QString &s, int n);
QString Trim(const QString &s);   // blanks only, both ends
QString LTrim(const QString &s);
QString RTrim(const QString &s);
// VB's Space$: `n` blanks (none when n <= 0).
QString Space(int n);
// Cut to `largeur` characters or pad with blanks on the right.
QString aLargeur(const QString &s, int largeur);
// Appends `texte` cut or padded with blanks to `largeur` characters, so that
// a fixed-width line grows in one string.
void ajouteALargeur(QString &ligne, QStringView texte, int largeur);
// Pad with blanks on the left (numbers right-aligned in a column).
QString aDroite(const QString &s, int largeur);
// Columns debut..debut+largeur-1 of a fixed-column line, padded with blanks
// where the line is shorter: a field always has its width.
QString Champ(const QString &ligne, int debut, int largeur);
// Replaces columns debut..debut+largeur-1 of a line (padded as needed).
void placeColonnes(QString &ligne, int debut, int largeur, const QString &valeur);
// A text of fixed-width slots (descriptions, 50 characters a slot) grown to
// `n` slots: cut or padded to n - 1 slots, then one blank slot appended in
// place, so that adding objects one by one stays linear.
void ajouteCaseBlanche(QString &cases, int n, int largeur);
// Inner blanks of a typed name become "_" (outer blanks are trimmed).
QString blancsEnSoulignes(const QString &nom);

// VB's Val: the leading number of a text; blanks are skipped, a text that
// does not start with a number gives 0.
double Val(const QString &s);
// A number field of a fixed-column line as decimal text: blanks at both
// ends, then decimal digits only, up to the largest int. -1 for anything
// else: a blank field, a sign, a point, an exponent ("9e9"), another
// character, or a number beyond an int.
int entierDecimal(const QString &champ);
// Rounds to the nearest whole number, halves to the even neighbour. NaN
// gives 0; beyond the range of long long (infinities included) the value is
// clamped to its nearest end.
long long arrondi(double v);
// Clamps to a 16-bit field.
qint16 borne16(long long v);
// A number in its shortest form, as the text exchange files write positions:
// at most 7 significant digits, "E" for an exponent, no "0" before the point
// (".5", "-.25"); 0 and a value that is not finite give "0".
QString nombreCourt(float valeur);
// VB's Str$ of a whole number without the leading blank.
QString entier(long long v);

// Replaces the first remaining `de` by `vers`, at most ten times, as the
// name cleaners of the generators do.
QString remplaceDix(QString texte, QChar de, QChar vers);
// "é" then "è" become "e", and their capitals "É" and "È" become "E", at
// most ten of each letter with its capital; every other letter stays.
QString SansAccents(const QString &texte);

// The view without its blanks at both ends: Trim() read in place, without
// a copy, for look-ups that read every line of a list.
QStringView vueTrim(QStringView texte);

}  // namespace zo
