#pragma once
// Two models whose sites share one folder: an observatory, whose shop sells
// its telescopes, and a planetarium, which has a table "telescope" too and
// a table named like the observatory (its query site's search page is named
// as the observatory shop's). Each site run is made as its dialog's
// "&Génère" makes it, in this process, so that the test answers its
// questions through the scripted platform.

#include <QDir>
#include <QString>
#include <QStringList>

#include "etatgenbout.h"
#include "etatgenerateur.h"
#include "fichemld.h"
#include "fichesmld.h"
#include "generationboutique.h"
#include "litteral.h"
#include "preferencesweb.h"
#include "sitegestion.h"
#include "siterequetes.h"

namespace zo::test {

inline QList<FicheMLD> modeleObservatoire() {
  const QString t = utf8("telescope"), a = utf8("astronome");
  return {ficheRecord(t, utf8("Télescopes")),
          ficheAttribut(t, utf8("ref"), utf8("Char"), 8, utf8("**")),
          ficheAttribut(t, utf8("nom"), utf8("Char"), 30),
          ficheAttribut(t, utf8("prix"), utf8("Num "), 8),
          ficheRecord(a, utf8("Astronomes")),
          ficheAttribut(a, utf8("num_ast"), utf8("Long"), 6, utf8("**")),
          ficheAttribut(a, utf8("nom_ast"), utf8("Char"), 30)};
}

inline QList<FicheMLD> modelePlanetarium() {
  const QString t = utf8("telescope"), s = utf8("seance"), o = utf8("observatoire");
  return {ficheRecord(t, utf8("Projecteurs")),
          ficheAttribut(t, utf8("ref"), utf8("Char"), 8, utf8("**")),
          ficheAttribut(t, utf8("nom"), utf8("Char"), 30),
          ficheRecord(s, utf8("Séances")),
          ficheAttribut(s, utf8("num_seance"), utf8("Long"), 6, utf8("**")),
          ficheAttribut(s, utf8("titre"), utf8("Char"), 30),
          ficheRecord(o, utf8("Observatoires partenaires")),
          ficheAttribut(o, utf8("code_obs"), utf8("Char"), 8, utf8("**")),
          ficheAttribut(o, utf8("nom_obs"), utf8("Char"), 30)};
}

enum class SiteWeb { Gestion, Requetes, Boutique };

struct GenerationSite {
  bool refuse = false;
  QString message;
  QStringList ecrits;
};

// The run of `site` for the model file `modele` into `dossier`, on the
// settings as they stand; the shop sells the telescopes at their price.
inline GenerationSite genereSite(SiteWeb site, const QString &modele, const QString &dossier) {
  using namespace zo::web;
  const QString sortie = QDir(dossier).absolutePath();
  EtatGenerateur etat;
  if (site == SiteWeb::Boutique) {
    EtatGenBOUT d(etat);
    d.Charge(modele, sortie, LitPreferencesWeb());
    etat.Dir1_Change(sortie);
    etat.Repertoire = sortie;
    d.TabProd_Change(utf8("telescope"));
    d.TabPrx.texte = utf8("prix");
    const ResultatBoutique r = GenereBoutique(d);
    return {r.refuse, r.message, r.ecrits};
  }
  etat.Charge(QString(), sortie);
  etat.MLD = modele;
  etat.Repertoire = sortie;
  const ResultatSite r = site == SiteWeb::Gestion ? GenereSiteGestion(etat, LitPreferencesWeb())
                                                  : GenereSiteRequetes(etat, LitPreferencesWeb());
  return {r.refuse, r.message, r.ecrits};
}

}  // namespace zo::test
