// The report screen of an "Edition" transaction: a range of the table's
// first field in two combo boxes, preview, print and printer set-up through
// the report control, and for Visual Basic 4 the ".frx" file that binds the
// report control to the Data control `Reference`.

#include "ecransvb.h"
#include "modeletexte.h"
#include "texte.h"
#include "vbchamps.h"
#include "vbrequete.h"
#include "zo_proto_modeles.h"

using namespace Qt::StringLiterals;

namespace zo::proto {

namespace vbedition {
namespace {

// Grey shared by the form, the range panel and its labels, and the Data control; a 3-D screen
// needs the same value on each or the labels show as patches.
const QString kGris = QStringLiteral("&H00C0C0C0&");
// The digit is the value; Visual Basic takes what follows the apostrophe as a comment.
const QString kFont3D = QStringLiteral("1   'Raided w/light shading");

// The ".frx" bytes: header, the length and name of the Data control, CR LF
// (the line end the safe write adds).
QString ligneFrx() {
  // The name's length is fixed in the bytes, so renaming the Data control means changing the bytes
  // here as well as the name in `data()`.
  QString l;
  // Each byte becomes one character of the same code, 0xCE giving U+00CE. Appending them singly
  // keeps the zero bytes, which would end a C string.
  for (const unsigned char o : {0xCE, 0xFA, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x09})
    l += QLatin1Char(static_cast<char>(o));
  return l + QStringLiteral("Reference");
}

// What differs from one button to the next; size, top and font are the same for the four and are
// set in `bouton()`.
struct Bouton {
  const char *nom;
  const char *legende;
  int left;
  int tab;
};
// Written in this order, between the Data control and the report control.
constexpr Bouton kQuitter{"Commande4", "&Quitter", 4755, 8};
// Buttons are 1200 wide and share one row: this one ends at 3345 + 1200 = 4545, leaving 210 before
// `Commande4` at 4755.
constexpr Bouton kConfigurer{"Commande3", "&Configurer", 3345, 7};
constexpr Bouton kImprimer{"Commande2", "&Imprimer", 1950, 3};
// Tab numbers run from 0 to 8 over the whole form: 0 and 1 for the combo boxes, 2 and 3 for
// preview and print, 4 to 6 for the labels and the range caption, 7 and 8 for the last two
// buttons. A new control must not reuse one of them.
constexpr Bouton kApercu{"Commande1", "&Aperçu", 555, 2};

// Each method appends one piece to the form text at the moment it is called, so the caller's order
// is the order in the file. It keeps references to the context and to the request data, and both
// must outlive it.
struct Ecran : LignesForme {
  ContexteGeneration &ctx;
  const DonneesRequete &e;

  Ecran(ContexteGeneration &ctx, const DonneesRequete &e) : LignesForme{ctx.forme, ctx.vb4()}, ctx(ctx), e(e) {}
  QString classe(const char *vb3) const { return standard(vb3); }

  // The 3-D and the plain button share every property except the font line and the stored extents,
  // so a change of size or place serves both looks.
  void bouton(const Bouton &b) {
    if (e.troisD) f.debut(3, threed("SSCommand"), QString::fromUtf8(b.nom));
    else f.debut(3, classe("CommandButton"), QString::fromUtf8(b.nom));
    if (e.troisD) p(6, "Font3D", kFont3D);
    t(6, "Caption", QString::fromUtf8(b.legende));
    p(6, "Height", 300);
    p(6, "Left", b.left);
    p(6, "TabIndex", b.tab);
    p(6, "Top", 1980);
    p(6, "Width", 1200);
    // The extents repeat the size in hundredths of a millimetre, a twip being 2540/1440 of one:
    // 1200 gives 2117 and 300 gives 529. Change them together with Width and Height.
    if (e.troisD && vb4) extents(6, 2117, 529, 78);
    f.fin(3);
  }

