#include "modelereverse.h"

#include <QDir>
#include <QFileInfo>

#include "cheminsmodele.h"
#include "fichiers.h"
#include "litteral.h"
#include "plateforme.h"
#include "reverselecteurs.h"

namespace zo::physiq {

namespace {

const QString kErreurReverse = QStringLiteral("Erreur !");
const QString kMotifSchemas = QStringLiteral("*.sql;*.src;*.sc;*.lgc;*.ph");
const QString kMotifModeles = QStringLiteral("*.txt");

// Places of the option boxes in the frame, in twips.
constexpr int kGaucheCocheReverse = 240, kLargeurCocheReverse = 3000;
constexpr int kHautCoche1 = 1200, kHautCoche2 = 780, kHautCoche3 = 1650;

bool fichierLisible(const QString &chemin) {
  if (!QFileInfo(chemin).isFile()) return false;
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly);
}

}  // namespace

NomSortie nomSortieReverse(const QString &saisi) {
  const QString t = sansFinIgnoree(Trim(saisi));
  const QString nom = nomSansDossier(t);
  const QString dossier = t.left(t.size() - nom.size());
  if (nom.isEmpty() || nom.startsWith(QLatin1Char('.'))) return {t, true};
  // The extension is what follows the last dot, as for the other outputs.
  const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
  if (point >= 0) {
    if (majuscules(nom.mid(point)) == QLatin1String(".TXT")) return {t, false};
    return {dossier + nom.left(point + 1) + QStringLiteral("TXT"), false};
  }
  return {t + QStringLiteral(".TXT"), false};
}

ModeleReverse::ModeleReverse() {
  listeSgbd = famillesReverse();
  Etiquette5 = utf8("&Schémas :");
}

void ModeleReverse::Charge(const QString &cibleSGBD, const QString &dossier) {
  Repertoire = dossier;
  sgbd = Trim(cibleSGBD);
  OptionsReverse();
  if (!estFamilleReverse(sgbd)) sgbd.clear();
}

void ModeleReverse::OptionsReverse() {
  Coche2 = {QString(), false, false, kGaucheCocheReverse, kHautCoche2, kLargeurCocheReverse};
  Coche1 = {QString(), false, false, Coche2.left, kHautCoche1, kLargeurCocheReverse};
  Coche3 = {QString(), false, false, kGaucheCocheReverse, kHautCoche3, kLargeurCocheReverse};
  Option1.visible = false;
  Option2.visible = false;

  const QString preciser = utf8("Préciser clés primaires");
  const QString semantique = utf8("Analyse sémantique");
  if (sgbd == QLatin1String("Image")) {
    Coche2 = {preciser, true, true, Coche2.left, Coche2.top, Coche2.width};
    Coche1.caption = semantique;
    Coche1.visible = true;
    Coche3.caption = utf8("Reprendre tous les items");
    Coche3.visible = true;
    Coche3.valeur = true;
  } else if (sgbd == QLatin1String("Oracle")) {
    Coche2.caption = preciser;
    Coche2.visible = true;
  } else if (sgbd == QLatin1String("Paradox")) {
    Option1 = {utf8("Version DOS"), true, true, 300, 890, 2300};
    Option2 = {utf8("Version Windows"), true, false, 300, 1630, 2300};
    Coche1.caption = semantique;
    Coche1.left = 500;
    Coche1.visible = true;
  } else if (sgbd == QLatin1String("SuperNOVA")) {
    Coche1.caption = semantique;
    Coche1.left = 500;
    Coche1.visible = true;
  }
}

physiq::OptionsReverse ModeleReverse::options() const {
  physiq::OptionsReverse o;
  o.Coche1 = Coche1.valeur;
  o.Coche2 = Coche2.valeur;
  o.Coche3 = Coche3.valeur;
  o.Option1 = Option1.valeur || !Option2.valeur;
  return o;
}

void ModeleReverse::sgbd_Click(const QString &t) {
  sgbd = t;
  OptionsReverse();
}

void ModeleReverse::Option1_Click() {
  Option1.valeur = true;
  Option2.valeur = false;
  Coche1.visible = true;
}

void ModeleReverse::Option2_Click() {
  Option2.valeur = true;
  Option1.valeur = false;
  Coche1.valeur = false;
  Coche1.visible = false;
}

void ModeleReverse::montreSchemas() {
  Etiquette5 = utf8("&Schémas :");
  motifListeFic = kMotifSchemas;
}

