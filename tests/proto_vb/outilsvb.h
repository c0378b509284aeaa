#pragma once
// The stock model of the generation tests: one menu with two management
// transactions, a report and a placeholder, and the settings of the three
// targets (prefixes g, r, s, e; a compiler; the French menus).

#include <QDir>
#include <QFile>
#include <QProcess>

#include <functional>

#include <unistd.h>

#include "environnement.h"
#include "etatacrep.h"
#include "fichesmld.h"
#include "fichiers.h"
#include "golden.h"
#include "lignestraitement.h"
#include "modeletraitement.h"
#include "texte.h"

namespace zo::test {

inline QString ligneTransaction(int menu, const QString &titre, const QString &libelle, const QString &type,
                                const QString &table, bool multi = false, const QString &cles = QString()) {
  proto::LigneSousMenu l;
  l.numeroMenu = menu;
  l.transaction.titre = titre;
  l.transaction.intitule = libelle;
  l.transaction.typeEcran = type;
  l.transaction.table = table;
  l.transaction.multiLignes = multi;
  l.transaction.listeCles = cles;
  return l.texte();
}

inline void modeleStock(proto::ModeleTraitement &m) {
  m.NomProjet = QStringLiteral("stock");
  m.NomBaseAccess = QStringLiteral("stock.mdb");
  m.TitreAppli = QStringLiteral("Gestion de stock");
  m.menus.ajoute(proto::LigneMenu{QStringLiteral("Fichiers"), QStringLiteral("Tables de base")}.texte());
  m.sousmenus.ajoute(ligneTransaction(0, QStringLiteral("ARTICLES"), QStringLiteral("Gestion des articles"),
                                      QStringLiteral("Gestion"), QStringLiteral("ARTICLE")));
  m.sousmenus.ajoute(ligneTransaction(0, QStringLiteral("FAMILLES"), QStringLiteral("Familles d'articles"),
                                      QStringLiteral("Gestion"), QStringLiteral("FAMILLE"), true,
                                      QStringLiteral("CODE")));
  // The grid screen needs its key among the table's attributes (as in the
  // stock .mld of the driver test).
  m.attrs.ajoute(proto::LigneAttribut{QStringLiteral("FAMILLE"), QStringLiteral("A"), QStringLiteral("CODE"),
                                      QString(), QStringLiteral("Char"), QStringLiteral("4"), QStringLiteral("**")}
                     .texte());
  m.sousmenus.ajoute(ligneTransaction(0, QStringLiteral("ETAT_STOCK"), QStringLiteral("Etat du stock"),
                                      QStringLiteral("Edition"), QStringLiteral("ARTICLE")));
  m.sousmenus.ajoute(ligneTransaction(0, QStringLiteral("FIN"), QStringLiteral("Quitter l'application"),
                                      QString::fromUtf8("Spécif."), QString()));
}

// A model whose names Visual Basic and Jet SQL would refuse as they stand:
// a project name with a blank and accents, tables and columns named after
// reserved words or starting with a digit or holding "-", "$" and "%", a
// table linked twice to one parent, a reflexive relation, titles with
// blanks, "$" and "%", an
// added field named as a control the generator writes.
inline void modeleHostile(proto::ModeleTraitement &m) {
  m.NomProjet = QString::fromUtf8("hostile été");
  m.NomBaseAccess = QString::fromUtf8("hostile été.mdb");
  m.TitreAppli = QString::fromUtf8("Application HOSTILE ÉTÉ");
  m.menus.ajoute(proto::LigneMenu{QString::fromUtf8("Gestion \"été\""), QStringLiteral("Gestion")}.texte());
  const auto attr = [&m](const char *table, const char *genre, const char *nom, const char *type,
                         const char *taille = "") {
    const QString g = QString::fromUtf8(genre);
    const QString cles = g == QLatin1String("A") ? QStringLiteral("**") : g == QLatin1String("B") ? QStringLiteral("* ") : QString();
    m.attrs.ajoute(proto::LigneAttribut{QString::fromUtf8(table), g, QString::fromUtf8(nom), QString(),
                                        QString::fromUtf8(type), QString::fromUtf8(taille), cles}
                       .texte());
  };
  const auto id = [&m](const char *table, const char *attribut) {
    m.id.ajoute(proto::LigneIdentifiant{QString::fromUtf8(table), QString::fromUtf8(attribut)}.texte());
  };
  attr("group", "A", "code-grp", "Char", "4");
  attr("group", "C001", "desc", "Char", "30");
  id("group", "code-grp");
  attr("PERSONNE", "A", "idp", "Long");
  attr("PERSONNE", "B", "idp", "Long");  // a reflexive relation: its sponsor
  attr("PERSONNE", "C002", "nom", "Char", "30");
  id("PERSONNE", "idp");
  attr("order", "A", "key", "Long");
  attr("order", "B", "idp", "Long");
  attr("order", "B", "idp", "Long");
  attr("order", "C003", "desc", "Date");
  attr("order", "C004", "taux%", "Real");
  id("order", "key");
  attr("1produit", "A", "ref$", "Char", "8");
  attr("1produit", "B", "code-grp", "Char", "4");
  attr("1produit", "C005", "desc", "Char", "30");
  attr("1produit", "C006", "taux%", "Num", "5");
  id("1produit", "ref$");
  attr("select", "A", "key", "Int");
  attr("select", "B", "code-grp", "Char", "4");
  attr("select", "C007", "desc", "Char", "20");
  id("select", "key");
  proto::FicheTransaction cde;
  cde.titre = QString::fromUtf8("Cde été");
  cde.intitule = QString::fromUtf8("Commandes de l'été");
  cde.typeEcran = QStringLiteral("Gestion");
  cde.table = QStringLiteral("order");
  cde.appelant = true;
  cde.programmeAppele = QStringLiteral("Prod$%");
  m.sousmenus.ajoute(proto::LigneSousMenu{0, cde}.texte());
  m.sousmenus.ajoute(ligneTransaction(0, QStringLiteral("Prod$%"), QStringLiteral("Produits"),
                                      QStringLiteral("Gestion"), QStringLiteral("1produit")));
  // An added field bearing the name of one of the form's own controls.
  m.adds.ajoute(proto::LigneChamp{QStringLiteral("Prod$%"), QStringLiteral("Texte1"), QStringLiteral("Char"),
                                  QStringLiteral("10")}
                    .texte());
  m.adds.ajoute(proto::LigneChamp{QStringLiteral("select"), QStringLiteral("remise"), QStringLiteral("Num"),
                                  QStringLiteral("5")}
                    .texte());
  m.sousmenus.ajoute(ligneTransaction(0, QStringLiteral("select"), QString::fromUtf8("Sélections"),
                                      QStringLiteral("Gestion"), QStringLiteral("select"), true, QStringLiteral("key")));
  m.sousmenus.ajoute(ligneTransaction(0, QStringLiteral("Personne"), QStringLiteral("Personnes"),
                                      QStringLiteral("Gestion"), QStringLiteral("PERSONNE")));
  m.sousmenus.ajoute(ligneTransaction(0, QStringLiteral("group"), QStringLiteral("Groupes"),
                                      QString::fromUtf8("Requête"), QStringLiteral("group")));
  m.sousmenus.ajoute(ligneTransaction(0, QString::fromUtf8("Etat été"), QString::fromUtf8("Etat de l'été"),
                                      QStringLiteral("Edition"), QStringLiteral("order")));
}

// Keys of several fields, as the logical model writes them.
// A chain of relative identifications, PAYS > RÉGION > VILLE > QUARTIER: a
// member's key is its owner's key and a number of its own, all "* "
// columns, with a unique index over them; HABITANT refers to QUARTIER.
inline QList<FicheMLD> modeleQuartiers() {
  QList<FicheMLD> f;
  const auto u = [](const char *s) { return QString::fromUtf8(s); };
  f << ficheRecord(u("PAYS")) << ficheAttribut(u("PAYS"), u("CODE_PAYS"), u("Char"), 3, u("**"))
    << ficheAttribut(u("PAYS"), u("NOM_PAYS"), u("Char"), 30);
  const QStringList membres = {u("RÉGION"), u("VILLE"), u("QUARTIER")};
  const QStringList numeros = {u("NUM_RÉGION"), u("NUM_VILLE"), u("NUM_QUARTIER")};
  QStringList cle = {u("CODE_PAYS")};
  for (qsizetype i = 0; i < membres.size(); ++i) {
    const QString &t = membres[i];
    f << ficheRecord(t);
    for (const QString &c : cle) f << ficheAttribut(t, c, c == cle.first() ? u("Char") : u("Int"), c == cle.first() ? 3 : 4, u("* "));
    f << ficheAttribut(t, numeros[i], u("Int"), 4, u("* ")) << ficheAttribut(t, u("NOM_") + t, u("Char"), 30);
    cle << numeros[i];
    f << ficheIndex(t, t + u("ID"), cle, 1);
  }
  f << ficheRecord(u("HABITANT")) << ficheAttribut(u("HABITANT"), u("NUM_HABITANT"), u("Long"), 6, u("**"));
  for (const QString &c : cle)
    f << ficheAttribut(u("HABITANT"), c, c == cle.first() ? u("Char") : u("Int"), c == cle.first() ? 3 : 4, u("* "));
  f << ficheAttribut(u("HABITANT"), u("NOM"), u("Char"), 30) << ficheAttribut(u("HABITANT"), u("NÉ_LE"), u("Date"), 10)
    << ficheIndex(u("HABITANT"), u("HABITANTMG0"), cle, 0);
  return f;
}

// Identifiers of two and four "**" fields (a Date among them), and the
// tables that refer to them.
inline QList<FicheMLD> modeleClesComposees() {
  const auto u = [](const char *s) { return QString::fromUtf8(s); };
  return {ficheRecord(u("DEUX")),
          ficheAttribut(u("DEUX"), u("A1"), u("Char"), 4, u("**")),
          ficheAttribut(u("DEUX"), u("A2"), u("Int"), 4, u("**")),
          ficheAttribut(u("DEUX"), u("LIB_DEUX"), u("Char"), 20),
          ficheRecord(u("QUATRE")),
          ficheAttribut(u("QUATRE"), u("Q1"), u("Char"), 4, u("**")),
          ficheAttribut(u("QUATRE"), u("Q2"), u("Int"), 4, u("**")),
          ficheAttribut(u("QUATRE"), u("Q3"), u("Date"), 10, u("**")),
          ficheAttribut(u("QUATRE"), u("Q4"), u("Long"), 6, u("**")),
          ficheAttribut(u("QUATRE"), u("LIB_QUATRE"), u("Char"), 20),
          ficheRecord(u("ÉTÉ_ÉLÈVE")),
          ficheAttribut(u("ÉTÉ_ÉLÈVE"), u("NUM"), u("Long"), 6, u("**")),
          ficheAttribut(u("ÉTÉ_ÉLÈVE"), u("A1"), u("Char"), 4, u("* ")),
          ficheAttribut(u("ÉTÉ_ÉLÈVE"), u("A2"), u("Int"), 4, u("* ")),
          ficheAttribut(u("ÉTÉ_ÉLÈVE"), u("NOTE"), u("Int"), 4),
          ficheRecord(u("RÉF4")),
          ficheAttribut(u("RÉF4"), u("CODE"), u("Char"), 4, u("**")),
          ficheAttribut(u("RÉF4"), u("Q1"), u("Char"), 4, u("* ")),
          ficheAttribut(u("RÉF4"), u("Q2"), u("Int"), 4, u("* ")),
          ficheAttribut(u("RÉF4"), u("Q3"), u("Date"), 10, u("* ")),
          ficheAttribut(u("RÉF4"), u("Q4"), u("Long"), 6, u("* ")),
          ficheAttribut(u("RÉF4"), u("QTE"), u("Int"), 4),
          // SIX and SIX2 keyed alike (a Date first in the order of
          // attributes); JOURS refers to SIX, the first the identifiers name.
          ficheRecord(u("SIX")),
          ficheAttribut(u("SIX"), u("S"), u("Char"), 3, u("**")),
          ficheAttribut(u("SIX"), u("JOUR"), u("Date"), 10, u("**")),
          ficheAttribut(u("SIX"), u("LIB_SIX"), u("Char"), 20),
          ficheRecord(u("SIX2")),
          ficheAttribut(u("SIX2"), u("S"), u("Char"), 3, u("**")),
          ficheAttribut(u("SIX2"), u("JOUR"), u("Date"), 10, u("**")),
          ficheAttribut(u("SIX2"), u("LIB_SIX2"), u("Char"), 20),
          ficheRecord(u("JOURS")),
          ficheAttribut(u("JOURS"), u("J"), u("Long"), 6, u("**")),
          ficheAttribut(u("JOURS"), u("S"), u("Char"), 3, u("* ")),
          ficheAttribut(u("JOURS"), u("JOUR"), u("Date"), 10, u("* ")),
          // A berth of a quay, keyed with a Real; a call at the quay, keyed
          // by its quay and number, holds its berth: the quay once.
          ficheRecord(u("POSTE")),
          ficheAttribut(u("POSTE"), u("CODE_QUAI"), u("Char"), 4, u("**")),
          ficheAttribut(u("POSTE"), u("NUM_POSTE"), u("Int"), 4, u("**")),
          ficheAttribut(u("POSTE"), u("TIRANT"), u("Real"), 4, u("**")),
          ficheAttribut(u("POSTE"), u("LIB_POSTE"), u("Char"), 20),
          ficheRecord(u("ESCALE")),
          ficheAttribut(u("ESCALE"), u("CODE_QUAI"), u("Char"), 4, u("**")),
          ficheAttribut(u("ESCALE"), u("NUM_ESCALE"), u("Long"), 6, u("**")),
          ficheAttribut(u("ESCALE"), u("NUM_POSTE"), u("Int"), 4, u("* ")),
          ficheAttribut(u("ESCALE"), u("TIRANT"), u("Real"), 4, u("* ")),
          ficheAttribut(u("ESCALE"), u("TONNAGE"), u("Real"), 4)};
}

// A processing model over the logical model `mld`: the project `nom`, one
// menu, and its transactions.
inline void modeleSur(proto::ModeleTraitement &m, const QString &mld, const QString &nom,
                      const QList<proto::FicheTransaction> &transactions) {
  m.CheminModele = mld;
  QVERIFY(m.LitMLD());
  m.NomProjet = nom;
  m.NomBaseAccess = nom + QStringLiteral(".mdb");
  m.TitreAppli = nom;
  m.menus.ajoute(proto::LigneMenu{QStringLiteral("Gestion"), QStringLiteral("Gestion")}.texte());
  for (const proto::FicheTransaction &t : transactions) m.sousmenus.ajoute(proto::LigneSousMenu{0, t}.texte());
}

// A Gestion transaction on `table`: a grid when `cle` names its key.
inline proto::FicheTransaction gestion(const QString &titre, const QString &table, const QString &cle = QString()) {
  proto::FicheTransaction t;
  t.titre = titre;
  t.intitule = titre;
  t.typeEcran = QStringLiteral("Gestion");
  t.table = table;
  t.multiLignes = !cle.isEmpty();
  t.listeCles = cle;
  return t;
}

// zoc.ini of the test's settings folder.
inline void ecritPreferences(const QString &langue = QString::fromUtf8("Français")) {
  QByteArray texte;
  for (const char *section : {"Visual", "Vb4-16", "Vb4-32"}) {
    texte += QByteArray("[") + section + "]\r\nRacine1=g\r\nRacine2=r\r\nRacine3=s\r\nRacine4=e\r\n";
    texte += QByteArray("Compilateur=vb") + section + " /make\r\n";
    if (qstrcmp(section, "Visual") == 0) texte += "Langue=" + versAnsi(langue) + "\r\n";
  }
  QDir(qEnvironmentVariable("ZOCASE_CONFIG")).mkpath(QStringLiteral("."));
  EnvironnementTest::ecritOctets(QDir(qEnvironmentVariable("ZOCASE_CONFIG")).filePath(QStringLiteral("zoc.ini")),
                                 texte);
}

// A fresh environment for one generation: the preferences written, the
// output and settings folders made, and the compile question answered No.
struct DossiersGeneration {
  EnvironnementTest env;
  QString sortie = env.chemin(QStringLiteral("sortie"));
  QString win = env.chemin(QStringLiteral("win"));
  DossiersGeneration() {
    ecritPreferences();
    QDir().mkpath(sortie);
    QDir().mkpath(win);
    env.plateforme().reponses << vbNo;
  }
};

// A run of the dialog on the stock model into `sortie`, the texts of the
// golden files, a fixed clock.
struct Generation {
  Generation(const QString &sortie, const QString &win, void (*construit)(proto::ModeleTraitement &) = modeleStock)
      : Generation(std::function<void(proto::ModeleTraitement &)>(construit), sortie, win) {}
  Generation(const std::function<void(proto::ModeleTraitement &)> &construit, const QString &sortie, const QString &win)
      : acrep(modele, sortie) {
    construit(modele);
    acrep.Form_Load();
    acrep.texteRepertoire = QStringLiteral("C:\\APPLI");
    acrep.texteWindir = QStringLiteral("C:\\WINDOWS");
    acrep.dossierIni = win;
    acrep.heure = [] { return QTime(10, 11, 12); };
    acrep.date = [] { return QDate(2026, 12, 14); };
    acrep.versionWindows = 4.0;
  }
  proto::IssueGeneration lance(const QString &version, bool regenerer = false) {
    acrep.OptVb = {version == QLatin1String("300"), version == QLatin1String("416"), version == QLatin1String("432")};
    acrep.Coche1_Click(regenerer);
    return acrep.Cde_OK_Click();
  }
  proto::ModeleTraitement modele;
  proto::EtatAcrep acrep;
};

}  // namespace zo::test