  void data() {
    // The name must stay the one `ligneFrx()` writes, since the report control is bound to the
    // Data control by name.
    dataCachee(QStringLiteral("Reference"), QStringLiteral("Fichier ") + e.table, e.troisD,
               ctx.texteRepertoire + QLatin1Char('\\') + ctx.modele.NomBaseAccess, e.table, {300, 4170, 4020, 3165});
  }

  void dialogue() {
    // Visual Basic 4 names a control with its library in front, Visual Basic 3 by its class alone.
    f.debut(3, vb4 ? QStringLiteral("MSComDlg.CommonDialog") : QStringLiteral("CommonDialog"), QStringLiteral("dial"));
    p(6, "Left", 4470);
    p(6, "Top", 3330);
    if (vb4) extents(6, 847, 847, 0);
    f.fin(3);
  }

  // The two versions store different property sets in a different order, hence two full lists; a
  // setting common to both, such as the window size, has to be changed twice.
  void rapport() {
    f.debut(3, vb4 ? QStringLiteral("Crystal.CrystalReport") : QStringLiteral("CrystalReport"), QStringLiteral("report"));
    const QString fenetre = QStringLiteral("0  'Window");
    const QString bordure = QStringLiteral("2  'Sizable");
    const QString texte = QStringLiteral("2  'Text");
    if (vb4) {
      // Only the file name is quoted; the offset into the ".frx" follows outside the quotes. It is
      // 0000 because the binding is the sole content of that file.
      p(6, "Bindings", entreGuillemets(e.fichier + QStringLiteral(".frx")) + QStringLiteral(":0000"));
      p(6, "Left", 5130);
      p(6, "Top", 3300);
      p(6, "_extentx", 741);
      p(6, "_extenty", 741);
      p(6, "_stockprops", 0);
      t(6, "ReportFileName", QString());
      p(6, "Destination", fenetre);
      p(6, "WindowLeft", 100);
      p(6, "WindowTop", 100);
      p(6, "WindowWidth", 480);
      p(6, "WindowHeight", 300);
      t(6, "WindowTitle", QStringLiteral("Edition..."));
      p(6, "WindowBorderStyle", bordure);
      p(6, "WindowControlBox", kVrai);
      p(6, "WindowMaxButton", kVrai);
      p(6, "WindowMinButton", kVrai);
      p(6, "CopiesToPrinter", 1);
      t(6, "PrintFileName", QString());
      p(6, "PrintFileType", texte);
      t(6, "SelectionFormula", QString());
      t(6, "GroupSelectionFormula", QString());
      t(6, "Connect", QString());
      t(6, "UserName", QString());
      p(6, "reportsource", 0);
      t(6, "boundreportheading", QString());
      p(6, "boundreportfooter", 0);
    } else {
      // This list is in alphabetical order, so a property added here belongs at its alphabetical
      // place.
      t(6, "Connect", QString());
      p(6, "CopiesToPrinter", 1);
      p(6, "Destination", fenetre);
      t(6, "GroupSelectionFormula", QString());
      p(6, "Left", 5130);
      t(6, "PrintFileName", QString());
      p(6, "PrintFileType", texte);
      t(6, "ReportFileName", QStringLiteral("crystal.rpt"));
      t(6, "SelectionFormula", QString());
      p(6, "SessionHandle", 0);
      p(6, "Top", 3300);
      t(6, "UserName", QString());
      p(6, "WindowBorderStyle", bordure);
      p(6, "WindowControlBox", kVrai);
      p(6, "WindowHeight", 300);
      p(6, "WindowLeft", 100);
      p(6, "WindowMaxButton", kVrai);
      p(6, "WindowMinButton", kVrai);
      p(6, "WindowParentHandle", 0);
      t(6, "WindowTitle", QStringLiteral("Edition..."));
      p(6, "WindowTop", 100);
      p(6, "WindowWidth", 480);
    }
    f.fin(3);
  }

