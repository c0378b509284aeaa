#include "sitegestion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "fragments.h"
#include "pagesgestion.h"
#include "pagesphp.h"
#include "pagetable.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::web {

namespace {

QString t(const char *s) { return QString::fromUtf8(s); }

}  // namespace

bool prepareSite(EtatGenerateur &etat, ResultatSite &r) {
  if (etat.MLD.isEmpty()) {
    r.refuse = true;
    r.message = t("Vous devez préciser un nom de Modèle Logique !");
    MsgBox(r.message, vbExclamation, QStringLiteral("Zo Case Web"));
    return false;
  }
  const QString chemin = Trim(etat.MLD);
  QFile modele(chemin);
  const bool modeleLu = QFileInfo(chemin).isFile() && modele.open(QIODevice::ReadOnly);
  modele.close();
  const QString &dossier = etat.Repertoire;
  if (!modeleLu || dossier.isEmpty() || !QFileInfo(dossier).isDir()) {
    r.refuse = true;
    r.message = t("Schéma source inexistant !");
    MsgBox(r.message, vbExclamation, QStringLiteral("Erreur !"));
    etat.infoVisible = etat.picVisible = false;
    etat.rafraichitPages();
    etat.EtatSuppressionPages();
    return false;
  }
  r.CheminModele = chemin;
  r.nomBase = NomModeleWeb(chemin);
  if (!verifieNomBase(r.nomBase)) {
    r.refuse = true;
    r.message = messageNomIncorrect();
    return false;
  }
  SourisSablier();
  etat.infoVisible = etat.picVisible = true;
  if (etat.rafraichit) etat.rafraichit();
  return true;
}

void ecritFichierSite(EtatGenerateur &etat, ResultatSite &r, const QString &nom, const QStringList &lignes) {
  noteFichier(r, nom, ecritPage(QDir(etat.Repertoire).filePath(nom), lignes));
}

void noteFichier(ResultatSite &r, const QString &nom, bool ecrit) { (ecrit ? r.ecrits : r.nonEcrits) << nom; }

void ecritDemarrage(EtatGenerateur &etat, ResultatSite &r, const PreferencesWeb &p, const QString &fichier,
                    const QString &colonne) {
  bool ecrit = false;
  if (!GenereCompteur(etat.Repertoire, fichier, colonne, p, &ecrit)) r.nonEcrits << fichier;
  else if (ecrit) r.ecrits << fichier;
}

void termineSite(EtatGenerateur &etat, ResultatSite &r, const PreferencesWeb &p) {
  etat.AnimeProgression();
  noteFichier(r, QStringLiteral("index.php3"), GenereIndex(etat.Repertoire, r.nomBase, p));
  etat.infoVisible = etat.picVisible = false;
  etat.rafraichitPages();
  etat.EtatSuppressionPages();
  SourisNormale();
  if (!r.nonEcrits.isEmpty()) {
    r.message = t("Ces fichiers n'ont pas pu être écrits :\n") + r.nonEcrits.join(QLatin1Char('\n'));
    MsgBox(r.message, vbExclamation, QStringLiteral("Erreur !"));
  }
}

ResultatSite GenereSiteGestion(EtatGenerateur &etat, const PreferencesWeb &p) {
  ResultatSite r;
  if (!prepareSite(etat, r)) return r;
  const auto ecrit = [&](const QString &nom, const QStringList &lignes) { ecritFichierSite(etat, r, nom, lignes); };

  etat.AnimeProgression();
  LitModeleMLD(r.CheminModele, etat.listes, [&etat] { etat.AnimeProgression(); });
  etat.AnimeProgression();
  ClasseCles(etat.listes);

  ContexteSite c{r.nomBase, p, &etat.listes, 0};
  const bool vertical = sensVertical(p);
  etat.AnimeProgression();
  ecrit(nomFichierConnexion(), lignesConnexion(r.nomBase, p));
  if (utilisateursActifs(p)) {
    ecrit(QStringLiteral("gestion.php3"), GenereIdentification(c));
    etat.AnimeProgression();
    ecrit(nomPageAcces(r.nomBase), GenereAcces(c, vertical));
  } else {
    etat.AnimeProgression();
    ecrit(QStringLiteral("gestion.php3"), GenereGestionCadres(c, vertical));
  }
  etat.AnimeProgression();
  ecrit(QStringLiteral("tables.htm"), GenereMenuTables(c, vertical));
  etat.AnimeProgression();
  ecritDemarrage(etat, r, p, QStringLiteral("vide.php3"), QStringLiteral("zocase_gest"));
  for (int i = 0; i < etat.listes.tables.size(); ++i) {
    etat.IndexTable = c.IndexTable = i;
    etat.AnimeProgression();
    ecrit(nomPageTable(Trim(Left(etat.listes.tables[i], 16))),
          GenerePageTable(c, etat.LargeurLigne, etat.IndexLigne));
  }
  termineSite(etat, r, p);
  return r;
}

}  // namespace zo::web
