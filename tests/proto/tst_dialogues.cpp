// The definition dialogs' rules without a window: the application header,
// the menu bar with its working copies and renumbering, the transactions
// with their types, options, tests and lines, and the added fields.

#include <QFile>
#include <QTest>

#include "etatacdeb.h"
#include "etatacmen1.h"
#include "etatacmen2.h"
#include "etatacmen3.h"
#include "outilsproto.h"
#include "principal.h"
#include "profil.h"
#include "texte.h"

using namespace zo;
using namespace zo::proto;
using namespace zo::test;

namespace {

const QString CR = QString(QChar(13));

// The stock model read as the workbench reads it: ARTICLE (foreign key FAM)
// and FAMILLE (none).
void litStock(EnvironnementTest &env, ModeleTraitement &m) {
  const QString mld = env.chemin(QStringLiteral("stock.mld"));
  QVERIFY(ecritModele(mld, modeleStock()));
  m.CheminModele = mld;
  QVERIFY(m.LitMLD());
}

QString ligneMenu(const char *titre, const char *intitule = "") {
  return LigneMenu{QString::fromUtf8(titre), QString::fromUtf8(intitule)}.texte();
}

// A working-list line: the menu's number field and a Gestion transaction.
QString sousMenu(int menu, const char *titre, const char *table = "ARTICLE") {
  FicheTransaction f;
  f.titre = QString::fromUtf8(titre);
  f.typeEcran = QStringLiteral("Gestion");
  f.table = QString::fromLatin1(table);
  return LigneSousMenu::champNumero(menu) + f.texte();
}

QStringList textes(const QList<PlateformeScriptee::Message> &messages) {
  QStringList t;
  for (const auto &m : messages) t << m.texte;
  return t;
}

void verifieErreurs(const QList<PlateformeScriptee::Message> &messages) {
  for (const auto &m : messages) {
    QCOMPARE(m.style, int(vbOKOnly | vbExclamation));
    QCOMPARE(m.titre, QStringLiteral("Erreur !"));
  }
}

// The dialog of menu `numero` opened from the menu bar dialog.
EtatAcMen2 *ouvreSousMenu(EtatAcMen1 &e1, int numero) {
  e1.Menu_Click(numero);
  e1.Cde_Men_Click();
  return new EtatAcMen2(e1.modele, e1);
}

}  // namespace

