#pragma once
// The query and report screens of the generated application (their writers
// are declared with the table of screen writers): what they read of the
// current transaction, and the query screen's code section.

#include <QString>

#include "generationvb.h"

namespace zo::proto {

// What the query and report screens read of the current transaction.
struct DonneesRequete {
  QString nom;      // the form's name (ContexteGeneration::formeEcran)
  QString table;    // columns 61-76 trimmed, case kept
  bool troisD = false;
  QString fichier;  // the file stem: the type's prefix + <t7>
  QString data;     // the form's Data control of the table
};
DonneesRequete lisDonneesRequete(ContexteGeneration &ctx);

// The property lines of the form being written, `r` blanks in.
struct LignesForme {
  FormeVB &f;
  bool vb4;

  // The class of a standard control ("VB." in Visual Basic 4) and of a
  // Threed control ("Threed.").
  QString standard(const char *classe) const;
  QString threed(const char *classe) const;
  void p(int r, const char *nom, const QString &valeur) { f.propriete(r, QString::fromUtf8(nom), valeur); }
  void p(int r, const char *nom, long long valeur) { f.propriete(r, QString::fromUtf8(nom), valeur); }
  void t(int r, const char *nom, const QString &texte) { f.proprieteTexte(r, QString::fromUtf8(nom), texte); }
  // _version 65536, _extentx, _extenty, _stockprops.
  void extents(int r, int x, int y, int stock);
  // FontBold True, FontItalic False, FontName "MS Sans Serif", FontSize,
  // FontStrikethru False, FontUnderline False.
  void police(int r, const QString &taille);
  // A hidden Data control on `table` of the database `base`, at 3 blanks;
  // BackColor grey first when `gris`.
  struct Cadrage {
    int height, left, top, width;
  };
  void dataCachee(const QString &nom, const QString &legende, bool gris, const QString &base, const QString &table,
                  const Cadrage &c);
};


// The code section of the query screen, appended to the form being built.
void GenereCodeRequete(ContexteGeneration &ctx, const DonneesRequete &e);

}  // namespace zo::proto
