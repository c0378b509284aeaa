#include "fragments.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "fichiers.h"
#include "litteral.h"
#include "marquemodele.h"
#include "modeletexte.h"
#include "pagesphp.h"
#include "profil.h"
#include "texte.h"
#include "zo_web_modeles.h"

namespace zo::web {

namespace {

namespace gabaritFragments = modeles::fragments;

// The style block; the cells (TD) in `policeTD` and `grasTD`.
QStringList lignesRegles(const QString &police, const QString &gras, const QString &policeTD, const QString &grasTD) {
  return lignesModele(gabaritFragments::regles,
                      {{u"police", police}, {u"gras", gras}, {u"policeTD", policeTD}, {u"grasTD", grasTD}});
}

void ecritRegles(QStringList &page, const QString &police, const QString &gras, const QString &policeTD,
                 const QString &grasTD) {
  // The lines of the last call are kept: every page of a run has the same.
  thread_local QString dernierePolice, dernierGras, dernierePoliceTD, dernierGrasTD;
  thread_local QStringList dernieres;
  if (dernieres.isEmpty() || police != dernierePolice || gras != dernierGras || policeTD != dernierePoliceTD ||
      grasTD != dernierGrasTD) {
    dernieres = lignesRegles(police, gras, policeTD, grasTD);
    dernierePolice = police;
    dernierGras = gras;
    dernierePoliceTD = policeTD;
    dernierGrasTD = grasTD;
  }
  page << dernieres;
}

struct Site {
  const char *fichier;
  const char *texte;
};
// The sites of a folder, in the order the index lists them.
constexpr Site kSites[] = {
    {"gestion.php3", "Gestion des Tables"},
    {"consult.php3", "Consultation des Tables"},
    {"boutiq.php3", "Boutique en ligne"},
};

}  // namespace

QString ligneEnTeteCharset() {
  // No other site may show the page in its frames; the site's own frames may.
  return QStringLiteral("<?php header('Content-Type: text/html; charset=windows-1252'); header('X-Frame-Options: SAMEORIGIN'); "
                        "header(\"Content-Security-Policy: frame-ancestors 'self'\"); ?>");
}

void EcritStyle(QStringList &page, const PreferencesWeb &p) {
  ecritRegles(page, p.Police, p.PoliceGras, p.Police, p.PoliceGras);
}

void EcritStyleBoutique(QStringList &page, const PreferencesWeb &p) {
  ecritRegles(page, p.Police, p.PoliceGras, QStringLiteral("Times New Roman"), QStringLiteral("Bold"));
}

void EcritScriptImages(QStringList &page) { page << lignesModele(gabaritFragments::scriptImages); }

void EcritSelectOperateur(QStringList &page, const QString &colonne) {
  page << lignesModele(gabaritFragments::selectOperateur, {{u"nom", dq(valeurAttribut(selecteurColonne(colonne)))}});
}

bool ecritPage(const QString &chemin, const QStringList &lignes, QString *erreur) {
  return ecritFichierSur(chemin, lignesAnsi(lignes), erreur);
}

QStringList lignesIndex(const QString &dossier, const ModeleSite &modele, const PreferencesWeb &p,
                        const QStringList &aVenir) {
  QStringList noCache, style;
  ecritNoCache(noCache);
  EcritStyle(style, p);
  // The sites of the folder, each with the base of its entry page (empty
  // when no mark tells it); the bases in the order of the sites.
  struct Entree {
    const Site *site;
    QString fichier, base;
  };
  QList<Entree> entrees;
  QStringList bases;
  for (const Site &site : kSites) {
    const QString trouve = trouveFichier(QDir(dossier).filePath(utf8(site.fichier)));
    QFile f(trouve);
    const bool present = QFileInfo(trouve).isFile() && f.open(QIODevice::ReadOnly);
    f.close();
    const auto venu = std::find_if(aVenir.cbegin(), aVenir.cend(),
                                   [&site](const QString &n) { return egalSansCasse(n, utf8(site.fichier)); });
    if (!present && venu == aVenir.cend()) continue;
    const std::optional<ModeleSite> marque = venu != aVenir.cend() ? std::optional<ModeleSite>(modele) : modeleMarque(trouve);
    entrees.append({&site, present ? QFileInfo(trouve).fileName() : *venu, marque ? marque->base : QString()});
    if (marque && !bases.contains(marque->base)) bases << marque->base;
  }
  if (bases.isEmpty()) bases << modele.base;
  QStringList sites;
  for (const Entree &e : entrees) {
    QString texte = utf8(e.site->texte);
    if (bases.size() > 1 && !e.base.isEmpty()) texte += QStringLiteral(" (") + majuscules(e.base) + QLatin1Char(')');
    // The bullet as a character of the page's charset, which every font
    // draws, rather than the letter a symbol font would turn into a dot.
    sites << lignesModele(gabaritFragments::site, {{u"couleur", attributCouleur("COLOR", p.Couleur)},
                                                   {u"page", lienHtml(e.fichier)},
                                                   {u"texte", echappeHtml(texte)}});
    if (e.site != &kSites[2]) sites << QString();
  }
  QStringList titre;
  for (const QString &base : bases) titre << majuscules(base);
  return lignesModele(gabaritFragments::index, ValeursModele{{u"enTete", ligneEnTeteCharset()},
                                                             {u"banniere", banniere()},
                                                             {u"auteur", echappeHtml(auteurPages())},
                                                             {u"couleurs", couleursCorps(p.CouleurMenu, p.CouleurTextes)},
                                                             {u"fond", attributCouleur("BGCOLOR", p.Couleur)},
                                                             {u"policeTitres", p.PoliceTitres},
                                                             {u"blanc", surTheme(p, QStringLiteral(" COLOR='#FFFFFF'"))},
                                                             {u"base", echappeHtml(titre.join(QStringLiteral(", ")))}}
                                                   .lignes(u"noCache", noCache)
                                                   .lignes(u"style", style)
                                                   .lignes(u"sites", sites));
}

bool GenereIndex(const QString &dossier, const ModeleSite &modele, const PreferencesWeb &p, QString *erreur) {
  return ecritPage(QDir(dossier).filePath(QStringLiteral("index.php3")), lignesIndex(dossier, modele, p), erreur);
}

void IndexEnLot::ajoute(LotEcrituresSures &lot, const QStringList &aVenir) {
  lignes_ = lignesIndex(dossier_, modele_, p_, aVenir);
  numero_ = lot.ajoute(QDir(dossier_).filePath(QStringLiteral("index.php3")), lignesAnsi(lignes_));
}

bool IndexEnLot::termine(const LotEcrituresSures &lot) {
  if (!lot.ecrit(numero_)) return false;
  if (lignesIndex(dossier_, modele_, p_) == lignes_) return true;
  return GenereIndex(dossier_, modele_, p_);
}

}  // namespace zo::web
