#include "projetshistoires.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <functional>

#include "etatacgen.h"
#include "etatacrep.h"
#include "generationmld.h"
#include "lignestraitement.h"
#include "plateformescriptee.h"
#include "saisietransaction.h"
#include "sourcegeneration.h"
#include "tablesmodele.h"
#include "texte.h"
#include "vbchamps.h"

namespace zo::test {

using namespace Qt::StringLiterals;
using proto::LigneAttribut;
using proto::ModeleTraitement;
using proto::SaisieTransaction;

const std::array<NomGenreProjet, 6> kGenresProjet = {{{GenreProjet::Fiche, "form"},
                                                      {GenreProjet::Fiche3D, "3-D form"},
                                                      {GenreProjet::Grille, "grid"},
                                                      {GenreProjet::MaitreEsclave, "master and slave"},
                                                      {GenreProjet::Requete, "query"},
                                                      {GenreProjet::Edition, "report"}}};

std::optional<GenreProjet> genreProjet(const QString &nom) {
  for (const NomGenreProjet &g : kGenresProjet)
    if (nom == QLatin1String(g.nom)) return g.genre;
  return std::nullopt;
}

namespace projetshistoires {

// Adds a transaction as the menu bar's dialog does.
struct Transactions {
  ModeleTraitement &m;
  int compte = 0;
  void ajoute(int type, const QString &table, const std::function<void(SaisieTransaction &)> &options = {}) {
    SaisieTransaction s;
    proto::remplitTables(s, m);
    s.TitMenu = u"T%1_"_s.arg(++compte) + table.left(10);
    s.IntMenu = s.TitMenu;
    s.table = table;
    proto::choisitType(s, type, m);
    if (options) options(s);
    proto::LigneSousMenu l;
    l.numeroMenu = 0;
    l.transaction = proto::ConstruitFicheTransaction(s);
    m.sousmenus.ajoute(l.texte());
    // Added fields named as a .mpt written before the dialog refused
    // statement keywords may hold them, a Bool among them.
    if (type == proto::Gestion)
      for (const auto &[nom, format, longueur] :
           {std::tuple{"Name", "Char", "10"}, {"Kill", "Bool", ""}, {"Caption", "Int ", ""}})
        m.adds.ajoute(proto::LigneChamp{s.TitMenu, QString::fromLatin1(nom), QString::fromLatin1(format),
                                        QString::fromLatin1(longueur)}
                          .texte());
  }
  // The keys the dialog offers for a grid of `table`.
  QStringList clesOffertes(const QString &table) {
    SaisieTransaction s;
    proto::remplitTables(s, m);
    s.table = table;
    proto::choisitType(s, proto::Gestion, m);
    return s.listclesEntrees;
  }
};

// The tables of the model, in the order of attrs.
QStringList tables(const ModeleTraitement &m) {
  QStringList t;
  for (const QString &l : m.attrs.lignes()) {
    const QString table = Trim(LigneAttribut::depuisTexte(l).table);
    if (!t.contains(table)) t << table;
  }
  return t;
}

// So many pairs at most: each is two screens a story runs through.
constexpr int kPairesMax = 4;

}  // namespace projetshistoires

QList<MaitreEsclave> maitresEsclaves(const ModeleTraitement &m) {
  using namespace projetshistoires;
  ModeleTraitement copie = m;
  Transactions t{copie};
  const proto::TablesModele index(m);
  QList<MaitreEsclave> paires;
  for (const proto::TableModele &esclave : index.tables()) {
    if (paires.size() >= kPairesMax) break;
    // The table it refers to first: by a key of several columns, else by a
    // foreign key of its own.
    QString maitre;
    const QList<proto::ReferenceTable> composees = proto::referencesDeTable(index, esclave.nom, esclave.lignes);
    if (!composees.isEmpty()) maitre = composees.first().table;
    for (const QString &e : esclave.etrangeres) {
      if (!maitre.isEmpty()) break;
      const proto::TableModele *cible =
          index.references().nommeUneTable(e) ? index.table(index.references().table(e)) : nullptr;
      if (cible && cible != &esclave) maitre = cible->nom;
    }
    const proto::TableModele *leMaitre = index.table(maitre);
    if (!leMaitre) continue;
    // A grid keyed by a column of the master's key the dialog offers, every
    // other pair.
    QString cle;
    if (paires.size() % 2 == 0)
      for (const QString &offerte : t.clesOffertes(esclave.nom))
        if (std::any_of(leMaitre->cle.cbegin(), leMaitre->cle.cend(),
                        [&](const proto::ColonneCle &c) { return egalSansCasse(c.nom, Trim(offerte)); })) {
          cle = Trim(offerte);
          break;
        }
    paires << MaitreEsclave{leMaitre->nom, esclave.nom, cle, paires.size() % 2 == 1};
  }
  return paires;
}

QList<FicheMLD> logiqueDe(mcd::ModeleConceptuel &c) {
  const mcd::SourceGeneration source = mcd::sourceGeneration(c);
  mcd::GenerateurMLD g(source);
  return g.genere();
}

bool ajouteTransactions(ModeleTraitement &m, GenreProjet genre, const QList<MaitreEsclave> &paires, QString *erreur) {
  using namespace projetshistoires;
  Transactions t{m};
  for (const QString &table : tables(m)) {
    switch (genre) {
      case GenreProjet::Fiche: t.ajoute(proto::Gestion, table); break;
      case GenreProjet::Fiche3D: t.ajoute(proto::Gestion, table, [](SaisieTransaction &s) { s.TroisD = true; }); break;
      case GenreProjet::Grille:
        for (const QString &cle : t.clesOffertes(table))
          t.ajoute(proto::Gestion, table, [&cle](SaisieTransaction &s) {
            proto::metMulti(s, true);
            s.listcles = cle;
          });
        break;
      case GenreProjet::Requete: t.ajoute(proto::Requete, table); break;
      case GenreProjet::Edition: t.ajoute(proto::Edition, table); break;
      case GenreProjet::MaitreEsclave: break;
    }
  }
  if (genre != GenreProjet::MaitreEsclave) return true;
  for (const MaitreEsclave &paire : paires) {
    const bool grille = !paire.cle.isEmpty();
    if (grille && !t.clesOffertes(paire.esclave).contains(aLargeur(paire.cle, 16))) {
      if (erreur) *erreur = u"the dialog offers no key %1 for a grid of %2"_s.arg(paire.cle, paire.esclave);
      return false;
    }
    t.ajoute(proto::Gestion, paire.esclave, [&paire, grille](SaisieTransaction &s) {
      if (!grille) return;
      proto::metMulti(s, true);
      s.listcles = paire.cle;
      s.esclave = true;
    });
    const QString titreEsclave = u"T%1_"_s.arg(t.compte) + paire.esclave.left(10);
    t.ajoute(proto::Gestion, paire.maitre, [&titreEsclave, &paire](SaisieTransaction &s) {
      s.TroisD = paire.troisD;
      proto::metMaitre(s, true);
      s.sousprog = titreEsclave;
    });
  }
  return true;
}

QByteArray modeleJson(const ModeleTraitement &m) {
  using proto::ColonneCle;
  using proto::TypeChamp;
  static const QHash<TypeChamp, QString> noms = {
      {TypeChamp::Char, u"Char"_s}, {TypeChamp::Num, u"Num"_s},   {TypeChamp::Int, u"Int"_s},
      {TypeChamp::Long, u"Long"_s}, {TypeChamp::Real, u"Real"_s}, {TypeChamp::Dbl, u"Dbl"_s},
      {TypeChamp::Date, u"Date"_s}, {TypeChamp::Bool, u"Bool"_s}, {TypeChamp::Autre, u"Autre"_s}};
  const proto::TablesModele index(m);
  const auto nomsCle = [](const QList<ColonneCle> &cle) {
    QJsonArray a;
    for (const ColonneCle &c : cle) a << c.nom;
    return a;
  };
  QJsonArray tables;
  for (const proto::TableModele &t : index.tables()) {
    QSet<QString> cle;
    for (const ColonneCle &c : t.cle) cle.insert(majuscules(c.nom));
    QJsonArray colonnes, references;
    QSet<QString> composees;
    for (const proto::ReferenceTable &r : proto::referencesDeTable(index, t.nom, t.lignes)) {
      references << QJsonObject{{u"table"_s, r.table}, {u"colonnes"_s, nomsCle(r.cle)}};
      for (const ColonneCle &c : r.cle) composees.insert(c.nom);
    }
    for (const QString &l : t.lignes) {
      const LigneAttribut a = LigneAttribut::depuisTexte(l);
      const QString nom = Trim(a.nom);
      const TypeChamp type = proto::typeChamp(a.format);
      colonnes << QJsonObject{{u"nom"_s, nom},
                              {u"type"_s, noms.value(type)},
                              {u"longueur"_s, Trim(a.taille).toInt()},
                              {u"cle"_s, cle.contains(majuscules(nom))},
                              {u"etrangere"_s, t.etrangeres.contains(nom)}};
      // A foreign key of its own: the table keyed by that one column, or,
      // a part of a key of several columns carried alone, the table whose
      // key holds it, its rows looked up by that part alone (partielle).
      if (!t.etrangeres.contains(nom) || composees.contains(nom) || !index.references().nommeUneTable(nom)) continue;
      const proto::TableModele *cible = index.table(index.references().table(nom));
      if (!cible || egalSansCasse(cible->nom, t.nom)) continue;
      if (cible->cle.size() == 1)
        references << QJsonObject{{u"table"_s, cible->nom}, {u"colonnes"_s, QJsonArray{nom}}};
      else if (type != TypeChamp::Bool)
        references << QJsonObject{{u"table"_s, cible->nom}, {u"colonnes"_s, QJsonArray{nom}}, {u"partielle"_s, true}};
    }
    tables << QJsonObject{{u"nom"_s, t.nom},
                          {u"colonnes"_s, colonnes},
                          {u"cle"_s, nomsCle(t.cle)},
                          {u"affiche"_s, t.affiche},
                          {u"references"_s, references}};
  }
  return QJsonDocument(QJsonObject{{u"tables"_s, tables}}).toJson();
}

QByteArray preferencesVB(const QString &langue) {
  QByteArray texte;
  for (const char *section : {"Visual", "Vb4-16", "Vb4-32"}) {
    texte += QByteArray("[") + section + "]\r\nRacine1=g\r\nRacine2=r\r\nRacine3=s\r\nRacine4=e\r\n";
    texte += QByteArray("Compilateur=vb") + section + " /make\r\n";
    if (qstrcmp(section, "Visual") == 0) texte += "Langue=" + versAnsi(langue) + "\r\n";
  }
  return texte;
}

namespace projetshistoires {

// What the platform was last asked to show, when it keeps it.
QString dernierMessage() {
  const auto *p = dynamic_cast<const PlateformeScriptee *>(&Plateforme::instance());
  return p ? p->dernierMessage() : QString();
}

}  // namespace projetshistoires

QString genereProjetEtBase(ModeleTraitement &m, const QString &sortie, const QString &win, const QString &version,
                           QString *erreur) {
  const auto refus = [erreur](const QString &pourquoi) {
    if (erreur) *erreur = pourquoi;
    return QString();
  };
  proto::EtatAcrep acrep(m, sortie);
  acrep.Form_Load();
  acrep.texteRepertoire = u"C:\\APPLI"_s;
  acrep.texteWindir = u"C:\\WINDOWS"_s;
  acrep.dossierIni = win;
  acrep.heure = [] { return QTime(10, 11, 12); };
  acrep.date = [] { return QDate(2026, 12, 14); };
  acrep.versionWindows = 4.0;
  acrep.OptVb = {version == QLatin1String("300"), version == QLatin1String("416"), version == QLatin1String("432")};
  acrep.Coche1_Click(false);
  if (acrep.Cde_OK_Click() != proto::IssueGeneration::Terminee)
    return refus(u"the generation stopped: "_s + projetshistoires::dernierMessage());
  proto::EtatAcgen base(m, sortie);
  base.Form_Load();
  if (base.CreeBaseAccess() != proto::IssueBase::Construite)
    return refus(u"the base was not built: "_s + projetshistoires::dernierMessage());
  return base.cheminBase();
}

}  // namespace zo::test
