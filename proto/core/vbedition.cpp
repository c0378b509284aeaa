// The report screen of an "Edition" transaction: a range of the table's
// first field in two combo boxes, preview, print and printer set-up through
// the report control, and for Visual Basic 4 the ".frx" file that binds the
// report control to the Data control `Reference`.

#include "ecransvb.h"
#include "texte.h"
#include "vbchamps.h"
#include "vbrequete.h"

namespace zo::proto {

namespace {

const QString kBanniere = QStringLiteral("Rem ***** Généré par Zo Case Prototypage *****");
const QString kGris = QStringLiteral("&H00C0C0C0&");
const QString kFont3D = QStringLiteral("1   'Raided w/light shading");

// The ".frx" bytes: header, the length and name of the Data control, CR LF
// (the line end the safe write adds).
QString ligneFrx() {
  QString l;
  for (const unsigned char o : {0xCE, 0xFA, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x09}) l += QChar(o);
  return l + QStringLiteral("Reference");
}

struct Bouton {
  const char *nom;
  const char *legende;
  int left;
  int tab;
};
// Written in this order, between the Data control and the report control.
constexpr Bouton kQuitter{"Commande4", "&Quitter", 4755, 8};
constexpr Bouton kConfigurer{"Commande3", "&Configurer", 3345, 7};
constexpr Bouton kImprimer{"Commande2", "&Imprimer", 1950, 3};
constexpr Bouton kApercu{"Commande1", "&Aperçu", 555, 2};

struct Ecran {
  ContexteGeneration &ctx;
  const DonneesRequete &e;
  FormeVB &f;
  bool vb4;

  QString classe(const char *vb3) const {
    return vb4 ? QStringLiteral("VB.") + QString::fromUtf8(vb3) : QString::fromUtf8(vb3);
  }
  void p(const char *nom, const QString &v) { f.propriete(6, QString::fromUtf8(nom), v); }
  void p(const char *nom, long long v) { f.propriete(6, QString::fromUtf8(nom), v); }
  void t(const char *nom, const QString &v) { f.proprieteTexte(6, QString::fromUtf8(nom), v); }
  void extents(int x, int y, int stock) {
    p("_version", 65536);
    p("_extentx", x);
    p("_extenty", y);
    p("_stockprops", stock);
  }

  void bouton(const Bouton &b) {
    if (e.troisD) f.debut(3, vb4 ? QStringLiteral("Threed.SSCommand") : QStringLiteral("SSCommand"), QString::fromUtf8(b.nom));
    else f.debut(3, classe("CommandButton"), QString::fromUtf8(b.nom));
    if (e.troisD) p("Font3D", kFont3D);
    t("Caption", QString::fromUtf8(b.legende));
    p("Height", 300);
    p("Left", b.left);
    p("TabIndex", b.tab);
    p("Top", 1980);
    p("Width", 1200);
    if (e.troisD && vb4) extents(2117, 529, 78);
    f.fin(3);
  }

  void data() {
    f.debut(3, classe("Data"), QStringLiteral("Reference"));
    if (e.troisD) p("BackColor", kGris);
    t("Caption", QStringLiteral("Fichier ") + e.table);
    t("Connect", QString());
    t("DatabaseName", ctx.texteRepertoire + QLatin1Char('\\') + ctx.modele.NomBaseAccess);
    p("Exclusive", kFaux);
    p("Height", 300);
    p("Left", 4170);
    p("Options", 0);
    p("ReadOnly", kFaux);
    t("RecordSource", e.table);
    p("Top", 4020);
    p("Visible", kFaux);
    p("Width", 3165);
    f.fin(3);
  }

  void dialogue() {
    f.debut(3, vb4 ? QStringLiteral("MSComDlg.CommonDialog") : QStringLiteral("CommonDialog"), QStringLiteral("dial"));
    p("Left", 4470);
    p("Top", 3330);
    if (vb4) extents(847, 847, 0);
    f.fin(3);
  }

