#include "vbgrille.h"

#include <algorithm>
#include <array>

#include "codeutilisateur.h"
#include "ecransvb.h"
#include "tablesmodele.h"
#include "texte.h"

namespace zo::proto {

namespace vbgrille {
namespace {

const QString kRelief = QStringLiteral("1   'Raided w/light shading");
const QString kReliefTitre = QStringLiteral("1  'Raised w/light shading");
const QString kGris = QStringLiteral("&H00C0C0C0&");

// ---- Form properties --------------------------------------------------------------

enum class Quand { Toujours, Vb4TroisD, Vb4Plat, TroisD, Esclave, Modal, NonModal };

struct ProprieteForme {
  Quand quand;
  const char *nom;
  const char *valeur;  // nullptr: the label between double quotes
};

constexpr std::array<ProprieteForme, 18> kProprietesForme = {{
    {Quand::Vb4TroisD, "Appearance", "1  '3D"},
    {Quand::Vb4Plat, "Appearance", "0  'Flat"},
    {Quand::TroisD, "BackColor", "&H00C0C0C0&"},
    {Quand::Toujours, "Caption", nullptr},
    {Quand::Toujours, "ClientHeight", "4575"},
    {Quand::Toujours, "ClientLeft", "1095"},
    {Quand::Toujours, "ClientTop", "1500"},
    {Quand::Toujours, "ClientWidth", "7500"},
    {Quand::Toujours, "Height", "4980"},
    {Quand::Toujours, "Left", "1035"},
    {Quand::Toujours, "LinkTopic", "\"Feuille1\""},
    {Quand::Esclave, "BorderStyle", "0   'Aucun"},
    {Quand::Modal, "MDIChild", "0   'False"},
    {Quand::NonModal, "MDIChild", "-1  'True"},
    {Quand::Toujours, "ScaleHeight", "4575"},
    {Quand::Toujours, "ScaleWidth", "7500"},
    {Quand::Toujours, "Top", "1155"},
    {Quand::Toujours, "Width", "7620"},
}};

bool vaut(Quand q, bool vb4, const DonneesGrille &g) {
  switch (q) {
    case Quand::Toujours: return true;
    case Quand::Vb4TroisD: return vb4 && g.troisD;
    case Quand::Vb4Plat: return vb4 && !g.troisD;
    case Quand::TroisD: return g.troisD;
    case Quand::Esclave: return g.esclave;
    // A slave, or a grid a master's button opens: shown modally, no MDI
    // child.
    case Quand::Modal: return g.modal;
    case Quand::NonModal: return !g.modal;
  }
  return false;
}

void ecritProprietesForme(ContexteGeneration &ctx, const DonneesGrille &g) {
  for (const ProprieteForme &p : kProprietesForme) {
    if (!vaut(p.quand, ctx.vb4(), g)) continue;
    ctx.forme.propriete(3, QString::fromUtf8(p.nom),
                        p.valeur ? QString::fromUtf8(p.valeur) : entreGuillemets(g.libelle));
  }
}

// ---- Frames and buttons -------------------------------------------------------------

// A frame or button: its place, its TabIndex, its extent in Visual Basic 4
// 3-D forms. Buttons inside a frame are indented one level further.
struct Controle {
  const char *nom;
  const char *legende;  // nullptr for a frame
  bool desactive;
  int height, left, tab, top, width;
  int extentX, extentY, stock;
};

constexpr Controle kCadre2{"Cadre2", nullptr, true, 765, 120, 16, 3570, 5415, 9551, 1349, 14};
constexpr std::array<Controle, 3> kBoutonsCadre2 = {{
    {"Cde_Aband", "&Abandon", false, 400, 1980, 19, 210, 1400, 2461, 714, 78},
    {"Cde_Maj", "Mettre à &jour", false, 400, 300, 18, 210, 1400, 2461, 714, 78},
    {"Cde_Dim", "&Dimension", false, 400, 3690, 17, 210, 1400, 2461, 714, 78},
}};
constexpr Controle kCadre1{"Cadre1", nullptr, true, 2955, 120, 9, 570, 7275, 12832, 5212, 14};
constexpr std::array<Controle, 4> kBoutonsCadre1 = {{
    {"Cde_Ajout", "Aj&outer", false, 300, 1050, 15, 2520, 1260, 2223, 529, 78},
    {"Cde_Supp", "&Supprimer", true, 300, 3870, 14, 2520, 1260, 2223, 529, 78},
    {"Cde_Mod", "&Modifier", true, 300, 2460, 13, 2520, 1260, 2223, 529, 78},
    {"Cde_Nouv", "&Nouveau", false, 300, 5250, 12, 2520, 1260, 2223, 529, 78},
}};
constexpr Controle kQuit{"Cde_Quit", "&Quitter", false, 400, 5850, 8, 3780, 1260, 2223, 714, 78};

QString typeCadre(bool vb4, bool troisD) {
  if (troisD) return vb4 ? QStringLiteral("Threed.SSFrame") : QStringLiteral("SSFrame");
  return vb4 ? QStringLiteral("VB.Frame") : QStringLiteral("Frame");
}
QString typeBouton(bool vb4, bool troisD) {
  if (troisD) return vb4 ? QStringLiteral("Threed.SSCommand") : QStringLiteral("SSCommand");
  return vb4 ? QStringLiteral("VB.CommandButton") : QStringLiteral("CommandButton");
}

void extents(FormeVB &f, int x, int y, int stock) {
  f.propriete(6, QStringLiteral("_version"), 65536);
  f.propriete(6, QStringLiteral("_extentx"), x);
  f.propriete(6, QStringLiteral("_extenty"), y);
  f.propriete(6, QStringLiteral("_stockprops"), stock);
}

// `debut`, `retrait`: the indentation of the Begin line and of the property
// lines; `fin` that of the End line (they differ for Cde_Quit alone).
void ecritControle(ContexteGeneration &ctx, const DonneesGrille &g, const Controle &c, int debut, int retrait,
                   int fin, bool avecFin = true) {
  FormeVB &f = ctx.forme;
  const bool cadre = !c.legende;
  f.debut(debut, cadre ? typeCadre(ctx.vb4(), g.troisD) : typeBouton(ctx.vb4(), g.troisD),
          QString::fromUtf8(c.nom));
  if (g.troisD) f.propriete(qstrcmp(c.nom, kQuit.nom) == 0 ? 9 : retrait, QStringLiteral("Font3D"), kRelief);
  if (!cadre) f.proprieteTexte(retrait, QStringLiteral("Caption"), QString::fromUtf8(c.legende));
  if (c.desactive) f.proprieteBool(retrait, QStringLiteral("Enabled"), false);
  if (qstrcmp(c.nom, kBoutonsCadre1[0].nom) == 0 && !g.troisD) f.proprieteBool(retrait, QStringLiteral("Default"), true);
  f.propriete(retrait, QStringLiteral("Height"), c.height);
  f.propriete(retrait, QStringLiteral("Left"), qstrcmp(c.nom, kCadre2.nom) == 0 && g.esclave ? 1200 : c.left);
  f.propriete(retrait, QStringLiteral("TabIndex"), c.tab);
  f.propriete(retrait, QStringLiteral("Top"), c.top);
  f.propriete(retrait, QStringLiteral("Width"), c.width);
  if (ctx.vb4() && g.troisD) extents(f, c.extentX, c.extentY, c.stock);
  if (avecFin) f.fin(fin);
}

void ecritGrille(ContexteGeneration &ctx, const DonneesGrille &g) {
  FormeVB &f = ctx.forme;
  f.debut(6, ctx.vb4() ? QStringLiteral("MSGrid.Grid") : QStringLiteral("Grid"), QStringLiteral("grille"));
  if (ctx.vb4()) f.ligne(QStringLiteral("           BackColor = -2147483643"));
  f.propriete(9, QStringLiteral("Cols"), g.colonnes());
  f.propriete(9, QStringLiteral("FixedCols"), 0);
  f.propriete(9, QStringLiteral("Height"), 1455);
  f.propriete(9, QStringLiteral("Left"), 150);
  f.propriete(9, QStringLiteral("TabIndex"), 10);
  f.propriete(9, QStringLiteral("Top"), 270);
  f.propriete(9, QStringLiteral("Width"), 7000);
  if (ctx.vb4()) extents(f, 12356, 2566, 77);
  f.fin(6);
}

// ---- Data controls and title ---------------------------------------------------------

void ecritData(ContexteGeneration &ctx, const DonneesGrille &g, bool references) {
  FormeVB &f = ctx.forme;
  f.debut(3, ctx.vb4() ? QStringLiteral("VB.Data") : QStringLiteral("Data"),
          references ? QStringLiteral("References") : ctx.dataPrincipale());
  if (!references && g.troisD) f.propriete(6, QStringLiteral("BackColor"), kGris);
  f.proprieteTexte(6, QStringLiteral("Caption"), references ? QStringLiteral("Références") : g.table);
  f.proprieteTexte(6, QStringLiteral("Connect"), QString());
  f.proprieteTexte(6, QStringLiteral("DatabaseName"), ctx.texteRepertoire + QLatin1Char('\\') + ctx.modele.NomBaseAccess);
  f.proprieteBool(6, QStringLiteral("Exclusive"), false);
  f.propriete(6, QStringLiteral("Height"), 270);
  f.propriete(6, QStringLiteral("Left"), references ? 7200 : 100);
  f.propriete(6, QStringLiteral("Options"), 0);
  f.proprieteBool(6, QStringLiteral("ReadOnly"), false);
  f.proprieteTexte(6, QStringLiteral("RecordSource"), g.table);
  f.propriete(6, QStringLiteral("Top"), 6510);
  f.proprieteBool(6, QStringLiteral("Visible"), false);
  f.propriete(6, QStringLiteral("Width"), references ? 2150 : 2115);
  f.fin(3);
}

void ecritTitre(ContexteGeneration &ctx, const DonneesGrille &g) {
  FormeVB &f = ctx.forme;
  const bool vb4 = ctx.vb4();
  if (g.troisD) {
    f.debut(3, vb4 ? QStringLiteral("Threed.SSPanel") : QStringLiteral("SSPanel"), QStringLiteral("Titre"));
    f.propriete(6, QStringLiteral("BackColor"), kGris);
    f.propriete(6, QStringLiteral("BevelInner"), QStringLiteral("1  'Inset"));
    f.proprieteTexte(6, QStringLiteral("Caption"), g.libelle);
    f.propriete(6, QStringLiteral("Font3D"), kReliefTitre);
  } else {
    f.debut(3, vb4 ? QStringLiteral("VB.Label") : QStringLiteral("Label"), QStringLiteral("Titre"));
    f.propriete(6, QStringLiteral("Alignment"), QStringLiteral("2  'Centré"));
    f.propriete(6, QStringLiteral("BorderStyle"), QStringLiteral("1  'Trait simple fixe"));
    f.proprieteTexte(6, QStringLiteral("Caption"), legendeVB(g.libelle));
  }
  f.proprieteBool(6, QStringLiteral("FontBold"), true);
  f.proprieteBool(6, QStringLiteral("FontItalic"), false);
  f.proprieteTexte(6, QStringLiteral("FontName"), QStringLiteral("MS Sans Serif"));
  f.propriete(6, QStringLiteral("FontSize"), QStringLiteral("9.75"));
  f.proprieteBool(6, QStringLiteral("FontStrikethru"), false);
  f.proprieteBool(6, QStringLiteral("FontUnderline"), false);
  f.propriete(6, QStringLiteral("Height"), g.troisD ? 430 : 285);
  f.propriete(6, QStringLiteral("Left"), 120);
  f.propriete(6, QStringLiteral("TabIndex"), 20);
  f.propriete(6, QStringLiteral("Top"), g.troisD ? 120 : 270);
  f.propriete(6, QStringLiteral("Width"), 7275);
  if (vb4 && g.troisD) extents(f, 12885, 767, 15);
  f.fin(3);
}

DonneesGrille lisDonneesGrille(const ContexteGeneration &ctx, int cle) {
  const FicheTransaction t = ctx.transaction().transaction;
  DonneesGrille g;
  g.nom = ctx.formeEcran();
  g.table = Trim(t.table);
  g.libelle = ctx.libelleTransaction();
  g.troisD = t.ergonomie3D;
  g.esclave = t.sousProgramme;
  g.modal = ouverteEnModal(ctx);
  g.cle = cle;
  for (int c = 0; c < ctx.modele.champs.nombre(); ++c)
    if (c != cle) g.champs << c;
  const QString titre = Trim(t.titre);
  for (int a = 0; a < ctx.modele.adds.nombre(); ++a)
    if (Trim(LigneChamp::depuisTexte(ctx.modele.adds.at(a)).transaction) == titre) g.ajouts << a;
  return g;
}

}  // namespace
}  // namespace vbgrille

int indexCleGrille(const ContexteGeneration &ctx) {
  using namespace vbgrille;
  const QString cles = majuscules(Trim(ctx.transaction().transaction.listeCles));
  for (int c = 0; c < ctx.modele.champs.nombre(); ++c)
    if (majuscules(Trim(LigneAttribut::depuisTexte(ctx.modele.champs.at(c)).nom)) == cles) return c;
  return -1;
}

bool grilleSansCle(const ContexteGeneration &ctx) {
  const FicheTransaction t = ctx.transaction().transaction;
  if (!t.estGestion() || !t.multiLignes) return false;
  const QString cles = majuscules(Trim(t.listeCles));
  const TableModele *table = ctx.tablesModele().table(t.table);
  return !table || std::none_of(table->lignes.cbegin(), table->lignes.cend(), [&](const QString &l) {
    return majuscules(Trim(LigneAttribut::depuisTexte(l).nom)) == cles;
  });
}

void GenereFeuilleGrille(ContexteGeneration &ctx) {
  using namespace vbgrille;
  const QString nom = ctx.nomEcran();
  const QString fichier = nom + QStringLiteral(".frm");
  if (!ctx.ouvre(fichier)) return;
  SelectChampsTable(ctx);
  const int cle = indexCleGrille(ctx);
  // A key the table no longer holds would name controls that do not exist:
  // the form is not written, the log says why and the run goes on.
  if (cle < 0) {
    ctx.entree(nomFormeSur(ctx.Racine(1) + ctx.T7()) + QStringLiteral(".FRM  : clé ") +
               Trim(ctx.transaction().transaction.listeCles) + QStringLiteral(" absente de la table"));
    ctx.nonEcrits << fichier;
    ctx.forme.vide();
    return;
  }
  ctx.entreeEcran();
  ctx.CheminSpec = nomFichierSpec(ctx.Racine(1), ctx.t7());
  const DonneesGrille g = lisDonneesGrille(ctx, cle);

  FormeVB &f = ctx.forme;
  f.enteteForme(ctx.vb4(), g.nom);
  ecritProprietesForme(ctx, g);

  ecritControle(ctx, g, kCadre2, 3, 6, 3, false);
  for (const Controle &b : kBoutonsCadre2) ecritControle(ctx, g, b, 6, 9, 6);
  f.fin(3);
  ecritControle(ctx, g, kCadre1, 3, 6, 3, false);
  for (const Controle &b : kBoutonsCadre1) ecritControle(ctx, g, b, 6, 9, 6);
  ChampsEcran ecran(ctx);
  ecran.EcritSaisieChamps();
  ecran.EcritSaisieAjouts();
  ecritGrille(ctx, g);
  f.fin(3);

  ecran.EcritControlesData();
  ecritData(ctx, g, false);
  ecritData(ctx, g, true);

  ecran.MiseEnPage.HautCourant = 5;
  ecran.MiseEnPage.OrdreTab = -1;
  ctx.IndexChamp = cle;
  ecran.MiseEnPage.CompteurLiens = 0;
  ecran.EcritChampEtiquette();

  ecritControle(ctx, g, kQuit, 6, 6, 3);
  if (g.esclave) ecritTitre(ctx, g);
  f.ligne(QStringLiteral("End"));

  ctx.IndexChamp = cle;
  GenereCodeGrille(ecran, g);
}

}  // namespace zo::proto