  // The range caption, then the two labels and combo boxes; in 3-D they lie
  // in the panel `critere`, flat on the form moved by the panel's origin.
  void plage(const QString &legende) {
    // A control inside a panel is placed relative to the panel. `Texte1` has Left 780 in the panel
    // and 780 + 630 = 1410 on the flat form, the same spot on the screen. Both offsets must follow
    // the panel's Left and Top below.
    const int dx = e.troisD ? 0 : 630;
    const int dy = e.troisD ? 0 : 360;
    if (e.troisD) {
      // The block stays open after its properties: the labels and combo boxes written next become
      // its children, until the last line of the method closes it.
      f.debut(3, threed("SSPanel"), QStringLiteral("critere"));
      p(6, "Alignment", QStringLiteral("0   'Left Justify - TOP"));
      p(6, "Font3D", kFont3D);
      p(6, "BackColor", kGris);
      t(6, "Caption", legende);
      p(6, "TabIndex", 6);
      p(6, "Left", 630);
      p(6, "Height", 1425);
      p(6, "Top", 360);
      p(6, "Width", 5130);
      if (vb4) extents(6, 9049, 2514, 15);
    } else {
      // The flat caption is a control of its own and is closed at once, leaving the labels and
      // combo boxes directly on the form.
      f.debut(3, classe("Label"), QStringLiteral("critere"));
      p(6, "AutoSize", kFaux);
      t(6, "Caption", legendeVB(legende));
      p(6, "TabIndex", 6);
      p(6, "Left", 700);
      p(6, "Height", 195);
      p(6, "Top", 540);
      p(6, "Width", 1700);
      f.fin(3);
    }
    struct Etiquette {
      const char *nom;
      const char *legende;
      int hauteur, left, tab;
    };
    for (const Etiquette &x : {Etiquette{"Etiquette2", "à :", 255, 2670, 5}, Etiquette{"Etiquette1", "De : ", 195, 270, 4}}) {
      f.debut(3, classe("Label"), QString::fromUtf8(x.nom));
      if (e.troisD) p(6, "BackColor", kGris);
      t(6, "Caption", QString::fromUtf8(x.legende));
      p(6, "Height", x.hauteur);
      p(6, "Left", x.left + dx);
      p(6, "TabIndex", x.tab);
      // Labels sit 30 lower than the combo boxes, whose Top is 540, to bring their text level with
      // the text in the boxes.
      p(6, "Top", 570 + dy);
      p(6, "Width", 435);
      f.fin(3);
    }
    // The upper bound is written first, but the tab numbers put `Texte1`, the lower bound, first
    // for the user.
    for (const auto &[nom, tab, left] : {std::tuple{"Texte2", 1, 3000}, std::tuple{"Texte1", 0, 780}}) {
      f.debut(3, classe("ComboBox"), QString::fromUtf8(nom));
      p(6, "Height", 285);
      p(6, "TabIndex", tab);
      p(6, "Left", left + dx);
      p(6, "Top", 540 + dy);
      p(6, "Width", 1815);
      f.fin(3);
    }
    // Closes the panel opened at the top. Nesting comes from the Begin and End pairs alone, as the
    // children keep the indentation of top-level controls.
    if (e.troisD) f.fin(3);
  }

