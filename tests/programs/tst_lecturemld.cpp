// One logical model file read by every program of the suite: a damaged
// one (a record before its table's) is told by each with the same message
// naming the file and the record, each reads the same model (what was left
// out appears nowhere in what it shows or writes), and the file stays as
// it was. Two tables whose names differ only by letter case are two tables
// everywhere: those that show them show both, those that write them refuse
// naming both, and none merges them.

#include <QDir>
#include <QDirIterator>
#include <QTest>
#include <functional>

#include "environnement.h"
#include "etatacgen.h"
#include "etatacmaq.h"
#include "etatacrep.h"
#include "etatgenbout.h"
#include "etatgenerateur.h"
#include "etatgenmysql.h"
#include "etatmaquette.h"
#include "fichemld.h"
#include "fichesmld.h"
#include "generationboutique.h"
#include "genereschema.h"
#include "modelemld.h"
#include "modeletraitement.h"
#include "plateformescriptee.h"
#include "preferencesweb.h"
#include "principal.h"
#include "sitegestion.h"
#include "siterequetes.h"
#include "texte.h"

using namespace Qt::StringLiterals;
using namespace zo;
using namespace zo::test;

namespace {

// Every file written under `dossier`, as one text.
QString textesEcrits(const QString &dossier) {
  QString texte;
  QDirIterator it(dossier, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) texte += depuisAnsi(EnvironnementTest::litOctets(it.next())) + u'\n';
  return texte;
}

// What a program shows or writes of the model `chemin`; `sortie` is an
// empty folder for what it writes.
using Lecteur = std::function<QString(const QString &chemin, const QString &sortie)>;

QString litZoLogic(const QString &chemin, const QString &) {
  logique::ModeleMLD m;
  m.CheminModele = chemin;
  if (!m.ChargeMLD()) return {};
  QString texte;
  for (int i = 1; i <= m.NbRecords; ++i) {
    m.ChargeAttributsRecord(i);
    texte += m.record[i].Caption + u'\n' + m.record[i].Tag + u'\n';
  }
  for (int k = 1; k <= m.NbSets; ++k) texte += m.sets[k].Caption + u'\n';
  return texte + m.listind.lignes().join(u'\n');
}

QString litZoPhysiq(const QString &chemin, const QString &sortie) {
  physiq::ModeleGenere d;
  d.Charge(QString(), u"Oracle"_s, sortie);
  d.MLD_Change(chemin);
  d.OptionsCible();
  d.GenereSchema();
  return textesEcrits(sortie);
}

QString litScriptZoWeb(const QString &chemin, const QString &sortie) {
  web::EtatGenMySql e;
  e.Charge(QString(), sortie, false);
  e.MLD = chemin;
  e.fichier = u"s.sql"_s;
  e.Cmd_Genere_Click();
  return textesEcrits(sortie);
}

Lecteur siteZoWeb(web::ResultatSite (*genere)(web::EtatGenerateur &, const web::PreferencesWeb &)) {
  return [genere](const QString &chemin, const QString &sortie) {
    web::EtatGenerateur etat;
    etat.Charge(QString(), sortie);
    etat.MLD = chemin;
    etat.Repertoire = sortie;
    genere(etat, web::LitPreferencesWeb());
    return textesEcrits(sortie);
  };
}

QString litBoutiqueZoWeb(const QString &chemin, const QString &sortie) {
  web::EtatGenerateur g;
  web::EtatGenBOUT d(g);
  d.Charge(QString(), sortie, web::LitPreferencesWeb());
  d.MLD_Change(chemin);
  d.TabProd_Change(u"oeuvre"_s);
  d.TabRef.texte = u"num_oeuvre"_s;
  d.TabInt.texte = u"titre"_s;
  d.TabPrx.texte = u"prix"_s;
  g.Repertoire = sortie;
  web::GenereBoutique(d);
  return textesEcrits(sortie);
}

QString litZoMaq(const QString &chemin, const QString &) {
  maq::EtatMaquette etat;
  etat.ouvreModele(chemin);
  if (!etat.ChargeTablesMLD()) return {};
  QString texte;
  for (const QString &table : std::as_const(etat.Liste)) {
    etat.ChargeColonnesTable(Trim(table));
    texte += table + u'\n' + etat.infos.join(u'\n') + u'\n';
  }
  return texte;
}

QString litZoProto(const QString &chemin, const QString &) {
  proto::ModeleTraitement m;
  m.CheminModele = chemin;
  if (!m.LitMLD()) return {};
  m.signaleLectureMLD();
  return QStringList{m.Liste.lignes().join(u'\n'), m.attrs.lignes().join(u'\n'), m.indx.lignes().join(u'\n')}.join(
      u'\n');
}

// ZoProto's "&Générer" of the Visual Basic project into `sortie`.
QString litProjetVB(const QString &chemin, const QString &sortie) {
  proto::EtatAcMaq etat;
  if (!etat.Form_Load(chemin)) return {};
  proto::EtatAcrep acrep(etat.modele, sortie);
  acrep.Form_Load();
  acrep.ListeRep_Change(sortie);
  acrep.dossierIni = sortie;
  acrep.Cde_OK_Click();
  return textesEcrits(sortie);
}

// ZoProto's "Générer base Access..." into `sortie`.
QString litBaseAccess(const QString &chemin, const QString &sortie) {
  proto::EtatAcMaq etat;
  if (!etat.Form_Load(chemin)) return {};
  proto::EtatAcgen acgen(etat.modele, sortie);
  acgen.Form_Load();
  acgen.Cmd_Import_Click();
  return textesEcrits(sortie);
}

struct Programme {
  const char *nom;
  Lecteur lit;
  bool ecrit;  // writes the tables under one name when only case tells them apart
  // Opens the path as given to it (a command line, ZoWeb's model box), and
  // says which twin it took when none is spelt so; ZoPhysiq's dialog and
  // ZoProto's reader are given the file already found.
  bool ouvre = true;
};

const QList<Programme> &programmes() {
  static const QList<Programme> p = {
      {"ZoLogic", litZoLogic, false},
      {"ZoPhysiq", litZoPhysiq, true, false},
      {"ZoWeb MySQL script", litScriptZoWeb, true},
      {"ZoWeb management site", siteZoWeb(web::GenereSiteGestion), true},
      {"ZoWeb query site",
       siteZoWeb([](web::EtatGenerateur &e, const web::PreferencesWeb &p) { return web::GenereSiteRequetes(e, p); }),
       true},
      {"ZoWeb shop", litBoutiqueZoWeb, true},
      {"ZoMaq", litZoMaq, false},
      {"ZoProto", litZoProto, false, false},
  };
  return p;
}

// The writers of the Visual Basic side, which read the model only to write
// it: with every program, those that write the model's names.
const QList<Programme> &ecrivains() {
  static const QList<Programme> e = [] {
    QList<Programme> liste = {{"ZoProto VB project", litProjetVB, true}, {"ZoProto Access base", litBaseAccess, true}};
    for (const Programme &p : programmes())
      if (p.ecrit) liste << p;
    return liste;
  }();
  return e;
}

const Programme &programmeDuCas() {
  const QString tag = QString::fromUtf8(QTest::currentDataTag());
  const auto nomme = [&tag](const Programme &p) { return tag.startsWith(QString::fromUtf8(p.nom) + u','); };
  const auto p = std::find_if(programmes().cbegin(), programmes().cend(), nomme);
  return p != programmes().cend() ? *p : *std::find_if(ecrivains().cbegin(), ecrivains().cend(), nomme);
}

// A museum: rooms, and works of art sold by a shop.
QList<FicheMLD> salle() {
  return {ficheRecord(u"SALLE"_s), ficheAttribut(u"SALLE"_s, u"num_salle"_s, u"Long"_s, 0, u"**"_s)};
}
FicheMLD oeuvre() { return ficheRecord(u"Oeuvre"_s); }
QList<FicheMLD> colonnesOeuvre() {
  return {ficheAttribut(u"Oeuvre"_s, u"num_oeuvre"_s, u"Long"_s, 0, u"**"_s),
          ficheAttribut(u"Oeuvre"_s, u"titre"_s, u"Char"_s, 30),
          ficheAttribut(u"Oeuvre"_s, u"prix"_s, u"Num "_s, 8)};
}

}  // namespace

