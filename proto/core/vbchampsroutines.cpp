// The code routines the management screens share: input and deletion
// checks, the chaining sub, new-record defaults, the calls of attached subs
// and the focus after an action. The same text for every target version.

#include <QSet>

#include "codeutilisateur.h"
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

// A refused entry: when `condition` holds, the error flag, the message, the
// focus back on `controle` and the end of the check.
QStringList refus(const QString &condition, const QString &message, const QString &controle) {
  return {QStringLiteral("    If ") + condition + QStringLiteral(" Then"), QStringLiteral("        Erreur = True"),
          QStringLiteral("        ") + message, QStringLiteral("        ") + controle + QStringLiteral(".SetFocus"),
          QStringLiteral("        Exit Sub"), QStringLiteral("    End If")};
}

// The checks of one field of Ctrl_Saisie, by its kind and type group.
QStringList controleChamp(const QString &ligne, QChar g, const QString &n) {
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
                   texte);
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
                   QStringLiteral("MsgBox (") + dq + attr + QStringLiteral(" invalide") + dq + QStringLiteral("), 48"), box);
  if (estNumerique(type))
    return QStringList{QString(),
            QStringLiteral("Rem ***** Contrôle de numéricité ") + attr + QStringLiteral(" *****")}
           + refus(QStringLiteral("IsNumeric(") + texte + QStringLiteral(".Text) = False"),
                   QStringLiteral("MsgBox ") + dq + attr + QStringLiteral(" doit être numérique") + dq +
                       QStringLiteral(", 48"),
                   texte)
           + refus(QStringLiteral("CCur(") + texte + QStringLiteral(".Text) = 0"),
                   QStringLiteral("MsgBox ") + dq + QStringLiteral("Vous devez saisir une valeur de ") + attr + dq +
                       QStringLiteral(", 48"),
                   texte);
  if (type == TypeChamp::Date)
    return {QString(),
            QStringLiteral("Rem ***** Contrôle de date pour ") + attr + QStringLiteral(" *****"),
            QStringLiteral("    If IsDate(") + texte + QStringLiteral(".Text) = False Then"),
            QStringLiteral("        Erreur = True"),
            QStringLiteral("        MsgBox ") + dq + attr + dq + QStringLiteral(" + Chr$(10) + ") + dq +
                QStringLiteral("doit être au format jj/mm/aaaa !") + dq + QStringLiteral(", 48"),
            QStringLiteral("        ") + texte + QStringLiteral(".Text = Format$(Now, ") + dq +
                QStringLiteral("dd/mm/yyyy") + dq + QStringLiteral(")"),
            QStringLiteral("        ") + texte + QStringLiteral(".SetFocus"),
            QStringLiteral("        Exit Sub"),
            QStringLiteral("    Else"),
            QStringLiteral("        ") + texte + QStringLiteral(".Text = CVDate(") + texte + QStringLiteral(".Text)"),
            QStringLiteral("    End If")};
  return {};
}

// One reference check of Ctrl_Supp: the table `ref` carries the key.
QStringList controleReference(const QString &ref, const QString &cle, TypeChamp typeCle) {
  const QString REF = majuscules(ref);
  return {QString(),
          QStringLiteral("Rem ***** Contrôle de référence ") + REF + QStringLiteral(" *****"),
          QStringLiteral("    sql$ = ") + dq + QStringLiteral("select * from ") + nomSqlJet(ref) + QStringLiteral(" where ") + nomSqlJet(cle) +
              QStringLiteral(" = ") + dq + QStringLiteral(" + ") + valeurSelection(typeCle, QStringLiteral("texte0.Text")),
          QStringLiteral("    References.RecordSource = sql$"),
          QStringLiteral("    References.Refresh"),
          QStringLiteral("    If References.Recordset.EOF = False Then"),
          QStringLiteral("        MsgBox ") + dq + QStringLiteral("Suppression impossible") + dq +
              QStringLiteral(" + Chr$(10) + ") + dq + QStringLiteral("Des références sur ") + REF +
              QStringLiteral(" existent") + dq + QStringLiteral(", 48"),
          QStringLiteral("        Erreur = True"),
          QStringLiteral("        Exit Sub"),
          QStringLiteral("    End If")};
}

}  // namespace
}  // namespace vbchampsroutines

