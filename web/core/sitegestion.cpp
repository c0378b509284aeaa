#include "sitegestion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "fichiers.h"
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

ResultatSite GenereSiteGestion(EtatGenerateur &etat, const PreferencesWeb &p) {
  ResultatSite r;
  if (etat.MLD.isEmpty()) {
    r.refuse = true;
    r.message = t("Vous devez préciser un nom de Modèle Logique !");
    MsgBox(r.message, vbExclamation, QStringLiteral("Zo Case Web"));
    return r;
  }
  const QString chemin = Trim(etat.MLD);
  QFile modele(chemin);
  const bool modeleLu = QFileInfo(chemin).isFile() && modele.open(QIODevice::ReadOnly);
  modele.close();
  const QString dossier = etat.Repertoire;
  if (!modeleLu || dossier.isEmpty() || !QFileInfo(dossier).isDir()) {
    r.refuse = true;
    r.message = t("Schéma source inexistant !");
    MsgBox(r.message, vbExclamation, QStringLiteral("Erreur !"));
    etat.infoVisible = etat.picVisible = false;
    etat.rafraichitPages();
    etat.EtatSuppressionPages();
    return r;
  }
  r.CheminModele = chemin;
  r.nomBase = NomModeleWeb(chemin);
  if (!verifieNomBase(r.nomBase)) {
    r.refuse = true;
    r.message = messageNomIncorrect();
    return r;
  }

  SourisSablier();
  etat.infoVisible = etat.picVisible = true;
  if (etat.rafraichit) etat.rafraichit();

  // The pages go through one batch of safe writes, made durable together
  // before any takes its place; each is then told written or not, in order.
  LotEcrituresSures lot;
  constexpr int kDejaEcrit = -2;
  QList<std::pair<QString, int>> pages;  // name, number in the batch (-1 failed)
  const auto ecrit = [&](const QString &nom, const QStringList &lignes) {
    pages.append({nom, lot.ajoute(QDir(dossier).filePath(nom), lignesAnsi(lignes))});
  };

  etat.AnimeProgression();
  LitModeleMLD(chemin, etat.listes, [&etat] { etat.AnimeProgression(); });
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
  bool demarrageEcrit = false;
  if (!GenereCompteur(dossier, QStringLiteral("vide.php3"), QStringLiteral("zocase_gest"), p, &demarrageEcrit))
    pages.append({QStringLiteral("vide.php3"), -1});
  else if (demarrageEcrit)
    pages.append({QStringLiteral("vide.php3"), kDejaEcrit});
  for (int i = 0; i < etat.listes.tables.size(); ++i) {
    etat.IndexTable = c.IndexTable = i;
    etat.AnimeProgression();
    ecrit(nomPageTable(Trim(Left(etat.listes.tables[i], 16))),
          GenerePageTable(c, etat.LargeurLigne, etat.IndexLigne));
  }
  // The index lists the site files found in the folder: they are in place.
  lot.valide();
  for (const auto &[nom, numero] : pages) {
    if (numero == kDejaEcrit || lot.ecrit(numero)) r.ecrits << nom;
    else r.nonEcrits << nom;
  }
  etat.AnimeProgression();
  if (GenereIndex(dossier, r.nomBase, p)) r.ecrits << QStringLiteral("index.php3");
  else r.nonEcrits << QStringLiteral("index.php3");

  etat.infoVisible = etat.picVisible = false;
  etat.rafraichitPages();
  etat.EtatSuppressionPages();
  SourisNormale();
  if (!r.nonEcrits.isEmpty()) {
    r.message = t("Ces fichiers n'ont pas pu être écrits :\n") + r.nonEcrits.join(QLatin1Char('\n'));
    MsgBox(r.message, vbExclamation, QStringLiteral("Erreur !"));
  }
  return r;
}

}  // namespace zo::web
