#include "genereschema.h"

#include <QDir>
#include <QSet>

#include "cheminsmodele.h"
#include "ciblesschema.h"
#include "colonnesdoubles.h"
#include "fichiers.h"
#include "lignesschema.h"
#include "listetriee.h"
#include "litteral.h"
#include "plateforme.h"
#include "preferencesphysique.h"
#include "refusschema.h"
#include "texte.h"
#include "visualise.h"

namespace zo::physiq {

namespace {

const QString kErreur = QStringLiteral("Erreur !");

// Places of the option boxes in the frame, in twips.
constexpr int kGaucheCoche = 240, kLargeurCoche = 2700;
constexpr std::array<int, 6> kHautCoche = {0, 660, 990, 1320, 1650, 1980};

ResultatSchema produit(const QString &cible, const QList<FicheMLD> &fiches, const OptionsSchema &options,
                       const QString &nomBase, const std::function<void()> &progression) {
  ResultatSchema r;
  if (!descriptionCible(cible)) {
    r.etat = ResultatSchema::CibleInconnue;
    return r;
  }
  const EcrivainSchema *ecrivain = ecrivainPour(cible);
  if (!ecrivain) {
    r.etat = ResultatSchema::SansEcrivain;
    return r;
  }
  r.raison = refusSchema(fiches, cible, options, nomBase);
  if (!r.raison.isEmpty()) {
    r.etat = ResultatSchema::ColonnesEnDouble;
    return r;
  }
  return produitAvec(*ecrivain, cible, fiches, options, nomBase, progression);
}

}  // namespace

int numeroCoche(const DescriptionCible &cible, qsizetype rang) {
  if (cible.varianteParadox) return 3;
  return static_cast<int>(rang) + 1;
}

QString nomScriptParDefaut(const QString &texteModele, const QString &cible) {
  const DescriptionCible *d = descriptionCible(cible);
  if (d) return nomScript(d->prefixe, texteModele, d->extension);
  const QString nom = nomReelModele(texteModele);
  return Trim(nom).isEmpty() ? QStringLiteral("Script") : Trim(nom);
}

QString nomBaseSchema(const QString &texteModele) {
  QString nom = Trim(Left(nomSansDossier(majuscules(Trim(texteModele))), 6));
  const auto point = nom.indexOf(QLatin1Char('.'));
  if (point >= 0) nom = nom.left(point);
  return nom;
}

ResultatSchema produitAvec(const EcrivainSchema &ecrivain, const QString &cible, const QList<FicheMLD> &fiches,
                           const OptionsSchema &options, const QString &nomBase,
                           const std::function<void()> &progression) {
  ResultatSchema r;
  ContexteSchema contexte(fiches, cible, options, nomBase);
  contexte.progression = progression;
  try {
    ecrivain.ecrit(contexte);
  } catch (const EchecEcrivain &e) {
    r.etat = ResultatSchema::EchecEcrivain;
    r.raison = e.raison;
    return r;
  } catch (const std::exception &e) {
    r.etat = ResultatSchema::EchecEcrivain;
    r.raison = QString::fromLocal8Bit(e.what());
    return r;
  }
  r.octets = lignesAnsi(contexte.lignes());
  return r;
}

ResultatSchema produitSchema(const QString &cible, const QString &cheminModele, const OptionsSchema &options,
                             const std::function<void()> &progression) {
  // Read as every program reads a model, found whatever the case of its name.
  const ModeleMLDLu modele = litModeleMLD(cheminModele);
  if (!modele.lu || !modele.lecture.estModele()) {
    ResultatSchema r;
    r.etat = ResultatSchema::ModeleIllisible;
    return r;
  }
  ResultatSchema r = produit(cible, modele.fiches, options, nomBaseSchema(cheminModele), progression);
  if (modele.lecture.endommage()) r.avertissement = messageModeleEndommage(trouveFichier(cheminModele), modele.lecture);
  return r;
}

ModeleGenere::ModeleGenere() {
  fichier = QStringLiteral("Script.sql");
  ListeTriee noms;
  for (const QString &c : ciblesSGBD()) noms.ajoute(c);
  listeSgbd = noms.lignes();
  montreModeles();
  for (int i = 1; i <= 5; ++i) Coche[i] = {QString(), false, false, kGaucheCoche, kHautCoche[i], kLargeurCoche};
}

namespace {
const QString kCibleInitiale = QStringLiteral("Image");
}  // namespace

void ModeleGenere::Charge(const QString &ligneCommande, const QString &cibleSGBD, const QString &dossier) {
  Repertoire = dossier;
  QString cible = cibleSGBD;
  if (!Trim(ligneCommande).isEmpty()) {
    modeLigneCommande = true;
    // The file the command line names, the user told which one when twins
    // answer and none is spelt so; the script is proposed beside it.
    cheminLigneCommande_ = fichierAOuvrir(Trim(ligneCommande));
    choisitDossier(CheminsModele(cheminLigneCommande_).dossier());
    MLD = majuscules(Trim(ligneCommande));
    etimld = MLD;
    etimldVisible = true;
    MLDVisible = false;
    cible = LitPreferencesPhysique().CibleSGBD;
  }
  // With no default target the box shows its initial "Image", and its
  // extension and script name follow it as after a choice.
  sgbd = Trim(cible).isEmpty() ? kCibleInitiale : Trim(cible);
  OptionsCible();
  Nom_Script();
  SourisNormale();
}

QString ModeleGenere::cheminModele() const {
  // The command line is shown upper-cased; the file is the one it named.
  if (modeLigneCommande && egalSansCasse(Trim(MLD), cheminLigneCommande_)) return cheminLigneCommande_;
  return fichierModele();
}

// The script is named after the model file's real name.
void ModeleGenere::Nom_Script() { fichier = nomScriptParDefaut(cheminModele(), Trim(sgbd)); }

void ModeleGenere::OptionsCible() {
  for (int i = 1; i <= 5; ++i) Coche[i] = {QString(), false, false, kGaucheCoche, kHautCoche[i], kLargeurCoche};
  Coche[3].left = Coche[1].left;
  Coche[3].width = Coche[1].width;
  Option1.visible = false;
  Option2.visible = false;
  EtiSNVisible = false;
  snVisible = false;
  listeSn.clear();
  sn.clear();

  if (const DescriptionCible *d = descriptionCible(Trim(sgbd))) {
    for (qsizetype rang = 0; rang < d->options.size(); ++rang) {
      const OptionCible &o = d->options[rang];
      Case &c = Coche[static_cast<size_t>(numeroCoche(*d, rang))];
      c.caption = o.libelle;
      c.valeur = o.initiale;
      c.visible = true;
    }
    if (d->varianteParadox) {
      Option1 = {utf8("Version DOS"), true, true, 300, 990, 2300};
      Option2 = {utf8("Version Windows"), true, false, 300, 1730, 2300};
      Coche[3].left = 500;
      Coche[3].width = 2100;
    }
    if (!d->sousCibles.isEmpty()) {
      ListeTriee l;
      for (const QString &s : d->sousCibles) l.ajoute(s);
      listeSn = l.lignes();
      sn = d->sousCibleInitiale;
      EtiSNVisible = true;
      snVisible = true;
    }
    ExtensionSchema = d->extension;
  }
  Nom_Script();
  ForceExtensionSchema();
}

void ModeleGenere::ForceExtensionSchema() {
  if (!forceExtensionScript()) focus = Controle::MLD;
}

OptionsSchema ModeleGenere::options() const {
  OptionsSchema o;
  if (const DescriptionCible *d = descriptionCible(Trim(sgbd)))
    for (qsizetype rang = 0; rang < d->options.size(); ++rang)
      o.fixe(d->options[rang].sens, Coche[static_cast<size_t>(numeroCoche(*d, rang))].valeur);
  o.option1 = Option1.valeur;
  o.option2 = Option2.valeur;
  o.sn = sn;
  return o;
}

void ModeleGenere::MLD_Change(const QString &t) {
  MLD = t;
  Nom_Script();
}

void ModeleGenere::MLD_GotFocus() {
  montreModeles();
  focus = Controle::MLD;
}

void ModeleGenere::fichier_GotFocus() {
  montreSchemas();
  focus = Controle::fichier;
}

void ModeleGenere::sgbd_Click(const QString &t) {
  sgbd = t;
  OptionsCible();
}

void ModeleGenere::Option1_Click() {
  Option1.valeur = true;
  Option2.valeur = false;
  Coche[3].visible = true;
}

void ModeleGenere::Option2_Click() {
  Option2.valeur = true;
  Option1.valeur = false;
  Coche[3].valeur = false;
  Coche[3].visible = false;
}

void ModeleGenere::ListeFic_Click(const QString &nomFichier) {
  if (listeMontreModeles()) {
    MLD = dansRepertoire(nomFichier);
    if (modeLigneCommande) etimld = MLD;
    montreSchemas();
    Nom_Script();
    ForceExtensionSchema();
    focus = Controle::fichier;
  } else {
    fichier = nomFichier;
    if (!modeLigneCommande) {
      montreModeles();
      focus = Controle::MLD;
    }
  }
}

void ModeleGenere::ListeRep_Change(const QString &dossier) { choisitDossier(dossier); }

void ModeleGenere::GenereSchema() {
  if (Trim(MLD).isEmpty()) {
    focus = Controle::MLD;
    return;
  }
  if (Trim(fichier).isEmpty()) {
    focus = Controle::fichier;
    return;
  }
  if (!nomScriptAccepte()) {
    focus = Controle::MLD;
    return;
  }
  const QString cible = Trim(sgbd);
  if (!descriptionCible(cible)) {
    MsgBox(utf8("Choix de SGBD incorrect !"), vbOKOnly + vbExclamation, kErreur);
    focus = Controle::sgbd;
    return;
  }
  if (!ecrivainPour(cible)) {
    MsgBox(utf8("Générateur non disponible pour la cible ") + cible, vbOKOnly + vbExclamation, kErreur);
    focus = Controle::sgbd;
    return;
  }
  // A name the extension cannot go on stops the run.
  if (!forceExtensionScript()) {
    focus = Controle::MLD;
    return;
  }
  CheminScript = cheminScriptChoisi();

  // The model is read before anything else is touched (found whatever the
  // case of its name). A file that is no model is named and refused; a
  // damaged one is named and generated as far as it reads.
  const ModeleMLDLu modele = litModeleMLD(cheminModele());
  if (!modele.lu) {
    SourisNormale();
    MsgBox(utf8("Schéma source inexistant !"), vbOKOnly + vbExclamation, kErreur);
    focus = Controle::MLD;
    return;
  }
  SourisNormale();
  if (!signaleLectureModele(trouveFichier(cheminModele()), modele.lecture)) {
    focus = Controle::MLD;
    return;
  }
  const QList<FicheMLD> &fiches = modele.fiches;
  // Two tables written under one name would be merged, a table with two
  // columns of one name, a name, a width or a database name the target
  // cannot take, would stop the script: nothing is written and the user is
  // told what to change, before any question.
  NomBaseSchema = nomBaseSchema(MLD);
  if (const QString doubles = refusSchema(fiches, cible, options(), NomBaseSchema); !doubles.isEmpty()) {
    SourisNormale();
    MsgBox(doubles, vbOKOnly + vbExclamation, kErreur);
    focus = Controle::MLD;
    return;
  }

  if (remplacementRefuse()) {
    focus = Controle::fichier;
    return;
  }

  commenceTravail();
  const ResultatSchema r = produit(cible, fiches, options(), NomBaseSchema, [this] { AnimeProgression(); });
  QString echec;
  if (r.etat == ResultatSchema::ColonnesEnDouble) {
    echec = r.raison;
  } else if (r.etat == ResultatSchema::EchecEcrivain) {
    echec = utf8("Erreur durant la génération du script ") + CheminScript;
    if (!r.raison.isEmpty()) echec += QLatin1Char('\n') + r.raison;
  } else if (QString raison; !ecritFichierSur(CheminScript, r.octets, &raison)) {
    echec = avecRaison(utf8("Impossible d'écrire le script ") + CheminScript, raison);
  }
  finitTravail();

  if (!echec.isEmpty()) {
    MsgBox(echec, vbOKOnly + vbExclamation, kErreur);
    focus = Controle::fichier;
    return;
  }
  if (visualisationDemandee())
    VisualiseScript();
  else
    ferme = true;
}

void ModeleGenere::VisualiseScript() { visualiseTexte(Trim(CheminScript)); }

}  // namespace zo::physiq
