#include "contexte.h"

#include "codeutilisateur.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::proto {

namespace {

const QString kTable = QStringLiteral("Table :");
const QString kChamps = QStringLiteral("Champs :");

}  // namespace

const QStringList &ListeDeclarationsGlobales() {
  static const QStringList lignes = {
      QStringLiteral("Rem ***** API pour fichier INI *****"),
      QStringLiteral("Declare Function GetPrivateProfileString Lib \"Kernel\" (ByVal SNom$, ByVal Kname$, ByVal "
                     "Def$, ByVal Ret$, ByVal Size%, ByVal FName$) As Integer"),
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
      QStringLiteral("Global Nouveau       As Integer"),
      QStringLiteral("Global Erreur        As Integer"),
      QStringLiteral("Global Fichier$"),
      QStringLiteral("Rem ***** Variables pour Appels *****"),
      QStringLiteral("Global Param         As String"),
      QStringLiteral("Global Bmk           As Variant"),
  };
  return lignes;
}

QStringList ListeChampsTransaction(ModeleTraitement &m) {
  const int position = m.chercheTransaction(m.TitreTransactionCourante);
  if (position >= 0)
    m.TableTransactionCourante = Trim(LigneSousMenu::depuisTexte(m.sousmenus.at(position)).transaction.table);
  const QString table = majuscules(Trim(m.TableTransactionCourante));
  QStringList lignes{kTable + QLatin1Char(' ') + table, QStringLiteral(" "), kChamps};
  int n = 0;
  const TablesReferencees references = m.tablesReferencees();
  for (const QString &l : m.attrs.lignes()) {
    const LigneAttribut a = LigneAttribut::depuisTexte(l);
    if (majuscules(Trim(a.table)) != table) continue;
    const QString nom = QStringLiteral(" (") + Trim(a.nom) + QLatin1Char(')');
    if (a.genreEcran(references) == QLatin1Char('B')) lignes << QStringLiteral("   Box%1").arg(n) + nom;
    lignes << QStringLiteral("   Texte%1").arg(n) + nom;
    ++n;
  }
  lignes << QStringLiteral(" ");
  const QString titre = majuscules(Trim(m.TitreTransactionCourante));
  for (const QString &l : m.adds.lignes()) {
    const LigneChamp c = LigneChamp::depuisTexte(l);
    if (majuscules(Trim(c.transaction)) == titre)
      lignes << QStringLiteral("   ") + Trim(c.nom) + QStringLiteral(" (") + c.libelleType() + QLatin1Char(')');
  }
  return lignes;
}

EtatAContext::EtatAContext(ModeleTraitement &modele) {
  SourisSablier();
  declarations = estFichierDeclarations(modele.FichierSpecCourant);
  if (declarations) {
    gauche = 4990;
    largeur = 4580;
    largeurListe = 4550;
    Liste = ListeDeclarationsGlobales();
  } else {
    gauche = 6990;
    largeur = 2580;
    largeurListe = 2550;
    Liste = ListeChampsTransaction(modele);
  }
  SourisNormale();
}

void EtatAContext::Liste_Click(int position) {
  if (position < 0 || position >= Liste.size()) return;
  ListeIndex = position;
  if (declarations) return;
  const QString &l = Liste[position];
  Cde_CopEnabled = !Trim(l).isEmpty() && l != kChamps;
}

QString EtatAContext::texteACopier(const QString &ligne) {
  if (ligne.startsWith(kTable)) return Trim(Mid(ligne, int(kTable.size()) + 2));
  const int parenthese = int(ligne.indexOf(QLatin1Char('(')));
  return parenthese < 0 ? QString() : Trim(ligne.left(parenthese));
}

void EtatAContext::Cde_Cop_Click() {
  if (ListeIndex >= 0 && ListeIndex < Liste.size()) {
    const QString texte = texteACopier(Liste[ListeIndex]);
    if (!texte.isEmpty()) Plateforme::instance().copieTexte(texte);
  }
  ferme = true;
}

}  // namespace zo::proto
