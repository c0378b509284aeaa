#include "sitegestion.h"

#include <QDir>
#include <QFileInfo>

#include "fichemld.h"
#include "fichiers.h"
#include "fragments.h"
#include "imagesboutique.h"
#include "litteral.h"
#include "marquemodele.h"
#include "modeleweb.h"
#include "pagesgestion.h"
#include "pagesphp.h"
#include "pagetable.h"
#include "plateforme.h"
#include "scriptmysql.h"
#include "texte.h"

namespace zo::web {

bool prepareSite(EtatGenerateur &etat, ResultatSite &r) {
  if (etat.MLD.isEmpty()) {
    r.refuse = true;
    r.message = utf8("Vous devez préciser un nom de Modèle Logique !");
    MsgBox(r.message, vbExclamation, QStringLiteral("Zo Case Web"));
    return false;
  }
  const ModeleWeb modele = ouvreModeleWeb(etat.MLD);
  if (modele.issue == ModeleWeb::Issue::Illisible) {
    r.refuse = true;
    r.message = modele.refus;
    return false;
  }
  const QString &dossier = etat.Repertoire;
  if (modele.issue == ModeleWeb::Issue::Absent || dossier.isEmpty() || !QFileInfo(dossier).isDir()) {
    r.refuse = true;
    r.message = utf8("Schéma source inexistant !");
    MsgBox(r.message, vbExclamation, QStringLiteral("Erreur !"));
    etat.infoVisible = etat.picVisible = false;
    etat.rafraichitPages();
    etat.EtatSuppressionPages();
    return false;
  }
  r.CheminModele = modele.lu.chemin;
  r.nomBase = NomModeleWeb(r.CheminModele);
  if (!verifieNomBase(r.nomBase)) {
    r.refuse = true;
    r.message = refusNomBase(r.nomBase);
    return false;
  }
  // A table with two columns of one name has no database to serve the
  // site: nothing is written and the user is told which to rename.
  r.fiches = modele.lu.fiches;
  r.message = colonnesEnDoubleWeb(r.fiches);
  if (!r.message.isEmpty()) {
    r.refuse = true;
    r.nomBase.clear();  // the output folder was not written to
    MsgBox(r.message, vbExclamation, QStringLiteral("Erreur !"));
    return false;
  }
  SourisSablier();
  etat.infoVisible = etat.picVisible = true;
  if (etat.rafraichit) etat.rafraichit();
  return true;
}

bool listesRefusees(EtatGenerateur &etat, ResultatSite &r) {
  if (etat.listes.refus.isEmpty()) return false;
  r.refuse = true;
  r.message = etat.listes.refus;
  etat.infoVisible = etat.picVisible = false;
  etat.rafraichitPages();
  SourisNormale();
  MsgBox(r.message, vbExclamation, QStringLiteral("Erreur !"));
  return true;
}

ModeleSite FichiersSite::modele() const { return ModeleSite::depuisChemin(r_.CheminModele); }

void FichiersSite::ecrit(const QString &nom, const QStringList &lignes) {
  attentes_.append({nom, Sorte::Page, lignesAnsi(avecMarque(nom, modele(), lignes)), {}});
}

void FichiersSite::image(const QString &nom, const QString &image) { attentes_.append({nom, Sorte::Image, {}, image}); }

void FichiersSite::demarrage(const QString &fichier, const QString &colonne) {
  attentes_.append({fichier, Sorte::Demarrage, {}, colonne});
}

void FichiersSite::finOccupe() {
  etat_.infoVisible = etat_.picVisible = false;
  etat_.rafraichitPages();
  etat_.EtatSuppressionPages();
  SourisNormale();
}

bool FichiersSite::termine(const PreferencesWeb &p) {
  etat_.AnimeProgression();
  const QString &dossier = etat_.Repertoire;
  QStringList noms;
  for (const Attente &a : attentes_) noms << a.nom;
  // The index belongs to the folder: it is written without a question.
  QString question;
  if (!accepteRemplacements(dossier, modele(), noms, &question)) {
    r_.refuse = true;
    r_.message = question;
    attentes_.clear();
    finOccupe();
    return false;
  }
  for (const Attente &a : attentes_) {
    int numero = kNonEcrit;
    switch (a.sorte) {
      case Sorte::Page: numero = lot_.ajoute(QDir(dossier).filePath(a.nom), a.octets); break;
      case Sorte::Image: numero = ajouteImage(lot_, dossier, a.source); break;
      case Sorte::Demarrage:
        numero = ajouteCompteur(lot_, dossier, a.nom, a.source, modele(), p);
        if (numero == kComptePresent) continue;  // kept, not listed
        break;
    }
    fichiers_.append({a.nom, numero < 0 ? kNonEcrit : numero});
  }
  attentes_.clear();
  // The index goes last into the batch, as the folder will be once the
  // run's files are in place.
  QStringList aVenir;
  for (const auto &[nom, numero] : fichiers_)
    if (numero >= 0) aVenir << nom;
  IndexEnLot index(dossier, modele(), p);
  index.ajoute(lot_, aVenir);
  lot_.valide();
  for (const auto &[nom, numero] : fichiers_) {
    const bool ecrit = numero >= 0 && lot_.ecrit(numero);
    (ecrit ? r_.ecrits : r_.nonEcrits) << nom;
  }
  fichiers_.clear();
  (index.termine(lot_) ? r_.ecrits : r_.nonEcrits) << QStringLiteral("index.php3");
  finOccupe();
  if (!r_.nonEcrits.isEmpty()) {
    r_.message = avecRaison(utf8("Ces fichiers n'ont pas pu être écrits :\n") + r_.nonEcrits.join(QLatin1Char('\n')),
                            lot_.raisons());
    MsgBox(r_.message, vbExclamation, QStringLiteral("Erreur !"));
  }
  return true;
}

ResultatSite GenereSiteGestion(EtatGenerateur &etat, const PreferencesWeb &p) {
  ResultatSite r;
  if (!prepareSite(etat, r)) return r;
  FichiersSite fichiers(etat, r);
  const auto ecrit = [&](const QString &nom, const QStringList &lignes) { fichiers.ecrit(nom, lignes); };

  etat.AnimeProgression();
  LitModeleMLD(r.fiches, etat.listes, [&etat] { etat.AnimeProgression(); });
  if (listesRefusees(etat, r)) return r;
  etat.AnimeProgression();
  ClasseCles(etat.listes);

  ContexteSite c{r.nomBase, p, &etat.listes, 0};
  c.pagesTables = PagesTablesModele(r.fiches);
  const bool vertical = sensVertical(p);
  etat.AnimeProgression();
  ecrit(nomFichierConnexion(r.nomBase), lignesConnexion(r.nomBase, p));
  if (utilisateursActifs(p)) {
    ecrit(QStringLiteral("gestion.php3"), GenereIdentification(c));
    etat.AnimeProgression();
    ecrit(nomPageAcces(r.nomBase, c.pagesTables), GenereAcces(c, vertical));
  } else {
    etat.AnimeProgression();
    ecrit(QStringLiteral("gestion.php3"), GenereGestionCadres(c, vertical));
  }
  etat.AnimeProgression();
  ecrit(QStringLiteral("tables.htm"), GenereMenuTables(c, vertical));
  etat.AnimeProgression();
  fichiers.demarrage(QStringLiteral("vide.php3"), QStringLiteral("zocase_gest"));
  for (int i = 0; i < etat.listes.tables.size(); ++i) {
    etat.IndexTable = c.IndexTable = i;
    etat.AnimeProgression();
    ecrit(nomPageTable(c, i),
          GenerePageTable(c, etat.LargeurLigne, etat.IndexLigne));
  }
  fichiers.termine(p);
  return r;
}

}  // namespace zo::web
