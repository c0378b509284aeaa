// The code section of the single-record management screen: the routines of
// its foreign keys, of its navigating Data control and of its buttons, then
// the routines every management screen shares and the user's specific code.
// Each block is one function named after what it writes.

#include <QStringList>

#include "texte.h"
#include "vbgestion.h"

namespace zo::proto {

namespace {

const QString kRetrait = QStringLiteral("    ");

// A field of `champs` as the code names it.
struct ChampCode {
  QString n;      // its position, which numbers its controls
  QChar genre;    // 'A' identifier, 'B' foreign key, other plain
  QString ATTR;   // attribute name, trimmed and upper-cased
  TypeChamp type;
};

ChampCode champCode(const ContexteGeneration &ctx, int position) {
  const QString l = ctx.modele.champs.at(position);
  const QString g = Champ(l, 17, 1);
  return {QString::number(position), g.isEmpty() ? QChar() : g.at(0), majuscules(Trim(Champ(l, 21, 16))),
          typeChamp(Champ(l, 87, 4))};
}

// The code being written and what every block reads.
struct Code {
  ChampsEcran &ecran;
  const DonneesGestion &e;
  ContexteGeneration &ctx;
  bool identifiant = false;  // field 0 is an identifier
  bool premiereCle = false;  // field 0 is a foreign key