class TstDialoguesProto : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void headerBoxesAreCutWhileTyped() {
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QString nomLimite = texteLimite(QStringLiteral("Un Nom d'application doit être sur"), 20);
    const QString titreLimite = texteLimite(QStringLiteral("Un titre d'application doit être sur"), 50);
    QCOMPARE(nomLimite, QStringLiteral("Un Nom d'application doit être sur") + CR + QStringLiteral("20 caractères Maximum"));
    struct Cas {
      bool nom;
      QString tape;
      QString reste;
      QString message;
    };
    const Cas cas[] = {
        {true, alphabet.left(25), alphabet.left(20), nomLimite},
        {true, QStringLiteral("  ") + alphabet.left(20) + QStringLiteral("   "), QStringLiteral("  ") + alphabet.left(20) + QStringLiteral("   "), {}},
        {true, QStringLiteral("ABCDEFGHIJKLMNOPQRS TUVWX"), QStringLiteral("ABCDEFGHIJKLMNOPQRS"), nomLimite},
        {true, QStringLiteral("   ") + alphabet.left(22), alphabet.left(20), nomLimite},
        {false, alphabet.left(50), alphabet.left(50), {}},
        {false, alphabet.left(50) + QStringLiteral("Z"), alphabet.left(50), titreLimite},
    };
    for (const Cas &c : cas) {
      EnvironnementTest env;
      ModeleTraitement m;
      EtatAcDeb e(m);
      (c.nom ? e.nomapp : e.titapp) = c.tape;
      c.nom ? e.nomapp_Change() : e.titapp_Change();
      // The text put back raises no second message.
      c.nom ? e.nomapp_Change() : e.titapp_Change();
      QCOMPARE((c.nom ? e.nomapp : e.titapp), c.reste);
      QCOMPARE(textes(env.plateforme().messages), c.message.isEmpty() ? QStringList() : QStringList{c.message});
      verifieErreurs(env.plateforme().messages);
      QCOMPARE(e.suite.selection, c.message.isEmpty() ? Saisie::Aucune : (c.nom ? Saisie::nomapp : Saisie::titapp));
    }
  }

  void headerValiderStoresAndReloadsSettings() {
    EnvironnementTest env;
    QVERIFY(EcritProfil(cheminPreferences(), QStringLiteral("VB4-32"), QStringLiteral("Editeur"), QStringLiteral("ed32")));
    QVERIFY(EcritProfil(cheminPreferences(), QStringLiteral("VB4-16"), QStringLiteral("Editeur"), QStringLiteral("ed16")));
    ModeleTraitement m;
    m.NomAppli = QStringLiteral(" stock ");
    m.TitreAppli = QStringLiteral("Application STOCK");
    {
      // Loading: trimmed boxes, the option of the version.
      EtatAcDeb e(m);
      QCOMPARE(e.nomapp, QStringLiteral("stock"));
      QCOMPARE(e.OptVb, (std::array<bool, 3>{false, false, true}));
      // Valider without a change still loads the version's settings.
      e.Commande1_Click();
      QVERIFY(e.suite.ferme && e.suite.valide);
      QCOMPARE(m.Parametres.Editeur, QStringLiteral("ed32"));
      QCOMPARE(m.NomAppli, QStringLiteral("stock"));
    }
    {
      // Blanks at the ends are stored; another option, other settings.
      EtatAcDeb e(m);
      e.nomapp = QStringLiteral("  gestion  ");
      e.nomapp_Change();
      e.titapp = QStringLiteral(" Gestion du stock");
      e.titapp_Change();
      e.OptVb_Click(1);
      e.Commande1_Click();
      QCOMPARE(m.NomAppli, QStringLiteral("  gestion  "));
      QCOMPARE(m.TitreAppli, QStringLiteral(" Gestion du stock"));
      QCOMPARE(m.VersionCible, QStringLiteral("416"));
      QCOMPARE(m.Parametres.Editeur, QStringLiteral("ed16"));
    }
    {
      // Quitter (and the close box, which runs nothing) change nothing.
      EtatAcDeb e(m);
      e.nomapp = QStringLiteral("autre");
      e.titapp.clear();
      e.OptVb_Click(0);
      e.Commande2_Click();
      QVERIFY(e.suite.ferme && !e.suite.valide);
      QCOMPARE(m.NomAppli, QStringLiteral("  gestion  "));
      QCOMPARE(m.TitreAppli, QStringLiteral(" Gestion du stock"));
      QCOMPARE(m.VersionCible, QStringLiteral("416"));
    }
    {
      // A version of none of the three ticks nothing and is kept by
      // Valider, then read as "300" by the settings.
      m.VersionCible = QStringLiteral("999");
      EtatAcDeb e(m);
      QCOMPARE(e.OptVb, (std::array<bool, 3>{false, false, false}));
      e.Commande1_Click();
      QCOMPARE(m.VersionCible, QStringLiteral("300"));
    }
    QVERIFY(env.plateforme().messages.isEmpty());
  }

  void menuBarEntriesAndRefusals() {
    const QString titreLimite = QStringLiteral("Un titre de menu doit être sur") + CR + QStringLiteral("16 caractères Maximum");
    const QString intituleLimite = QStringLiteral("L'intitulé du menu doit être sur") + CR + QStringLiteral("30 caractères Maximum");
    const QString utilise = QStringLiteral("Titre de menu déjà utilisé !");
    enum Action { Ajouter, Modifier, TapeTitre, TapeIntitule };
    struct Cas {
      const char *nom;
      int selection;  // -1: Nouveau
      Action action;
      QString titre;
      QString intitule;
      QString message;
      QString titreApres;     // the box after the action
      QStringList menus;      // the list after it (titles)
    };
    const QStringList deux = {QStringLiteral("Fichiers"), QStringLiteral("Ventes")};
    const Cas cas[] = {
        {"three words", -1, Ajouter, QStringLiteral(" Trois mots ici "), QStringLiteral("Le label"), {}, {},
         deux + QStringList{QStringLiteral("Trois_mots_ici")}},
        {"case aside", -1, Ajouter, QStringLiteral("FICHIERS"), {}, utilise, {}, deux},
        {"empty", -1, Ajouter, QStringLiteral("   "), {}, titreLimite, {}, deux},
        {"17 at Ajouter", -1, Ajouter, QStringLiteral("ABCDEFGH IJKLMNOP"), {}, titreLimite, {}, deux},
        {"same title", 1, Modifier, QStringLiteral("ventes"), QStringLiteral("Nouveau label"), {}, {},
         {QStringLiteral("Fichiers"), QStringLiteral("ventes")}},
        {"another's title", 1, Modifier, QStringLiteral("Fichiers"), {}, utilise, QStringLiteral("Ventes"), deux},
        {"empty Modifier", 0, Modifier, QString(), {}, titreLimite, QStringLiteral("Fichiers"), deux},
        {"typed 17", 1, TapeTitre, QStringLiteral("ABCDEFGHIJKLMNOPQ"), {}, titreLimite, QStringLiteral("Ventes"), deux},
        {"typed 16 and blanks", 1, TapeTitre, QStringLiteral(" ABCDEFGHIJKLMNOP "), {}, {}, QStringLiteral(" ABCDEFGHIJKLMNOP "), deux},
        {"typed label 31", 1, TapeIntitule, {}, QString(31, QLatin1Char('x')), intituleLimite, QStringLiteral("Ventes"), deux},
    };
    for (const Cas &c : cas) {
      EnvironnementTest env;
      ModeleTraitement m;
      m.menus.ajoute(ligneMenu("Fichiers", "Tables de base"));
      m.menus.ajoute(ligneMenu("Ventes", "Gestion commerciale"));
      EtatAcMen1 e(m);
      if (c.selection >= 0) {
        e.Menu_Click(c.selection);
        QVERIFY(!e.Cde_AjoutEnabled && e.Cde_ModEnabled && e.Cde_MenEnabled && e.Cde_SupEnabled);
      } else {
        e.Cde_Nouv_Click();
        e.TitMenu_GotFocus();
        QVERIFY(e.Cde_AjoutEnabled && !e.Cde_ModEnabled && !e.Cde_MenEnabled && !e.Cde_SupEnabled);
      }
      switch (c.action) {
        case TapeTitre: e.TitMenu = c.titre; e.TitMenu_Change(); break;
        case TapeIntitule:
          e.IntMenu = c.intitule;
          e.IntMenu_Change();
          QVERIFY2(e.IntMenu == QStringLiteral("Gestion commerciale"), c.nom);
          break;
        default:
          e.TitMenu = c.titre;
          if (!c.intitule.isEmpty()) e.IntMenu = c.intitule;
          c.action == Ajouter ? e.Cde_Ajout_Click() : e.Cde_Mod_Click();
      }
      QVERIFY2(textes(env.plateforme().messages) == (c.message.isEmpty() ? QStringList() : QStringList{c.message}), c.nom);
      verifieErreurs(env.plateforme().messages);
      QVERIFY2(e.TitMenu == c.titreApres, qPrintable(QStringLiteral("%1: [%2]").arg(QLatin1String(c.nom), e.TitMenu)));
      QStringList titres;
      for (const QString &l : e.Menu) titres << Trim(LigneMenu::depuisTexte(l).titre);
      QVERIFY2(titres == c.menus, c.nom);
      // The model keeps its lists until Valider.
      QCOMPARE(m.menus.nombre(), 2);
    }
    {
      // The lines as built: 70 wide when added, 60 when modified.
      EnvironnementTest env;
      ModeleTraitement m;
      m.menus.ajoute(ligneMenu("Fichiers"));
      EtatAcMen1 e(m);
      e.TitMenu = QStringLiteral("Ventes");
      e.IntMenu = QStringLiteral("Gestion commerciale");
      e.Cde_Ajout_Click();
      QCOMPARE(e.Menu.last(), aLargeur(QStringLiteral("Ventes"), 17) + aLargeur(QStringLiteral("Gestion commerciale"), 53));
      e.Menu_Click(0);
      e.IntMenu = QStringLiteral("Base");
      e.Cde_Mod_Click();
      QCOMPARE(e.Menu.first(), aLargeur(QStringLiteral("Fichiers"), 17) + aLargeur(QStringLiteral("Base"), 43));
      QCOMPARE(m.IndexMenuCourant, 999);
      e.Cde_OK_Click();
      QCOMPARE(m.menus.lignes(), e.Menu);
    }
  }

  void deletingAMenuRenumbersTheWorkingList() {
    EnvironnementTest env;
    ModeleTraitement m;
    for (int i = 0; i < 12; ++i) m.menus.ajoute(ligneMenu(QStringLiteral("M%1").arg(i).toLatin1().constData()));
    const std::pair<int, const char *> transactions[] = {{0, "T0"}, {2, "T2A"}, {2, "T2B"}, {3, "T3"},
                                                         {9, "T9"}, {10, "T10"}, {11, "T11"}};
    for (const auto &[menu, titre] : transactions) m.sousmenus.ajoute(sousMenu(menu, titre));
    const QStringList avant = m.sousmenus.lignes();
    EtatAcMen1 e(m);
    e.Menu_Click(2);
    e.Cde_Sup_Click();
    QCOMPARE(e.Menu.size(), 11);
    QCOMPARE(m.NumeroMenuCourant, QStringLiteral("2  "));
    QVERIFY(e.Cde_AjoutEnabled && !e.Cde_ModEnabled && !e.Cde_MenEnabled && !e.Cde_SupEnabled);
    QCOMPARE(e.TitMenu, QStringLiteral("M2"));
    QStringList debuts;
    for (const QString &l : e.sousmenus.lignes()) debuts << Left(l, 3) + Trim(Champ(l, 4, 16));
    // Sorted as text: "10 " before "2  ", "9  " last.
    QCOMPARE(debuts, (QStringList{QStringLiteral("0  T0"), QStringLiteral("10 T11"), QStringLiteral("2  T3"),
                                  QStringLiteral("8  T9"), QStringLiteral("9  T10")}));
    QCOMPARE(m.sousmenus.lignes(), avant);
    e.Cde_OK_Click();
    QCOMPARE(m.sousmenus.lignes(), e.sousmenus.lignes());
    QCOMPARE(m.menus.nombre(), 11);
    QCOMPARE(Trim(m.menus.at(10)), QStringLiteral("M11"));

    // The last menu: its transactions go, nothing is renumbered.
    EtatAcMen1 f(m);
    f.Menu_Click(10);
    f.Cde_Sup_Click();
    QCOMPARE(f.sousmenus.nombre(), 4);
    QCOMPARE(Left(f.sousmenus.at(3), 3), QStringLiteral("9  "));
    QVERIFY(env.plateforme().messages.isEmpty());
  }

  void quitterDropsTransactionEdits() {
    EnvironnementTest env;
    ModeleTraitement m;
    litStock(env, m);
    m.menus.ajoute(ligneMenu("Fichiers"));
    m.menus.ajoute(ligneMenu("Ventes"));
    m.sousmenus.ajoute(sousMenu(1, "CLIENTS"));
    const QStringList avant = m.sousmenus.lignes();
    for (bool valide : {false, true}) {
      EtatAcMen1 e1(m);
      e1.Menu_DblClick(0);
      QVERIFY(e1.ouvreSousMenu);
      QCOMPARE(m.NumeroMenuCourant, QStringLiteral("0  "));
      EtatAcMen2 e2(m, e1);
      QCOMPARE(e2.principal, QStringLiteral("Fichiers"));
      e2.saisie.TitMenu = QStringLiteral("ARTICLES");
      e2.saisie.table = QStringLiteral("ARTICLE");
      e2.Cde_Ajout_Click();
      e2.Cde_OK_Click();
      QCOMPARE(e1.sousmenus.nombre(), 2);
      QCOMPARE(m.sousmenus.lignes(), avant);
      valide ? e1.Cde_OK_Click() : e1.Cde_Fin_Click();
      QCOMPARE(m.sousmenus.nombre(), valide ? 2 : 1);
    }
    QCOMPARE(Left(m.sousmenus.at(0), 20), QStringLiteral("0  ARTICLES         "));
  }

  void transactionLinesAreBuiltByColumn() {
    struct Cas {
      const char *nom;
      int type;
      QString titre, intitule, table;
      bool troisD, multi, esclave, maitre;
      QString cle, appele;
      QString ligne;  // without its trailing blanks
    };
    const Cas cas[] = {
        {"Gestion plain", Gestion, QStringLiteral("ARTICLES"), QStringLiteral("Gestion des articles"), QStringLiteral("ARTICLE"),
         false, false, false, false, {}, {},
         QStringLiteral("ARTICLES         Gestion des articles            Gestion ARTICLE")},
        {"Gestion every flag", Gestion, QStringLiteral("ARTICLES"), QStringLiteral("Gestion des articles"), QStringLiteral("ARTICLE"),
         true, true, true, true, QStringLiteral("FAM"), QStringLiteral("FAMILLES"),
         QStringLiteral("ARTICLES         Gestion des articles            Gestion ARTICLE          XXXXFAMILLES        FAM")},
        {"Gestion multi", Gestion, QStringLiteral("CDE"), QStringLiteral("Commandes"), QStringLiteral("ARTICLE"),
         false, true, false, false, QStringLiteral("FAM             "), {},
         QStringLiteral("CDE              Commandes                       Gestion ARTICLE           X                  FAM")},
        {"Gestion sub-program and call", Gestion, QStringLiteral("CDE"), QStringLiteral("Commandes"), QStringLiteral("ARTICLE"),
         false, false, true, true, QStringLiteral("FAM"), QStringLiteral("ARTICLES"),
         QStringLiteral("CDE              Commandes                       Gestion ARTICLE            XXARTICLES")},
        {"Requête drops multi and sub-program", Requete, QStringLiteral("INVENTAIRE"), QStringLiteral("Inventaire"),
         QStringLiteral("FAMILLE"), true, true, true, true, QStringLiteral("FAM"), QStringLiteral("ARTICLES"),
         QStringLiteral("INVENTAIRE       Inventaire                      Requête FAMILLE          X  XARTICLES")},
        {"Edition plain", Edition, QStringLiteral("ETAT"), QStringLiteral("Etat du stock"), QStringLiteral("ARTICLE"),
         false, false, false, false, {}, {},
         QStringLiteral("ETAT             Etat du stock                   Edition ARTICLE")},
        {"Spécifique drops 3-D", Specifique, QStringLiteral("FIN"), QStringLiteral("Quitter"), QString(),
         true, false, false, false, {}, {}, QStringLiteral("FIN              Quitter                         Spécif.")},
        {"no type is specific", AucunType, QStringLiteral("DIVERS"), QString(), QStringLiteral("ARTICLE"),
         true, false, false, false, {}, {}, QStringLiteral("DIVERS                                           Spécif. ARTICLE")},
        {"over-long values cut", Gestion, QStringLiteral("ABCDEFGHIJKLMNOPQR"), QString(40, QLatin1Char('L')),
         QStringLiteral("TABLE_TROP_LONGUE"), false, false, false, false, {}, {},
         QStringLiteral("ABCDEFGHIJKLMNOP ") + QString(30, QLatin1Char('L')) + QStringLiteral("  Gestion TABLE_TROP_LONGU")},
    };
    for (const Cas &c : cas) {
      SaisieTransaction s;
      s.type = c.type;
      s.TitMenu = c.titre;
      s.IntMenu = c.intitule;
      s.table = c.table;
      s.TroisD = c.troisD;
      s.multi = c.multi;
      s.esclave = c.esclave;
      s.maitre = c.maitre;
      s.listcles = c.cle;
      s.sousprog = c.appele;
      const QString ligne = ConstruitFicheTransaction(s).texte();
      QVERIFY2(ligne.size() == 120, c.nom);
      QVERIFY2(ligne == aLargeur(c.ligne, 120), qPrintable(QStringLiteral("%1: [%2]").arg(QLatin1String(c.nom), ligne)));
      // The boxes follow what the line says.
      QVERIFY2(s.multi == (c.type == Gestion && c.multi), c.nom);
      QVERIFY2(s.esclave == (c.type == Gestion && c.esclave), c.nom);
      QVERIFY2(s.TroisD == (c.troisD && c.type != Specifique && c.type != AucunType), c.nom);
    }
  }

  void typeAndTableChoicesShowTheirOptions() {
    EnvironnementTest env;
    ModeleTraitement m;
    litStock(env, m);
    struct Etats {
      bool options, enchainements, multi, esclave, listcles, chps;
    };
    struct Cas {
      const char *nom;
      int type;
      QString table;
      bool coche;  // multi and maitre ticked before
      Etats attendu;
      QString tableApres;
    };
    const Cas cas[] = {
        {"Gestion, foreign key", Gestion, QStringLiteral("article"), false, {true, true, true, true, false, true}, QStringLiteral("article")},
        {"Gestion, foreign key, multi ticked", Gestion, QStringLiteral("ARTICLE"), true, {true, true, true, true, true, true}, QStringLiteral("ARTICLE")},
        {"Gestion, no foreign key", Gestion, QStringLiteral("FAMILLE"), true, {true, true, false, false, false, true}, QStringLiteral("FAMILLE")},
        {"Requête", Requete, QStringLiteral("ARTICLE"), true, {true, false, false, false, false, false}, QStringLiteral("ARTICLE")},
        {"Edition", Edition, QStringLiteral("ARTICLE"), true, {true, false, false, false, false, false}, QStringLiteral("ARTICLE")},
        {"Spécifique", Specifique, QStringLiteral("ARTICLE"), true, {false, false, false, false, false, false}, QString()},
    };
    for (const Cas &c : cas) {
      SaisieTransaction s;
      remplitTables(s, m);
      QCOMPARE(s.tables, (QStringList{QStringLiteral("ARTICLE"), QStringLiteral("FAMILLE")}));
      s.table = c.table;
      metMulti(s, c.coche);
      metMaitre(s, c.coche);
      if (c.coche) s.sousprog = QStringLiteral("ARTICLES");
      choisitType(s, c.type, m);
      const Etats e{s.cadreOptionsVisible, s.cadreEnchainementsVisible, s.multiVisible, s.esclaveVisible, s.listclesVisible, s.Cde_ChpsEnabled};
      const Etats &a = c.attendu;
      QVERIFY2(e.options == a.options && e.enchainements == a.enchainements && e.multi == a.multi &&
                   e.esclave == a.esclave && e.listcles == a.listcles && e.chps == a.chps,
               c.nom);
      QVERIFY2(s.table == c.tableApres, c.nom);
      if (c.type == Gestion) {
        // The table's attributes in the work list; the keys offered.
        QVERIFY2(m.champs.nombre() == (Trim(c.table).toUpper() == QLatin1String("ARTICLE") ? 4 : 2), c.nom);
        QVERIFY2(s.listclesEntrees == (e.multi ? QStringList{aLargeur(QStringLiteral("FAM"), 16)} : QStringList()), c.nom);
        QVERIFY2(s.maitre == c.coche && s.sousprogEnabled == c.coche, c.nom);
        QVERIFY2(s.multi == (c.coche && e.multi), c.nom);
      } else {
        QVERIFY2(!s.multi && !s.esclave && !s.maitre && !s.sousprogEnabled && s.sousprog.isEmpty(), c.nom);
      }
    }
    // Ticking multi shows the keys and hides the calls; clearing it, back.
    SaisieTransaction s;
    s.table = QStringLiteral("ARTICLE");
    choisitType(s, Gestion, m);
    metMulti(s, true);
    QVERIFY(s.listclesVisible && !s.cadreEnchainementsVisible);
    metMulti(s, false);
    QVERIFY(!s.listclesVisible && s.cadreEnchainementsVisible);
  }

  void selectingATransactionLoadsItsInputs() {
    EnvironnementTest env;
    ModeleTraitement m;
    litStock(env, m);
    m.menus.ajoute(ligneMenu("Fichiers"));
    FicheTransaction f;
    f.titre = QStringLiteral("CDE");
    f.intitule = QStringLiteral("Commandes");
    f.typeEcran = QStringLiteral("Gestion");
    f.table = QStringLiteral("ARTICLE");
    f.multiLignes = true;
    f.listeCles = QStringLiteral("FAM");
    f.ergonomie3D = true;
    m.sousmenus.ajoute(QStringLiteral("0  ") + f.texte());
    FicheTransaction g;
    g.titre = QStringLiteral("INV");
    g.typeEcran = QStringLiteral("Requête");
    g.table = QStringLiteral("FAMILLE");
    g.appelant = true;
    g.programmeAppele = QStringLiteral("CDE");
    m.sousmenus.ajoute(QStringLiteral("0  ") + g.texte());
    EtatAcMen1 e1(m);
    std::unique_ptr<EtatAcMen2> e2(ouvreSousMenu(e1, 0));
    QCOMPARE(e2->saisie.sousprogEntrees, (QStringList{QStringLiteral("CDE"), QStringLiteral("INV")}));
    QVERIFY(!e2->Cde_AjoutEnabled && !e2->Cde_ModEnabled && !e2->saisie.Cde_ChpsEnabled);
    e2->Menu_Click(0);
    const SaisieTransaction &s = e2->saisie;
    QCOMPARE(s.TitMenu, QStringLiteral("CDE"));
    QCOMPARE(s.TitreSelectionne, QStringLiteral("CDE"));
    QCOMPARE(s.type, int(Gestion));
    QVERIFY(s.TroisD && s.multi && s.listclesVisible && !s.cadreEnchainementsVisible && s.Cde_ChpsEnabled);
    QCOMPARE(s.listcles, aLargeur(QStringLiteral("FAM"), 16));
    QVERIFY(!s.maitre && !s.sousprogEnabled);
    QVERIFY(!e2->Cde_AjoutEnabled && e2->Cde_ModEnabled && e2->Cde_SupEnabled);
    // Modified as it stands, the line comes back unchanged.
    e2->Cde_Mod_Click();
    QCOMPARE(e2->Menu[0], f.texte());
    e2->Menu_Click(1);
    QCOMPARE(s.type, int(Requete));
    QVERIFY(s.maitre && s.sousprogEnabled && !s.multi && !s.listclesVisible && !s.Cde_ChpsEnabled);
    QCOMPARE(s.sousprog, aLargeur(QStringLiteral("CDE"), 16));
    e2->Cde_Mod_Click();
    QCOMPARE(e2->Menu[1], g.texte());
    QVERIFY(env.plateforme().messages.isEmpty());
  }

  void tableAndCalledProgramAreTestedByModifierOnly() {
    EnvironnementTest env;
    ModeleTraitement m;
    litStock(env, m);
    m.menus.ajoute(ligneMenu("Fichiers"));
    EtatAcMen1 e1(m);
    std::unique_ptr<EtatAcMen2> e2(ouvreSousMenu(e1, 0));
    SaisieTransaction &s = e2->saisie;
    s.TitMenu = QStringLiteral("DIVERS");
    s.table = QStringLiteral("INCONNUE");
    metMaitre(s, true);
    s.sousprog = QStringLiteral("NULLE");
    e2->Cde_Ajout_Click();
    QCOMPARE(e2->Menu.size(), 1);
    QVERIFY(env.plateforme().messages.isEmpty());

    e2->Menu_Click(0);
    e2->Cde_Mod_Click();
    QCOMPARE(textes(env.plateforme().messages), QStringList{QStringLiteral("Un nom de table doit être choisi")});
    QCOMPARE(s.suite.focus, Saisie::table);
    s.table = QStringLiteral("article");  // same letter case as the entry only
    e2->Cde_Mod_Click();
    s.table = QStringLiteral(" ARTICLE ");
    e2->Cde_Mod_Click();
    QCOMPARE(textes(env.plateforme().messages),
             (QStringList{QStringLiteral("Un nom de table doit être choisi"), QStringLiteral("Un nom de table doit être choisi"),
                          QStringLiteral("Un programme appelé doit être choisi")}));
    verifieErreurs(env.plateforme().messages);
    QCOMPARE(s.suite.focus, Saisie::sousprog);
    QVERIFY(Trim(Champ(e2->Menu[0], 58, 16)) == QLatin1String("INCONNUE"));
    // The called program from the list; a specific transaction needs no table.
    s.sousprog = QStringLiteral("DIVERS");  // not in the list: added in this opening
    e2->Cde_Mod_Click();
    QCOMPARE(env.plateforme().messages.size(), 4);
    metMaitre(s, false);
    choisitType(s, Specifique, m);
    s.table = QStringLiteral("RIEN");
    e2->Cde_Mod_Click();
    QCOMPARE(env.plateforme().messages.size(), 4);
    QCOMPARE(Mid(e2->Menu[0], 50, 24), QStringLiteral("Spécif. RIEN            "));
  }

  void titlesAreUniqueAmongAllTransactions() {
    const QString utilise = QStringLiteral("Titre de sous menu déjà utilisé !");
    const QString limite = QStringLiteral("Un titre de menu doit être sur") + CR + QStringLiteral("16 caractères Maximum");
    enum Etape { Ajoute, SelectionneEtModifie, Supprime, SelectionneEtAjoute };
    struct Pas {
      Etape etape;
      int ligne;
      const char *titre;
    };
    struct Cas {
      const char *nom;
      QList<Pas> pas;
      QString message;  // of the last step
      QStringList titres;
    };
    const QStringList depart = {QStringLiteral("A1"), QStringLiteral("A2")};
    const Cas cas[] = {
        {"another menu's title", {{Ajoute, -1, "b1"}}, utilise, depart},
        {"this menu's title", {{Ajoute, -1, "A2"}}, utilise, depart},
        {"twice in one opening", {{Ajoute, -1, "NEUF"}, {Ajoute, -1, "neuf"}}, utilise, depart + QStringList{QStringLiteral("NEUF")}},
        {"deleted in this opening", {{Supprime, 1, ""}, {Ajoute, -1, "a2"}}, {}, {QStringLiteral("A1"), QStringLiteral("a2")}},
        {"selected title kept, case aside", {{SelectionneEtModifie, 0, "a1"}}, {}, {QStringLiteral("a1"), QStringLiteral("A2")}},
        {"selected line renamed", {{SelectionneEtModifie, 0, "NOUVEAU"}}, {}, {QStringLiteral("NOUVEAU"), QStringLiteral("A2")}},
        {"renamed to a sibling", {{SelectionneEtModifie, 0, "a2"}}, utilise, depart},
        {"renamed to another menu's", {{SelectionneEtModifie, 1, "B1"}}, utilise, depart},
        {"selected title added again", {{SelectionneEtAjoute, 0, "A1"}}, utilise, depart},
        {"empty", {{Ajoute, -1, "  "}}, limite, depart},
        {"17 characters", {{Ajoute, -1, "ABCDEFGHIJKLMNOPQ"}}, limite, depart},
        {"inner blanks", {{Ajoute, -1, " B 2 "}}, {}, depart + QStringList{QStringLiteral("B_2")}},
    };
    for (const Cas &c : cas) {
      EnvironnementTest env;
      ModeleTraitement m;
      litStock(env, m);
      m.menus.ajoute(ligneMenu("Fichiers"));
      m.menus.ajoute(ligneMenu("Ventes"));
      for (const QString &l : {sousMenu(0, "A1"), sousMenu(0, "A2"), sousMenu(1, "B1")}) m.sousmenus.ajoute(l);
      EtatAcMen1 e1(m);
      std::unique_ptr<EtatAcMen2> e2(ouvreSousMenu(e1, 0));
      SaisieTransaction &s = e2->saisie;
      QString avantRefus;
      for (const Pas &p : c.pas) {
        env.plateforme().oublie();
        if (p.ligne >= 0) e2->Menu_Click(p.ligne);
        if (p.etape == Supprime) {
          e2->Cde_Sup_Click();
          continue;
        }
        if (p.etape == Ajoute) e2->Cde_Nouv_Click();
        avantRefus = s.TitreSauve;
        s.TitMenu = QString::fromUtf8(p.titre);
        p.etape == SelectionneEtModifie ? e2->Cde_Mod_Click() : e2->Cde_Ajout_Click();
      }
      QVERIFY2(textes(env.plateforme().messages) == (c.message.isEmpty() ? QStringList() : QStringList{c.message}), c.nom);
      verifieErreurs(env.plateforme().messages);
      if (!c.message.isEmpty()) QVERIFY2(s.TitMenu == avantRefus && s.suite.focus == Saisie::TitMenu, c.nom);
      QStringList titres;
      for (const QString &f : e2->Menu) titres << Trim(Left(f, 16));
      QVERIFY2(titres == c.titres, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.nom), titres.join(u','))));
    }
  }

  void retourWritesTheMenusLinesBack() {
    EnvironnementTest env;
    ModeleTraitement m;
    litStock(env, m);
    for (int i = 0; i < 11; ++i) m.menus.ajoute(ligneMenu(QStringLiteral("M%1").arg(i).toLatin1().constData()));
    for (const QString &l : {sousMenu(1, "UN"), sousMenu(10, "DIX"), sousMenu(2, "DEUX")}) m.sousmenus.ajoute(l);
    EtatAcMen1 e1(m);
    std::unique_ptr<EtatAcMen2> e2(ouvreSousMenu(e1, 1));
    QCOMPARE(e2->Menu.size(), 1);
    e2->Menu_Click(0);
    e2->Cde_Sup_Click();
    QVERIFY(e2->Cde_AjoutEnabled && !e2->Cde_ModEnabled && !e2->Cde_SupEnabled && !e2->saisie.Cde_ChpsEnabled);
    for (const char *t : {"ZETA", "ALPHA"}) {
      e2->Cde_Nouv_Click();
      e2->saisie.TitMenu = QString::fromLatin1(t);
      e2->saisie.table = QStringLiteral("FAMILLE");
      e2->Cde_Ajout_Click();
    }
    e2->Cde_OK_Click();
    QVERIFY(e2->suite.ferme);
    QStringList debuts;
    for (const QString &l : e1.sousmenus.lignes()) debuts << Left(l, 3) + Trim(Champ(l, 4, 16));
    QCOMPARE(debuts, (QStringList{QStringLiteral("1  ALPHA"), QStringLiteral("1  ZETA"), QStringLiteral("10 DIX"),
                                  QStringLiteral("2  DEUX")}));
  }

  void addedFieldsLengthsAndTypes() {
    const QString longueur = QStringLiteral("Vous devez préciser") + CR + QStringLiteral("la longueur du champ");
    const QString nom = QStringLiteral("Un nom de champ doit être sur") + CR + QStringLiteral("16 caractères Maximum");
    const auto reserve = [](const QString &mot) {
      return QStringLiteral("Nom de champ refusé : ") + mot + QStringLiteral("\nC'est un mot réservé de Visual Basic.");
    };
    struct Cas {
      QString nom, type, lg;
      bool choisi;  // the type chosen from the list
      QString message;
      QString ligne;
    };
    const Cas cas[] = {
        {QStringLiteral("TOTAL"), QStringLiteral("Char"), QStringLiteral("12"), true, {}, QStringLiteral("TOTAL            Char 12 ")},
        {QStringLiteral("TOTAL"), QStringLiteral("Num "), QStringLiteral("1"), true, {}, QStringLiteral("TOTAL            Num  1  ")},
        {QStringLiteral("TOTAL"), QStringLiteral("Num"), QStringLiteral("999"), false, {}, QStringLiteral("TOTAL            Num  999")},
        {QStringLiteral("TOTAL"), QStringLiteral("Char"), QString(), true, longueur, {}},
        {QStringLiteral("TOTAL"), QStringLiteral("Num "), QStringLiteral("0"), true, longueur, {}},
        {QStringLiteral("TOTAL"), QStringLiteral("Char"), QStringLiteral("ab"), true, longueur, {}},
        {QStringLiteral("TOTAL"), QStringLiteral("Num "), QStringLiteral("-5"), true, longueur, {}},
        {QStringLiteral("VU"), QStringLiteral("Bool"), QStringLiteral("5"), false, {}, QStringLiteral("VU               Bool    ")},
        {QStringLiteral("LE JOUR"), QStringLiteral("Date"), QStringLiteral("8"), true, {}, QStringLiteral("LE_JOUR          Date    ")},
        {QStringLiteral("X"), QStringLiteral("Texte"), QStringLiteral("20"), false, {}, QStringLiteral("X                Text    ")},
        {QStringLiteral("   "), QStringLiteral("Int "), QString(), true, nom, {}},
        // Words Visual Basic reads as its own: a reserved word, statement
        // keywords.
        {QStringLiteral("Type"), QStringLiteral("Char"), QStringLiteral("5"), true, reserve(QStringLiteral("Type")), {}},
        {QStringLiteral("Name"), QStringLiteral("Char"), QStringLiteral("5"), true, reserve(QStringLiteral("Name")), {}},
        {QStringLiteral("kill"), QStringLiteral("Bool"), QString(), true, reserve(QStringLiteral("kill")), {}},
        {QStringLiteral("Unload"), QStringLiteral("Date"), QString(), true, reserve(QStringLiteral("Unload")), {}},
        {QStringLiteral("SendKeys"), QStringLiteral("Int "), QString(), true, reserve(QStringLiteral("SendKeys")), {}},
        {QStringLiteral("Randomize"), QStringLiteral("Long"), QString(), true, reserve(QStringLiteral("Randomize")), {}},
        {QStringLiteral("Names"), QStringLiteral("Char"), QStringLiteral("5"), true, {}, QStringLiteral("Names            Char 5  ")},
    };
    for (const Cas &c : cas) {
      EnvironnementTest env;
      ModeleTraitement m;
      m.TitreAjoutChamps = QStringLiteral("CDE");
      EtatAcMen3 e(m);
      e.NomChp_GotFocus();
      QVERIFY(e.Cde_AjoutEnabled && !e.Cde_ModEnabled);
      e.NomChp = c.nom;
      e.lg = c.lg;
      e.typchp = c.type;
      if (c.choisi) {
        e.typchp_Click();
        QCOMPARE(e.lgEnabled, EtatAcMen3::demandeLongueur(c.type));
      }
      e.Cde_Ajout_Click();
      const QString libelle = c.nom + QLatin1Char('/') + c.type + QLatin1Char('/') + c.lg;
      QVERIFY2(textes(env.plateforme().messages) == (c.message.isEmpty() ? QStringList() : QStringList{c.message}), qPrintable(libelle));
      verifieErreurs(env.plateforme().messages);
      QVERIFY2(e.chps == (c.ligne.isEmpty() ? QStringList() : QStringList{c.ligne}), qPrintable(libelle + QStringLiteral(": ") + e.chps.value(0)));
      if (c.message == longueur) QVERIFY(e.lg.isEmpty() && e.suite.focus == Saisie::lg);
      if (c.message.isEmpty()) QVERIFY(e.NomChp.isEmpty() && e.typchp.isEmpty() && e.lg.isEmpty());
    }
  }

  void addedFieldsValiderReplacesTheTransactionsLines() {
    EnvironnementTest env;
    ModeleTraitement m;
    auto champ = [](const char *t, const char *n, const char *type, const char *lg) {
      return LigneChamp{QString::fromLatin1(t), QString::fromLatin1(n), QString::fromLatin1(type), QString::fromLatin1(lg)}.texte();
    };
    m.adds.ajoute(champ("ARTICLES", "TOTAL", "Num ", "9"));
    m.adds.ajoute(champ("articles", "REMISE", "Num ", "3"));
    m.adds.ajoute(champ("CLIENTS", "VU", "Bool", ""));
    // Lines read back from a file have lost their trailing blanks.
    m.adds.ajoute(Trim(champ("ARTICLES", "NOTE", "Char", "40")));
    m.TitreAjoutChamps = QStringLiteral("Articles");
    m.LibelleAjoutChamps = QStringLiteral("Gestion des articles");
    {
      EtatAcMen3 e(m);
      QCOMPARE(e.chps.size(), 3);
      // Select a Num field, change its length, delete another, add one.
      int total = -1;
      for (int i = 0; i < e.chps.size(); ++i)
        if (e.chps[i].startsWith(QLatin1String("TOTAL"))) total = i;
      e.chps_Click(total);
      QCOMPARE(e.typchp, QStringLiteral("Num"));
      QCOMPARE(e.lg, QStringLiteral("9"));
      QVERIFY(!e.Cde_AjoutEnabled && e.Cde_ModEnabled && e.Cde_SupEnabled);
      e.lg.clear();
      e.Cde_Mod_Click();
      QCOMPARE(textes(env.plateforme().messages), QStringList{QStringLiteral("Vous devez préciser") + CR + QStringLiteral("la longueur du champ")});
      e.lg = QStringLiteral("12");
      e.Cde_Mod_Click();
      QVERIFY(e.chps[1].startsWith(QLatin1String("REMISE")));
      e.chps_Click(1);
      e.Cde_Sup_Click();
      QVERIFY(e.Cde_AjoutEnabled && !e.Cde_ModEnabled && !e.Cde_SupEnabled);
      e.NomChp = QStringLiteral("TAUX");
      e.typchp = QStringLiteral("Real");
      e.Cde_Ajout_Click();
      QCOMPARE(e.chps.size(), 3);
      e.Cde_OK_Click();
      QVERIFY(e.suite.ferme && e.suite.valide);
    }
    QStringList attendu = {champ("Articles", "NOTE", "Char", "40"), champ("Articles", "TAUX", "Real", ""),
                           champ("Articles", "TOTAL", "Num ", "12"), champ("CLIENTS", "VU", "Bool", "")};
    attendu.sort();
    QCOMPARE(m.adds.lignes(), attendu);
    {
      // Quitter changes nothing; Valider with an empty list removes them all.
      EtatAcMen3 e(m);
      e.chps.clear();
      e.Cde_Fin_Click();
      QCOMPARE(m.adds.nombre(), 4);
      EtatAcMen3 f(m);
      f.chps.clear();
      f.Cde_OK_Click();
      QCOMPARE(m.adds.lignes(), QStringList{champ("CLIENTS", "VU", "Bool", "")});
    }
  }
};