  void entete() {
    f.enteteForme(vb4, e.nom);
    // Form properties are indented by 3, those of controls by 6. The value goes out as given, so a
    // text needs its quotes from the caller.
    auto q = [&](const char *nom, const QString &v) { f.propriete(3, QString::fromUtf8(nom), v); };
    auto n = [&](const char *nom, int v) { f.propriete(3, QString::fromUtf8(nom), v); };
    if (vb4) q("Appearance", e.troisD ? QStringLiteral("1  '3D") : QStringLiteral("0  'Flat"));
    if (e.troisD) q("BackColor", kGris);
    q("BorderStyle", QStringLiteral("2  'Réglable"));
    q("Caption", entreGuillemets(ctx.libelleTransaction()));
    n("ClientHeight", 2895);
    n("ClientLeft", 1785);
    n("ClientTop", 1935);
    n("ClientWidth", 6285);
    // The outer frame follows from the client area: 2895 + 405 = 3300 high and 6285 + 120 = 6405
    // wide, 60 further left and 345 higher. Change the Client, Scale and outer values together.
    n("Height", 3300);
    n("Left", 1725);
    q("LinkTopic", QStringLiteral("\"Feuille1\""));
    // Visual Basic refuses to show an MDI child modally, so a form opened that way must not be
    // one.
    q("MDIChild", ouverteEnModal(ctx) ? kFaux : kVrai);
    n("ScaleHeight", 2895);
    n("ScaleWidth", 6285);
    n("Top", 1590);
    n("Width", 6405);
  }

  // What the range's field takes from the key a master screen hands over:
  // that field's part of a key of several fields (the first when the
  // master's key lacks it).
  QString cleRecue(const QString &A) const {
    const std::optional<FicheTransaction> maitre = transactionMaitre(ctx);
    // Without a master the key is empty, and the part is asked for with rank 1 of 0 fields.
    const QList<ColonneCle> cle = maitre ? cleEntiere(ctx, maitre->table) : QList<ColonneCle>();
    // Ranks count from 1. With a key of three fields and `A` the second, the call below asks for
    // part 2 of 3.
    int rang = 1;
    for (qsizetype i = 0; i < cle.size(); ++i)
      if (egalSansCasse(cle[i].nom, Trim(A))) rang = int(i) + 1;
    return partieCleVB(QStringLiteral("Param"), rang, int(cle.size()));
  }

