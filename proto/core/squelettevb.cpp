#include "squelettevb.h"

#include <QDir>

#include "ecransvb.h"
#include "fichiers.h"
#include "plateforme.h"
#include "profil.h"
#include "texte.h"

namespace zo::proto {

namespace {

const QString kTitreQuestion = QStringLiteral("Génération programmes");

// The comment banner heading the two modules.

// The screen form entry of every transaction, in list order; IndexTransaction
// is the loop's counter.
QStringList entreesEcrans(ContexteGeneration &ctx, const QString &avant) {
  QStringList entrees;
  for (ctx.IndexTransaction = 0; ctx.IndexTransaction < ctx.modele.sousmenus.nombre(); ++ctx.IndexTransaction)
    entrees << avant + ctx.nomEcran() + QStringLiteral(".frm");
  return entrees;
}

QString nomDialogue(const QString &racine) { return composantSur(majuscules(racine) + QStringLiteral("EXPR.FRM")); }

}  // namespace

QStringList controlesProjet(const QString &versionCible) {
  struct Controle {
    const char *cle, *vb3, *vb4;
  };
  static const Controle controles[] = {
      {"Dialog", "CMDIALOG.VBX", "COMDLG"}, {"Crystal", "CRYSTAL.VBX", "CRYSTL"}, {"ThreeD", "THREED.VBX", "THREED"},
      {"Masked", "MSMASKED.VBX", "MSMASK"}, {"Grid", "GRID.VBX", "GRID"},
  };
  const bool vb4 = versionCible.startsWith(QLatin1Char('4'));
  const QString bits = Mid(versionCible, 2, 2);
  const QString section = vb4 ? QStringLiteral("VB4-") + bits : QStringLiteral("Visual");
  const QString fichier = cheminPreferences();
  QStringList valeurs;
  for (const Controle &c : controles) {
    QString v = LitProfil(fichier, section, QString::fromLatin1(c.cle));
    const int nul = v.indexOf(QChar(0));
    if (nul >= 0) v.truncate(nul);
    v = Trim(v);
    if (v.isEmpty())
      v = vb4 ? QString::fromLatin1(c.vb4) + bits + QStringLiteral(".OCX") : QString::fromLatin1(c.vb3);
    valeurs << v;
  }
  return valeurs;
}

void GenereProjetMak(ContexteGeneration &ctx) {
  const QString nom = ctx.NomProjet(), base = ctx.BASE();
  if (!ctx.ouvre(nom + QStringLiteral(".mak"))) return;
  ctx.entree(base + QStringLiteral(".MAK   : Projet Visual Basic"));
  FormeVB &f = ctx.forme;
  f.ligne(base + QStringLiteral(".FRM"));
  for (const QString &c : controlesProjet(ctx.VersionCible)) f.ligne(ctx.texteWindir + QStringLiteral("\\SYSTEM\\") + c);
  f.ligne(base + QStringLiteral(".BAS"));
  f.ligne(base + QStringLiteral(".GBL"));
  f.ligne(nomDialogue(ctx.Racine(1)));
  f.ligne(nomDialogue(ctx.Racine(2)));
  f.ajoute(entreesEcrans(ctx, QString()));
  f.ligne("ProjWinSize=74,385,252,384");
  f.ligne("ProjWinShow=2");
  f.ligne(QStringLiteral("IconForm=") + entreGuillemets(nom));
  f.ligne(QStringLiteral("Title=") + entreGuillemets(nom));
  f.ligne(QStringLiteral("ExeName=") + entreGuillemets(nom + QStringLiteral(".exe")));
  ctx.ferme();
}

void GenereProjetVbp(ContexteGeneration &ctx) {
  const QString nom = ctx.NomProjet(), base = ctx.BASE();
  if (!ctx.ouvre(nom + QStringLiteral(".vbp"))) return;
  ctx.entree(base + QStringLiteral(".VBP   : Projet Visual Basic"));
  FormeVB &f = ctx.forme;
  f.ligne(QStringLiteral("Form=") + base + QStringLiteral(".FRM"));
  f.ligne(QStringLiteral("Module=") + base + QStringLiteral("1;") + base + QStringLiteral(".BAS"));
  f.ligne(QStringLiteral("Module=") + base + QStringLiteral("2;") + base + QStringLiteral(".GBL"));
  for (const QString &c : controlesProjet(ctx.VersionCible)) f.ligne(QStringLiteral("Object=") + c);
  f.ligne("Reference=*\\G{00025E01-0000-0000-C000-000000000046}#2.5#0#C:\\WINDOWS\\SYSTEM\\DAO2516.DLL#Microsoft DAO "
          "2.5 Object Library");
  f.ligne(QStringLiteral("Form=") + nomDialogue(ctx.Racine(1)));
  f.ligne(QStringLiteral("Form=") + nomDialogue(ctx.Racine(2)));
  f.ajoute(entreesEcrans(ctx, QStringLiteral("Form=")));
  f.ligne("ProjWinSize=74,385,252,384");
  f.ligne("ProjWinShow=2");
  f.ligne(QStringLiteral("IconForm=") + entreGuillemets(nom));
  f.ligne(QStringLiteral("Title=") + entreGuillemets(nom));
  f.ligne(QStringLiteral("ExeName=") + entreGuillemets(nom + QStringLiteral(".exe")));
  f.ligne(QStringLiteral("Name=") + entreGuillemets(QStringLiteral("vb4project") + nom));
  f.ligne(QStringLiteral("HelpContextID=") + entreGuillemets(QStringLiteral("0")));
  f.ligne("StartMode=0");
  f.ligne(QStringLiteral("VersionCompatible=") + entreGuillemets(QStringLiteral("0")));
  f.ajoute({QStringLiteral("MajorVer=1"), QStringLiteral("MinorVer=0"), QStringLiteral("RevisionVer=0"),
            QStringLiteral("AutoIncrementVer=0"), QStringLiteral("ServerSupportFiles=0")});
  f.ligne(QStringLiteral("VersionCompanyName=") + entreGuillemets(ctx.societe));
  ctx.ferme();
}

void GenereGlobales(ContexteGeneration &ctx) {
  const QString nom = ctx.NomProjet();
  if (!ctx.ouvre(nom + QStringLiteral(".gbl"))) return;
  ctx.entree(ctx.BASE() + QStringLiteral(".GBL   : Globales de l'application"));
  FormeVB &f = ctx.forme;
  f.ligne(kBanniere);
  f.ligne(" ");
  ctx.CheminSpec = QStringLiteral("globales.spc");
  ctx.CopieFichierSpec();
  const QString parametres = QStringLiteral(" (ByVal SNom$, ByVal Kname$, ByVal Def$, ByVal Ret$, ByVal Size%, ByVal ");
  if (ctx.vb4()) {
    f.ligne("#If Win32 Then");
    f.ligne(QStringLiteral("Declare Function GetPrivateProfileString Lib \"Kernel32\" Alias \"GetPrivateProfileStringA\"") +
            parametres + QStringLiteral("fname$) As Integer"));
    f.ligne("#Else");
    f.ligne(QStringLiteral("Declare Function GetPrivateProfileString Lib \"Kernel\"") + parametres +
            QStringLiteral("fname$) As Integer"));
    f.ligne("#End If");
  } else {
    f.ligne("Rem ***** API pour fichier INI *****");
    f.ligne(QStringLiteral("Declare Function GetPrivateProfileString Lib \"Kernel\"") + parametres +
            QStringLiteral("FName$) As Integer"));
  }
  f.ajoute({
      QStringLiteral("Rem ***** Variable pour expression SQL *****"),
      QStringLiteral("Global Sel$, Expr$, OldExpr$"),
      QStringLiteral("Global NomTable$"),
      QStringLiteral("Rem ***** Variables du fichier .INI *****"),
      QStringLiteral("Global Connect$"),
      QStringLiteral("Global DbName$"),
      QStringLiteral("Global Tableur$"),
      QStringLiteral("Global Extension$"),
      QStringLiteral("Global Etat$"),
      QStringLiteral("Rem ***** Variables pour Contrôles *****"),
      QStringLiteral("Global Nouveau       as Integer"),
      QStringLiteral("Global Erreur        as Integer"),
      QStringLiteral("Global Fichier$"),
      QStringLiteral("Rem ***** Variables pour Appels *****"),
      QStringLiteral("Global Param         as String"),
      QStringLiteral("Global Bmk           as Variant"),
  });
  ctx.ferme();
}

void GenereRoutines(ContexteGeneration &ctx) {
  if (!ctx.ouvre(ctx.NomProjet() + QStringLiteral(".bas"))) return;
  ctx.entree(ctx.BASE() + QStringLiteral(".BAS   : Routines de l'application"));
  static const QStringList routines = {
      QStringLiteral("Sub PasMaj (Action As Integer, Save As Integer)"),
      QStringLiteral("Rem ***** Contrôle de la validation *****"),
      QStringLiteral("    If Save = False Then Exit Sub"),
      QStringLiteral("    Select Case Action"),
      QStringLiteral("    Case 1      '***** Move First *****"),
      QStringLiteral("        Save = False"),
      QStringLiteral("    Case 2      '***** Move Previous *****"),
      QStringLiteral("        Save = False"),
      QStringLiteral("    Case 3      '***** Move Next *****"),
      QStringLiteral("        Save = False"),
      QStringLiteral("    Case 4      '***** Move Last *****"),
      QStringLiteral("        Save = False"),
      QStringLiteral("    Case 5      '***** AddNew *****"),
      QStringLiteral("        Save = False"),
      QStringLiteral("    Case 6      '***** Update *****"),
      QStringLiteral("        Save = True"),
      QStringLiteral("    Case 7      '***** Delete *****"),
      QStringLiteral("        Save = True"),
      QStringLiteral("    Case 8      '***** Find *****"),
      QStringLiteral("        Save = True"),
      QStringLiteral("    Case 9      '***** BookMark *****"),
      QStringLiteral("        Save = False"),
      QStringLiteral("    Case 10     '***** Close *****"),
      QStringLiteral("        Save = False"),
      QStringLiteral("    Case 11     '***** Unload *****"),
      QStringLiteral("        Save = False"),
      QStringLiteral("    Case Else"),
      QStringLiteral("    End Select"),
      QStringLiteral("End Sub"),
      QString(),
      QStringLiteral("Sub Cherche_Xlm ()"),
      QStringLiteral("Rem ***** recherche si macro de même nom *****"),
      QStringLiteral("    macro$ = fichier$"),
      QStringLiteral("    dep% = InStr(1, UCase$(macro$),\".XLS\")"),
      QStringLiteral("    If dep% = 0 Then Exit Sub"),
      QStringLiteral("    macro$ = Mid$(macro$, 1, dep% - 1) +\".xlm\""),
      QStringLiteral("    On Error GoTo PasMacro"),
      QStringLiteral("    Open macro$ For Input As #5"),
      QStringLiteral("    Close #5"),
      QStringLiteral("    fichier$ = fichier$ + \" \" + macro$"),
      QStringLiteral("FinMacro:"),
      QStringLiteral("    Exit Sub"),
      QStringLiteral("PasMacro:"),
      QStringLiteral("    Resume FinMacro"),
      QStringLiteral("End Sub"),
      QString(),
      QStringLiteral("Sub Sablier ()"),
      QStringLiteral("    Screen.MousePointer = 11"),
      QStringLiteral("End Sub"),
      QString(),
      QStringLiteral("Sub Fleche ()"),
      QStringLiteral("    Screen.MousePointer = 0"),
      QStringLiteral("End Sub"),
      QString(),
      // What the application's user types into a selection reaches SQL only
      // through these three functions.
      QStringLiteral("Function SqlTexte$ (Valeur As Variant)"),
      QStringLiteral("Rem ***** Texte entre apostrophes pour SQL, apostrophes doublées *****"),
      QStringLiteral("    Dim T$, R$, P%"),
      QStringLiteral("    T$ = Trim$(\"\" & Valeur)"),
      QStringLiteral("    R$ = \"\""),
      QStringLiteral("    P% = InStr(T$, \"'\")"),
      QStringLiteral("    Do While P% > 0"),
      QStringLiteral("        R$ = R$ + Left$(T$, P%) + \"'\""),
      QStringLiteral("        T$ = Mid$(T$, P% + 1)"),
      QStringLiteral("        P% = InStr(T$, \"'\")"),
      QStringLiteral("    Loop"),
      QStringLiteral("    SqlTexte$ = \"'\" + R$ + T$ + \"'\""),
      QStringLiteral("End Function"),
      QString(),
      QStringLiteral("Function SqlNombre$ (Valeur As Variant)"),
      QStringLiteral("Rem ***** Nombre pour SQL, Null si la valeur n'est pas numérique *****"),
      QStringLiteral("    If IsNumeric(Valeur) Then"),
      QStringLiteral("        SqlNombre$ = Trim$(Str$(Val(\"\" & Valeur)))"),
      QStringLiteral("    Else"),
      QStringLiteral("        SqlNombre$ = \"Null\""),
      QStringLiteral("    End If"),
      QStringLiteral("End Function"),
      QString(),
      QStringLiteral("Function SqlDate$ (Valeur As Variant)"),
      QStringLiteral("Rem ***** Date pour SQL entre dièses (mois/jour/année), Null si ce n'est pas une date *****"),
      QStringLiteral("    Dim D As Variant"),
      QStringLiteral("    If IsDate(Valeur) Then"),
      QStringLiteral("        D = CVDate(Valeur)"),
      QStringLiteral("        SqlDate$ = \"#\" + Format$(Month(D), \"00\") + \"/\" + Format$(Day(D), \"00\") + \"/\" + "
                     "Format$(Year(D), \"0000\") + \"#\""),
      QStringLiteral("    Else"),
      QStringLiteral("        SqlDate$ = \"Null\""),
      QStringLiteral("    End If"),
      QStringLiteral("End Function"),
      QString(),
  };
  ctx.forme.ligne(kBanniere);
  ctx.forme.ligne(" ");
  ctx.forme.ajoute(routines);
  ctx.ferme();
}

void GenereIniAppli(ContexteGeneration &ctx) {
  const QString nom = ctx.NomProjet(), base = ctx.BASE();
  const QString fichier = nom + QStringLiteral(".ini");
  if (stemRefuse(nom)) {
    ctx.entree(fichier + QStringLiteral("  : nom de fichier refusé"));
    ctx.nonEcrits << fichier;
    return;
  }
  const QString chemin = trouveFichier(QDir(ctx.dossierIni).filePath(fichier));
  QFile existant(chemin);
  if (existant.open(QIODevice::ReadOnly)) {
    existant.close();
    const int reponse = Plateforme::instance().message(
        QStringLiteral("Voulez-vous regénérer\n") + base + QStringLiteral(".INI  ?"),
        vbYesNo + vbQuestion + vbDefaultButton2, kTitreQuestion);
    ctx.rafraichis();
    if (reponse != vbYes) return;
  }
  QStringList lignes = {
      QStringLiteral("[Installable ISAMs]"),
      QStringLiteral("Paradox 3.X=C:\\WINDOWS\\SYSTEM\\pdx110.dll"),
      QStringLiteral("Btrieve=C:\\WINDOWS\\SYSTEM\\btrv110.dll"),
      QStringLiteral("FoxPro 2.0=C:\\WINDOWS\\SYSTEM\\xbs110.dll"),
      QStringLiteral("FoxPro 2.5=C:\\WINDOWS\\SYSTEM\\xbs110.dll"),
      QStringLiteral("dBASE III=C:\\WINDOWS\\SYSTEM\\xbs110.dll"),
      QStringLiteral("dBASE IV=C:\\WINDOWS\\SYSTEM\\xbs110.dll"),
      QString(),
      QStringLiteral("[dBase ISAM]"),
      QStringLiteral("Deleted=On"),
      QString(),
      QStringLiteral("[Database]"),
      QStringLiteral("Connect= "),
      QStringLiteral("DBName=") + ctx.texteRepertoire + QLatin1Char('\\') + ctx.modele.NomBaseAccess,
      QString(),
      QStringLiteral("[Logiciels]"),
      QStringLiteral("Tableur=c:\\excel\\excel.exe"),
      QStringLiteral("Extension=*.wk*;*.prn;*.xl*"),
      QString(),
      QStringLiteral("[Editions]"),
  };
  const ListeLignes &sousmenus = ctx.modele.sousmenus;
  for (ctx.IndexTransaction = 0; ctx.IndexTransaction < sousmenus.nombre(); ++ctx.IndexTransaction) {
    const QString ligne = sousmenus.at(ctx.IndexTransaction);
    if (majuscules(Champ(ligne, 53, 8)) == QLatin1String("EDITION "))
      lignes << Trim(Champ(ligne, 4, 16)) + QLatin1Char('=') + Trim(Champ(ligne, 61, 8)) + QStringLiteral(".rpt");
  }
  // A write that fails starts again from the log entry, three times at most.
  constexpr int kEssais = 3;
  for (int essai = 1; essai <= kEssais; ++essai) {
    ctx.entree(base + QStringLiteral(".INI   : Paramêtres de l'application"));
    if (ctx.ecritEnLot(chemin, lignesAnsi(lignes), fichier)) return;
  }
  ctx.echec(fichier);
}

void GenereProjet(ContexteGeneration &ctx) {
  const QString &v = ctx.VersionCible;
  const bool vb3 = v == QLatin1String("300"), vb4 = v == QLatin1String("416") || v == QLatin1String("432");
  if (vb3) GenereProjetMak(ctx);
  if (vb4) GenereProjetVbp(ctx);
  GenereFeuilleMDI(ctx);
  GenereGlobales(ctx);
  GenereRoutines(ctx);
  GenereIniAppli(ctx);
  if (vb3) {
    GenereExprGestionVB3(ctx);
    GenereExprRequeteVB3(ctx);
  } else if (vb4) {
    GenereExprGestionVB4(ctx);
    GenereExprRequeteVB4(ctx);
  }
}

void GenereTransactions(ContexteGeneration &ctx) {
  const int n = ctx.modele.sousmenus.nombre();
  const auto &ecrivains = ecrivainsEcrans();
  for (ctx.IndexTransaction = 0; ctx.IndexTransaction < n; ++ctx.IndexTransaction) {
    const GenreEcran genre = genreEcran(ctx.ligneTransaction(), ctx.VersionCible);
    ecrivains[size_t(genre)](ctx);
  }
  ctx.IndexTransaction = n;
}

}  // namespace zo::proto
