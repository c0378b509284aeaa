// The query screen of a "Requête" transaction: one check box per column of
// the table, a selection expression, an export file, and the code section
// written by GenereCodeRequete. Visual Basic 3 and 4 write the same form
// with the same positions; the classes, the common dialog, the extents and
// one position differ.

#include <array>

#include "ecransvb.h"
#include "texte.h"
#include "vbchamps.h"
#include "vbrequete.h"

namespace zo::proto {

namespace vbrequete {
namespace {

// Light grey in Visual Basic's notation. It serves as the background of both the form and the
// Etiquette1 panel, in each case only when troisD is set.
const QString kGris = QStringLiteral("&H00C0C0C0&");

// The control kinds of the form, by look.
enum class Genre { Bouton, Cadre, Case };

struct Extent {
  int x, y, stock;
};

// Writes straight into ctx.forme as its methods run, so the order of calls is the order of the
// lines in the form. It keeps references to ctx and e, and both must outlive it.
struct Ecran : LignesForme {
  ContexteGeneration &ctx;
  const DonneesRequete &e;

  Ecran(ContexteGeneration &ctx, const DonneesRequete &e) : LignesForme{ctx.forme, ctx.vb4()}, ctx(ctx), e(e) {}
  // Genre indexes the table, so its rows must stay in the enum's order. Genre::Case is 2, which
  // gives SSCheck through threed() when troisD is set and CheckBox through standard() otherwise.
  QString classe(Genre g) const {
    static const std::array<std::pair<const char *, const char *>, 3> noms = {
        {{"CommandButton", "SSCommand"}, {"Frame", "SSFrame"}, {"CheckBox", "SSCheck"}}};
    const auto &n = noms[size_t(g)];
    return e.troisD ? threed(n.second) : standard(n.first);
  }
  // This overload hides the base one of the same name, so the four-argument form has to be called
  // with its qualifier.
  void extents(int r, const Extent &x) { LignesForme::extents(r, x.x, x.y, x.stock); }
  // A Threed control's first line, and its extents in Visual Basic 4.
  void font3D(int r) {
    if (e.troisD) p(r, "Font3D", QStringLiteral("1   'Raided w/light shading"));
  }
  void extents3D(int r, const Extent &x) {
    if (e.troisD && vb4) extents(r, x);
  }
  // A Threed box stores its ticked state as -1, Visual Basic's True, and a standard box as 1.
  // GenereCodeRequete makes the same split for its "vrai" value.
  QString coche() const { return e.troisD ? QStringLiteral("-1  'Coché") : QStringLiteral("1  'Coché"); }

  // Caption, Height, Left, TabIndex, Top, Width.
  void positions(int r, const QString &legende, int h, int l, int tab, int top, int w) {
    // The test is for null, not empty: QString() leaves the Caption line out, as the frames and
    // text boxes need, while an empty but non-null string would still write one.
    if (!legende.isNull()) t(r, "Caption", legende);
    p(r, "Height", h);
    p(r, "Left", l);
    p(r, "TabIndex", tab);
    p(r, "Top", top);
    p(r, "Width", w);
  }

  // r is the indent of the properties; the Begin and End lines sit 3 blanks further left. A menu
  // button passes 6 and so opens at 3, directly under the form.
  void bouton(int r, const char *nom, const char *legende, int l, int top, int w, int h, int tab, const Extent &x,
              bool defaut = false) {
    f.debut(r - 3, classe(Genre::Bouton), QString::fromUtf8(nom));
    font3D(r);
    if (defaut && !e.troisD) p(r, "Default", kVrai);
    positions(r, QString::fromUtf8(legende), h, l, tab, top, w);
    extents3D(r, x);
    f.fin(r - 3);
  }

  void caseACocher(int r, const QString &nom, const QString &legende, int index, int l, int top, int w, int h,
                   int tab, const Extent &x) {
    f.debut(r - 3, classe(Genre::Case), nom);
    font3D(r);
    t(r, "Caption", legende);
    p(r, "Height", h);
    // A negative index marks a box that stands alone, such as Coche1. The column boxes all carry
    // the name Coche, and their Index makes them a control array in Visual Basic.
    if (index >= 0) p(r, "Index", index);
    p(r, "Left", l);
    p(r, "TabIndex", tab);
    p(r, "Top", top);
    p(r, "Value", coche());
    p(r, "Width", w);
    extents3D(r, x);
    f.fin(r - 3);
  }

  // Leaves the frame's block open. The caller writes the children at indent 6 and must then call
  // f.fin(3), or the controls that follow would land inside the frame.
  void debutCadre(const char *nom, int h, int l, int top, int w, const Extent &x, int tab) {
    f.debut(3, classe(Genre::Cadre), QString::fromUtf8(nom));
    font3D(6);
    positions(6, QString(), h, l, tab, top, w);
    extents3D(6, x);
  }