  void rapport() {
    f.debut(3, vb4 ? QStringLiteral("Crystal.CrystalReport") : QStringLiteral("CrystalReport"), QStringLiteral("report"));
    const QString fenetre = QStringLiteral("0  'Window");
    const QString bordure = QStringLiteral("2  'Sizable");
    const QString texte = QStringLiteral("2  'Text");
    if (vb4) {
      p("Bindings", entreGuillemets(e.nom + QStringLiteral(".frx")) + QStringLiteral(":0000"));
      p("Left", 5130);
      p("Top", 3300);
      p("_extentx", 741);
      p("_extenty", 741);
      p("_stockprops", 0);
      t("ReportFileName", QString());
      p("Destination", fenetre);
      p("WindowLeft", 100);
      p("WindowTop", 100);
      p("WindowWidth", 480);
      p("WindowHeight", 300);
      t("WindowTitle", QStringLiteral("Edition..."));
      p("WindowBorderStyle", bordure);
      p("WindowControlBox", kVrai);
      p("WindowMaxButton", kVrai);
      p("WindowMinButton", kVrai);
      p("CopiesToPrinter", 1);
      t("PrintFileName", QString());
      p("PrintFileType", texte);
      t("SelectionFormula", QString());
      t("GroupSelectionFormula", QString());
      t("Connect", QString());
      t("UserName", QString());
      p("reportsource", 0);
      t("boundreportheading", QString());
      p("boundreportfooter", 0);
    } else {
      t("Connect", QString());
      p("CopiesToPrinter", 1);
      p("Destination", fenetre);
      t("GroupSelectionFormula", QString());
      p("Left", 5130);
      t("PrintFileName", QString());
      p("PrintFileType", texte);
      t("ReportFileName", QStringLiteral("crystal.rpt"));
      t("SelectionFormula", QString());
      p("SessionHandle", 0);
      p("Top", 3300);
      t("UserName", QString());
      p("WindowBorderStyle", bordure);
      p("WindowControlBox", kVrai);
      p("WindowHeight", 300);
      p("WindowLeft", 100);
      p("WindowMaxButton", kVrai);
      p("WindowMinButton", kVrai);
      p("WindowParentHandle", 0);
      t("WindowTitle", QStringLiteral("Edition..."));
      p("WindowTop", 100);
      p("WindowWidth", 480);
    }
    f.fin(3);
  }

  // The range caption, then the two labels and combo boxes; in 3-D they lie
  // in the panel `critere`, flat on the form moved by the panel's origin.
  void plage(const QString &legende) {
    const int dx = e.troisD ? 0 : 630;
    const int dy = e.troisD ? 0 : 360;
    if (e.troisD) {
      f.debut(3, vb4 ? QStringLiteral("Threed.SSPanel") : QStringLiteral("SSPanel"), QStringLiteral("critere"));
      p("Alignment", QStringLiteral("0  'Left Justify - TOP"));
      p("Font3D", kFont3D);
      p("BackColor", kGris);
      t("Caption", legende);
      p("TabIndex", 6);
      p("Left", 630);
      p("Height", 1425);
      p("Top", 360);
      p("Width", 5130);
      if (vb4) extents(9049, 2514, 15);
    } else {
      f.debut(3, classe("Label"), QStringLiteral("critere"));
      p("AutoSize", kFaux);
      t("Caption", legende);
      p("TabIndex", 6);
      p("Left", 700);
      p("Height", 195);
      p("Top", 540);
      p("Width", 1700);
      f.fin(3);
    }
    struct Etiquette {
      const char *nom;
      const char *legende;
      int hauteur, left, tab;
    };
    for (const Etiquette &x : {Etiquette{"Etiquette2", "à :", 255, 2670, 5}, Etiquette{"Etiquette1", "De : ", 195, 270, 4}}) {
      f.debut(3, classe("Label"), QString::fromUtf8(x.nom));
      if (e.troisD) p("BackColor", kGris);
      t("Caption", QString::fromUtf8(x.legende));
      p("Height", x.hauteur);
      p("Left", x.left + dx);
      p("TabIndex", x.tab);
      p("Top", 570 + dy);
      p("Width", 435);
      f.fin(3);
    }
    for (const auto &[nom, tab, left] : {std::tuple{"Texte2", 1, 3000}, std::tuple{"Texte1", 0, 780}}) {
      f.debut(3, classe("ComboBox"), QString::fromUtf8(nom));
      p("Height", 285);
      p("TabIndex", tab);
      p("Left", left + dx);
      p("Top", 540 + dy);
      p("Width", 1815);
      f.fin(3);
    }
    if (e.troisD) f.fin(3);
  }