class TstLectureMLD : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void everyProgramTellsADamagedModelAndReadsItAlike_data() {
    QTest::addColumn<QList<FicheMLD>>("fiches");
    QTest::addColumn<QString>("dit");      // what the message says of the record
    QTest::addColumn<QString>("ecarte");   // a name found nowhere once the record is left out
    QTest::addColumn<QStringList>("lus");  // names every program shows or writes

    const QList<FicheMLD> cas[] = {
        salle() + QList<FicheMLD>{ficheAttribut(u"Oeuvre"_s, u"fantome"_s), oeuvre()} + colonnesOeuvre(),
        salle() + QList<FicheMLD>{ficheIndex(u"Oeuvre"_s, u"ix_fantome"_s, {u"titre"_s}, 0), oeuvre()} +
            colonnesOeuvre(),
        salle() + QList<FicheMLD>{ficheLien(u"SALLE"_s, u"Oeuvre"_s, u"s_fantome"_s), oeuvre()} + colonnesOeuvre(),
    };
    const QStringList lus = {u"num_oeuvre"_s, u"titre"_s};  // the shop's product table
    for (const Programme &p : programmes()) {
      QTest::addRow("%s, an attribute before its table", p.nom)
          << cas[0] << u"n° 3, inattendu à cette place, nomme une table"_s << u"fantome"_s << lus;
      QTest::addRow("%s, an index before its table", p.nom)
          << cas[1] << u"n° 3, inattendu à cette place, nomme une table"_s << u"ix_fantome"_s << lus;
      QTest::addRow("%s, a set before its member", p.nom)
          << cas[2] << u"n° 3, inattendu à cette place, nomme une table"_s << u"s_fantome"_s << lus;
    }
  }
  void everyProgramTellsADamagedModelAndReadsItAlike() {
    QFETCH(QList<FicheMLD>, fiches);
    QFETCH(QString, dit);
    QFETCH(QString, ecarte);
    QFETCH(QStringList, lus);
    const Programme &programme = programmeDuCas();
    EnvironnementTest env;
    const QString chemin = env.chemin(u"Musée d'été.mld"_s);
    const QByteArray octets = encodeFichesMLD(fiches);
    QVERIFY(EnvironnementTest::ecritOctets(chemin, octets));
    const QString lu = programme.lit(chemin, env.dossierNeuf(u"sortie"_s));

    QStringList dits;
    for (const auto &m : env.plateforme().messages)
      if (m.titre == u"ATTENTION !"_s) dits << m.texte;
    QCOMPARE(dits.size(), 1);
    QVERIFY2(dits[0].startsWith(u"Le modèle "_s + chemin + u" est endommagé : l'enregistrement "_s + dit), qPrintable(dits[0]));
    QCOMPARE(env.plateforme().messages[0].style, vbExclamation);

    QVERIFY2(!lu.contains(ecarte, Qt::CaseInsensitive), qPrintable(lu));
    for (const QString &nom : lus) QVERIFY2(lu.contains(nom, Qt::CaseInsensitive), qPrintable(nom + u" in:\n"_s + lu));
    QCOMPARE(EnvironnementTest::litOctets(chemin), octets);
  }

  // The driver's operations on a damaged model say so on stderr, as the
  // windows do, and go on with what was read.
  void driverOperationsTellADamagedModel_data() {
    QTest::addColumn<QStringList>("arguments");  // MODELE: the model, SORTIE: an empty folder
    const auto ligne = [](const char *arguments) { return QString::fromUtf8(arguments).split(u' '); };
    QTest::newRow("script") << ligne("script Oracle MODELE SORTIE/s.sql");
    QTest::newRow("web-mysql") << ligne("web-mysql MODELE SORTIE/s.sql");
    QTest::newRow("web-lists") << ligne("web-lists MODELE");
    QTest::newRow("web-site") << ligne("web-site MODELE SORTIE");
    QTest::newRow("web-query") << ligne("web-query MODELE SORTIE");
    QTest::newRow("shop") << ligne("shop MODELE SORTIE --produits=oeuvre --reference=num_oeuvre --descriptif=titre "
                                   "--prix=prix");
    QTest::newRow("maq-infos") << ligne("maq-infos MODELE Oeuvre");
    QTest::newRow("mld-traitement") << ligne("mld-traitement MODELE");
    QTest::newRow("mld2mpt") << ligne("mld2mpt MODELE SORTIE/m.mpt");
  }
  void driverOperationsTellADamagedModel() {
    QFETCH(QStringList, arguments);
    EnvironnementTest env;
    const QString chemin = env.chemin(u"Musée.mld"_s);
    const QByteArray octets =
        encodeFichesMLD(salle() + QList<FicheMLD>{ficheAttribut(u"Oeuvre"_s, u"fantome"_s), oeuvre()} + colonnesOeuvre());
    QVERIFY(EnvironnementTest::ecritOctets(chemin, octets));
    const QString sortie = env.dossierNeuf(u"sortie"_s);
    for (QString &a : arguments) a.replace(u"MODELE"_s, chemin).replace(u"SORTIE"_s, sortie);
    const auto r = EnvironnementTest::lanceDriver(arguments);
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    QVERIFY2(r.erreurs.contains(u"ATTENTION !: Le modèle "_s + chemin +
                                u" est endommagé : l'enregistrement n° 3, inattendu à cette place"_s),
             qPrintable(r.erreurs));
    QVERIFY2(!(r.sortie + textesEcrits(sortie)).contains(u"fantome"_s, Qt::CaseInsensitive), qPrintable(r.sortie));
    QCOMPARE(EnvironnementTest::litOctets(chemin), octets);
  }

  void tablesNamedAlikeButForCaseAreNeverMerged_data() {
    QTest::addColumn<bool>("refuse");  // writes them under one name: refuses
    for (const Programme &p : programmes()) QTest::addRow("%s, SALLE and Salle", p.nom) << p.ecrit;
    for (const Programme &p : ecrivains().mid(0, 2)) QTest::addRow("%s, SALLE and Salle", p.nom) << true;
  }
  void tablesNamedAlikeButForCaseAreNeverMerged() {
    QFETCH(bool, refuse);
    const Programme &programme = programmeDuCas();
    EnvironnementTest env;
    const QString chemin = env.chemin(u"Musée.mld"_s);
    const QList<FicheMLD> fiches = salle() +
                                   QList<FicheMLD>{ficheRecord(u"Salle"_s), ficheAttribut(u"Salle"_s, u"etage"_s), oeuvre()} +
                                   colonnesOeuvre();
    QVERIFY(EnvironnementTest::ecritOctets(chemin, encodeFichesMLD(fiches)));
    const QString sortie = env.dossierNeuf(u"sortie"_s);
    const QString lu = programme.lit(chemin, sortie);

    QStringList textes;
    for (const auto &m : env.plateforme().messages) textes << m.texte;
    if (refuse) {
      // Refused, naming both; nothing written.
      QCOMPARE(textes.size(), 1);
      QVERIFY2(textes[0].contains(u"\n- SALLE et Salle\n"_s), qPrintable(textes[0]));
      QVERIFY2(textes[0].startsWith(u"Ces tables porteraient le même nom"_s), qPrintable(textes[0]));
      QVERIFY2(lu.isEmpty(), qPrintable(lu));
    } else {
      // Both shown, each with its own columns.
      QVERIFY2(textes.isEmpty(), qPrintable(textes.join(u'\n')));
      QVERIFY2(lu.contains(u"SALLE"_s) && lu.contains(u"Salle"_s), qPrintable(lu));
      QVERIFY2(lu.contains(u"num_salle"_s) && lu.contains(u"etage"_s), qPrintable(lu));
    }
  }

  // A name holding NUL, CR or LF (only a damaged file holds one) reaches no
  // file name and no script: every writer refuses the model, naming the
  // table, and writes nothing.
  void namesHoldingAControlCharacterAreRefused_data() {
    QTest::addColumn<QList<FicheMLD>>("fiches");
    QTest::addColumn<QString>("nomme");  // the table as the message names it
    const QString nul = u"Oeu"_s + QChar(0) + u"vre"_s;
    QList<FicheMLD> tableNul = salle() + QList<FicheMLD>{ficheRecord(nul), ficheAttribut(nul, u"num_oeuvre"_s)};
    QList<FicheMLD> colonneCR = salle() + QList<FicheMLD>{oeuvre(), ficheAttribut(u"Oeuvre"_s, u"ti\rtre"_s)};
    QList<FicheMLD> tableLF = salle() + QList<FicheMLD>{ficheRecord(u"Oeu\nvre"_s), oeuvre()} + colonnesOeuvre();
    for (const Programme &p : ecrivains()) {
      QTest::addRow("%s, NUL in a table's name", p.nom) << tableNul << u"Oeu<NUL>vre"_s;
      QTest::addRow("%s, CR in a column's name", p.nom) << colonneCR << u"Oeuvre"_s;
      QTest::addRow("%s, LF in a table's name", p.nom) << tableLF << u"Oeu<LF>vre"_s;
    }
  }
  void namesHoldingAControlCharacterAreRefused() {
    QFETCH(QList<FicheMLD>, fiches);
    QFETCH(QString, nomme);
    const Programme &programme = programmeDuCas();
    EnvironnementTest env;
    const QString chemin = env.chemin(u"Musée.mld"_s);
    QVERIFY(EnvironnementTest::ecritOctets(chemin, encodeFichesMLD(fiches)));
    const QString sortie = env.dossierNeuf(u"sortie"_s);
    const QString lu = programme.lit(chemin, sortie);
    QStringList textes;
    for (const auto &m : env.plateforme().messages) textes << m.texte;
    QCOMPARE(textes.size(), 1);
    QVERIFY2(textes[0].contains(u"caractère de contrôle"_s) && textes[0].contains(u"\n- "_s + nomme + u'\n'),
             qPrintable(textes[0]));
    QVERIFY2(lu.isEmpty(), qPrintable(lu));
  }

  // A model typed in another case than its file and folder (Solo/Modele.mld
  // for solo/modele.mld) is the model every program reads and writes from.
  void everyProgramFindsAModelTypedInAnotherCase_data() {
    QTest::addColumn<int>("rien");
    for (const Programme &p : programmes()) QTest::addRow("%s,", p.nom) << 0;
  }
  void everyProgramFindsAModelTypedInAnotherCase() {
    const Programme &programme = programmeDuCas();
    EnvironnementTest env;
    QVERIFY(QDir().mkpath(env.chemin(u"solo"_s)));
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(u"solo/modele.mld"_s),
                                           encodeFichesMLD(salle() + QList<FicheMLD>{oeuvre()} + colonnesOeuvre())));
    const QString lu = programme.lit(env.chemin(u"Solo/Modele.mld"_s), env.dossierNeuf(u"sortie"_s));
    QStringList erreurs;  // the question "... est généré. Voulez-vous le visualiser ?" aside
    for (const auto &m : env.plateforme().messages)
      if ((m.style & 0x70) == vbExclamation || (m.style & 0x70) == vbCritical) erreurs << m.texte;
    QVERIFY2(erreurs.isEmpty(), qPrintable(erreurs.join(u'\n')));
    for (const QString &nom : {u"num_oeuvre"_s, u"titre"_s})
      QVERIFY2(lu.contains(nom, Qt::CaseInsensitive), qPrintable(nom + u" in:\n"_s + lu));
  }

  // Twins Neige.mld and a newer neige.MLD, another model each (the works'
  // artist, or their author): a path spelt as either is that file in every
  // program; a path spelt as neither takes the newer, and the programs
  // given it as their model say which file they took.
  void everyProgramReadsTheTwinSpeltExactly_data() {
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("colonne");  // the column of the model read
    QTest::addColumn<bool>("dit");
    for (const Programme &p : programmes()) {
      QTest::addRow("%s, the older spelt", p.nom) << u"Neige.mld"_s << u"artiste"_s << false;
      QTest::addRow("%s, the newer spelt", p.nom) << u"neige.MLD"_s << u"auteur"_s << false;
      QTest::addRow("%s, neither spelt", p.nom) << u"NEIGE.Mld"_s << u"auteur"_s << p.ouvre;
    }
  }
  void everyProgramReadsTheTwinSpeltExactly() {
    QFETCH(QString, tape);
    QFETCH(QString, colonne);
    QFETCH(bool, dit);
    const Programme &programme = programmeDuCas();
    EnvironnementTest env;
    const QString dossier = env.dossierNeuf(u"Station de ski & été"_s);
    for (const auto &[nom, autre] : {std::pair{u"Neige.mld"_s, u"artiste"_s}, std::pair{u"neige.MLD"_s, u"auteur"_s}}) {
      QVERIFY(EnvironnementTest::ecritOctets(
          QDir(dossier).filePath(nom),
          encodeFichesMLD(salle() + QList<FicheMLD>{oeuvre()} + colonnesOeuvre() +
                          QList<FicheMLD>{ficheAttribut(u"Oeuvre"_s, autre, u"Char"_s, 20)})));
      if (nom == u"Neige.mld"_s) QVERIFY(EnvironnementTest::vieillit(QDir(dossier).filePath(nom)));
    }
    const QString lu = programme.lit(QDir(dossier).filePath(tape), env.dossierNeuf(u"sortie"_s));
    QVERIFY2(lu.contains(colonne, Qt::CaseInsensitive), qPrintable(lu));
    QVERIFY2(!lu.contains(colonne == u"auteur"_s ? u"artiste"_s : u"auteur"_s, Qt::CaseInsensitive), qPrintable(lu));
    QStringList dits;
    for (const auto &m : env.plateforme().messages)
      if (m.texte.startsWith(u"Aucun fichier ne s'appelle exactement "_s + tape + u'.')) dits << m.texte;
    QCOMPARE(dits.size(), dit ? 1 : 0);
    if (dit) QVERIFY2(dits[0].endsWith(QDir(dossier).filePath(u"neige.MLD"_s)), qPrintable(dits[0]));
  }

  // "Génération MySql" on a model typed in a folder whose older case twin
  // holds no model: the script goes beside the model read.
  void mySqlScriptGoesBesideTheModelRead() {
    EnvironnementTest env;
    QVERIFY(QDir().mkpath(env.chemin(u"Hotel"_s)));
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(u"Hotel/notes.txt"_s), "x"));
    QVERIFY(QDir().mkpath(env.chemin(u"hotel"_s)));
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(u"hotel/modele.mld"_s),
                                           encodeFichesMLD(salle() + QList<FicheMLD>{oeuvre()} + colonnesOeuvre())));
    web::EtatGenMySql e;
    e.Charge(env.chemin(u"Hotel/modele.mld"_s), env.dossier(), true);
    QCOMPARE(e.Repertoire, env.chemin(u"hotel"_s));
    env.plateforme().reponses.enqueue(vbNo);  // not shown
    e.Cmd_Genere_Click();
    QCOMPARE(e.CheminScript, env.chemin(u"hotel/MysqlModele.sql"_s));
    QVERIFY(EnvironnementTest::litOctets(e.CheminScript).contains("num_oeuvre"));
    QCOMPARE(QDir(env.chemin(u"Hotel"_s)).entryList(QDir::Files), QStringList{u"notes.txt"_s});
  }
};

ZO_TEST_MAIN(TstLectureMLD)
#include "tst_lecturemld.moc"