  void ligne(const QString &l) { ctx.forme.ligne(l); }
  void lignes(const QStringList &l) { ctx.forme.ajoute(l); }
  void attachements(const QString &evenement) { EcritAttachements(ctx, evenement); }
  // Calls `f` for each foreign key of `champs`, in order, with IndexChamp on
  // it and its linked table looked up.
  template <typename F>
  void chaqueCle(F f) {
    for (ctx.IndexChamp = 0; ctx.IndexChamp < ctx.modele.champs.nombre(); ++ctx.IndexChamp) {
      const ChampCode c = champCode(ctx, ctx.IndexChamp);
      if (c.genre != QLatin1Char('B')) continue;
      ecran.ChercheTableLiee();
      f(c, ecran.MiseEnPage.TableLiee);
    }
  }
  // The table's name as a generated string: between double quotes, those inside doubled.
  QString tableCitee() const { return entreGuillemets(e.table); }
};


// ---- Foreign keys --------------------------------------------------------------

void ecritChangeTexteCle(Code &c, const ChampCode &f) {
  c.ligne(QStringLiteral("Sub Texte") + f.n + QStringLiteral("_Change"));
  c.ligne(QStringLiteral("    Box") + f.n + QStringLiteral(".text = Texte") + f.n + QStringLiteral(".text"));
  c.attachements(QStringLiteral("Texte") + f.n + QStringLiteral("_Change"));
  c.ligne(QStringLiteral("End Sub"));
}

void ecritClickBox(Code &c, const ChampCode &f) {
  c.ligne(QStringLiteral("Sub Box") + f.n + QStringLiteral("_Click"));
  c.ligne(QStringLiteral("    Texte") + f.n + QStringLiteral(".text = Box") + f.n + QStringLiteral(".text"));
  c.ligne(QStringLiteral("    Cherche_Code") + f.n);
  c.attachements(QStringLiteral("Box") + f.n + QStringLiteral("_Click"));
  c.ligne(QStringLiteral("End Sub"));
}

void ecritRemplissageBox(Code &c, const ChampCode &f, const QString &LT) {
  const QString box = QStringLiteral("Box") + f.n;
  c.lignes({QStringLiteral("Sub Ref_") + LT + QStringLiteral(" ()"),
            QStringLiteral("    Sablier"),
            QStringLiteral("    SavBox$ = ") + box,
            kRetrait + box + QStringLiteral(".Clear"),
            QStringLiteral("    References.DatabaseName = DBName$"),
            QStringLiteral("    References.Connect = Connect$"),
            QStringLiteral("    References.RecordSource = ") + entreGuillemets(LT),
            QStringLiteral("    References.Refresh"),
            QStringLiteral("    Do While References.Recordset.EOF = 0"),
            QStringLiteral("        ") + box + QStringLiteral(".AddItem References.Recordset(") +
                entreGuillemets(f.ATTR) + QStringLiteral(")"),
            QStringLiteral("        References.Recordset.MoveNext"),
            QStringLiteral("    Loop"),
            kRetrait + box + QStringLiteral(" = SavBox$"),
            QStringLiteral("    Fleche"),
            QStringLiteral("End Sub"),
            QString()});
}

// The lookup of the linked record: the typed value reaches the SQL text
// through the quoting functions of the routines module.
void ecritChercheCode(Code &c, const ChampCode &f, const QString &LT) {
  const QString texte = QStringLiteral("Texte") + f.n;
  const QString trim = QStringLiteral("Trim$(") + texte + QStringLiteral(")");
  const QString debutSql =
      QStringLiteral("    Sql$ = \"Select * From ") + dansChaineVB(LT) + QStringLiteral(" where ") + dansChaineVB(f.ATTR) + QStringLiteral(" = \" + ");
  c.ligne(QStringLiteral("Sub Cherche_Code") + f.n + QStringLiteral(" ()"));
  if (estNumerique(f.type)) {
    c.ligne(QStringLiteral("    If Len(") + trim + QStringLiteral(") = 0 then ") + texte + QStringLiteral(" = \"0\""));
    c.ligne(debutSql + SqlNombre(trim));
  } else if (f.type == TypeChamp::Char) {
    c.ligne(QStringLiteral("    If Len(") + trim + QStringLiteral(") = 0 then ") + texte + QStringLiteral(" = \" \""));
    c.ligne(debutSql + SqlTexte(trim));
  }
  c.lignes({kRetrait + LT + QStringLiteral(".RecordSource = Sql$"), kRetrait + LT + QStringLiteral(".Refresh"),
            QStringLiteral("End Sub"), QString()});
}

void ecritValidateLiee(Code &c, const QString &LT) {
  c.lignes({QStringLiteral("Sub ") + LT + QStringLiteral("_Validate (Action As Integer, Save As Integer)"),
            QStringLiteral("    Save = False"), QStringLiteral("End Sub"), QString()});
}

void ecritRoutinesCles(Code &c) {
  c.chaqueCle([&](const ChampCode &f, const QString &LT) {
    ecritChangeTexteCle(c, f);
    ecritClickBox(c, f);
    ecritRemplissageBox(c, f, LT);
    ecritChercheCode(c, f, LT);
    ecritValidateLiee(c, LT);
  });
}

// ---- The key input and the navigating Data control -----------------------------------

void ecritChangeCle(Code &c) {
  c.lignes({QStringLiteral("Sub texte0_Change ()"), QStringLiteral("    texte0.Text = UCase$(Trim$(texte0.Text))"),
            QStringLiteral("    texte0.SelStart = Len(Trim$(texte0.Text))")});
  c.attachements(QStringLiteral("Texte0_Change"));
  c.lignes({QStringLiteral("End Sub"), QString()});
}

void ecritReposition(Code &c) {
  c.ligne(QStringLiteral("Sub ") + c.e.table + QStringLiteral("_Reposition ()"));
  c.chaqueCle([&](const ChampCode &f, const QString &) { c.ligne(QStringLiteral("    Cherche_Code") + f.n); });
  c.attachements(c.e.table + QStringLiteral("_Reposition"));
  c.lignes({QStringLiteral("End Sub"), QString()});
}

void ecritValidateTable(Code &c) {
  c.ligne(QStringLiteral("Sub ") + c.e.table + QStringLiteral("_Validate (Action As Integer, Save As Integer)"));
  if (c.identifiant)
    c.lignes({QStringLiteral("    If Action <> 5 Then"), QStringLiteral("        clef0.Visible = True"),
              QStringLiteral("        texte0.Visible = False"), QStringLiteral("    End If")});
  c.lignes({QStringLiteral("    PasMaj Action, Save"), QStringLiteral("End Sub"), QString()});
}

void ecritValidateReferences(Code &c) {
  c.lignes({QStringLiteral("Sub References_Validate (Action As Integer, Save As Integer)"),
            QStringLiteral("    Save = False"), QStringLiteral("End Sub"), QString()});
}

// ---- Buttons -------------------------------------------------------------------------

void ecritSuite(Code &c) {
  c.lignes({QStringLiteral("Sub Cde_Suite_Click ()"), QStringLiteral("    Enchaine"), QStringLiteral("End Sub")});
}

// The key label replaces the key input (identifier tables).
void ecritCleVisible(Code &c) {
  if (c.identifiant) c.lignes({QStringLiteral("    clef0.Visible = True"), QStringLiteral("    texte0.Visible = False")});
}

void ecritNouveau(Code &c) {
  c.ligne(QStringLiteral("Sub Cde_Nouv_Click ()"));
  if (c.identifiant) c.lignes({QStringLiteral("    texte0.Visible = True"), QStringLiteral("    clef0.Visible = False")});
  c.ligne(QStringLiteral("    On Error Resume Next"));
  c.ligne(kRetrait + c.e.table + QStringLiteral(".Recordset.AddNew"));
  c.ligne(c.premiereCle ? QStringLiteral("    Box0.SetFocus") : QStringLiteral("    Texte0.SetFocus"));
  EcritInitChamps(c.ctx);
  if (!c.e.troisD) c.ligne(QStringLiteral("    Cde_Maj.Default = True"));
  c.ligne(QStringLiteral("    Nouveau = True"));
  c.attachements(QStringLiteral("Cde_Nouv_Click"));
  c.lignes({QStringLiteral("End Sub"), QString()});
}

// The end of a routine trapping errors: the attached subs run after a
// success and after the error's message alike.
void ecritFinPiegee(Code &c, const QString &evenement, const QString &k) {
  c.ligne(QStringLiteral("    Nouveau = False"));
  c.attachements(evenement);
  c.lignes({QStringLiteral("    Exit Sub"), QStringLiteral("Erreur") + k + QStringLiteral(":"),
            QStringLiteral("    MsgBox Error$"), QStringLiteral("    Resume FinErreur") + k, QStringLiteral("End Sub"),
            QString()});
}

void ecritMiseAJour(Code &c) {
  c.lignes({QStringLiteral("Sub Cde_Maj_Click ()"), QStringLiteral("    Ctrl_Saisie"),
            QStringLiteral("    If Erreur Then Exit Sub"), QStringLiteral("    On Error GoTo Erreur2"),
            kRetrait + c.e.table + QStringLiteral(".UpdateRecord"), QStringLiteral("FinErreur2:")});
  EcritFocusInitial(c.ctx);
  if (!c.e.troisD) c.ligne(QStringLiteral("    Cde_Nouv.Default = True"));
  ecritFinPiegee(c, QStringLiteral("Cde_Maj_Click"), QStringLiteral("2"));
}

void ecritSuppression(Code &c) {
  const QString &tab = c.e.table;
  c.lignes({QStringLiteral("Sub Cde_Supp_Click ()"), QStringLiteral("    Ctrl_Supp"),
            QStringLiteral("    If Erreur Then Exit Sub"),
            QStringLiteral("    rep% = MsgBox(\"Confirmez-vous la suppression ?\", 292, ") + tab +
                QStringLiteral(".Caption)"),
            QStringLiteral("    If rep% = 7 GoTo FinSupp"), QStringLiteral("    On Error Resume Next"),
            kRetrait + tab + QStringLiteral(".Recordset.Delete"), kRetrait + tab + QStringLiteral(".Refresh"),
            QStringLiteral("FinSupp:")});
  EcritFocusInitial(c.ctx);
  c.ligne(QStringLiteral("    Nouveau = False"));
  c.attachements(QStringLiteral("Cde_Supp_Click"));
  c.lignes({QStringLiteral("End Sub"), QString()});
}

void ecritActualisation(Code &c) {
  const QString &tab = c.e.table;
  c.ligne(QStringLiteral("Sub Cde_Actu_Click ()"));
  ecritCleVisible(c);
  c.lignes({kRetrait + tab + QStringLiteral(".RecordSource = ") + c.tableCitee(),
            kRetrait + tab + QStringLiteral(".Refresh")});
  EcritFocusInitial(c.ctx);
  c.ligne(QStringLiteral("    Nouveau = False"));
  c.attachements(QStringLiteral("Cde_Actu_Click"));
  c.lignes({QStringLiteral("End Sub"), QString()});
}

// The search: the dialog composes the condition in expr$, the screen reads
// the table through it.
void ecritRecherche(Code &c) {
  const QString &tab = c.e.table;
  c.ligne(QStringLiteral("Sub Cde_Rech_Click ()"));
  ecritCleVisible(c);
  c.lignes({QStringLiteral("    NomTable$ =") + c.tableCitee(), kRetrait + composantSur(c.ctx.Racine(1)) +
                                                                   QStringLiteral("expr.show 1"),
            QStringLiteral("    DoEvents"), QStringLiteral("    If Len(expr$) = 0 Then"),
            QStringLiteral("         ") + tab + QStringLiteral(".RecordSource = ") + c.tableCitee(),
            QStringLiteral("         ") + tab + QStringLiteral(".Refresh"), QStringLiteral("         Goto FinErreur5"),
            QStringLiteral("    End If"), QStringLiteral("    On Error GoTo Erreur5"),
            QStringLiteral("    sql$ = \"select * from ") + dansChaineVB(tab) +
                QStringLiteral(" where \" + expr$"),
            kRetrait + tab + QStringLiteral(".RecordSource = sql$"), kRetrait + tab + QStringLiteral(".Refresh"),
            QStringLiteral("FinErreur5:")});
  EcritFocusInitial(c.ctx);
  ecritFinPiegee(c, QStringLiteral("Cde_Rech_Click"), QStringLiteral("5"));
}

void ecritQuitter(Code &c) {
  c.lignes({QStringLiteral("Sub Cde_Quit_Click ()"), QStringLiteral("    On Error Resume Next")});
  c.attachements(QStringLiteral("Cde_Quit_Click"));
  c.lignes({QStringLiteral("    Unload ") + c.e.nom, QStringLiteral("End Sub"), QString()});
}

// ---- Activation and loading ---------------------------------------------------------------

void ecritActivation(Code &c) {
  c.ligne(QStringLiteral("Sub Form_Activate ()"));
  c.chaqueCle([&](const ChampCode &, const QString &LT) { c.ligne(QStringLiteral("    Ref_") + LT); });
  c.attachements(QStringLiteral("Form_Activate"));
  c.lignes({QStringLiteral("End Sub"), QString()});
}

void ecritChargement(Code &c) {
  const QString &tab = c.e.table;
  c.ligne(QStringLiteral("Sub Form_Load ()"));
  if (c.e.maitre) c.ligne(kRetrait + c.e.nom + QStringLiteral(".Height = ") + QString::number(c.e.hauteurMaitre()));
  c.chaqueCle([&](const ChampCode &, const QString &LT) {
    c.lignes({kRetrait + LT + QStringLiteral(".DatabaseName = DBName$"), kRetrait + LT + QStringLiteral(".Connect = Connect$")});
  });
  c.lignes({QStringLiteral("    References.DatabaseName = DBName$"), QStringLiteral("    References.Connect = Connect$"),
            kRetrait + tab + QStringLiteral(".DatabaseName = DBName$"),
            kRetrait + tab + QStringLiteral(".Connect = Connect$"), kRetrait + tab + QStringLiteral(".Refresh")});
  c.attachements(QStringLiteral("Form_Load"));
  c.lignes({QStringLiteral("    Fleche"), QStringLiteral("End Sub"), QString()});
}

}  // namespace

void GenereCodeGestion(ChampsEcran &ecran, const DonneesGestion &e) {
  ContexteGeneration &ctx = ecran.ctx;
  Code c{ecran, e, ctx};
  if (ctx.modele.champs.nombre() > 0) {
    const ChampCode premier = champCode(ctx, 0);
    c.identifiant = premier.genre == QLatin1Char('A');
    c.premiereCle = premier.genre == QLatin1Char('B');
  }
  c.lignes({kBanniere, QString()});
  ecritRoutinesCles(c);
  if (c.identifiant) ecritChangeCle(c);
  ecritReposition(c);
  ecritValidateTable(c);
  ecritValidateReferences(c);
  if (e.maitre) ecritSuite(c);
  ecritNouveau(c);
  ecritMiseAJour(c);
  ecritSuppression(c);
  ecritActualisation(c);
  ecritRecherche(c);
  ecritQuitter(c);
  ecritActivation(c);
  ecritChargement(c);
  EcritCtrlSaisie(ctx);
  EcritSubEnchaine(ctx);
  CopieFichierSpec(ctx);
}

}  // namespace zo::proto