void ModeleReverse::Fichier_GotFocus() {
  montreSchemas();
  focus = Controle::Fichier;
}

void ModeleReverse::MLD_GotFocus() {
  Etiquette5 = utf8("&Modèles :");
  motifListeFic = kMotifModeles;
  focus = Controle::MLD;
}

void ModeleReverse::ListeFic_Click(const QString &nomFichier) {
  const QString plein = Repertoire + (Repertoire.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + nomFichier;
  if (motifListeFic != kMotifModeles) {
    Fichier = plein;
    MLD_GotFocus();
  } else {
    MLD = plein;
    Fichier_GotFocus();
  }
}

void ModeleReverse::ListeFic_DblClick(const QString &nomFichier) {
  ListeFic_Click(nomFichier);
  ReverseSchema();
}

void ModeleReverse::ListeRep_Change(const QString &dossier) { Repertoire = dossier; }

QString ModeleReverse::chemin(const QString &t) const {
  QString c = Trim(t);
  c.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return QDir(Repertoire).absoluteFilePath(c);
}

void ModeleReverse::refuse(const QString &t, const QString &titre, Controle controle) {
  SourisNormale();
  MsgBox(t, vbOKOnly + vbExclamation, titre);
  focus = controle;
  issue = Issue::Refus;
}

void ModeleReverse::ReverseSchema() {
  issue = Issue::Aucune;
  const LecteurReverse *lecteur = estFamilleReverse(sgbd) ? lecteurReverse(sgbd, options().Option1) : nullptr;
  if (!lecteur)
    return refuse(utf8("Non disponible dans cette version !"), QStringLiteral("Zo Case Physique"), Controle::sgbd);
  if (Trim(Fichier).isEmpty()) {
    focus = Controle::Fichier;
    return;
  }
  if (Trim(MLD).isEmpty()) {
    focus = Controle::MLD;
    return;
  }
  const NomSortie nom = nomSortieReverse(MLD);
  if (nom.incorrect) return refuse(utf8("Nom de modèle incorrect"), kErreurReverse, Controle::MLD);
  MLD = nom.nom;

  // The source is read before the old output is put in question.
  QByteArray source;
  if (!litFichier(chemin(Fichier), source))
    return refuse(utf8("Schéma source inexistant !"), kErreurReverse, Controle::Fichier);
  const QString sortie = trouveFichier(chemin(MLD));
  if (fichierLisible(sortie) && MsgBox(MLD + utf8(" existe déjà\rVoulez-vous le remplacer ?"),
                                       vbYesNo + vbExclamation + vbDefaultButton2, utf8("Contrôle fichier")) != vbYes) {
    focus = Controle::MLD;
    return;
  }

  SourisSablier();
  info = utf8("Analyse schéma en cours...");
  infoVisible = true;
  if (rafraichit) rafraichit();
  const ResultatReverse r = produitReverse(*lecteur, source, options(), {
      [](const QString &t, const QString &titre) { return MsgBox(t, vbYesNoCancel + vbQuestion, titre); },
      [](const QString &invite, const QString &titre, const QString &propose) {
        return Plateforme::instance().saisie(invite, titre, propose);
      }}, [this](const QString &t) {
        info = t;
        if (rafraichit) rafraichit();
      });
  infoVisible = false;
  if (rafraichit) rafraichit();

  // Cancel leaves the old output as it was; a failure is told and replaces
  // nothing; only a complete run replaces the output.
  if (r.etat == ResultatReverse::Abandonne) {
    SourisNormale();
    issue = Issue::Abandon;
    ferme = true;
    return;
  }
  if (r.etat == ResultatReverse::Echoue) {
    refuse(r.echec.message(), r.echec.titre(), Controle::Fichier);
    issue = Issue::Echec;
    return;
  }
  if (QString raison; !ecritFichierSur(sortie, r.octets, &raison)) {
    const EchecReverse e{true, kErreurSortie};
    refuse(avecRaison(e.message(), raison), e.titre(), Controle::MLD);
    issue = Issue::Echec;
    return;
  }
  cheminSortie = sortie;
  issue = Issue::Genere;
  SourisNormale();
  if (MsgBox(MLD + utf8(" est généré.\rVoulez-vous le visualiser ?"), vbYesNo + vbQuestion,
             utf8("Génération script")) == vbYes)
    lanceCommande(QStringLiteral("notepad.exe"), {sortie});
  else
    ferme = true;
}

}  // namespace zo::physiq
