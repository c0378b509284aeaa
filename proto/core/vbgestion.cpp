/*
 * Writes the Visual Basic form that edits one record of a table, for version 3 or 4 and in a flat
 * or 3-D look. The transaction is first reduced to a small description whose row count gives the
 * form's height, so the table's fields must be selected before it is read. The form's properties
 * come next, then the field rows, and the height these reach places the Data control and the
 * button below them. One layout object runs through fields, buttons and code section, carrying the
 * tab order along. The code is added after the form's closing End and before the file is closed.
 */
#include "vbgestion.h"

#include <array>

#include "codeutilisateur.h"
#include "ecransvb.h"
#include "texte.h"

namespace zo::proto {

namespace vbgestion {
namespace {

// A field of more than this many characters takes three rows.
constexpr int kLongueurUneRangee = 255;
// The limit itself still fits one row: 255 gives 1, 256 gives 3.
int rangeesChamp(const QString &longueur) { return Val(longueur) > kLongueurUneRangee ? 3 : 1; }

// ---- Form properties --------------------------------------------------------------

enum class Quand { Toujours, Vb4, TroisD, Vb4TroisD, Vb4Plat, Modal, NonModal };

// `Vb4TroisD` and `Vb4Plat` exclude each other, as do `Modal` and `NonModal`; the table relies on
// this to list a property twice with different values and have it written at most once.
bool vaut(Quand q, bool vb4, bool troisD, bool modal) {
  switch (q) {
    case Quand::Modal: return modal;
    case Quand::NonModal: return !modal;
    case Quand::Toujours: return true;
    case Quand::Vb4: return vb4;
    case Quand::TroisD: return troisD;
    case Quand::Vb4TroisD: return vb4 && troisD;
    case Quand::Vb4Plat: return vb4 && !troisD;
  }
  // Reached only by a condition without a case above; its property would then be left out of the
  // form.
  return false;
}

// The value of a property line; the three computed values are named.
enum class Valeur { Fixe, Libelle, H, HPlus405 };

// `texte` counts only for `Fixe` and is copied as it stands, so a string value carries its own
// quotes.
struct ProprieteForme {
  Quand quand;
  const char *nom;
  Valeur valeur;
  const char *texte;
};

// Lines are written in table order. The size must match the entries: one entry too many does not
// compile, while one too few leaves a zeroed entry, which reads as `Toujours` with no name and
// writes a blank property.
constexpr std::array<ProprieteForme, 20> kProprietesForme = {{
    {Quand::Vb4TroisD, "Appearance", Valeur::Fixe, "1  '3D"},
    {Quand::Vb4Plat, "Appearance", Valeur::Fixe, "0  'Flat"},
    {Quand::TroisD, "BackColor", Valeur::Fixe, "&H00C0C0C0&"},
    {Quand::Toujours, "Caption", Valeur::Libelle, ""},
    {Quand::Toujours, "ClientHeight", Valeur::H, ""},
    {Quand::Toujours, "ClientLeft", Valeur::Fixe, "1095"},
    {Quand::Toujours, "ClientTop", Valeur::Fixe, "1500"},
    {Quand::Toujours, "ClientWidth", Valeur::Fixe, "7500"},
    {Quand::Vb4, "ForeColor", Valeur::Fixe, "&H80000008&"},
    {Quand::Toujours, "Height", Valeur::HPlus405, ""},
    {Quand::Toujours, "Left", Valeur::Fixe, "1035"},
    {Quand::Toujours, "LinkTopic", Valeur::Fixe, "\"Feuille1\""},
    // A form another opens modally is no MDI child, as a slave grid.
    {Quand::Modal, "MDIChild", Valeur::Fixe, "0   'False"},
    {Quand::NonModal, "MDIChild", Valeur::Fixe, "-1           'True"},
    {Quand::Toujours, "MaxButton", Valeur::Fixe, "-1           'True"},
    {Quand::Toujours, "MinButton", Valeur::Fixe, "-1           'True"},
    {Quand::Toujours, "ScaleHeight", Valeur::H, ""},
    {Quand::Toujours, "ScaleWidth", Valeur::Fixe, "7500"},
    {Quand::Toujours, "Top", Valeur::Fixe, "1155"},
    {Quand::Toujours, "Width", Valeur::Fixe, "7620"},
}};

void ecritProprietesForme(ContexteGeneration &ctx, const DonneesGestion &e) {
  for (const ProprieteForme &p : kProprietesForme) {
    if (!vaut(p.quand, ctx.vb4(), e.troisD, ouverteEnModal(ctx))) continue;
    QString valeur;
    switch (p.valeur) {
      case Valeur::Fixe: valeur = QString::fromUtf8(p.texte); break;
      case Valeur::Libelle: valeur = entreGuillemets(ctx.libelleTransaction()); break;
      case Valeur::H: valeur = QString::number(e.hauteur); break;
      // The outer height adds 405 to the client height for the frame and title bar; a client
      // height of 3270 gives 3675.
      case Valeur::HPlus405: valeur = QString::number(e.hauteur + 405); break;
    }
    ctx.forme.propriete(3, QString::fromUtf8(p.nom), valeur);
  }
}

// ---- Data controls -----------------------------------------------------------------

// The table's navigator (visible, below the fields) or `References` (hidden,
// pointed at other tables by the code).
void ecritData(ContexteGeneration &ctx, const DonneesGestion &e, bool references, int top) {
  FormeVB &f = ctx.forme;
  const QString nom = references ? QStringLiteral("References") : ctx.dataPrincipale();
  f.ligne(QStringLiteral("   Begin ") + (ctx.vb4() ? QStringLiteral("VB.Data ") : QStringLiteral("Data ")) + nom +
          QLatin1Char(' '));
  // The hidden control is never seen and needs no colour to match the 3-D form.
  if (!references && e.troisD) f.propriete(6, QStringLiteral("BackColor"), QStringLiteral("&H00C0C0C0&"));
  f.proprieteTexte(6, QStringLiteral("Caption"),
                   references ? QStringLiteral("Références") : QStringLiteral("Fichier ") + e.table);
  f.proprieteTexte(6, QStringLiteral("Connect"), QString());
  f.proprieteTexte(6, QStringLiteral("DatabaseName"),
                   ctx.texteRepertoire + QLatin1Char('\\') + ctx.modele.NomBaseAccess);
  f.proprieteBool(6, QStringLiteral("Exclusive"), false);
  f.propriete(6, QStringLiteral("Height"), 270);
  f.propriete(6, QStringLiteral("Left"), references ? 7200 : 600);
  f.propriete(6, QStringLiteral("Options"), 0);
  f.proprieteBool(6, QStringLiteral("ReadOnly"), false);
  // Both controls start on the transaction's own table.
  f.proprieteTexte(6, QStringLiteral("RecordSource"), e.table);
  f.propriete(6, QStringLiteral("Top"), top);
  // A control is visible by default, so the property is written only to hide `References`.
  if (references) f.proprieteBool(6, QStringLiteral("Visible"), false);
  f.propriete(6, QStringLiteral("Width"), references ? 2200 : 6315);
  f.fin(3);
}

// ---- Buttons -----------------------------------------------------------------------

struct Bouton {
  const char *nom;
  const char *legende;
  int left;
  int width;
  // The width in hundredths of a millimetre, for the 3-D control of Visual Basic 4: 1260 twips x
  // 2540 / 1440 gives 2223. It must follow `width`.
  int extentX;
};

// The caption is empty here because it depends on the called transaction and is worked out by
// `legendeSuite()`.
constexpr Bouton kSuite{"Cde_Suite", "", 1260, 5010, 8837};
// The row at the top of the form, left to right.
constexpr std::array<Bouton, 6> kBoutons = {{
    {"Cde_Nouv", "&Nouveau", 0, 1260, 2223},
    {"Cde_Maj", "&Mettre à jour", 1260, 1260, 2223},
    {"Cde_Supp", "&Supprimer", 2520, 1260, 2223},
    {"Cde_Actu", "&Actualiser", 3720, 1260, 2223},
    {"Cde_Rech", "&Rechercher", 4980, 1260, 2223},
    {"Cde_Quit", "&Quitter", 6240, 1260, 2223},
}};

QString classeBouton(bool vb4, bool troisD) {
  if (troisD) return vb4 ? QStringLiteral("Threed.SSCommand") : QStringLiteral("SSCommand");
  return vb4 ? QStringLiteral("VB.CommandButton") : QStringLiteral("CommandButton");
}

// The caption is passed apart from the button, since that of `Cde_Suite` is not in its entry.
void ecritBouton(ChampsEcran &ecran, const DonneesGestion &e, const Bouton &b, const QString &legende, int top) {
  ContexteGeneration &ctx = ecran.ctx;
  FormeVB &f = ctx.forme;
  f.ligne(QStringLiteral("   Begin ") + classeBouton(ctx.vb4(), e.troisD) + QLatin1Char(' ') +
          QString::fromUtf8(b.nom) + QLatin1Char(' '));
  if (e.troisD) f.propriete(6, QStringLiteral("Font3D"), QStringLiteral("1   'Raided w/light shading"));
  f.proprieteTexte(6, QStringLiteral("Caption"), legende);
  f.propriete(6, QStringLiteral("Height"), 300);
  f.propriete(6, QStringLiteral("Left"), b.left);
  // The counter goes on from the last number the layout used, so the order of the calls is the tab
  // order: a button written earlier is reached earlier.
  f.propriete(6, QStringLiteral("TabIndex"), ++ecran.MiseEnPage.OrdreTab);
  f.propriete(6, QStringLiteral("Top"), top);
  f.propriete(6, QStringLiteral("Width"), b.width);
  if (ctx.vb4() && e.troisD) {
    f.propriete(6, QStringLiteral("_version"), 65536);
    f.propriete(6, QStringLiteral("_extentx"), b.extentX);
    // The common height of 300 twips in hundredths of a millimetre; change it together with
    // Height.
    f.propriete(6, QStringLiteral("_extenty"), 529);
    f.propriete(6, QStringLiteral("_stockprops"), 78);
  }
  f.fin(3);
}

// The caption of `Cde_Suite`: the label of the first transaction bearing the
// called program's title, then "..."; only "..." when none does.
QString legendeSuite(const ContexteGeneration &ctx, const QString &appele) {
  const ListeLignes &sousmenus = ctx.modele.sousmenus;
  // The first match wins when several transactions bear the title. The comparison is exact, case
  // included, and trims only the title read here, so `appele` must come already trimmed.
  for (int i = 0; i < sousmenus.nombre(); ++i)
    if (const FicheTransaction t = LigneSousMenu::depuisTexte(sousmenus.at(i)).transaction; Trim(t.titre) == appele)
      return Trim(t.intitule) + QStringLiteral("...");
  return QStringLiteral("...");
}

}  // namespace
}  // namespace vbgestion

// Three short fields, one of 300 characters and one short added field make 3 + 3 + 1 = 7 rows.
int rangeesGestion(const ContexteGeneration &ctx) {
  using namespace vbgestion;
  int n = 0;
  const QString titre = Trim(ctx.transaction().transaction.titre);
  const ListeLignes &adds = ctx.modele.adds;
  // The list of added fields covers more than one transaction, so each is matched by title; the
  // table's fields below are counted without a test.
  for (int a = 0; a < adds.nombre(); ++a)
    if (const LigneChamp c = LigneChamp::depuisTexte(adds.at(a)); Trim(c.transaction) == titre)
      n += rangeesChamp(c.longueur);
  const ListeLignes &champs = ctx.modele.champs;
  for (int c = 0; c < champs.nombre(); ++c) n += rangeesChamp(LigneAttribut::depuisTexte(champs.at(c)).taille);
  return n;
}

// Seven rows give 300 x 7 + 1170 = 3270 flat and 365 x 7 + 1235 = 3790 in 3-D.
int hauteurGestion(int rangees, bool troisD) { return troisD ? 365 * rangees + 1235 : 300 * rangees + 1170; }

DonneesGestion lisDonneesGestion(const ContexteGeneration &ctx) {
  using namespace vbgestion;
  const FicheTransaction t = ctx.transaction().transaction;
  DonneesGestion e;
  e.nom = ctx.formeEcran();
  e.table = Trim(t.table);
  e.troisD = t.ergonomie3D;
  e.maitre = t.appelant;
  e.appele = Trim(t.programmeAppele);
  // Counts the fields selected at that moment; read before the selection, the form would get a
  // wrong height. The next line depends on this count.
  e.rangees = rangeesGestion(ctx);
  e.hauteur = hauteurGestion(e.rangees, e.troisD);
  return e;
}

void GenereFeuilleGestion(ContexteGeneration &ctx) {
  using namespace vbgestion;
  // When the file cannot be opened, nothing is generated.
  if (!ctx.ouvre(ctx.nomEcran() + QStringLiteral(".frm"))) return;
  ctx.entreeEcran();
  ctx.CheminSpec = nomFichierSpec(ctx.Racine(1), ctx.t7());
  SelectChampsTable(ctx);
  const DonneesGestion e = lisDonneesGestion(ctx);

  FormeVB &f = ctx.forme;
  f.enteteForme(ctx.vb4(), e.nom);
  ecritProprietesForme(ctx, e);

  // The same object must serve the fields, the buttons and the code section, as each takes up the
  // layout state the one before left.
  ChampsEcran ecran(ctx);
  ecran.EcritChampsTable();
  ecran.EcritChampSpEti();
  // Read only after both field emitters have run, so that the controls placed from it clear the
  // last row.
  const int bas = ecran.MiseEnPage.HautCourant;
  ecritData(ctx, e, false, bas + 600);
  // Only a master transaction gets this button. It lies 600 below the Top of the Data control,
  // which is 270 high, leaving a gap of 330.
  if (e.maitre) ecritBouton(ecran, e, kSuite, legendeSuite(ctx, e.appele), bas + 1200);
  // A fixed place will do, whatever the number of rows, because this control is hidden.
  ecritData(ctx, e, true, 6600);
  for (const Bouton &b : kBoutons) ecritBouton(ecran, e, b, QString::fromUtf8(b.legende), 0);
  f.ligne(QStringLiteral("End"));

  // The code goes into the same form text, so it must be added after End and before the file is
  // closed.
  GenereCodeGestion(ecran, e);
  ctx.ferme();
}

}  // namespace zo::proto
