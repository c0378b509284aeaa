/*
 * Keeps the Web page's state consistent: LitWeb takes the stored keys, sorts the fonts offered,
 * then runs the same event rules the controls run, so that the derived fields match the values
 * read. Each rule reads PageWeb and changes PageWeb alone; showing the result is left to the
 * caller. EcritWeb takes the opposite path, back to the keys.
 */
#include "pageweb.h"

#include <QFontDatabase>

#include "clespreferences.h"
#include "listetriee.h"
#include "texte.h"

namespace zo::prefer {

QStringList policesEcran() { return QFontDatabase::families(); }

namespace {

void metPolice(Echantillon &ex, const QString &police, bool gras) {
  ex.taille = 12;
  ex.gras = gras;
  ex.police = police;
}

}  // namespace

void LitWeb(PageWeb &page, const QStringList &polices) {
  litClesWeb(page);
  ListeTriee liste;
  for (const QString &p : polices) liste.ajoute(p);
  page.listePolices = liste.lignes();
  TypPhoto_Click(page);
  Present_Click(page);
  metPolice(page.Ex1, page.Combo1, page.Gras1);
  metPolice(page.Ex2, page.Combo2, page.Gras2);
  TabPrt_Change(page);
}

bool EcritWeb(PageWeb &page) {
  // The reset is made on the page itself before the write, so Cote stays 0 in the state even when
  // ecritClesWeb returns false.
  if (page.TypPhoto != 0) page.Cote = 0;
  return ecritClesWeb(page);
}

void Combo1_Click(PageWeb &page) { metPolice(page.Ex1, page.Combo1, page.Gras1); }
void Combo2_Click(PageWeb &page) { metPolice(page.Ex2, page.Combo2, page.Gras2); }
void Gras1_Click(PageWeb &page) { page.Ex1.gras = page.Gras1; }
void Gras2_Click(PageWeb &page) { page.Ex2.gras = page.Gras2; }
void TypPhoto_Click(PageWeb &page) { page.endroitVisible = page.TypPhoto == 0; }
void TabPrt_Change(PageWeb &page) { page.SSPanel23Visible = !Trim(page.TabPrt).isEmpty(); }
void Present_Click(PageWeb &page) { page.Picture1 = page.Present; }

RVB couleurLabel(const PageWeb &page, int i) { return HexaVersRVB(page.couleur(i)); }
RVB fondEx1(const PageWeb &page) { return couleurLabel(page, 3); }
RVB texteEx1(const PageWeb &page) { return couleurLabel(page, 4); }
RVB fondEx2(const PageWeb &page) { return couleurLabel(page, 1); }
RVB texteEx2(const PageWeb &) { return {255, 255, 255}; }

}  // namespace zo::prefer