  void entete() {
    f.ligne(vb4 ? QStringLiteral("VERSION 4.00") : QStringLiteral("VERSION 2.00"));
    f.ligne((vb4 ? QStringLiteral("Begin VB.Form ") : QStringLiteral("Begin Form ")) + e.nom);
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
    n("Height", 3300);
    n("Left", 1725);
    q("LinkTopic", QStringLiteral("\"Feuille1\""));
    q("MDIChild", kVrai);
    n("ScaleHeight", 2895);
    n("ScaleWidth", 6285);
    n("Top", 1590);
    n("Width", 6405);
  }

  // The range formula of the report routine on the field `A`.
  QStringList formule(const QString &A) const {
    const QString suite = QStringLiteral("} in '\" + Trim$(texte1.Text) + \"' to '\" + Trim$(texte2.Text) + \"'\"");
    const QString vb3 = QStringLiteral("        frml$ = \"{") + dansChaineVB(e.table + QLatin1Char('.') + A) + suite;
    if (!vb4) return {vb3};
    return {QLatin1Char('\'') + vb3,
            QStringLiteral("        frml$ = \"{Bound Control.") + dansChaineVB(A) + suite};
  }

  void code(const QString &A) {
    const QString F = e.nom;
    QStringList c{kBanniere, QString(), QStringLiteral("Dim frml$"), QStringLiteral("Dim etat$"), QString()};
    auto routine = [&c](const QStringList &l) { c << l << QStringLiteral("End Sub") << QString(); };
    routine({"Sub Charge_Box () ", "    Reference.Refresh", "    Do Until Reference.Recordset.EOF",
             "        texte1.additem trim$(Reference.Recordset(0))", "        texte2.additem trim$(Reference.Recordset(0))",
             "        Reference.Recordset.MoveNext", "    Loop"});
    routine({"Sub Commande1_Click ()", "Rem ***** Aperçu avant impression *****", "    report.WindowTop = 38",
             "    report.WindowLeft = 0", "    report.WindowHeight = 443", "    report.WindowWidth = 641",
             "    report.Destination = 0", "    Edition"});
    routine({"Sub Commande2_Click ()", "Rem ***** Impression directe *****", "    report.Destination = 1", "    Edition"});
    routine({"Sub Commande3_Click ()", "    dial.Flags = &H40", "    dial.Action = 5"});
    routine({"Sub Commande4_Click ()", "    Unload " + F});
    QStringList ed{"Sub Edition ()"};
    if (vb4)
      ed << "    FlagRpt = True" << "    On Error GoTo PasDeRpt" << "    Open etat$ for input as #1" << "SuiteRpt:"
         << "    Close #1";
    ed << "    If Len(Trim$(texte1)) = 0 Then" << "        frml$ = \"\"" << "    Else" << formule(A) << "    End If";
    ed << "    On Error GoTo RepErr" << "    report.WindowTitle = " + F + ".Caption"
       << "    report.SelectionFormula = frml$" << "    rem report.Connect = Connect$"
       << "    rem report.DataFiles(0) = DBName$" << "    report.ReportFileName = etat$";
    if (vb4)
      ed << "    If FlagRpt then" << "        report.ReportSource = 0" << "    Else" << "        report.ReportSource = 3"
         << "    End If";
    ed << "    report.Action = 1" << "FinRep:" << "    Exit Sub" << "RepErr:" << "    MsgBox Error$, 16"
       << "    Resume FinRep";
    if (vb4) ed << "PasDeRpt:" << "    FlagRpt = False" << "    Resume SuiteRpt";
    routine(ed);
    const QString titre = Trim(Champ(ctx.ligneTransaction(), 4, 16));
    routine({"Sub Form_Activate ()", "    FName$ = " + entreGuillemets(ctx.NomProjet() + QStringLiteral(".ini")),
             "Rem ********** Recherche paramêtre " + majuscules(e.table) + " **********",
             "    SName$ = \"Editions\"", "    KName$ = " + entreGuillemets(titre), "    Ret$ = String$(255, 0)",
             "    Success = GetPrivateProfileString(SName$, KName$, \"\", Ret$, Len(Ret$), FName$)",
             "    dep% = InStr(1, Ret$, Chr$(0))", "    etat$ = Mid$(Ret$, 1, dep% - 1)"});
    routine({"Sub Form_Load ()", "    Sablier", "    " + F + ".Top = 1125", "    " + F + ".Left = 1740",
             "    " + F + ".Height = 3135", "    " + F + ".Width = 6570", "    Texte1.text = Param",
             "    Reference.DatabaseName = DbName$", "    Reference.Connect = Connect$", "    Charge_Box", "    Fleche"});
    routine({"Sub Texte1_Change ()", "    texte1.Text = UCase$(Trim$(texte1.Text))",
             "    texte1.SelStart = Len(Trim$(texte1.Text))", "    texte2.Text = texte1.Text"});
    routine({"Sub Texte1_Click ()", "    texte2.Text = texte1.Text"});
    routine({"Sub Texte1_GotFocus ()", "   texte1.SelStart = 0", "   texte1.SelLength = Len(Trim$(texte1.Text))"});
    routine({"Sub Texte2_Change ()", "    texte2.Text = UCase$(Trim$(texte2.Text))",
             "    texte2.SelStart = Len(Trim$(texte2.Text))"});
    routine({"Sub texte2_GotFocus ()", "    texte2.SelStart = 0", "    texte2.SelLength = Len(Trim$(texte2.Text))"});
    f.ajoute(c);
  }
};

}  // namespace

QString dansChaineVB(const QString &texte) { return entreGuillemets(texte).mid(1).chopped(1); }

DonneesRequete lisDonneesRequete(const ContexteGeneration &ctx) {
  const QString l = ctx.ligneTransaction();
  return {ctx.nomEcran(), Trim(Champ(l, 61, 16)), Trim(Champ(l, 78, 1)) == QLatin1String("X")};
}

void GenereFeuilleEdition(ContexteGeneration &ctx) {
  const QString F = ctx.nomEcran();
  if (!ctx.ouvre(F + QStringLiteral(".frm"))) return;
  ctx.entreeEcran();
  SelectChampsTable(ctx);
  const DonneesRequete e = lisDonneesRequete(ctx);
  const QString nomChamp = ctx.modele.champs.nombre() > 0 ? Champ(ctx.modele.champs.at(0), 21, 16) : QString();
  const QString A = Trim(nomChamp);

  Ecran x{ctx, e, ctx.forme, ctx.vb4()};
  x.entete();
  x.data();
  x.bouton(kQuitter);
  x.bouton(kConfigurer);
  x.dialogue();
  x.bouton(kImprimer);
  x.bouton(kApercu);
  x.rapport();
  x.plage(legendeChamp(nomChamp));
  ctx.forme.ligne(QStringLiteral("End"));
  x.code(A);
  // The ".frx" goes with its ".frm": written only when the form was.
  if (ctx.ferme() && ctx.vb4()) {
    const QString frx = F + QStringLiteral(".frx");
    ctx.ecritLignes(ctx.chemin(frx), {ligneFrx()}, frx);
  }
}

}  // namespace zo::proto
