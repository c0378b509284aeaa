// The start form of the generated application and its two condition
// dialogs: <NomProjet>.frm, <Racine1>expr.frm and <Racine2>expr.frm.

#include <cmath>

#include "squelettevb.h"
#include "texte.h"

namespace zo::proto {

namespace {

const QString kTraitSimple = QStringLiteral("1  'Trait simple fixe");
const QString kAspect3D = QStringLiteral("1  '3D");

// One property of a table of fixed properties: a number, a text written
// between double quotes, or a value written as it stands.
struct Propriete {
  const char *nom;
  QString valeur;
};
Propriete nombre(const char *nom, long long v) { return {nom, QString::number(v)}; }
Propriete texte(const char *nom, const QString &t) { return {nom, entreGuillemets(t)}; }
Propriete brute(const char *nom, const QString &v) { return {nom, v}; }
Propriete booleen(const char *nom, bool v) { return {nom, v ? kVrai : kFaux}; }

void proprietes(FormeVB &f, int retrait, const QList<Propriete> &liste) {
  for (const Propriete &p : liste) f.propriete(retrait, QString::fromLatin1(p.nom), p.valeur);
}

// A control: "   Begin <type> <nom>" (with a closing blank when `blanc`),
// its properties at six blanks, "   End".
void controle(FormeVB &f, const QString &type, const QString &nom, const QList<Propriete> &liste, bool blanc) {
  f.ligne(QStringLiteral("   Begin ") + type + QLatin1Char(' ') + nom + (blanc ? QStringLiteral(" ") : QString()));
  proprietes(f, 6, liste);
  f.ligne("   End");
}

// The database path the dialogs' data control is designed on.
QString baseConception(const ContexteGeneration &ctx) {
  return ctx.texteRepertoire + QLatin1Char('\\') + ctx.modele.NomBaseAccess;
}

// The lines that fill a field list from the database's definition of
// NomTable$, found whatever the case and blanks of its name; a table the
// database lacks leaves the list empty. `retrait` blanks before each line,
// `index` the table loop's counter, `liste` the filled combo box.
QStringList lignesChamps(const QString &retrait, const QString &index, const QString &liste) {
  return {retrait + QStringLiteral("For ") + index + QStringLiteral(" = 0 To Fic.Database.TableDefs.Count - 1"),
          retrait + QStringLiteral("    If UCase$(Trim$(Fic.Database.TableDefs(") + index +
              QStringLiteral(").Name)) = UCase$(Trim$(NomTable$)) Then"),
          retrait + QStringLiteral("        Exit For"),
          retrait + QStringLiteral("    End If"),
          retrait + QStringLiteral("Next ") + index,
          retrait + QStringLiteral("If ") + index + QStringLiteral(" < Fic.Database.TableDefs.Count Then"),
          retrait + QStringLiteral("    For i% = 0 To Fic.Database.TableDefs(") + index +
              QStringLiteral(").Fields.Count - 1"),
          retrait + QStringLiteral("        ") + liste + QStringLiteral(".AddItem Fic.Database.TableDefs(") + index +
              QStringLiteral(").Fields(i%).Name"),
          retrait + QStringLiteral("    Next i%"),
          retrait + QStringLiteral("End If")};
}

}  // namespace

// ---- The start form ----------------------------------------------------------

void GenereFeuilleMDI(ContexteGeneration &ctx) {
  const QString nom = ctx.NomProjet();
  if (!ctx.ouvre(nom + QStringLiteral(".frm"))) return;
  ctx.entree(ctx.BASE() + QStringLiteral(".FRM  : Feuille de départ de l'application"));
  FormeVB &f = ctx.forme;
  const bool vb4 = ctx.vb4();
  const ModeleTraitement &m = ctx.modele;

  f.ligne(vb4 ? "VERSION 4.00" : "VERSION 2.00");
  f.ligne((vb4 ? QStringLiteral("Begin VB.MDIForm ") : QStringLiteral("Begin MDIForm ")) + nom + QLatin1Char(' '));
  if (vb4) proprietes(f, 3, {brute("Appearance", kAspect3D), brute("BackColor", QStringLiteral("&H00C0C0C0&"))});
  proprietes(f, 3,
             {texte("Caption", Trim(m.TitreAppli)), nombre("ClientHeight", 4020), nombre("ClientLeft", 1095),
              nombre("ClientTop", 1770), nombre("ClientWidth", 7455), nombre("Height", 4710), nombre("Left", 1035),
              texte("LinkTopic", QStringLiteral("Feuille1"))});
  if (ctx.VersionCible.startsWith(QLatin1Char('3')))
    proprietes(f, 3, {nombre("ScaleHeight", 4020), nombre("ScaleWidth", 7455)});
  proprietes(f, 3, {nombre("Top", 1140), nombre("Width", 7575)});

  const int nombreMenus = m.menus.nombre(), nombreTransactions = m.sousmenus.nombre();
  // The transactions of each menu, by the value of their columns 1-3, in
  // one pass over the list.
  QList<QList<int>> transactionsParMenu(nombreMenus);
  for (ctx.IndexTransaction = 0; ctx.IndexTransaction < nombreTransactions; ++ctx.IndexTransaction) {
    const double numero = Val(Trim(Champ(ctx.ligneTransaction(), 1, 3)));
    if (numero >= 0 && numero < nombreMenus && numero == std::floor(numero))
      transactionsParMenu[int(numero)] << ctx.IndexTransaction;
  }
  for (int i = 0; i < nombreMenus; ++i) {
    const QString titre = Champ(m.menus.at(i), 1, 16);
    f.ligne("   Begin Menu Menu ");
    f.proprieteTexte(6, QStringLiteral("Caption"), QLatin1Char('&') + majuscules(Left(titre, 1)) + Trim(Mid(titre, 2, 15)));
    f.propriete(6, QStringLiteral("Index"), QString::number(i) + QLatin1Char(' '));
    for (const int transaction : transactionsParMenu.at(i)) {
      ctx.IndexTransaction = transaction;
      const QString ligne = ctx.ligneTransaction();
      f.ligne(QStringLiteral("      Begin Menu M") + QString::number(ctx.IndexTransaction) + QLatin1Char(' '));
      f.ligne(QStringLiteral("         Caption         = ") + entreGuillemets(Trim(Champ(ligne, 21, 32)) + QStringLiteral("...")));
      if (Trim(Champ(ligne, 79, 2)) == QLatin1String("XX")) f.ligne("         Visible         = 0   'False");
      f.ligne("      End");
    }
    if (i == 0) {
      f.ligne("      Begin Menu tiret ");
      f.ligne(QStringLiteral("         Caption         =   ") + entreGuillemets(QStringLiteral("-")));
      f.ligne("      End");
      f.ligne("      Begin Menu Quitter ");
      f.ligne(QStringLiteral("         Caption         =   ") + entreGuillemets(QStringLiteral("&Quitter")));
      f.ligne("      End");
    }
    f.ligne("   End");
  }
  f.ligne("   Begin Menu Menu ");
  f.ligne(QStringLiteral("      Caption = ") + entreGuillemets(QStringLiteral("Or&ganiser")));
  f.propriete(6, QStringLiteral("Index"), QString::number(nombreMenus) + QLatin1Char(' '));
  f.ligne("      WindowList      =   -1  'True ");
  static const char *const organiser[4][2] = {{"&Cascade", "         Index = 0 "},
                                               {"&Horizontal", "         Index = 1 "},
                                               {"&Vertical", "         Index           =   2 "},
                                               {"&Arranger icônes", "         Index = 3 "}};
  for (const auto &mo : organiser) {
    f.ligne("      Begin Menu MO ");
    f.ligne(QStringLiteral("         Caption = ") + entreGuillemets(QString::fromUtf8(mo[0])));
    f.ligne(mo[1]);
    f.ligne("      End");
  }
  f.ligne("   End");
  f.ligne("End");
  f.ligne(kBanniere);
  f.ligne(QString());

  for (ctx.IndexTransaction = 0; ctx.IndexTransaction < nombreTransactions; ++ctx.IndexTransaction) {
    f.ligne(QStringLiteral("Sub M") + QString::number(ctx.IndexTransaction) + QStringLiteral("_Click ()"));
    f.ligne("    Sablier");
    f.ligne(QStringLiteral("    ") + ctx.nomEcran() + QStringLiteral(".Show"));
    f.ligne("End Sub");
    f.ligne(" ");
  }
  f.ajoute({QStringLiteral("Sub Quitter_Click ()"), QStringLiteral("    End"), QStringLiteral("End Sub"),
            QStringLiteral(" ")});
  f.ligne("Sub MDIForm_Activate () ");
  f.ligne(QStringLiteral("    FName$ = ") + entreGuillemets(ctx.BASE() + QStringLiteral(".INI")));
  static const char *const reglages[4][3] = {{"DataBase", "Connect", "    Connect$ = Mid$(Ret$, 1, dep% - 1)"},
                                              {"DataBase", "DBName", "    DBName$ = Mid$(Ret$, 1, dep% - 1)"},
                                              {"Logiciels", "Tableur", "    Tableur$ = Mid$(Ret$, 1, dep% - 1)"},
                                              {"Logiciels", "Extension", "    Extension$ = Mid$(Ret$, 1, dep% - 1)"}};
  for (const auto &r : reglages) {
    f.ligne(QStringLiteral("    SName$ = ") + entreGuillemets(QString::fromLatin1(r[0])));
    f.ligne(QStringLiteral("    KName$ = ") + entreGuillemets(QString::fromLatin1(r[1])));
    f.ligne("    Ret$ = String$(255, 0)");
    f.ligne("    Success = GetPrivateProfileString(SName$, KName$, \"\", Ret$, Len(Ret$), FName$)");
    f.ligne("    dep% = InStr(1, Ret$, Chr$(0))");
    f.ligne(r[2]);
  }
  f.ligne("End Sub");
  f.ligne(" ");
  f.ajoute({QStringLiteral("Sub MDIForm_Load ()"), QStringLiteral("    ") + nom + QStringLiteral(".WindowState = 2"),
            QStringLiteral("End Sub"), QStringLiteral(" ")});
  f.ajoute({QStringLiteral("Sub MO_Click (index As Integer)"), QStringLiteral("    ") + nom + QStringLiteral(".Arrange index"),
            QStringLiteral("End Sub"), QStringLiteral(" ")});
  ctx.ferme();
}

// ---- The search dialog of the management screens ---------------------------------

namespace {

void GenereExprGestion(ContexteGeneration &ctx, bool vb4) {
  const QString forme = composantSur(ctx.Racine(1) + QStringLiteral("expr"));
  if (!ctx.ouvre(forme + QStringLiteral(".frm"))) return;
  ctx.entree(ctx.Racine(1) + QStringLiteral("EXPR.FRM  : Expressions SQL sur tables"));
  FormeVB &f = ctx.forme;
  const QString vb = vb4 ? QStringLiteral("VB.") : QString();
  f.ligne(vb4 ? "VERSION 4.00" : "VERSION 2.00");
  f.ligne(QStringLiteral("Begin ") + vb + QStringLiteral("Form ") + forme + QLatin1Char(' '));
  if (vb4) proprietes(f, 3, {brute("Appearance", kAspect3D)});
  proprietes(f, 3,
             {brute("BorderStyle", kTraitSimple), texte("Caption", QStringLiteral("Recherche d'enregistrement")),
              nombre("ClientHeight", 2595), nombre("ClientLeft", 1075), nombre("ClientTop", 1500),
              nombre("ClientWidth", 7010), booleen("ControlBox", false), nombre("Height", 3000), nombre("Left", 1215),
              texte("LinkTopic", QStringLiteral("Feuille1")), booleen("MaxButton", false), booleen("MinButton", false),
              nombre("ScaleHeight", 2595), nombre("ScaleWidth", 7010), nombre("Top", 1155), nombre("Width", 7130)});
  QList<Propriete> fic;
  if (vb4) fic << brute("Appearance", kAspect3D);
  fic << texte("Caption", QStringLiteral("Fichiers...")) << texte("Connect", QString())
      << texte("DatabaseName", baseConception(ctx)) << booleen("Exclusive", false) << nombre("Height", 270)
      << nombre("Left", 120) << nombre("Options", 0) << booleen("ReadOnly", false) << texte("RecordSource", QStringLiteral(" "))
      << nombre("Top", 2880) << nombre("Width", 6315);
  controle(f, vb + QStringLiteral("Data"), QStringLiteral("Fic"), fic, true);
  controle(f, vb + QStringLiteral("TextBox"), QStringLiteral("Valeur"),
           {nombre("Height", 315), nombre("Left", 4200), nombre("TabIndex", 3), nombre("Top", 480), nombre("Width", 2655)},
           true);
  controle(f, vb + QStringLiteral("ComboBox"), QStringLiteral("Operande"),
           {nombre("Height", 300), nombre("Left", 2820), nombre("TabIndex", 2), nombre("Top", 480), nombre("Width", 1275)},
           true);
  controle(f, vb + QStringLiteral("ComboBox"), QStringLiteral("NomChamp"),
           {nombre("Height", 300), nombre("Left", 120), nombre("TabIndex", 1), nombre("Top", 480), nombre("Width", 2595)},
           true);
  controle(f, vb + QStringLiteral("CommandButton"), QStringLiteral("Commande2"),
           {texte("Caption", QStringLiteral("&Annuler")), nombre("Height", 375), nombre("Left", 3600),
            nombre("TabIndex", 7), nombre("Top", 2040), nombre("Width", 1395)},
           true);
  controle(f, vb + QStringLiteral("CommandButton"), QStringLiteral("Commande1"),
           {texte("Caption", QStringLiteral("&Chercher")), booleen("Default", true), nombre("Height", 375),
            nombre("Left", 1740), nombre("TabIndex", 6), nombre("Top", 2040), nombre("Width", 1395)},
           true);
  const QString entetes = Space(8) + QStringLiteral("Champ") + Space(27) + QStringLiteral("Opérateur") + Space(23) +
                          QStringLiteral("Valeur ");
  controle(f, vb + QStringLiteral("Label"), QStringLiteral("Etiquette2"),
           {booleen("AutoSize", true), texte("Caption", entetes), nombre("Height", 195), nombre("Left", vb4 ? 850 : 180),
            nombre("TabIndex", 0), nombre("Top", 180), nombre("Width", 5445)},
           true);
  controle(f, vb + QStringLiteral("Label"), QStringLiteral("texte1"),
           {brute("BorderStyle", kTraitSimple), nombre("Height", 255), nombre("Left", 120), nombre("TabIndex", 5),
            nombre("Top", 1440), nombre("Width", 6735)},
           true);
  controle(f, vb + QStringLiteral("Label"), QStringLiteral("Etiquette1"),
           {booleen("AutoSize", true), texte("Caption", QStringLiteral("Expression de sélection :")),
            nombre("Height", 195), nombre("Left", 120), nombre("TabIndex", 4), nombre("Top", 1200),
            nombre("Width", 2145)},
           true);
  f.ligne("End");

  f.ligne(kBanniere);
  f.ligne(QString());
  QList<QStringList> procedures = {
      {QStringLiteral("Sub Commande1_Click ()"), QStringLiteral("    expr$ = texte1.Caption"),
       QStringLiteral("    Unload ") + forme},
      {QStringLiteral("Sub Commande2_Click ()"), QStringLiteral("    expr$ = \"\""), QStringLiteral("    Unload ") + forme},
  };
  QStringList chargement = {QStringLiteral("Sub Form_Load ()"), QStringLiteral("    Fic.DatabaseName = DBName$"),
                            QStringLiteral("    Fic.Connect = Connect$"), QStringLiteral("    Fic.RecordSource = NomTable$"),
                            QStringLiteral("    Fic.Refresh")};
  chargement << lignesChamps(QStringLiteral("    "), QStringLiteral("j%"), QStringLiteral("NomChamp"));
  chargement << QStringLiteral("    NomChamp.Text = NomChamp.List(0)") << QStringLiteral("    texte1.Caption = expr$");
  for (const char *op : {"=", "<", ">", ">=", "<=", "<>", "In", "Like", "Between"})
    chargement << QStringLiteral("    operande.AddItem ") + entreGuillemets(QString::fromLatin1(op));
  chargement << QStringLiteral("    operande.Text = operande.List(0)");
  procedures << chargement;
  for (const char *evenement : {"NomChamp_Change", "NomChamp_Click", "Operande_Change", "Operande_Click", "Valeur_Change"})
    procedures << QStringList{QStringLiteral("Sub ") + QLatin1String(evenement) + QStringLiteral(" ()"),
                              QStringLiteral("    Construit")};
  procedures << QStringList{QStringLiteral("Sub Construit ()"),
                            QStringLiteral("    Texte1.Caption = Trim$(NomChamp.Text) + \" \""),
                            QStringLiteral("    Texte1.Caption = Texte1.Caption + Trim$(Operande.Text) + \" \""),
                            QStringLiteral("    Texte1.Caption = Texte1.Caption + Trim$(Valeur.Text)")};
  for (int k = 0; k < procedures.size(); ++k) {
    if (k > 0) f.ligne(QString());
    f.ajoute(procedures[k]);
    f.ligne("End Sub");
  }
  ctx.ferme();
}

// ---- The query condition dialog ------------------------------------------------------

void GenereExprRequete(ContexteGeneration &ctx, bool vb4) {
  const QString forme = composantSur(ctx.Racine(2) + QStringLiteral("expr"));
  if (!ctx.ouvre(forme + QStringLiteral(".frm"))) return;
  ctx.entree(ctx.Racine(2) + QStringLiteral("EXPR.FRM  : Requêtes SQL sur tables"));
  FormeVB &f = ctx.forme;
  const QString vb = vb4 ? QStringLiteral("VB.") : QString();
  f.enteteForme(vb4, forme);
  if (vb4) proprietes(f, 3, {brute("Appearance", kAspect3D)});
  proprietes(f, 3,
             {brute("BorderStyle", kTraitSimple), texte("Caption", QStringLiteral("Recherche d'enregistrement")),
              nombre("ClientHeight", 4530), nombre("ClientLeft", 570), nombre("ClientTop", 1305),
              nombre("ClientWidth", 8505), booleen("ControlBox", false), nombre("Height", 4935), nombre("Left", 510),
              texte("LinkTopic", QStringLiteral("Feuille1")), booleen("MaxButton", false), booleen("MinButton", false),
              nombre("ScaleHeight", 4530), nombre("ScaleWidth", 8505), nombre("Top", 960), nombre("Width", 8625)});
  const QString entetes =
      QStringLiteral("Champ") + Space(31) + QStringLiteral("Opérateur") + Space(25) + QStringLiteral("Valeur ");
  controle(f, vb + QStringLiteral("Label"), QStringLiteral("Etiquette1"),
           {booleen("AutoSize", true), texte("Caption", entetes), nombre("Height", 195), nombre("Left", vb4 ? 2100 : 1560),
            nombre("TabIndex", 0), nombre("Top", 180), nombre("Width", 5385)},
           false);
  const QString combo = vb + QStringLiteral("ComboBox"), zone = vb + QStringLiteral("TextBox"),
                etiquette = vb + QStringLiteral("Label");
  for (int i = 0; i < 5; ++i) {
    const int t = 480 + 420 * i;
    if (i > 0)
      controle(f, combo, QStringLiteral("EtOu"),
               {nombre("Height", 300), nombre("Index", i - 1), nombre("Left", 60), nombre("TabIndex", 7 * i),
                nombre("Top", t), nombre("Width", 975)},
               false);
    controle(f, combo, QStringLiteral("NomChamp"),
             {nombre("Height", 300), nombre("Index", i), nombre("Left", 1200), nombre("TabIndex", 7 * i + 1),
              nombre("Top", t), nombre("Width", 2595)},
             false);
    controle(f, combo, QStringLiteral("operande"),
             {nombre("Height", 300), nombre("Index", i), nombre("Left", 3960), nombre("TabIndex", 7 * i + 2),
              nombre("Top", t), nombre("Width", 1200)},
             false);
    controle(f, zone, QStringLiteral("valeur"),
             {nombre("Height", 315), nombre("Index", i), nombre("Left", 5340), nombre("TabIndex", 7 * i + 3),
              nombre("Top", t), nombre("Width", 3075)},
             false);
    controle(f, zone, QStringLiteral("val1"),
             {nombre("Height", 315), nombre("Index", i), nombre("Left", 5340), nombre("TabIndex", 7 * i + 4),
              nombre("Top", t), booleen("Visible", false), nombre("Width", 1275)},
             false);
    controle(f, etiquette, QStringLiteral("val2"),
             {brute("BorderStyle", kTraitSimple), texte("Caption", QStringLiteral("And")), nombre("Height", 255),
              nombre("Index", i), nombre("Left", 6690), nombre("TabIndex", 7 * i + 5), nombre("Top", t + 30),
              booleen("Visible", false), nombre("Width", 375)},
             false);
    controle(f, zone, QStringLiteral("val3"),
             {nombre("Height", 315), nombre("Index", i), nombre("Left", 7140), nombre("TabIndex", 7 * i + 6),
              nombre("Top", t), booleen("Visible", false), nombre("Width", 1275)},
             false);
  }
  controle(f, etiquette, QStringLiteral("Etiquette2"),
           {booleen("AutoSize", true), texte("Caption", QStringLiteral("Expression de sélection en cours:")),
            nombre("Height", 195), nombre("Left", 60), nombre("TabIndex", 35), nombre("Top", 2640),
            nombre("Width", 2880)},
           false);
  controle(f, etiquette, QStringLiteral("texte1"),
           {brute("BorderStyle", kTraitSimple), nombre("Height", 795), nombre("Left", 60), nombre("TabIndex", 36),
            nombre("Top", 2880), nombre("Width", 8355)},
           false);
  const QString bouton = vb + QStringLiteral("CommandButton");
  controle(f, bouton, QStringLiteral("Commande1"),
           {texte("Caption", QStringLiteral("&Chercher")), booleen("Default", true), nombre("Height", 375),
            nombre("Left", 1860), nombre("TabIndex", 37), nombre("Top", 3900), nombre("Width", 1395)},
           false);
  controle(f, bouton, QStringLiteral("Commande2"),
           {texte("Caption", QStringLiteral("&Effacer")), nombre("Height", 375), nombre("Left", 3660),
            nombre("TabIndex", 38), nombre("Top", 3900), nombre("Width", 1395)},
           false);
  controle(f, bouton, QStringLiteral("Commande3"),
           {texte("Caption", QStringLiteral("&Garder")), nombre("Height", 375), nombre("Left", 5580),
            nombre("TabIndex", 39), nombre("Top", 3900), nombre("Width", 1395)},
           false);
  controle(f, vb + QStringLiteral("Data"), QStringLiteral("Fic"),
           {texte("Caption", QStringLiteral("Fichiers...")), texte("Connect", QString()),
            texte("DatabaseName", baseConception(ctx)), booleen("Exclusive", false), nombre("Height", 270),
            nombre("Left", 720), nombre("Options", 0), booleen("ReadOnly", false),
            texte("RecordSource", QStringLiteral("Fichier")), nombre("Top", 5820), nombre("Width", 6315)},
           false);
  f.ligne("End");
  GenereCodeExprRequete(ctx, forme);
}

}  // namespace

void GenereCodeExprRequete(ContexteGeneration &ctx, const QString &forme) {
  FormeVB &f = ctx.forme;
  f.ligne(kBanniere);
  f.ligne(QString());
  f.ajoute({QStringLiteral("Dim Ind%"), QStringLiteral("Dim Dep%"), QStringLiteral("Dim OldExpr$"), QString()});
  // Taking a word of the work text Mot$ into `cible`: the restore ends when
  // no blank is left.
  auto mot = [](const QString &retrait, const QString &cible) {
    return QStringList{retrait + QStringLiteral("Dep% = InStr(Mot$, \" \")"),
                       retrait + QStringLiteral("If Dep% = 0 Then Exit For"),
                       retrait + cible + QStringLiteral(" = Left$(Mot$, Dep% - 1)"),
                       retrait + QStringLiteral("Mot$ = Mid$(Mot$, Dep% + 1)")};
  };
  const QString r8 = Space(8), r12 = Space(12), r16 = Space(16);
  QStringList chargement = {QStringLiteral("Sub Form_Load ()"), QStringLiteral("    Sablier"),
                            QStringLiteral("    ") + forme + QStringLiteral(".Caption = \"Sélection \" + NomTable$"),
                            QStringLiteral("    OldExpr$ = Expr$"), QStringLiteral("    Fic.DatabaseName = DBName$"),
                            QStringLiteral("    Fic.Connect = Connect$"), QStringLiteral("    Fic.RecordSource = NomTable$"),
                            QStringLiteral("    Fic.Refresh"), QStringLiteral("    For j% = 0 To 4")};
  chargement << lignesChamps(r8, QStringLiteral("t%"), QStringLiteral("NomChamp(j%)"));
  for (const char *op : {"=", "<", ">", ">=", "<=", "<>", "Between", "Like", "Not Like", "In", "Not In"})
    chargement << r8 + QStringLiteral("Operande(j%).AddItem ") + entreGuillemets(QString::fromLatin1(op));
  chargement << QStringLiteral("    Next j%") << QStringLiteral("    For j% = 0 To 3")
             << QStringLiteral("        EtOu(j%).AddItem \"AND\"") << QStringLiteral("        EtOu(j%).AddItem \"OR\"")
             << QStringLiteral("    Next j%") << QStringLiteral("    For j% = 0 To 4")
             << QStringLiteral("        NomChamp(j%).Text = NomChamp(j%).List(0)")
             << QStringLiteral("        Operande(j%).Text = Operande(j%).List(0)") << QStringLiteral("    Next j%")
             << QStringLiteral("    If Trim$(Expr$) <> \"\" Then") << QStringLiteral("        Mot$ = Expr$ + \" \"")
             << QStringLiteral("        For j% = 0 To 4");
  chargement << mot(r12, QStringLiteral("NomChamp(j%).Text")) << mot(r12, QStringLiteral("Operande(j%).Text"));
  chargement << QStringLiteral("            Select Case UCase$(Operande(j%).Text)")
             << QStringLiteral("            Case \"NOT\"") << r16 + QStringLiteral("Dep% = InStr(Mot$, \" \")")
             << r16 + QStringLiteral("If Dep% = 0 Then Exit For")
             << r16 + QStringLiteral("Operande(j%).Text = \"Not \" + Left$(Mot$, Dep% - 1)")
             << r16 + QStringLiteral("Mot$ = Mid$(Mot$, Dep% + 1)");
  chargement << mot(r16, QStringLiteral("Valeur(j%).Text"));
  chargement << QStringLiteral("            Case \"BETWEEN\"") << r16 + QStringLiteral("Dep% = InStr(Mot$, \" And \")")
             << r16 + QStringLiteral("If Dep% = 0 Then Exit For")
             << r16 + QStringLiteral("Val1(j%).Text = Left$(Mot$, Dep% - 1)")
             << r16 + QStringLiteral("Mot$ = Mid$(Mot$, Dep% + 5)");
  chargement << mot(r16, QStringLiteral("Val3(j%).Text"));
  chargement << QStringLiteral("            Case Else");
  chargement << mot(r16, QStringLiteral("Valeur(j%).Text"));
  chargement << QStringLiteral("            End Select") << r12 + QStringLiteral("Dep% = InStr(Mot$, \" \")")
             << r12 + QStringLiteral("If Dep% = 0 Then Exit For")
             << r12 + QStringLiteral("If j% < 4 Then EtOu(j%).Text = Left$(Mot$, Dep% - 1)")
             << r12 + QStringLiteral("Mot$ = Mid$(Mot$, Dep% + 1)") << QStringLiteral("        Next j%")
             << QStringLiteral("    End If") << QStringLiteral("    texte1.Caption = OldExpr$")
             << QStringLiteral("    Fleche");

  const QList<QStringList> procedures = {
      {QStringLiteral("Sub Charge_Valeur (Index As Integer)"),
       QStringLiteral("    Valeur(Index).Text = Trim$(Val1(Index).Text) + \" \" + Trim$(Val2(Index).Caption) + \" \" + "
                      "Trim$(Val3(Index).Text)")},
      {QStringLiteral("Sub Commande1_Click ()"), QStringLiteral("    Construit"), QStringLiteral("    Expr$ = texte1.Caption"),
       QStringLiteral("    Sel$ = Expr$"), QStringLiteral("    Unload ") + forme},
      {QStringLiteral("Sub Commande2_Click ()"), QStringLiteral("    Expr$ = \"\""), QStringLiteral("    Sel$ = \"\""),
       QStringLiteral("    Unload ") + forme},
      {QStringLiteral("Sub Commande3_Click ()"), QStringLiteral("    Expr$ = OldExpr$"), QStringLiteral("    Sel$ = Expr$"),
       QStringLiteral("    texte1.Caption = Expr$"), QStringLiteral("rem    Unload ") + forme},
      {QStringLiteral("Sub Construit ()"), QStringLiteral("    For Ind% = 0 To 4"), QStringLiteral("        If Ind% = 0 Then"),
       QStringLiteral("            texte1.Caption = \"\""), QStringLiteral("        Else"),
       QStringLiteral("            If Trim$(EtOu(Ind% - 1).Text) = \"\" Or Trim$(Valeur(Ind% - 1).Text) = \"\" Then Exit For"),
       QStringLiteral("            texte1.Caption = texte1.Caption + \" \" + Trim$(EtOu(Ind% - 1).Text) + \" \""),
       QStringLiteral("        End If"), QStringLiteral("        texte1.Caption = texte1.Caption + Trim$(NomChamp(Ind%).Text)"),
       QStringLiteral("        texte1.Caption = texte1.Caption + \" \" + Trim$(Operande(Ind%).Text) + \" \""),
       QStringLiteral("        texte1.Caption = texte1.Caption + Valeur(Ind%).Text"), QStringLiteral("    Next Ind%")},
      {QStringLiteral("Sub EtOu_Change (Index As Integer)"), QStringLiteral("    Construit")},
      {QStringLiteral("Sub EtOu_Click (Index As Integer)"), QStringLiteral("    Construit")},
      chargement,
      {QStringLiteral("Sub NomChamp_Change (Index As Integer)"), QStringLiteral("    Construit")},
      {QStringLiteral("Sub NomChamp_Click (Index As Integer)"), QStringLiteral("    Construit")},
      {QStringLiteral("Sub Operande_Change (Index As Integer)"),
       QStringLiteral("    If UCase$(Operande(Index).Text) = \"BETWEEN\" Then"),
       QStringLiteral("        If Valeur(Index).Visible Then"),
       QStringLiteral("            Val1(Index).Text = Valeur(Index).Text"), QStringLiteral("            Charge_Valeur Index"),
       QStringLiteral("        End If"), QStringLiteral("        Valeur(Index).Visible = False"),
       QStringLiteral("        Val1(Index).Visible = True"), QStringLiteral("        Val2(Index).Visible = True"),
       QStringLiteral("        Val3(Index).Visible = True"), QStringLiteral("    Else"),
       QStringLiteral("        If Not Valeur(Index).Visible Then Valeur(Index).Text = Val1(Index).Text"),
       QStringLiteral("        Valeur(Index).Visible = True"), QStringLiteral("        Val1(Index).Visible = False"),
       QStringLiteral("        Val2(Index).Visible = False"), QStringLiteral("        Val3(Index).Visible = False"),
       QStringLiteral("    End If"), QStringLiteral("    Construit")},
      {QStringLiteral("Sub operande_Click (Index As Integer)"), QStringLiteral("    Operande_Change Index")},
      {QStringLiteral("Sub val1_Change (Index As Integer)"), QStringLiteral("    Charge_Valeur Index")},
      {QStringLiteral("Sub val2_Change (Index As Integer)"), QStringLiteral("    Charge_Valeur Index")},
      {QStringLiteral("Sub val3_Change (Index As Integer)"), QStringLiteral("    Charge_Valeur Index")},
      {QStringLiteral("Sub valeur_Change (Index As Integer)"), QStringLiteral("    Construit")},
  };
  for (const QStringList &p : procedures) {
    f.ajoute(p);
    f.ligne("End Sub");
    f.ligne(QString());
  }
  ctx.ferme();
}

void GenereExprGestionVB3(ContexteGeneration &ctx) { GenereExprGestion(ctx, false); }
void GenereExprGestionVB4(ContexteGeneration &ctx) { GenereExprGestion(ctx, true); }
void GenereExprRequeteVB3(ContexteGeneration &ctx) { GenereExprRequete(ctx, false); }
void GenereExprRequeteVB4(ContexteGeneration &ctx) { GenereExprRequete(ctx, true); }

}  // namespace zo::proto