  // The code section, from the template codeedition; `A` is the field of
  // the range formula.
  void code(const QString &A) {
    namespace m = modeles::codeedition;
    // Braces enclose a field name in a Crystal formula: table CLIENT and field NOM give
    // {CLIENT.NOM}, and {Bound Control.NOM} for the bound report.
    const ValeursModele champs{{u"champ", u"{"_s + dansChaineVB(e.table + QLatin1Char('.') + A) + u"}"_s},
                               {u"controleLie", u"{Bound Control."_s + dansChaineVB(A) + u"}"_s}};
    // For Visual Basic 3 the list is empty, so the section's name still has a value but adds no
    // code.
    const auto vb4Seul = [this](QStringView modele) { return vb4 ? lignesModele(modele) : QStringList(); };
    ValeursModele v{{u"banniere", kBanniere},
                    {u"forme", e.nom},
                    {u"iniChaine", dansChaineVB(ctx.NomProjet() + QStringLiteral(".ini"))},
                    {u"TABLE", majuscules(e.table)},
                    {u"titreChaine", dansChaineVB(Trim(ctx.transaction().transaction.titre))},
                    {u"param", cleRecue(A)}};
    // The formula is a template within the template: its own names are filled from `champs` first,
    // then the finished lines go into the main one.
    v.lignes(u"formule", lignesModele(vb4 ? m::formule_vb4 : m::formule_vb3, champs));
    v.lignes(u"ouvre_etat", vb4Seul(m::ouvre_etat));
    v.lignes(u"source_etat", vb4Seul(m::source_etat));
    v.lignes(u"pas_d_etat", vb4Seul(m::pas_d_etat));
    f.ajoute(lignesModele(m::code, v));
  }
};

}  // namespace
}  // namespace vbedition


// `Label` becomes "VB.Label" for Visual Basic 4 and stays bare for Visual Basic 3.
QString LignesForme::standard(const char *classe) const {
  using namespace vbedition;
  return vb4 ? QStringLiteral("VB.") + QString::fromUtf8(classe) : QString::fromUtf8(classe);
}

QString LignesForme::threed(const char *classe) const {
  using namespace vbedition;
  return vb4 ? QStringLiteral("Threed.") + QString::fromUtf8(classe) : QString::fromUtf8(classe);
}

// Nothing is converted here: the caller gives both extents already in hundredths of a millimetre,
// and calls this for Visual Basic 4 only.
void LignesForme::extents(int r, int x, int y, int stock) {
  using namespace vbedition;
  p(r, "_version", 65536);
  p(r, "_extentx", x);
  p(r, "_extenty", y);
  p(r, "_stockprops", stock);
}

// Writes the complete block, from Begin to End. Since the control is hidden, its frame matters
// only in the form designer.
void LignesForme::dataCachee(const QString &nom, const QString &legende, bool gris, const QString &base,
                             const QString &table, const Cadrage &c) {
  using namespace vbedition;
  f.debut(3, standard("Data"), nom);
  if (gris) p(6, "BackColor", kGris);
  t(6, "Caption", legende);
  t(6, "Connect", QString());
  t(6, "DatabaseName", base);
  p(6, "Exclusive", kFaux);
  p(6, "Height", c.height);
  p(6, "Left", c.left);
  p(6, "Options", 0);
  p(6, "ReadOnly", kFaux);
  t(6, "RecordSource", table);
  p(6, "Top", c.top);
  p(6, "Visible", kFaux);
  p(6, "Width", c.width);
  f.fin(3);
}

// The size comes as text so that it can hold a fraction, such as 8.25, exactly as it is to appear.
void LignesForme::police(int r, const QString &taille) {
  using namespace vbedition;
  p(r, "FontBold", kVrai);
  p(r, "FontItalic", kFaux);
  t(r, "FontName", QStringLiteral("MS Sans Serif"));
  p(r, "FontSize", taille);
  p(r, "FontStrikethru", kFaux);
  p(r, "FontUnderline", kFaux);
}

DonneesRequete lisDonneesRequete(ContexteGeneration &ctx) {
  using namespace vbedition;
  const FicheTransaction t = ctx.transaction().transaction;
  // The values fill the structure by position and must follow the order of its fields.
  return {ctx.formeEcran(), Trim(t.table), t.ergonomie3D, ctx.nomEcran(), ctx.dataPrincipale()};
}

void GenereFeuilleEdition(ContexteGeneration &ctx) {
  using namespace vbedition;
  const QString F = ctx.nomEcran();
  if (!ctx.ouvre(F + QStringLiteral(".frm"))) return;
  ctx.entreeEcran();
  // Must come before the field list is read below, as it fills that list for the current table.
  SelectChampsTable(ctx);
  const DonneesRequete e = lisDonneesRequete(ctx);
  // A table without fields gives an empty name instead of reading past the list, and the screen is
  // still written.
  const QString nomChamp = ctx.modele.champs.nombre() > 0 ? LigneAttribut::depuisTexte(ctx.modele.champs.at(0)).nom : QString();
  const QString A = Trim(nomChamp);

  Ecran x(ctx, e);
  // The calls down to `plage()` give the order of the controls in the file, which is not their
  // order on the screen.
  x.entete();
  x.data();
  x.bouton(kQuitter);
  x.bouton(kConfigurer);
  x.dialogue();
  x.bouton(kImprimer);
  x.bouton(kApercu);
  x.rapport();
  x.plage(legendeChamp(nomChamp));
  // Ends the description of the form; Visual Basic reads what comes after it as code.
  ctx.forme.ligne(QStringLiteral("End"));
  x.code(A);
  // The ".frx" goes with its ".frm": written only when the form was.
  if (ctx.ferme() && ctx.vb4()) {
    // Closing stands first in the condition, so that a Visual Basic 3 form is closed too; with the
    // operands swapped it would be skipped.
    const QString frx = F + QStringLiteral(".frx");
    ctx.ecritLignes(ctx.chemin(frx), {ligneFrx()}, frx);
  }
}

}  // namespace zo::proto