  void entete() {
    f.enteteForme(vb4, e.nom);
    if (vb4) p(3, "Appearance", e.troisD ? QStringLiteral("1  '3D") : QStringLiteral("0  'Flat"));
    if (e.troisD) p(3, "BackColor", kGris);
    t(3, "Caption", ctx.libelleTransaction());
    // The numeric properties are split into two tables so that LinkTopic and MDIChild fall between
    // Left and ScaleHeight, keeping the whole list alphabetical.
    const std::pair<const char *, int> fixes[] = {{"ClientHeight", 5820}, {"ClientLeft", 165}, {"ClientTop", 645},
                                                  {"ClientWidth", 9240},  {"Height", 6225},    {"Left", 105}};
    for (const auto &[nom, v] : fixes) p(3, nom, v);
    t(3, "LinkTopic", QStringLiteral("Feuille1"));
    // Visual Basic cannot show an MDI child form modally, so a screen opened as modal must have
    // False here.
    p(3, "MDIChild", ouverteEnModal(ctx) ? kFaux : kVrai);
    const std::pair<const char *, int> suite[] = {{"ScaleHeight", 5820}, {"ScaleWidth", 9240}, {"Top", 300},
                                                  {"Width", 9360}};
    for (const auto &[nom, v] : suite) p(3, nom, v);
  }

  // One box per line of `champs`, two a row; the caption is the column name.
  void colonnes() {
    const ListeLignes &champs = ctx.modele.champs;
    // The counter is the shared ctx.IndexChamp, not a local, so it holds the current column during
    // each pass and equals champs.nombre() after the loop. With no columns, no box is written.
    for (ctx.IndexChamp = 0; ctx.IndexChamp < champs.nombre(); ++ctx.IndexChamp) {
      const int i = ctx.IndexChamp;
      const QString nom = LigneAttribut::depuisTexte(champs.at(i)).nom;
      const QString legende = nomEnLegende(nom);
      // Even indexes go left and odd ones right, with a new row every two: i = 5 gives left 2340
      // and top 240 + 300 * 2 = 840. The Index equals the line number in champs, and the code
      // section receives nombre() - 1 as its "max".
      caseACocher(9, QStringLiteral("Coche"), legende, i, i % 2 == 0 ? 120 : 2340, 240 + 300 * (i / 2), 1755, 255, 6,
                  {3096, 450, 78});
    }
  }

  // In the flat look the label and the text box are siblings inside Cadre1. In the 3-D look the
  // text box is nested in the panel, so its position counts from the panel's corner: 200 + 1500
  // puts it at 1700 in the frame, close to the flat 1740.
  void nomFichier() {
    if (!e.troisD) {
      f.debut(6, standard("Label"), QStringLiteral("Etiquette1"));
      p(9, "AutoSize", kVrai);
      positions(9, QStringLiteral("Nom du fichier :"), 195, 240, 1, 360, 1365);
      f.fin(6);
      f.debut(6, standard("TextBox"), QStringLiteral("NomFic"));
      positions(9, QString(), 285, 1740, 0, 300, 2475);
      f.fin(6);
      return;
    }
    f.debut(6, threed("SSPanel"), QStringLiteral("Etiquette1"));
    p(9, "Alignment", QStringLiteral("1   'Left Justify - MIDDLE"));
    font3D(9);
    p(9, "BackColor", kGris);
    positions(9, QStringLiteral("Nom du fichier :"), 365, 200, 1, 300, 4100);
    // Testing vb4 alone is enough, since the flat case has already returned.
    if (vb4) extents(9, {7223, 635, 15});
    f.debut(9, standard("TextBox"), QStringLiteral("NomFic"));
    positions(12, QString(), 285, 1500, 0, 40, 2475);
    f.fin(9);
    f.fin(6);
  }

  // Height and Top are fixed here so that the directory and file lists line up side by side. An
  // empty motif drops the Pattern line, which a DirListBox does not have.
  void liste(const char *classeVB, const char *nom, int l, int w, int tab, const QString &motif) {
    f.debut(6, standard(classeVB), QString::fromUtf8(nom));
    p(9, "Height", 2955);
    p(9, "Left", l);
    if (!motif.isEmpty()) t(9, "Pattern", motif);
    p(9, "TabIndex", tab);
    p(9, "Top", 720);
    p(9, "Width", w);
    f.fin(6);
  }

