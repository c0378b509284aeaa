// A .mld written by the conceptual editor's generator loads into the logical
// store and saves back with the same records, and a saved file saved again
// keeps its bytes.

#include <QTest>
#include <algorithm>

#include "environnement.h"
#include "generationmld.h"
#include "modelemld.h"
#include "outilsmld.h"
#include "principal.h"

using namespace zo;

namespace {

// Builds one 90-character attribute line by column, counted from 1: name 1-16, format 21-24,
// length 29-31, the identifier star in 36, description 40-89. The gaps stay blank, and the fixed
// length is what lets the lines of one box be joined without a separator.
QString propriete(const QString &nom, const QString &format, const QString &longueur, bool identifiant,
                  const QString &description = {}) {
  QString e(90, QLatin1Char(' '));
  placeColonnes(e, 1, 16, nom);
  placeColonnes(e, 21, 4, format);
  placeColonnes(e, 29, 3, longueur);
  placeColonnes(e, 36, 1, identifiant ? QStringLiteral("*") : QStringLiteral(" "));
  placeColonnes(e, 40, 50, description);
  return e;
}

// Filled by position, so the order of the values must follow the fields of PresentationSource.
// Only the background varies between the kinds of object.
mcd::PresentationSource presentation(qint32 fond) {
  return mcd::PresentationSource{fond, 0x00800000, QStringLiteral("Arial"), true, false, 9.0f};
}

// Width and height are left at the defaults of IndividuSource. The name is padded to 16 so that it
// equals the padded name a lien carries.
mcd::IndividuSource individu(const QString &nom, double gauche, double haut, const QStringList &proprietes,
                             const QString &description = {}) {
  mcd::IndividuSource i;
  i.nom = aLargeur(nom, 16);
  i.gauche = gauche;
  i.haut = haut;
  i.description = aLargeur(description, 50);
  i.proprietes = proprietes.join(QString());
  i.presentation = presentation(0x0080FFFF);
  return i;
}

// The description is made from the name, so the set that comes out of PASSE can be recognised by
// its text, "Relation PASSE".
mcd::RelationSource relation(const QString &nom, double gauche, double haut, const QStringList &proprietes = {}) {
  mcd::RelationSource r;
  r.nom = aLargeur(nom, 16);
  r.gauche = gauche;
  r.haut = haut;
  r.largeur = 1335;
  r.hauteur = 675;
  r.description = aLargeur(QStringLiteral("Relation ") + nom, 50);
  r.proprietes = proprietes.join(QString());
  r.presentation = presentation(0x00FFFF80);
  return r;
}

// Both names are padded to 16 exactly as in relation() and individu(); the cardinality goes in as
// given.
mcd::LienSource lien(const QString &relation, const QString &individu, const QString &cardinalite) {
  mcd::LienSource l;
  l.relation = aLargeur(relation, 16);
  l.individu = aLargeur(individu, 16);
  l.cardinalite = cardinalite;
  l.presentation = presentation(0x00C0C0C0);
  return l;
}

}  // namespace

