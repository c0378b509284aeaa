// Writes the .mcd fixtures of the generation tests with the editor's own
// store and writer (SauveModele), as the canvas and the dialogs would build
// them. Run by hand when a fixture changes:
//   fabrique_fixtures_generation tests/fixtures/concept_generation [--attendus]
// --attendus also writes each case's expected.mld from the current engine;
// check them record by record before committing.

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "constructionmcd.h"
#include "generationmld.h"
#include "modeleconceptuel.h"
#include "plateformescriptee.h"
#include "sourcegeneration.h"
#include "texte.h"

using namespace zo;
using namespace zo::mcd;

namespace {

using construction::individu;
using construction::lien;
using construction::relation;

void propriete(ModeleConceptuel &m, bool deIndividu, int i, const QString &nom, const QString &format,
               const QString &longueur, bool identifiant, const QString &description = {}) {
  construction::propriete(m, deIndividu, i, nom, format, longueur, identifiant ? QStringLiteral("*") : QStringLiteral(" "),
                          description);
}

const QString N = QStringLiteral("Num ");
const QString C = QStringLiteral("Char");

// Moves a link's bend point (its label) right by dx twips.
void ecarte(ModeleConceptuel &m, int k, int dx) {
  Lien l = m.lien(k);
  l.coude.rx() += dx;
  m.EcritLien(k, l);
}

// CLIENT 0,N - PASSER - 1,1 COMMANDE, and COMMANDE 1,1 - LIVRER - 0,N
// TRANSPORTEUR (the 1,1 side first: the set's bend point is the relation's
// centre, 3001 + 1515 / 2 = 3758.5, stored 3758).
void binaire(ModeleConceptuel &m) {
  const int client = individu(m, QStringLiteral("CLIENT"), 1001, 1000, QStringLiteral("Personne qui commande"));
  const int commande = individu(m, QStringLiteral("COMMANDE"), 5000, 1000);
  const int transporteur = individu(m, QStringLiteral("TRANSPORTEUR"), 5000, 4001);
  propriete(m, true, client, QStringLiteral("NUM_CLI"), N, QStringLiteral("6"), true, QStringLiteral("Numéro du client"));
  propriete(m, true, client, QStringLiteral("NOM_CLI"), C, QStringLiteral("30"), false, QStringLiteral("Nom"));
  propriete(m, true, commande, QStringLiteral("NUM_CDE"), N, QStringLiteral("8"), true);
  propriete(m, true, commande, QStringLiteral("DATE_CDE"), C, QStringLiteral("10"), false);
  propriete(m, true, transporteur, QStringLiteral("CODE_TR"), C, QStringLiteral("3"), true);
  const int passer = relation(m, QStringLiteral("PASSER"), 3000, 1100, QStringLiteral("Un client passe des commandes"));
  const int livrer = relation(m, QStringLiteral("LIVRER"), 3001, 3000);
  lien(m, passer, client, QStringLiteral("0,N"));
  lien(m, passer, commande, QStringLiteral("1,1"));
  lien(m, livrer, commande, QStringLiteral("1,1"));
  lien(m, livrer, transporteur, QStringLiteral("0,N"));
}

// CLIENT 0,N - COMMANDER (QUANTITE) - 1,N PRODUIT.
void relationTable(ModeleConceptuel &m) {
  const int client = individu(m, QStringLiteral("CLIENT"), 1000, 1000);
  const int produit = individu(m, QStringLiteral("PRODUIT"), 6000, 1000);
  propriete(m, true, client, QStringLiteral("NUM_CLI"), N, QStringLiteral("6"), true);
  propriete(m, true, produit, QStringLiteral("REF_PRO"), C, QStringLiteral("12"), true, QStringLiteral("Référence"));
  propriete(m, true, produit, QStringLiteral("LIBELLE"), C, QStringLiteral("40"), false);
  const int commander = relation(m, QStringLiteral("COMMANDER"), 3500, 2000, QStringLiteral("Lignes de commande"));
  propriete(m, false, commander, QStringLiteral("QUANTITE"), N, QStringLiteral("4"), false, QStringLiteral("Quantité commandée"));
  lien(m, commander, client, QStringLiteral("0,N"));
  lien(m, commander, produit, QStringLiteral("1,N"));
}

// LIGNE (1) - COMPOSER - 1,N COMMANDE, and LIGNE 1,N - CONCERNER - 0,N
// PRODUIT: CONCERNER waits for LIGNE's completed identifier.
void identificationRelative(ModeleConceptuel &m) {
  const int commande = individu(m, QStringLiteral("COMMANDE"), 1000, 1000);
  const int ligne = individu(m, QStringLiteral("LIGNE"), 1000, 4000);
  const int produit = individu(m, QStringLiteral("PRODUIT"), 6000, 4000);
  propriete(m, true, commande, QStringLiteral("NUM_CDE"), N, QStringLiteral("8"), true);
  propriete(m, true, ligne, QStringLiteral("NUM_LIG"), N, QStringLiteral("3"), true);
  propriete(m, true, ligne, QStringLiteral("QTE"), N, QStringLiteral("4"), false);
  propriete(m, true, produit, QStringLiteral("NUM_PRO"), N, QStringLiteral("6"), true);
  const int composer = relation(m, QStringLiteral("COMPOSER"), 900, 2500);
  const int concerner = relation(m, QStringLiteral("CONCERNER"), 3500, 4000);
  lien(m, composer, ligne, QStringLiteral("(1)"));
  lien(m, composer, commande, QStringLiteral("1,N"));
  lien(m, concerner, ligne, QStringLiteral("1,N"));
  lien(m, concerner, produit, QStringLiteral("0,N"));
}

// Accented names and descriptions, a 16-character name that the set name
// cuts, a description past 50 characters.
void accents(ModeleConceptuel &m) {
  const int eleve = individu(m, QStringLiteral("Élève"), 1000, 1000,
                             QStringLiteral("Élève inscrit à l'école, âgé de six à dix-huit ans révolus"));
  const int etab = individu(m, QStringLiteral("Établissement_sc"), 6000, 1000, QStringLiteral("Collège ou lycée"));
  propriete(m, true, eleve, QStringLiteral("N°_élève"), N, QStringLiteral("8"), true, QStringLiteral("Numéro national"));
  propriete(m, true, eleve, QStringLiteral("Prénom"), C, QStringLiteral("30"), false, QStringLiteral("Prénom usuel"));
  propriete(m, true, etab, QStringLiteral("Code_UAI"), C, QStringLiteral("8"), true, QStringLiteral("Unité administrative immatriculée"));
  const int inscrire = relation(m, QStringLiteral("Inscrire"), 3500, 2000, QStringLiteral("Inscription d'un élève"));
  propriete(m, false, inscrire, QStringLiteral("Année"), N, QStringLiteral("4"), false, QStringLiteral("Année scolaire"));
  lien(m, inscrire, eleve, QStringLiteral("1,N"));
  lien(m, inscrire, etab, QStringLiteral("0,N"));
}

// Museums: a Salle identified within its Musée, an Œuvre in a Salle (its
// key waits for the Salle's completed one), a reflexive reference (an
// Artiste is the pupil of another) and a reflexive relation table; twelve
// links. The second link of each reflexive relation has its label moved
// aside, as the user drags it off the first one.
void musees(ModeleConceptuel &m) {
  const int musee = individu(m, QStringLiteral("Musée"), 1000, 1000, QStringLiteral("Musée ouvert au public"));
  const int salle = individu(m, QStringLiteral("Salle"), 1000, 4500);
  const int oeuvre = individu(m, QStringLiteral("Œuvre"), 5500, 4500, QStringLiteral("Œuvre exposée ou prêtée"));
  const int artiste = individu(m, QStringLiteral("Artiste"), 10000, 4500);
  propriete(m, true, musee, QStringLiteral("code_musée"), C, QStringLiteral("5"), true, QStringLiteral("Code du musée"));
  propriete(m, true, musee, QStringLiteral("nom_musée"), C, QStringLiteral("40"), false);
  propriete(m, true, musee, QStringLiteral("ville"), C, QStringLiteral("30"), false);
  propriete(m, true, salle, QStringLiteral("num_salle"), N, QStringLiteral("3"), true, QStringLiteral("Numéro dans le musée"));
  propriete(m, true, salle, QStringLiteral("nom_salle"), C, QStringLiteral("30"), false);
  propriete(m, true, oeuvre, QStringLiteral("num_œuvre"), N, QStringLiteral("6"), true);
  propriete(m, true, oeuvre, QStringLiteral("titre"), C, QStringLiteral("60"), false);
  propriete(m, true, oeuvre, QStringLiteral("année"), N, QStringLiteral("4"), false);
  propriete(m, true, artiste, QStringLiteral("num_artiste"), N, QStringLiteral("6"), true);
  propriete(m, true, artiste, QStringLiteral("nom_artiste"), C, QStringLiteral("40"), false);
  const int contenir = relation(m, QStringLiteral("Contenir"), 900, 2800, QStringLiteral("Une salle d'un musée"));
  const int exposer = relation(m, QStringLiteral("Exposer"), 3300, 4600);
  const int realiser = relation(m, QStringLiteral("Réaliser"), 7800, 4600);
  const int eleve = relation(m, QStringLiteral("Élève_de"), 10500, 2200, QStringLiteral("Un artiste élève d'un autre"));
  const int influencer = relation(m, QStringLiteral("Influencer"), 10500, 7000);
  const int preter = relation(m, QStringLiteral("Prêter"), 5500, 1100, QStringLiteral("Prêt d'une œuvre à un musée"));
  propriete(m, false, preter, QStringLiteral("date_prêt"), C, QStringLiteral("10"), false, QStringLiteral("Début du prêt"));
  lien(m, contenir, salle, QStringLiteral("(1)"));
  lien(m, contenir, musee, QStringLiteral("1,N"));
  lien(m, exposer, oeuvre, QStringLiteral("0,1"));
  lien(m, exposer, salle, QStringLiteral("0,N"));
  lien(m, realiser, oeuvre, QStringLiteral("1,1"));
  lien(m, realiser, artiste, QStringLiteral("0,N"));
  lien(m, eleve, artiste, QStringLiteral("0,N"));
  ecarte(m, lien(m, eleve, artiste, QStringLiteral("0,1")), 900);
  lien(m, influencer, artiste, QStringLiteral("0,N"));
  ecarte(m, lien(m, influencer, artiste, QStringLiteral("0,N")), 900);
  lien(m, preter, oeuvre, QStringLiteral("0,N"));
  lien(m, preter, musee, QStringLiteral("0,N"));
}

// Labels: an Etiq identified within its Oeuvre, itself identified within
// its Salle, and a reflexive relation table lien2 between two Etiqs. The
// relations are drawn as a user may draw them: the reflexive one first,
// then the inner identification before the outer one.
void etiquettes(ModeleConceptuel &m) {
  const int salle = individu(m, QStringLiteral("Salle"), 1000, 1000);
  const int oeuvre = individu(m, QStringLiteral("Oeuvre"), 1000, 4000);
  const int etiq = individu(m, QStringLiteral("Etiq"), 1000, 7000, QStringLiteral("Étiquette d'une œuvre"));
  propriete(m, true, salle, QStringLiteral("num_salle"), N, QStringLiteral("3"), true);
  propriete(m, true, salle, QStringLiteral("nom_salle"), C, QStringLiteral("30"), false);
  propriete(m, true, oeuvre, QStringLiteral("num_oeuvre"), N, QStringLiteral("6"), true);
  propriete(m, true, oeuvre, QStringLiteral("titre"), C, QStringLiteral("60"), false);
  propriete(m, true, etiq, QStringLiteral("num_etiq"), N, QStringLiteral("4"), true);
  propriete(m, true, etiq, QStringLiteral("texte"), C, QStringLiteral("40"), false);
  const int lien2 =
      relation(m, QStringLiteral("lien2"), 4500, 7000, QStringLiteral("Une étiquette renvoie à une autre"));
  const int porte = relation(m, QStringLiteral("porte"), 900, 5500);
  const int dans = relation(m, QStringLiteral("dans"), 900, 2500);
  lien(m, lien2, etiq, QStringLiteral("0,N"));
  ecarte(m, lien(m, lien2, etiq, QStringLiteral("0,N")), 900);
  lien(m, porte, oeuvre, QStringLiteral("0,N"));
  lien(m, porte, etiq, QStringLiteral("(1)"));
  lien(m, dans, salle, QStringLiteral("0,N"));
  lien(m, dans, oeuvre, QStringLiteral("(1)"));
}

// Order lines: a LIGNE identified within its COMMANDE and within its
// PRODUIT, COMMANDE 0,N - CONTIENT - (1) LIGNE and PRODUIT 0,N - CONCERNE -
// (1) LIGNE; LIGNE gets one identifier index of three columns.
void lignes(ModeleConceptuel &m) {
  const int commande = individu(m, QStringLiteral("COMMANDE"), 1000, 1000);
  const int produit = individu(m, QStringLiteral("PRODUIT"), 7000, 1000);
  const int ligne = individu(m, QStringLiteral("LIGNE"), 4000, 4000, QStringLiteral("Ligne de commande"));
  propriete(m, true, commande, QStringLiteral("NUM_CDE"), N, QStringLiteral("8"), true);
  propriete(m, true, commande, QStringLiteral("DATE_CDE"), C, QStringLiteral("10"), false);
  propriete(m, true, produit, QStringLiteral("REF"), C, QStringLiteral("10"), true, QStringLiteral("Référence"));
  propriete(m, true, produit, QStringLiteral("LIBELLE"), C, QStringLiteral("40"), false);
  propriete(m, true, ligne, QStringLiteral("NUM_LIGNE"), N, QStringLiteral("3"), true);
  propriete(m, true, ligne, QStringLiteral("QTE"), N, QStringLiteral("4"), false);
  const int contient = relation(m, QStringLiteral("CONTIENT"), 1500, 2500);
  const int concerne = relation(m, QStringLiteral("CONCERNE"), 6500, 2500);
  lien(m, contient, commande, QStringLiteral("0,N"));
  lien(m, contient, ligne, QStringLiteral("(1)"));
  lien(m, concerne, produit, QStringLiteral("0,N"));
  lien(m, concerne, ligne, QStringLiteral("(1)"));
}

// A company and a museum's labels, drawn as a user may draw them: an
// Employé identified within its Service, and the Service directed by one of
// its Employés, dirige drawn first (Service 0,1 - dirige - 0,N Employé; 0,N
// - travaille - (1)): Service receives the director's completed identifier
// as plain columns, num_service taking a suffix. A chain Salle 0,N - dans -
// (1) Oeuvre 0,N - porte - (1) Etiq drawn inner link first, and Oeuvre
// grafted onto another Oeuvre (greffe 0,1 / 0,N), drawn before the chain.
// A property named desc, a word MySQL reserves; a name typed with a blank,
// date embauche, which the dialog stores as date_embauche.
void entreprise(ModeleConceptuel &m) {
  const int service = individu(m, QStringLiteral("Service"), 1000, 1000, QStringLiteral("Service de l'entreprise"));
  const int employe = individu(m, QStringLiteral("Employé"), 6000, 1000);
  const int salle = individu(m, QStringLiteral("Salle"), 1000, 5000);
  const int oeuvre = individu(m, QStringLiteral("Oeuvre"), 1000, 8000);
  const int etiq = individu(m, QStringLiteral("Etiq"), 1000, 11000, QStringLiteral("Étiquette d'une œuvre"));
  propriete(m, true, service, QStringLiteral("num_service"), N, QStringLiteral("4"), true);
  propriete(m, true, service, QStringLiteral("desc"), C, QStringLiteral("40"), false, QStringLiteral("Description"));
  propriete(m, true, employe, QStringLiteral("num_employé"), N, QStringLiteral("6"), true,
            QStringLiteral("Numéro dans le service"));
  propriete(m, true, employe, QStringLiteral("nom"), C, QStringLiteral("30"), false);
  propriete(m, true, employe, QStringLiteral("date_embauche"), C, QStringLiteral("10"), false);
  propriete(m, true, salle, QStringLiteral("num_salle"), N, QStringLiteral("3"), true);
  propriete(m, true, oeuvre, QStringLiteral("num_oeuvre"), N, QStringLiteral("6"), true);
  propriete(m, true, oeuvre, QStringLiteral("titre"), C, QStringLiteral("60"), false);
  propriete(m, true, etiq, QStringLiteral("num_etiq"), N, QStringLiteral("4"), true);
  const int dirige = relation(m, QStringLiteral("dirige"), 3500, 300, QStringLiteral("Le directeur du service"));
  const int travaille = relation(m, QStringLiteral("travaille"), 3500, 2000);
  const int greffe =
      relation(m, QStringLiteral("greffe"), 5000, 8000, QStringLiteral("Une œuvre greffée sur une autre"));
  const int porte = relation(m, QStringLiteral("porte"), 900, 9500);
  const int dans = relation(m, QStringLiteral("dans"), 900, 6500);
  lien(m, dirige, service, QStringLiteral("0,1"));
  lien(m, dirige, employe, QStringLiteral("0,N"));
  lien(m, travaille, service, QStringLiteral("0,N"));
  lien(m, travaille, employe, QStringLiteral("(1)"));
  lien(m, greffe, oeuvre, QStringLiteral("0,1"));
  ecarte(m, lien(m, greffe, oeuvre, QStringLiteral("0,N")), 900);
  lien(m, porte, oeuvre, QStringLiteral("0,N"));
  lien(m, porte, etiq, QStringLiteral("(1)"));
  lien(m, dans, salle, QStringLiteral("0,N"));
  lien(m, dans, oeuvre, QStringLiteral("(1)"));
}

// PRODUIT has no identifier property.
void sansIdentifiant(ModeleConceptuel &m) {
  const int client = individu(m, QStringLiteral("CLIENT"), 1000, 1000);
  const int produit = individu(m, QStringLiteral("PRODUIT"), 6000, 1000);
  propriete(m, true, client, QStringLiteral("NUM_CLI"), N, QStringLiteral("6"), true);
  propriete(m, true, produit, QStringLiteral("LIBELLE"), C, QStringLiteral("40"), false);
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = application.arguments().mid(1);
  if (arguments.isEmpty()) {
    std::fprintf(stderr, "usage: fabrique_fixtures_generation DOSSIER [--attendus]\n");
    return 2;
  }
  QTemporaryDir temp;
  qputenv("TEMP", QFile::encodeName(temp.path()));
  PlateformeScriptee plateforme;
  Plateforme::installe(&plateforme);

  const QList<std::pair<const char *, std::function<void(ModeleConceptuel &)>>> cas = {
      {"binaire", binaire},
      {"relation_table", relationTable},
      {"identification_relative", identificationRelative},
      {"accents", accents},
      {"sans_identifiant", sansIdentifiant},
      {"musees", musees},
      {"etiquettes", etiquettes},
      {"lignes", lignes},
      {"entreprise", entreprise}};
  for (const auto &[nom, construit] : cas) {
    const QDir dossier(QDir(arguments[0]).filePath(QString::fromLatin1(nom)));
    QDir().mkpath(dossier.path());
    {
      ModeleConceptuel m;
      m.CreeFichiersTravail();
      construit(m);
      m.CheminModele = dossier.filePath(QStringLiteral("model.mcd"));
      if (!m.SauveModele()) return 1;
    }
    if (arguments.contains(QStringLiteral("--attendus")) && QLatin1String(nom) != QLatin1String("sans_identifiant")) {
      ModeleConceptuel m;
      m.CreeFichiersTravail();
      m.CheminModele = dossier.filePath(QStringLiteral("model.mcd"));
      if (!m.ChargeModele()) return 1;
      const SourceGeneration source = sourceGeneration(m);
      GenerateurMLD g(source);
      QFile f(dossier.filePath(QStringLiteral("expected.mld")));
      if (!f.open(QIODevice::WriteOnly) || f.write(encodeFichesMLD(g.genere())) < 0) return 1;
    }
    std::printf("%s\n", nom);
  }
  return 0;
}