void EcritCtrlSaisie(ContexteGeneration &ctx) {
  using namespace vbchampsroutines;
  ecrit(ctx, {QStringLiteral("Sub Ctrl_Saisie ()"), QStringLiteral("Rem ****** Routine de contrôle de saisie ******"),
              QStringLiteral("    Erreur = False")});
  for (ctx.IndexChamp = 0; ctx.IndexChamp < ctx.modele.champs.nombre(); ++ctx.IndexChamp) {
    const QString &ligne = ctx.modele.champs.at(ctx.IndexChamp);
    ecrit(ctx, controleChamp(ligne, genre(ctx, ligne), QString::number(ctx.IndexChamp)));
  }
  EcritAttachements(ctx, QStringLiteral("Ctrl_Saisie"));
  ecrit(ctx, {QStringLiteral("End Sub"), QString()});

  ecrit(ctx, {QStringLiteral("Sub Ctrl_Supp ()"),
              QStringLiteral("Rem ****** Routine de contrôle avant suppression ******"),
              QStringLiteral("    Erreur = False")});
  const QString premier = ligneChamp(ctx, 0);
  if (ctx.modele.champs.nombre() > 0 && genre(ctx, premier) == QLatin1Char('A')) {
    // Every foreign key of the model that carries this table's key, in the
    // order of attrs.
    const QString cle16 = LigneAttribut::depuisTexte(premier).nom;
    const ListeLignes &attrs = ctx.modele.attrs;
    for (ctx.IndexChamp = 0; ctx.IndexChamp < attrs.nombre(); ++ctx.IndexChamp) {
      const LigneAttribut a = LigneAttribut::depuisTexte(attrs.at(ctx.IndexChamp));
      if (a.genreEcran(ctx.references) == QLatin1Char('B') && a.nom == cle16)
        ecrit(ctx, controleReference(Trim(a.table), Trim(cle16), typeLigne(premier)));
    }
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
  ecrit(ctx, {QStringLiteral("Sub Enchaine ()"),
              QStringLiteral("Rem ***** Sub à attacher à une commande pour enchainer vers"),
              QStringLiteral("Rem ***** une autre feuille non MDI"), QStringLiteral("    Ctrl_Saisie"),
              QStringLiteral("    If Erreur Then Exit Sub"), QStringLiteral("    Param = texte0.Text"),
              QStringLiteral("    On Error Resume Next"), QStringLiteral("    ") + tab + QStringLiteral(".UpdateRecord"),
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
    const QString premier = ligneChamp(ctx, 0);
    if (esclaveGrille)
      ecrit(ctx, {QStringLiteral("    Sql$ = ") + dq + QStringLiteral("Select * From ") + nomSqlJet(table) +
                      QStringLiteral(" where ") + nomSqlJet(nomAttribut(premier)) + QStringLiteral(" = ") + dq +
                      QStringLiteral(" + ") +
                      valeurSelection(typeLigne(premier), QStringLiteral("Param")),
                  QStringLiteral("    ") + tab + QStringLiteral(".RecordSource = sql$"),
                  QStringLiteral("    ") + tab + QStringLiteral(".Refresh"),
                  QStringLiteral("    Bmk = ") + tab + QStringLiteral(".Recordset.Bookmark"),
                  QStringLiteral("    ") + ctx.formeDe(nomFormeSur(ctx.Racine(1) + ctx.t7())) +
                      QStringLiteral(".WindowState = 2")});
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
  const int nombre = ctx.modele.champs.nombre();
  if (nombre > 0 && genre(ctx, ligneChamp(ctx, 0)) == QLatin1Char('B'))
    ctx.forme.ligne(QStringLiteral("    Box0.SetFocus"));
  else if (nombre >= 2 && genre(ctx, ligneChamp(ctx, 1)) == QLatin1Char('B'))
    ctx.forme.ligne(QStringLiteral("    Box1.SetFocus"));
  else if (nombre >= 2)
    ctx.forme.ligne(QStringLiteral("    Texte1.SetFocus"));
}

}  // namespace zo::proto