namespace {

using Resultat = EnvironnementTest::ResultatDriver;

// The dictionary fixture (12 menus over the stock model) beside its model.
QString prepareDictionnaire(EnvironnementTest &env) {
  const QString mpt = env.chemin(QStringLiteral("dictionnaire.mpt"));
  QFile::copy(EnvironnementTest::fixture(QStringLiteral("proto/dictionnaire.mpt")), mpt);
  ecritModele(env.chemin(QStringLiteral("stock.mld")), modeleStock());
  return mpt;
}

// The lines of a written .mpt that start with `tag`, without it.
QStringList lignesMPT(const QString &chemin, const char *tag) {
  QStringList lignes;
  for (const QString &l : depuisAnsi(EnvironnementTest::litOctets(chemin)).split(QStringLiteral("\r\n")))
    if (l.startsWith(QLatin1String(tag))) lignes << l.mid(8);
  return lignes;
}

}  // namespace

class TstDriverDialoguesProto : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void supprimeMenuRenumbers() {
    EnvironnementTest env;
    const QString mpt = prepareDictionnaire(env);
    const QString sortie = env.chemin(QStringLiteral("sans2.mpt"));
    const Resultat r = EnvironnementTest::lanceDriver({QStringLiteral("mpt-supprime-menu"), mpt, QStringLiteral("2"), sortie});
    QVERIFY2(r.code == 0, qPrintable(r.sortie + r.erreurs));
    const QStringList menus = lignesMPT(sortie, "MENU   =");
    QCOMPARE(menus.size(), 11);
    QVERIFY(!menus.join(u'|').contains(QLatin1String("Achats")));
    QStringList debuts;
    for (const QString &l : lignesMPT(sortie, "S/MENU =")) debuts << Left(l, 3) + Trim(Mid(l, 4, 16));
    QCOMPARE(debuts, (QStringList{QStringLiteral("0  ARTICLES"), QStringLiteral("0  FAMILLES"), QStringLiteral("1  COMMANDES"),
                                  QStringLiteral("1  FACTURES"), QStringLiteral("10 FIN"), QStringLiteral("9  ETAT_STOCK"),
                                  QStringLiteral("9  INVENTAIRE")}));
    QCOMPARE(lignesMPT(sortie, "S/MENU =").at(5),
             QStringLiteral("9  ETAT_STOCK       Etat du stock                   Edition ARTICLE"));
    // Fields and attachments stay, linked by title.
    QCOMPARE(lignesMPT(sortie, "CHAMP  ="), lignesMPT(mpt, "CHAMP  ="));
    QCOMPARE(lignesMPT(sortie, "ATTACHE="), lignesMPT(mpt, "ATTACHE="));
  }

  void ajouteTransactionAndItsRefusals() {
    EnvironnementTest env;
    const QString mpt = prepareDictionnaire(env);
    const QString sortie = env.chemin(QStringLiteral("plus.mpt"));
    Resultat r = EnvironnementTest::lanceDriver({QStringLiteral("mpt-ajoute-transaction"), mpt, QStringLiteral("0"), sortie,
                                                 QStringLiteral("STOCKS"), QStringLiteral("Mouvements de stock"),
                                                 QStringLiteral("Gestion"), QStringLiteral("ARTICLE"), QStringLiteral("--3d"),
                                                 QStringLiteral("--multi=FAM")});
    QVERIFY2(r.code == 0, qPrintable(r.sortie + r.erreurs));
    QVERIFY(lignesMPT(sortie, "S/MENU =").contains(
        QStringLiteral("0  STOCKS           Mouvements de stock             Gestion ARTICLE          XX                  FAM")));
    QCOMPARE(lignesMPT(sortie, "S/MENU =").size(), 9);

    // A menu by its title, a transaction calling another.
    r = EnvironnementTest::lanceDriver({QStringLiteral("mpt-ajoute-transaction"), sortie, QStringLiteral("ventes"), sortie,
                                        QStringLiteral("Relances"), QStringLiteral("Relances"), QStringLiteral("Gestion"),
                                        QStringLiteral("FAMILLE"), QStringLiteral("--appelle=ARTICLES")});
    QVERIFY2(r.code == 0, qPrintable(r.sortie + r.erreurs));
    QVERIFY(lignesMPT(sortie, "S/MENU =").contains(
        QStringLiteral("1  Relances         Relances                        Gestion FAMILLE             XARTICLES")));
    // A query has no calls: the frame is hidden.
    r = EnvironnementTest::lanceDriver({QStringLiteral("mpt-ajoute-transaction"), mpt, QStringLiteral("1"), sortie,
                                        QStringLiteral("REQ"), QString(), QStringLiteral("Requete"), QStringLiteral("FAMILLE"),
                                        QStringLiteral("--appelle=ARTICLES")});
    QCOMPARE(r.code, 2);
    // A specific screen keeps no table, and a blank 3D flag whatever the
    // hidden box held.
    r = EnvironnementTest::lanceDriver({QStringLiteral("mpt-ajoute-transaction"), mpt, QStringLiteral("1"), sortie,
                                        QStringLiteral("SPEC"), QStringLiteral("Ecran libre"), QStringLiteral("Spécifique"),
                                        QStringLiteral("ARTICLE"), QStringLiteral("--3d")});
    QVERIFY2(r.code == 0, qPrintable(r.sortie + r.erreurs));
    QVERIFY(lignesMPT(sortie, "S/MENU =").contains(
        QStringLiteral("1  SPEC             Ecran libre                     Spécif.")));

    // A title of another menu, in another letter case: refused, nothing written.
    const QString refus = env.chemin(QStringLiteral("refus.mpt"));
    r = EnvironnementTest::lanceDriver({QStringLiteral("mpt-ajoute-transaction"), mpt, QStringLiteral("1"), refus,
                                        QStringLiteral("familles"), QString(), QStringLiteral("Edition"), QStringLiteral("ARTICLE")});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.sortie, QStringLiteral("Titre de sous menu déjà utilisé !\n"));
    QVERIFY(!QFile::exists(refus));
    // A 17-character title is refused while it is typed.
    r = EnvironnementTest::lanceDriver({QStringLiteral("mpt-ajoute-transaction"), mpt, QStringLiteral("1"), refus,
                                        QStringLiteral("ABCDEFGHIJKLMNOPQ"), QString(), QStringLiteral("Edition"), QStringLiteral("ARTICLE")});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.sortie, QStringLiteral("Un titre de menu doit être sur\n16 caractères Maximum\n"));
    // The multi-line option is not offered on a table without a foreign key.
    r = EnvironnementTest::lanceDriver({QStringLiteral("mpt-ajoute-transaction"), mpt, QStringLiteral("1"), refus,
                                        QStringLiteral("FAM2"), QString(), QStringLiteral("Gestion"), QStringLiteral("FAMILLE"),
                                        QStringLiteral("--multi=CODE")});
    QCOMPARE(r.code, 2);
    QVERIFY(!QFile::exists(refus));
  }

  void ajouteChampAndItsRefusal() {
    EnvironnementTest env;
    const QString mpt = prepareDictionnaire(env);
    const QString sortie = env.chemin(QStringLiteral("champs.mpt"));
    Resultat r = EnvironnementTest::lanceDriver({QStringLiteral("mpt-ajoute-champ"), mpt, QStringLiteral("articles"), sortie,
                                                 QStringLiteral("REMISE"), QStringLiteral("Num"), QStringLiteral("3")});
    QVERIFY2(r.code == 0, qPrintable(r.sortie + r.erreurs));
    QCOMPARE(lignesMPT(sortie, "CHAMP  ="), (QStringList{QStringLiteral("ARTICLES        REMISE           Num  3"),
                                                         QStringLiteral("ARTICLES        TOTAL            Num  9")}));
    r = EnvironnementTest::lanceDriver({QStringLiteral("mpt-ajoute-champ"), sortie, QStringLiteral("FAMILLES"), sortie,
                                        QStringLiteral("ACTIF"), QStringLiteral("Bool"), QStringLiteral("5")});
    QVERIFY2(r.code == 0, qPrintable(r.sortie + r.erreurs));
    QVERIFY(lignesMPT(sortie, "CHAMP  =").contains(QStringLiteral("FAMILLES        ACTIF            Bool")));
    const QString refus = env.chemin(QStringLiteral("refus.mpt"));
    r = EnvironnementTest::lanceDriver({QStringLiteral("mpt-ajoute-champ"), mpt, QStringLiteral("ARTICLES"), refus,
                                        QStringLiteral("NOTE"), QStringLiteral("Char")});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.sortie, QStringLiteral("Vous devez préciser\nla longueur du champ\n"));
    QVERIFY(!QFile::exists(refus));
  }
};

int main(int argc, char **argv) {
  QCoreApplication application(argc, argv);
  TstDialoguesProto regles;
  TstDriverDialoguesProto driver;
  return zo::executeEssais(&regles, argc, argv) | zo::executeEssais(&driver, argc, argv);
}
#include "tst_dialogues.moc"