class TstGenerateur : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void generatedModelLoadsAndSavesBackUnchanged() {
    EnvironnementTest env;
    mcd::SourceGeneration source;
    source.individus = {
        individu(QStringLiteral("CLIENT"), 200, 300,
                 {propriete(QStringLiteral("NUM_CLIENT"), QStringLiteral("Num "), QStringLiteral("6"), true, QStringLiteral("Numéro")),
                  propriete(QStringLiteral("NOM"), QStringLiteral("Char"), QStringLiteral("30"), false)},
                 QStringLiteral("Les clients")),
        individu(QStringLiteral("COMMANDE"), 3000, 300,
                 {propriete(QStringLiteral("NUM_CDE"), QStringLiteral("Num "), QStringLiteral("8"), true),
                  propriete(QStringLiteral("DATE_CDE"), QStringLiteral("Char"), QStringLiteral("10"), false)}),
        individu(QStringLiteral("PRODUIT"), 6000, 2500,
                 {propriete(QStringLiteral("REF"), QStringLiteral("Char"), QStringLiteral("12"), true),
                  propriete(QStringLiteral("LIBELLE"), QStringLiteral("Char"), QStringLiteral("40"), false)})};
    source.relations = {relation(QStringLiteral("PASSE"), 1500, 1500),
                        relation(QStringLiteral("CONTIENT"), 4500, 1500,
                                 {propriete(QStringLiteral("QTE"), QStringLiteral("Num "), QStringLiteral("4"), false)})};
    // PASSE has a 1,1 side, COMMANDE, which the set expected below takes as its member, with
    // CLIENT as owner. CONTIENT ends in N on both sides and carries a property of its own.
    source.liens = {lien(QStringLiteral("PASSE"), QStringLiteral("CLIENT"), QStringLiteral("0,N")),
                    lien(QStringLiteral("PASSE"), QStringLiteral("COMMANDE"), QStringLiteral("1,1")),
                    lien(QStringLiteral("CONTIENT"), QStringLiteral("COMMANDE"), QStringLiteral("1,N")),
                    lien(QStringLiteral("CONTIENT"), QStringLiteral("PRODUIT"), QStringLiteral("0,N"))};
    mcd::GenerateurMLD generateur(source);
    QVERIFY(generateur.identifiantsComplets());
    const QList<FicheMLD> generees = generateur.genere();
    const QString genere = env.chemin(QStringLiteral("genere.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(genere, encodeFichesMLD(generees)));

    logique::ModeleMLD m;
    // CheminModele names the file for loading and for saving alike, so it has to be changed
    // between the two calls or the save would go over genere.mld.
    m.CheminModele = genere;
    QVERIFY(m.ChargeMLD());
    const QString copie = env.chemin(QStringLiteral("copie.mld"));
    m.CheminModele = copie;
    QVERIFY(m.SauveMLD());
    QVERIFY(env.plateforme().messages.isEmpty());

    // The editor writes the kinds in turn and recomputes each set's two ends
    // from its boxes; everything else is the generator's...
    const auto modele = [](QList<FicheMLD> fiches) {
      // ... and a record's attributes after the record before it.
      QStringList records;
      // The record order is collected in a first pass, since the ranking of the attributes below
      // depends on the complete list.
      for (const FicheMLD &f : fiches)
        if (f.type == FicheRecord) records << Trim(f.nomRecord);
      // Ranks by kind first, then an attribute by the place of its record. Other kinds get 0 as
      // second value, so they tie and keep the order they had.
      const auto rang = [&records](const FicheMLD &f) {
        return std::pair(f.type, f.type == FicheAttribut ? records.indexOf(Trim(f.nomRecord)) : 0);
      };
      // The sort must be stable: attributes of one record have equal ranks, and their order within
      // the record is part of what is compared.
      std::stable_sort(fiches.begin(), fiches.end(), [&rang](const FicheMLD &a, const FicheMLD &b) { return rang(a) < rang(b); });
      // Only the two ends are cleared. The bend point x3, y3 stays in the comparison.
      for (FicheMLD &f : fiches)
        if (f.type == FicheSet) f.x1 = f.y1 = f.x2 = f.y2 = 0;
      return test::decrit(fiches);
    };
    QCOMPARE(modele(litFichesMLD(copie)), modele(generees));
    // The ends found: the centres of the owner's and the member's boxes.
    const QList<FicheMLD> relues = litFichesMLD(copie);
    // CLIENT is at (200,300) in a 1335 by 675 box: its centre (867.5,637.5) rounds to (868,638).
    // COMMANDE at (3000,300) gives (3667.5,637.5), hence (3668,638). The bend stays at (0,0), as
    // generated.
    QCOMPARE(test::decrit({relues[4]}).first(),
             QStringLiteral("SET CLIENT>COMMANDE PASSE (868,638)(3668,638)(0,0) [Relation PASSE] ffff80/800000 Arial"));

    // Saved again, the file keeps its bytes, reserved areas included.
    m.CheminModele = copie;
    QVERIFY(m.ChargeMLD());
    m.CheminModele = env.chemin(QStringLiteral("encore.mld"));
    QVERIFY(m.SauveMLD());
    // CheminModele still names encore.mld here. The hexadecimal form makes a differing byte
    // readable in the failure message.
    QCOMPARE(EnvironnementTest::litOctets(m.CheminModele).toHex(), EnvironnementTest::litOctets(copie).toHex());
  }
};

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included at the end
// of the same file.
ZO_TEST_GUILESS_MAIN(TstGenerateur)
#include "tst_generateur.moc"