  // Called once both frames are closed, so these controls belong to the form itself. The shape and
  // the message label start invisible and share Left, Top and Height, but the label is 195 wide
  // against 3495 for the shape.
  void caches() {
    dataCachee(e.data, e.table, false, ctx.texteRepertoire + QLatin1Char('\\') + ctx.modele.NomBaseAccess, e.table,
               {270, 5580, 6600, 2115});

    f.debut(3, standard("Shape"), QStringLiteral("Forme"));
    p(6, "BorderWidth", 2);
    p(6, "Height", 255);
    p(6, "Left", 5340);
    p(6, "Top", 6000);
    p(6, "Visible", kFaux);
    p(6, "Width", 3495);
    f.fin(3);

    f.debut(3, standard("Label"), QStringLiteral("message"));
    // Visual Basic orders colour bytes blue, green, red, so this is blue, under white text.
    p(6, "BackColor", QStringLiteral("&H00FF0000&"));
    p(6, "BorderStyle", QStringLiteral("1  'Trait simple fixe"));
    t(6, "Caption", QStringLiteral("     S é l e c t i o n   e n   c o u r s"));
    police(6, QStringLiteral("9.75"));
    p(6, "ForeColor", QStringLiteral("&H00FFFFFF&"));
    p(6, "Height", 255);
    p(6, "Left", 5340);
    p(6, "TabIndex", 10);
    p(6, "Top", 6000);
    p(6, "Visible", kFaux);
    p(6, "Width", 195);
    f.fin(3);
  }

  // entete() opens the form and the last line closes it; each debut in between needs its fin.
  // TabIndex values are given by hand and do not follow the writing order: NomFic, written late,
  // has 0 and comes first.
  void ecrit() {
    entete();
    // The extents restate width and height in hundredths of a millimetre, 2540 for 1440 twips:
    // 1260 by 300 becomes 2223 by 529. A change to the buttons' size must be carried over here.
    const Extent menu{2223, 529, 78};
    bouton(6, "M13", "&Quitter", 3780, 0, 1260, 300, 14, menu);
    bouton(6, "M12", "&Enregistrer...", 2520, 0, 1260, 300, 13, menu);
    bouton(6, "M11", "&Ouvrir...", 1260, 0, 1260, 300, 12, menu);
    bouton(6, "M10", "&Nouveau", 0, 0, 1260, 300, 11, menu);
    // Written as a whole line, with its 3 blanks, because both the class and the case of the
    // control's name depend on the version. f.fin(3) still closes it.
    f.ligne(vb4 ? QStringLiteral("   Begin MSComDlg.CommonDialog dial") : QStringLiteral("   Begin CommonDialog Dial"));
    p(6, "Left", 8220);
    p(6, "Top", 6360);
    // The dialog is a custom control in either look, so its extents depend on vb4 alone and
    // extents3D would wrongly skip them on a flat form.
    if (vb4) extents(6, {847, 847, 0});
    f.fin(3);
    bouton(6, "SelExp", "Expression de &sélection...", 120, vb4 ? 460 : 540, 4500, 315, 7, {7938, 556, 78});
    debutCadre("Cadre", 5595, 120, 780, 4500, {7938, 9869, 14}, 5);
    colonnes();
    f.fin(3);
    debutCadre("Cadre1", 4935, 4800, 780, 4515, {7964, 8705, 14}, 2);
    bouton(9, "Commande1", "&Valider", 1620, 4380, 1395, 375, 17, {2461, 661, 78}, true);
    caseACocher(9, QStringLiteral("Coche1"), QStringLiteral("Lancer tableur"), -1, 540, 3960, 1515, 195, 16,
                {2672, 344, 78});
    caseACocher(9, QStringLiteral("Coche2"), QStringLiteral("Titres de colonnes"), -1, 2400, 3960, 1935, 195, 15,
                {3413, 344, 78});
    liste("DirListBox", "ListeRep", 240, 1995, 4, QString());
    liste("FileListBox", "ListeFic", 2460, 1755, 3, QStringLiteral("*.wk*;*.prn;*.xl*"));
    nomFichier();
    f.fin(3);
    caches();
    f.ligne(QStringLiteral("End"));
  }
};

// Nothing is generated when the form file cannot be opened. The columns are selected before the
// screen is written, and GenereCodeRequete must come last: it appends to the same form and then
// calls ctx.ferme(), so there is no close here.
void genereRequete(ContexteGeneration &ctx) {
  const QString F = ctx.nomEcran();
  if (!ctx.ouvre(F + QStringLiteral(".frm"))) return;
  ctx.entreeEcran();
  SelectChampsTable(ctx);
  const DonneesRequete e = lisDonneesRequete(ctx);
  Ecran(ctx, e).ecrit();
  GenereCodeRequete(ctx, e);
}

}  // namespace
}  // namespace vbrequete

// Both entry points run the same code; the version comes from ctx.vb4(), not from which one is
// called.
void GenereFeuilleRequeteVB3(ContexteGeneration &ctx) { vbrequete::genereRequete(ctx); }
void GenereFeuilleRequeteVB4(ContexteGeneration &ctx) { vbrequete::genereRequete(ctx); }

}  // namespace zo::proto
