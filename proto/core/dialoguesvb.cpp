// The start form of the generated application and its two condition
// dialogs: <NomProjet>.frm, <Racine1>expr.frm and <Racine2>expr.frm. Their
// text is in the templates feuilledepart and dialoguesexpr; the code here
// fills them.

#include <cmath>

#include "modeletexte.h"
#include "squelettevb.h"
#include "texte.h"
#include "zo_proto_modeles.h"

namespace zo::proto {

namespace {

// The database path the dialogs' data control is designed on, inside a
// form file's string.
QString baseConceptionChaine(const ContexteGeneration &ctx) {
  return dansChaineVB(ctx.texteRepertoire + QLatin1Char('\\') + ctx.modele.NomBaseAccess);
}

// The lines that fill the combo box `liste` with the fields of NomTable$,
// `index` being the table loop's counter.
QStringList lignesChampsTable(const QString &index, const QString &liste) {
  return lignesModele(modeles::dialoguesexpr::champs_table, {{u"index", index}, {u"liste", liste}});
}

// What the two dialogs' form templates share.
ValeursModele valeursDialogue(bool vb4, const QString &forme, const QString &banniere, const QString &base) {
  ValeursModele v{{u"version", vb4 ? QStringLiteral("4.00") : QStringLiteral("2.00")},
                  {u"vb", vb4 ? QStringLiteral("VB.") : QString()},
                  {u"forme", forme},
                  {u"banniere", banniere},
                  {u"baseChaine", base}};
  v.lignes(u"aspect3D", vb4 ? lignesModele(modeles::dialoguesexpr::aspect3D) : QStringList());
  return v;
}

}  // namespace

// ---- The start form ----------------------------------------------------------

void GenereFeuilleMDI(ContexteGeneration &ctx) {
  namespace m = modeles::feuilledepart;
  const QString nom = ctx.NomProjet();
  if (!ctx.ouvre(nom + QStringLiteral(".frm"))) return;
  ctx.entree(ctx.BASE() + QStringLiteral(".FRM  : Feuille de départ de l'application"));
  const bool vb4 = ctx.vb4();
  const ModeleTraitement &mt = ctx.modele;

  const int nombreMenus = mt.menus.nombre(), nombreTransactions = mt.sousmenus.nombre();
  // The transactions of each menu, by the value of their columns 1-3, in
  // one pass over the list.
  QList<QList<int>> transactionsParMenu(nombreMenus);
  for (ctx.IndexTransaction = 0; ctx.IndexTransaction < nombreTransactions; ++ctx.IndexTransaction) {
    const double numero = Val(Trim(Left(ctx.ligneTransaction(), kLargeurNumeroMenu)));
    if (numero >= 0 && numero < nombreMenus && numero == std::floor(numero))
      transactionsParMenu[int(numero)] << ctx.IndexTransaction;
  }
  QStringList menus;
  for (int i = 0; i < nombreMenus; ++i) {
    const QString titre = LigneMenu::depuisTexte(mt.menus.at(i)).titre;
    QStringList transactions;
    for (const int transaction : transactionsParMenu.at(i)) {
      ctx.IndexTransaction = transaction;
      const FicheTransaction t = ctx.transaction().transaction;
      const bool invisible = t.multiLignes && t.sousProgramme;
      transactions << lignesModele(m::transaction,
                                   ValeursModele{{u"numero", QString::number(ctx.IndexTransaction)},
                                                 {u"libelleChaine", dansChaineVB(legendeVB(Trim(t.intitule)))}}
                                       .lignes(u"invisible", invisible ? lignesModele(m::invisible) : QStringList()));
    }
    menus << lignesModele(
        m::menu, ValeursModele{{u"titreChaine", dansChaineVB(legendeVB(nomEnLegende(titre)))},
                               {u"index", QString::number(i)}}
                     .lignes(u"transactions", transactions)
                     .lignes(u"quitter", i == 0 ? lignesModele(m::quitter) : QStringList()));
  }
  QStringList ouvertures;
  for (ctx.IndexTransaction = 0; ctx.IndexTransaction < nombreTransactions; ++ctx.IndexTransaction)
    ouvertures << lignesModele(m::ouverture,
                               {{u"numero", QString::number(ctx.IndexTransaction)}, {u"ecran", ctx.formeEcran()}});

  ValeursModele v{{u"version", vb4 ? QStringLiteral("4.00") : QStringLiteral("2.00")},
                  {u"vb", vb4 ? QStringLiteral("VB.") : QString()},
                  {u"nom", ctx.formeDepart()},
                  {u"titreChaine", dansChaineVB(Trim(mt.TitreAppli))},
                  {u"indexOrganiser", QString::number(nombreMenus)},
                  {u"banniere", kBanniere},
                  {u"baseChaine", dansChaineVB(ctx.BASE())}};
  v.lignes(u"proprietes_vb4", vb4 ? lignesModele(m::proprietes_vb4) : QStringList());
  v.lignes(u"echelle_vb3",
           ctx.VersionCible.startsWith(QLatin1Char('3')) ? lignesModele(m::echelle_vb3) : QStringList());
  v.lignes(u"menus", menus).lignes(u"ouvertures", ouvertures);
  ctx.forme.ajoute(lignesModele(m::feuille, v));
  ctx.ferme();
}

// ---- The search dialog of the management screens ---------------------------------

namespace {

void GenereExprGestion(ContexteGeneration &ctx, bool vb4) {
  if (!ctx.ouvre(composantSur(ctx.Racine(1) + QStringLiteral("expr")) + QStringLiteral(".frm"))) return;
  const QString forme = ctx.formeDialogue(1);
  ctx.entree(ctx.Racine(1) + QStringLiteral("EXPR.FRM  : Expressions SQL sur tables"));
  ValeursModele v = valeursDialogue(vb4, forme, kBanniere, baseConceptionChaine(ctx));
  v.texte(u"gaucheEntetes", vb4 ? QStringLiteral("850") : QStringLiteral("180"));
  v.lignes(u"champs_table", lignesChampsTable(QStringLiteral("j%"), QStringLiteral("NomChamp")));
  ctx.forme.ajoute(lignesModele(modeles::dialoguesexpr::recherche, v));
  ctx.ferme();
}

// ---- The query condition dialog ------------------------------------------------------

void GenereExprRequete(ContexteGeneration &ctx, bool vb4) {
  namespace m = modeles::dialoguesexpr;
  if (!ctx.ouvre(composantSur(ctx.Racine(2) + QStringLiteral("expr")) + QStringLiteral(".frm"))) return;
  const QString forme = ctx.formeDialogue(2);
  ctx.entree(ctx.Racine(2) + QStringLiteral("EXPR.FRM  : Requêtes SQL sur tables"));
  // Five condition lines, 420 twips apart; each but the first starts with
  // its "and / or" box. Seven tab stops a line.
  QStringList conditions;
  for (int i = 0; i < 5; ++i) {
    const int haut = 480 + 420 * i;
    ValeursModele ligne{{u"vb", vb4 ? QStringLiteral("VB.") : QString()},
                        {u"index", QString::number(i)},
                        {u"haut", QString::number(haut)}};
    ligne.texte(u"hautEtiquette", QString::number(haut + 30)).texte(u"hautEtiquette", QString::number(haut + 30));
    static const char16_t *const tabulations[] = {u"tab0", u"tab1", u"tab2", u"tab3", u"tab4", u"tab5", u"tab6"};
    for (int t = 0; t < 7; ++t) ligne.texte(tabulations[t], QString::number(7 * i + t));
    ligne.texte(u"indexEtOu", QString::number(i - 1));
    ligne.lignes(u"et_ou", i > 0 ? lignesModele(m::et_ou, ligne) : QStringList());
    conditions << lignesModele(m::condition, ligne);
  }
  ValeursModele v = valeursDialogue(vb4, forme, kBanniere, baseConceptionChaine(ctx));
  v.texte(u"gaucheEntetes", vb4 ? QStringLiteral("2100") : QStringLiteral("1560"));
  v.lignes(u"conditions", conditions);
  ctx.forme.ajoute(lignesModele(m::requete, v));
  GenereCodeExprRequete(ctx, forme);
}

}  // namespace

void GenereCodeExprRequete(ContexteGeneration &ctx, const QString &forme) {
  namespace m = modeles::dialoguesexpr;
  // Taking a word of the work text Mot$ into a control (the restore ends
  // when no blank is left), or a value up to the next link.
  const auto mot = [](const QString &cible) { return lignesModele(m::mot, {{u"cible", cible}}); };
  const auto valeur = [](const QString &cible) { return lignesModele(m::valeur, {{u"cible", cible}}); };
  ValeursModele v{{u"banniere", kBanniere}, {u"forme", forme}};
  v.lignes(u"champs_table", lignesChampsTable(QStringLiteral("t%"), QStringLiteral("NomChamp(j%)")))
      .lignes(u"mot_champ", lignesModele(m::champ))
      .lignes(u"mot_operande", mot(QStringLiteral("Operande(j%).Text")))
      .lignes(u"mot_valeur", valeur(QStringLiteral("Valeur(j%).Text")))
      .lignes(u"mot_val3", valeur(QStringLiteral("Val3(j%).Text")));
  ctx.forme.ajoute(lignesModele(m::code_requete, v));
  ctx.ferme();
}

void GenereExprGestionVB3(ContexteGeneration &ctx) { GenereExprGestion(ctx, false); }
void GenereExprGestionVB4(ContexteGeneration &ctx) { GenereExprGestion(ctx, true); }
void GenereExprRequeteVB3(ContexteGeneration &ctx) { GenereExprRequete(ctx, false); }
void GenereExprRequeteVB4(ContexteGeneration &ctx) { GenereExprRequete(ctx, true); }

}  // namespace zo::proto
