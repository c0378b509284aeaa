// The code routines the management screens share: input and deletion
// checks, the chaining sub, new-record defaults, the calls of attached subs
// and the focus after an action. The same text for every target version.

#include <QHash>
#include <QSet>

#include <algorithm>

#include "codeutilisateur.h"
#include "lignesvb.h"
#include "tablesmodele.h"
#include "texte.h"
#include "vbchamps.h"

namespace zo::proto {

namespace vbchampsroutines {
namespace {

const QString dq = QStringLiteral("\"");

QString ligneChamp(const ContexteGeneration &ctx, int position) {
  const ListeLignes &champs = ctx.modele.champs;
  return position >= 0 && position < champs.nombre() ? champs.at(position) : QString();
}
QString nomAttribut(const QString &ligne) { return Trim(LigneAttribut::depuisTexte(ligne).nom); }
// The kind the screens give a field (a foreign key naming no table is plain).
QChar genre(const ContexteGeneration &ctx, const QString &ligne) {
  return LigneAttribut::depuisTexte(ligne).genreEcran(ctx.references);
}
TypeChamp typeLigne(const QString &ligne) { return typeChamp(LigneAttribut::depuisTexte(ligne).format); }

void ecrit(ContexteGeneration &ctx, const QStringList &lignes) { ctx.forme.ajoute(lignes); }

// How a refused field gets the focus back: not at all (the form never
// shows its input), at once, or only while its input is shown and enabled
// (a key's input, hidden behind its label or locked on an existing record).
enum class Focus { Aucun, Direct, Garde };

// The line that puts the focus on `controle`, or none.
QStringList lignesFocus(const QString &controle, Focus focus, const QString &retrait) {
  if (focus == Focus::Aucun) return {};
  if (focus == Focus::Direct) return {retrait + controle + QStringLiteral(".SetFocus")};
  return {retrait + QStringLiteral("If ") + controle + QStringLiteral(".Visible And ") + controle +
          QStringLiteral(".Enabled Then ") + controle + QStringLiteral(".SetFocus")};
}

// A refused entry: when `condition` holds, the error flag, the message (its
// lines), the focus back on `controle` as `focus` says, and the end of the
// check.
QStringList refus(const QString &condition, const QStringList &message, const QString &controle, Focus focus) {
  return QStringList{QStringLiteral("    If ") + condition + QStringLiteral(" Then"), QStringLiteral("        Erreur = True")} +
         message +
         lignesFocus(controle, focus, QStringLiteral("        ")) +
         QStringList{QStringLiteral("        Exit Sub"), QStringLiteral("    End If")};
}
QStringList refus(const QString &condition, const QString &message, const QString &controle, Focus focus) {
  return refus(condition, QStringList{QStringLiteral("        ") + message}, controle, focus);
}

// The smallest and largest values a numeric column holds and the largest
// nonzero one it stores as 0, as NombreValide% takes them: an Integer and a
// Long (CInt and CLng round 0.5 to 0), a Currency (Num: CCur rounds
// 0.00005 to 0), a Single (Real: the largest, and half the smallest, a
// little over), a Double (a largest of 0: every Double, which CDbl bounds).
QString limitesColonne(TypeChamp type) {
  switch (type) {
    case TypeChamp::Int: return QStringLiteral("-32768, 32767, 0.5");
    case TypeChamp::Long: return QStringLiteral("-2147483648, 2147483647, 0.5");
    case TypeChamp::Num: return QStringLiteral("-922337203685477, 922337203685477, 0.00005");
    case TypeChamp::Real: return QStringLiteral("-3.402823466E+38, 3.402823466E+38, 7.0065E-46");
    default: return QStringLiteral("0, 0, 0");
  }
}

// The checks of one field of Ctrl_Saisie, by its kind and type group,
// the focus going back to it as `focus` says.
QStringList controleChamp(const QString &ligne, QChar g, const QString &n, Focus focus) {
  const QString attr = nomAttribut(ligne);
  const QString texte = QStringLiteral("texte") + n;
  const QString box = QStringLiteral("Box") + n;
  const TypeChamp type = typeLigne(ligne);
  // A check box always holds one of its two values: nothing to require.
  if (g == QLatin1Char('A') && type == TypeChamp::Bool) return {};
  if (g == QLatin1Char('A'))
    return QStringList{QString(),
            QStringLiteral("Rem ***** Contrôle code ") + attr + QStringLiteral(" Obligatoire *****")}
           + refus(QStringLiteral("Trim$(") + texte + QStringLiteral(".Text) = ") + dq + dq,
                   QStringLiteral("MsgBox (") + dq + QStringLiteral("Vous devez saisir un code ") + attr + dq +
                       QStringLiteral("), 48"),
                   texte, focus);
  if (g == QLatin1Char('B'))
    return QStringList{QString(),
            QStringLiteral("Rem ***** Contrôle ") + attr + QStringLiteral(" existe *****"),
            QStringLiteral("    trouvé = False"),
            QStringLiteral("    For i% = 0 To ") + box + QStringLiteral(".ListCount - 1"),
            QStringLiteral("        If Trim$(") + box + QStringLiteral(".Text) = Trim$(") + box +
                QStringLiteral(".List(i%)) Then"),
            QStringLiteral("            trouvé = True"),
            QStringLiteral("            ") + texte + QStringLiteral(".Text = ") + box + QStringLiteral(".Text"),
            QStringLiteral("            Exit For"),
            QStringLiteral("        End If"),
            QStringLiteral("    Next")}
           + refus(QStringLiteral("trouvé = False"),
                   QStringLiteral("MsgBox (") + dq + attr + QStringLiteral(" invalide") + dq + QStringLiteral("), 48"), box, focus);
  if (estNumerique(type))
    return QStringList{QString(),
            QStringLiteral("Rem ***** Contrôle de numéricité ") + attr + QStringLiteral(" *****")}
           + refus(QStringLiteral("IsNumeric(") + texte + QStringLiteral(".Text) = False"),
                   QStringLiteral("MsgBox ") + dq + attr + QStringLiteral(" doit être numérique") + dq +
                       QStringLiteral(", 48"),
                   texte, focus)
           + refus(QStringLiteral("NombreValide%(") + texte + QStringLiteral(".Text, ") + limitesColonne(type) +
                       QStringLiteral(") = False"),
                   QStringLiteral("MsgBox ") + dq + QStringLiteral("Vous devez saisir une valeur de ") + attr + dq +
                       QStringLiteral(", 48"),
                   texte, focus);
  if (type == TypeChamp::Date) {
    QStringList date{QString(),
            QStringLiteral("Rem ***** Contrôle de date pour ") + attr + QStringLiteral(" *****"),
            QStringLiteral("    If IsDate(") + texte + QStringLiteral(".Text) = False Then"),
            QStringLiteral("        Erreur = True"),
            QStringLiteral("        MsgBox ") + dq + attr + dq + QStringLiteral(" + Chr$(10) + ") + dq +
                QStringLiteral("doit être au format jj/mm/aaaa !") + dq + QStringLiteral(", 48"),
            QStringLiteral("        ") + texte + QStringLiteral(".Text = Format$(Now, ") + dq +
                QStringLiteral("dd/mm/yyyy") + dq + QStringLiteral(")"),
            QStringLiteral("        Exit Sub"),
            QStringLiteral("    Else"),
            QStringLiteral("        ") + texte + QStringLiteral(".Text = CVDate(") + texte + QStringLiteral(".Text)"),
            QStringLiteral("    End If")};
    const QStringList f = lignesFocus(texte, focus, QStringLiteral("        "));
    for (qsizetype i = 0; i < f.size(); ++i) date.insert(6 + i, f[i]);
    return date;
  }
  return {};
}

// The rows of `table` that meet `condition` (a condition on a whole key,
// conditionCleVB), selected through the form's References Data control.
QStringList selectionReferences(const QString &table, const QString &condition) {
  return selectionVB(QStringLiteral("    "), QStringLiteral("sql$"), QStringLiteral("select * from"),
                     dansChaineVB(nomSqlJet(table)), condition) +
         QStringList{QStringLiteral("    References.RecordSource = sql$"), QStringLiteral("    References.Refresh")};
}

// One reference check of Ctrl_Supp: the table `ref` carries the whole key,
// whose values the form's inputs hold.
QStringList controleReference(const QString &ref, const QString &condition) {
  const QString REF = majuscules(ref);
  return QStringList{QString(), QStringLiteral("Rem ***** Contrôle de référence ") + REF + QStringLiteral(" *****")} +
         selectionReferences(ref, condition) +
         QStringList{QStringLiteral("    If References.Recordset.EOF = False Then"),
                     QStringLiteral("        MsgBox ") + dq + QStringLiteral("Suppression impossible") + dq +
                         QStringLiteral(" + Chr$(10) + ") + dq + QStringLiteral("Des références sur ") + REF +
                         QStringLiteral(" existent") + dq + QStringLiteral(", 48"),
                     QStringLiteral("        Erreur = True"),
                     QStringLiteral("        Exit Sub"),
                     QStringLiteral("    End If")};
}

// The tables other than `table` that carry its whole key `cle` (in the
// order of attrs): the rows that refer to one of its rows. A key of one
// field is carried as a foreign key of that name ("* ", spelt alike); a key
// of several as a reference of several fields to this table, or within a
// larger one (a table identified within this one carries its key as the
// first part of its own), unless those columns reference another table
// keyed alike.
QStringList tablesReferencantes(const TablesModele &tables, const QString &table, const QList<ColonneCle> &cle) {
  QStringList r;
  if (cle.isEmpty()) return r;
  QList<int> candidates;
  for (const ColonneCle &c : cle)
    for (int i : tables.portantEtrangere(c.nom))
      if (!candidates.contains(i)) candidates << i;
  std::sort(candidates.begin(), candidates.end());
  QSet<QString> colonnesCle;
  for (const ColonneCle &c : cle) colonnesCle.insert(c.nom);
  for (int i : candidates) {
    const TableModele &t = tables.tables().at(i);
    if (egalSansCasse(t.nom, Trim(table))) continue;
    const bool portee =
        std::all_of(cle.cbegin(), cle.cend(), [&](const ColonneCle &c) { return t.etrangeres.contains(c.nom); });
    if (cle.size() == 1) {
      if (portee) r << t.nom;
      continue;
    }
    bool nommee = false, autre = false;
    for (const ReferenceTable &ref : referencesDeTable(tables, t.nom, t.lignes)) {
      QSet<QString> colonnes;
      for (const ColonneCle &c : ref.cle) colonnes.insert(c.nom);
      if (egalSansCasse(ref.table, Trim(table)))
        nommee = true;
      else if (colonnes == colonnesCle)
        autre = true;
    }
    if (nommee || (portee && !autre)) r << t.nom;
  }
  return r;
}

}  // namespace
}  // namespace vbchampsroutines

void EcritCtrlSaisie(ContexteGeneration &ctx, int champCache, const QList<int> &champsGardes) {
  using namespace vbchampsroutines;
  const auto focus = [&](int n) {
    return n == champCache ? Focus::Aucun : champsGardes.contains(n) ? Focus::Garde : Focus::Direct;
  };
  ecrit(ctx, {QStringLiteral("Sub Ctrl_Saisie ()"), QStringLiteral("Rem ****** Routine de contrôle de saisie ******"),
              QStringLiteral("    Erreur = False")});
  for (ctx.IndexChamp = 0; ctx.IndexChamp < ctx.modele.champs.nombre(); ++ctx.IndexChamp) {
    const QString &ligne = ctx.modele.champs.at(ctx.IndexChamp);
    ecrit(ctx, controleChamp(ligne, genre(ctx, ligne), QString::number(ctx.IndexChamp), focus(ctx.IndexChamp)));
  }
  // A reference to a key of several fields names a row that has the
  // whole key.
  for (const ReferenceComposee &r : referencesComposees(ctx)) {
    QStringList valeurs, noms;
    for (qsizetype i = 0; i < r.cle.size(); ++i) {
      valeurs << valeurSaisie(r.champs[i], r.cle[i].type);
      noms << r.cle[i].nom;
    }
    const int premier = r.champs.first();
    const QString controle = genre(ctx, ligneChamp(ctx, premier)) == QLatin1Char('B') ? QStringLiteral("Box%1").arg(premier)
                                                                                      : QStringLiteral("texte%1").arg(premier);
    ecrit(ctx, QStringList{QString(), QStringLiteral("Rem ***** Contrôle référence ") + majuscules(r.table) + QStringLiteral(" *****")} +
                   selectionReferences(r.table, conditionCleVB(r.cle, valeurs, QStringLiteral(" + "))) +
                   refus(QStringLiteral("References.Recordset.EOF"),
                         instructionVB(QStringLiteral("        "), QStringLiteral("MsgBox ("),
                                       entreGuillemets(noms.join(QStringLiteral(", ")) + QStringLiteral(" invalide")),
                                       QStringLiteral("), 48"), QStringLiteral("msg$")),
                         controle, focus(premier)));
  }
  EcritAttachements(ctx, QStringLiteral("Ctrl_Saisie"));
  ecrit(ctx, {QStringLiteral("End Sub"), QString()});

  ecrit(ctx, {QStringLiteral("Sub Ctrl_Supp ()"),
              QStringLiteral("Rem ****** Routine de contrôle avant suppression ******"),
              QStringLiteral("    Erreur = False")});
  // Every table that carries this table's whole key, on the whole key.
  const QList<int> positions = champsCle(ctx);
  const QList<ColonneCle> cle = cleEntiere(ctx, ctx.transaction().transaction.table);
  if (!cle.isEmpty() && positions.size() == cle.size()) {
    QStringList valeurs;
    for (qsizetype i = 0; i < cle.size(); ++i) valeurs << valeurSaisie(positions[i], cle[i].type);
    const QString condition = conditionCleVB(cle, valeurs, QStringLiteral(" + "));
    for (const QString &ref : tablesReferencantes(ctx.tablesModele(), ctx.transaction().transaction.table, cle))
      ecrit(ctx, controleReference(ref, condition));
  }
  EcritAttachements(ctx, QStringLiteral("Ctrl_Supp"));
  ecrit(ctx, {QStringLiteral("End Sub"), QString()});
}

void EcritSubEnchaine(ContexteGeneration &ctx) {
  using namespace vbchampsroutines;
  const FicheTransaction transaction = ctx.transaction().transaction;
  // The screen's Data control, named after its table.
  const QString table = Trim(transaction.table);
  const QString tab = ctx.dataPrincipale();
  // The whole key goes to the called screen, its parts joined by tabs; a
  // table keyed by its field 0 alone, or by no key, hands that field over.
  QList<ColonneCle> cle = cleEntiere(ctx, table);
  QList<int> positions = champsCle(ctx);
  if (positions.size() != cle.size() || cle.isEmpty()) {
    const QString premier = ligneChamp(ctx, 0);
    cle = {ColonneCle{nomAttribut(premier), typeLigne(premier)}};
    positions = {0};
  }
  // A yes/no part travels as Jet stores it, -1 or 0, whichever check box
  // (1, or True for a 3-D one) shows it; a whole number as its digits, not
  // as its input shows it once left (2 147 483 647), which the called
  // form's list of the column would not find.
  QStringList remise;
  for (qsizetype i = 0; i < cle.size(); ++i) {
    const QString valeur = valeurSaisie(positions[i], cle[i].type);
    if (cle[i].type == TypeChamp::Bool)
      remise << SqlBooleen(valeur);
    else if (cle[i].type == TypeChamp::Int || cle[i].type == TypeChamp::Long)
      remise << QStringLiteral("CStr(CLng(%1))").arg(valeur);
    else
      remise << valeur;
  }
  ecrit(ctx, {QStringLiteral("Sub Enchaine ()"),
              QStringLiteral("Rem ***** Sub à attacher à une commande pour enchainer vers"),
              QStringLiteral("Rem ***** une autre feuille non MDI"), QStringLiteral("    Ctrl_Saisie"),
              QStringLiteral("    If Erreur Then Exit Sub")});
  ecrit(ctx, assignationVB(QStringLiteral("    "), QStringLiteral("Param"), remise.join(QStringLiteral(" + Chr$(9) + "))));
  ecrit(ctx, {QStringLiteral("    On Error Resume Next"), QStringLiteral("    ") + tab + QStringLiteral(".UpdateRecord"),
              // A new record, once stored, is the current one (Jet leaves
              // current the record before it), shown as existing.
              QStringLiteral("    If Ajout% And Err = 0 Then"), QStringLiteral("        Ajout% = False"),
              QStringLiteral("        ") + tab + QStringLiteral(".Recordset.Bookmark = ") + tab +
                  QStringLiteral(".Recordset.LastModified"),
              QStringLiteral("    End If"),
              QStringLiteral("    Sablier")});
  if (!transaction.appelant) {
    ecrit(ctx, {QStringLiteral("Rem ***** Remplacez xxxxxxxx par le nom du programme à appeler *****"),
                QStringLiteral("Rem    xxxxxxxx.Show 1")});
  } else {
    // The called transaction: the first bearing the called program's title.
    const QString appele = Trim(transaction.programmeAppele);
    FicheTransaction appelee;
    const ListeLignes &sousmenus = ctx.modele.sousmenus;
    for (int i = 0; i < sousmenus.nombre(); ++i)
      if (const FicheTransaction t = LigneSousMenu::depuisTexte(sousmenus.at(i)).transaction; Trim(t.titre) == appele) {
        appelee = t;
        break;
      }
    const QString type = majuscules(Trim(Left(appelee.typeEcran, 4)));
    const bool esclaveGrille = appelee.multiLignes && appelee.sousProgramme;
    int racine = 3;
    if (type == QLatin1String("GEST"))
      racine = 1;
    else if (type == QLatin1String("REQU"))
      racine = 2;
    else if (type == QLatin1String("EDIT"))
      racine = 4;
    QStringList parties;
    for (qsizetype i = 0; i < cle.size(); ++i) parties << partieCleVB(QStringLiteral("Param"), int(i) + 1, int(cle.size()));
    if (esclaveGrille) {
      ecrit(ctx, selectionVB(QStringLiteral("    "), QStringLiteral("Sql$"), QStringLiteral("Select * From"),
                             dansChaineVB(nomSqlJet(table)), conditionCleVB(cle, parties, QStringLiteral(" + "))));
      ecrit(ctx, {QStringLiteral("    ") + tab + QStringLiteral(".RecordSource = sql$"),
                  QStringLiteral("    ") + tab + QStringLiteral(".Refresh"),
                  QStringLiteral("    Bmk = ") + tab + QStringLiteral(".Recordset.Bookmark"),
                  QStringLiteral("    ") + ctx.formeDe(nomFormeSur(ctx.Racine(1) + ctx.t7())) +
                      QStringLiteral(".WindowState = 2")});
    }
    // The called form bears the name its own writer gives it.
    ecrit(ctx, {QStringLiteral("    ") + ctx.formeDe(nomFormeSur(ctx.Racine(racine) + Trim(Left(transaction.programmeAppele, 7)))) +
                QStringLiteral(".Show 1")});
    if (esclaveGrille) ecrit(ctx, {QStringLiteral("    ") + tab + QStringLiteral(".Recordset.Bookmark = Bmk")});
  }
  ecrit(ctx, {QStringLiteral("    Param = ") + dq + dq, QStringLiteral("    Fleche"), QStringLiteral("End Sub")});
}

void EcritInitChamps(ContexteGeneration &ctx) {
  using namespace vbchampsroutines;
  for (ctx.IndexChamp = 0; ctx.IndexChamp < ctx.modele.champs.nombre(); ++ctx.IndexChamp) {
    const QString &l = ctx.modele.champs.at(ctx.IndexChamp);
    if (genre(ctx, l) != QLatin1Char('C')) continue;
    const QString texte = QStringLiteral("        texte") + QString::number(ctx.IndexChamp);
    const TypeChamp type = typeLigne(l);
    if (estNumerique(type))
      ctx.forme.ligne(texte + QStringLiteral(" = ") + dq + QStringLiteral("0") + dq);
    else if (type == TypeChamp::Date)
      ctx.forme.ligne(texte + QStringLiteral(".Text = Format$(Now, ") + dq + QStringLiteral("dd/mm/yyyy") + dq +
                      QStringLiteral(")"));
  }
}

void EcritAttachements(ContexteGeneration &ctx, const QString &evenement) {
  using namespace vbchampsroutines;
  const QString titre = ctx.transaction().transaction.titre;
  const bool parChamp = evenement.endsWith(QLatin1String("Change")) || evenement.endsWith(QLatin1String("Click"));
  const ListeLignes &att = ctx.modele.att;
  for (int i = 0; i < att.nombre(); ++i) {
    const LigneAttache a = LigneAttache::depuisTexte(att.at(i));
    if (a.transaction != titre) continue;
    QString e = Trim(a.evenement);
    // A per-field event is stored with its attribute in brackets behind it.
    const int parenthese = e.indexOf(QLatin1Char('('));
    if (parChamp && parenthese >= 0) e = Trim(e.left(parenthese));
    if (e != evenement) continue;
    const QString sub = Trim(a.sub);
    ctx.forme.ligne(QStringLiteral("    ") + sub);
    ctx.subsAppeles << sub;
    ctx.attachesEcrites.insert(i);
  }
}

QStringList EcritChangementChamp(ContexteGeneration &ctx, int n, SaisieChangee saisie, const QStringList &premieres) {
  const QString evenement = QStringLiteral("Texte%1_Change").arg(n);
  const qsizetype avant = ctx.forme.lignes.size();
  const QSet<int> ecrites = ctx.attachesEcrites;
  const QStringList subsAppeles = ctx.subsAppeles;
  EcritAttachements(ctx, evenement);
  const QStringList appels = ctx.forme.lignes.mid(avant);
  ctx.forme.lignes.resize(avant);
  if (appels.isEmpty() && premieres.isEmpty()) return {};
  // A check box has no Change event: its Click is its change; a 3-D one
  // passes its value.
  QString entete = QStringLiteral("Sub Texte%1_Change ()").arg(n);
  if (saisie == SaisieChangee::Case) entete = QStringLiteral("Sub Texte%1_Click ()").arg(n);
  if (saisie == SaisieChangee::Case3D) entete = QStringLiteral("Sub Texte%1_Click (Value As Integer)").arg(n);
  // A handler of that name in the user's own code stays the only one: the
  // attachments are then left out, and the run names them.
  const QString nom = entete.mid(4).section(QLatin1Char(' '), 0, 0);
  for (const QString &sub : ListeSubsSpec(ctx.lignesSpec(ctx.CheminSpec).join(QStringLiteral("\r\n"))))
    if (egalSansCasse(Trim(sub), nom)) {
      ctx.attachesEcrites = ecrites;
      ctx.subsAppeles = subsAppeles;
      return {};
    }
  return QStringList{entete} + premieres + appels + QStringList{QStringLiteral("End Sub")};
}

void EcritFocusInitial(ContexteGeneration &ctx) {
  using namespace vbchampsroutines;
  ctx.forme.ligne(QStringLiteral("    On Error Resume Next"));
  // The first input the user can type in once an action has run: the first
  // field's list, else the first field after it that is no identifier (an
  // identifier then shows as its read-only label); never a field of the
  // key, which is locked outside a new record.
  const int nombre = ctx.modele.champs.nombre();
  const QList<int> cle = champsCle(ctx);
  if (nombre > 0 && genre(ctx, ligneChamp(ctx, 0)) == QLatin1Char('B') && !cle.contains(0)) {
    ctx.forme.ligne(QStringLiteral("    Box0.SetFocus"));
    return;
  }
  for (int n = 1; n < nombre; ++n) {
    const QChar g = genre(ctx, ligneChamp(ctx, n));
    if (g == QLatin1Char('A') || cle.contains(n)) continue;
    ctx.forme.ligne((g == QLatin1Char('B') ? QStringLiteral("    Box%1.SetFocus") : QStringLiteral("    Texte%1.SetFocus")).arg(n));
    return;
  }
}

}  // namespace zo::proto
