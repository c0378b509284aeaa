#include "generationboutique.h"

#include <QDir>
#include <QFileInfo>

#include "etapesboutique.h"
#include "fichemld.h"
#include "fichiers.h"
#include "litteral.h"
#include "marquemodele.h"
#include "modeleweb.h"
#include "motdepasse.h"
#include "nomspages.h"
#include "pagesphp.h"
#include "plateforme.h"
#include "scriptmysql.h"
#include "texte.h"

namespace zo::web {

namespace {

struct Verification {
  QString OptionsBoutique::*texte;
  const char *message;
  const char *focus;
};

// The choices checked, in order; a text is empty only without any character.
constexpr Verification kVerifications[] = {
    {&OptionsBoutique::MLD, "Vous devez préciser un nom de Modèle Logique !", "MLD"},
    {&OptionsBoutique::TabProd, "Quelle est la table qui contient les produits à vendre ?", "TabProd"},
    {&OptionsBoutique::TabRef, "Quelle référence permet de choisir un produit dans la boutique ?", "TabRef"},
    {&OptionsBoutique::TabInt, "Quelle colonne décrit le produit à acheter ?", "TabInt"},
    {&OptionsBoutique::TabPrx, "Quelle colonne précise le prix du produit à acheter ?", "TabPrx"},
};

void termine(EtatGenerateur &g) {
  g.infoVisible = g.picVisible = false;
  g.rafraichitPages();
  g.EtatSuppressionPages();
  SourisNormale();
}

}  // namespace

ResultatBoutique GenereBoutique(EtatGenBOUT &dialogue) {
  ResultatBoutique r;
  EtatGenerateur &g = dialogue.gen;
  const OptionsBoutique o = dialogue.options();
  ModeleWeb modele;
  for (const Verification &v : kVerifications) {
    if ((o.*v.texte).isEmpty()) {
      r.refuse = true;
      r.message = utf8(v.message);
      r.focus = utf8(v.focus);
      MsgBox(r.message, vbExclamation, QStringLiteral("Zo Case Web"));
      return r;
    }
    // A file that is no model is named before its tables are asked for (it
    // lists none); a damaged one is named and generated as far as it reads.
    if (v.texte == &OptionsBoutique::MLD) {
      modele = ouvreModeleWeb(o.MLD);
      if (modele.issue == ModeleWeb::Issue::Illisible) {
        r.refuse = true;
        r.message = modele.refus;
        r.focus = QStringLiteral("MLD");
        return r;
      }
    }
  }

  // The users table serves the table-management site alone: the shop
  // never lists its users.
  if (tableUtilisateurs(o.tableProduit())) {
    r.refuse = true;
    r.message = utf8("La table zocase_users garde les utilisateurs du site de gestion : la boutique ne peut pas la vendre.");
    r.focus = QStringLiteral("TabProd");
    MsgBox(r.message, vbExclamation, QStringLiteral("Zo Case Web"));
    return r;
  }
  // The model must open and the output folder be there.
  const QFileInfo dossier(g.Repertoire);
  if (modele.issue == ModeleWeb::Issue::Lu) r.CheminModele = modele.lu.chemin;
  if (r.CheminModele.isEmpty() || g.Repertoire.isEmpty() || !dossier.isDir()) {
    r.refuse = true;
    r.message = utf8("Schéma source inexistant !");
    r.focus = QStringLiteral("MLD");
    SourisNormale();
    MsgBox(r.message, vbExclamation, QStringLiteral("Erreur !"));
    termine(g);
    return r;
  }
  if (!dialogue.listes.refus.isEmpty()) {
    r.refuse = true;
    r.message = dialogue.listes.refus;
    r.focus = QStringLiteral("MLD");
    SourisNormale();
    MsgBox(r.message, vbExclamation, QStringLiteral("Erreur !"));
    termine(g);
    return r;
  }
  r.nomBase = NomModeleWeb(r.CheminModele);
  if (!verifieNomBase(r.nomBase)) {
    r.refuse = true;
    r.message = refusNomBase(r.nomBase);
    r.focus = QStringLiteral("MLD");
    termine(g);
    return r;
  }
  // A table with two columns of one name has no database to serve the
  // shop: nothing is written and the user is told which to rename.
  r.message = colonnesEnDoubleWeb(modele.lu.fiches);
  if (!r.message.isEmpty()) {
    r.refuse = true;
    r.nomBase.clear();  // the output folder was not written to
    r.focus = QStringLiteral("MLD");
    MsgBox(r.message, vbExclamation, QStringLiteral("Erreur !"));
    termine(g);
    return r;
  }

  SourisSablier();
  g.infoVisible = g.picVisible = true;
  if (g.rafraichit) g.rafraichit();

  const AuteurPages auteur;  // read once for the pages of the run
  RunBoutique run;
  run.options = o;
  run.nomBase = r.nomBase;
  run.modele = ModeleSite::depuisChemin(r.CheminModele);
  // Named apart from the query site's search page of a table named like
  // the model, which the same folder may hold.
  run.pageSelection = nomPageSelectionBoutique(r.nomBase, PagesTablesModele(modele.lu.fiches));
  run.dossier = dossier.absoluteFilePath();
  run.listes = dialogue.listes;
  // The product table found by its folded name, ready for the writers.
  run.positionProduit = positionLibelsProduit(run.listes, o.tableProduit());
  run.entreeProduit = entreeTablesProduit(run.listes, o.tableProduit());
  // Before anything is written: the files of the steps the run takes that
  // another model's site wrote are replaced only when the user says so; the
  // index belongs to the folder and is written without a question.
  QStringList noms;
  for (const EtapeBoutique &etape : etapesBoutique()) {
    const QString nom = nomFichierEtape(etape, run);
    if (conditionRemplie(etape.condition, o) && nom != QLatin1String("index.php3")) noms << nom;
  }
  QString question;
  if (!accepteRemplacements(run.dossier, run.modele, noms, &question)) {
    r.refuse = true;
    r.message = question;
    termine(g);
    return r;
  }
  // Every file goes through the run's batch; each step's file is told
  // written or not once the batch is in place.
  run.fichier2.versLot(&run.lot);
  constexpr int kIndex = -2;
  QList<std::pair<QString, int>> fichiers;  // name, number in the batch, -1 (failed) or kIndex
  for (const EtapeBoutique &etape : etapesBoutique()) {
    if (!conditionRemplie(etape.condition, o)) continue;
    const QString nom = nomFichierEtape(etape, run);
    IssueAppel issue = IssueAppel::Ecrit;
    run.numeroLot = -1;
    for (const AppelEtape &appel : etape.appels) {
      g.AnimeProgression();
      issue = appel(run, nom);
      if (issue == IssueAppel::Echec) break;  // the rest of the step is skipped
    }
    if (issue == IssueAppel::Echec) {
      fichiers.append({nom, -1});
    } else if (issue == IssueAppel::Ecrit && run.numeroLot >= 0) {
      fichiers.append({nom, run.numeroLot});
      run.aVenir << nom;
    } else if (issue == IssueAppel::Ecrit && run.index) {
      fichiers.append({nom, kIndex});
    }
  }
  run.lot.valide();
  for (const auto &[nom, numero] : fichiers) {
    const bool ecrit = numero == kIndex ? run.index->termine(run.lot) : run.lot.ecrit(numero);
    (ecrit ? r.ecrits : r.nonEcrits) << nom;
  }

  termine(g);
  if (!r.nonEcrits.isEmpty()) {
    r.message = avecRaison(utf8("Impossible d'écrire les fichiers suivants :\n") + r.nonEcrits.join(QLatin1Char('\n')),
                           run.lot.raisons());
    MsgBox(r.message, vbExclamation, QStringLiteral("Erreur !"));
  }
  return r;
}

}  // namespace zo::web
