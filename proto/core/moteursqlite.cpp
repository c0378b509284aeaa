// The engine of the Access database build on SQLite: one new database file
// per build, written in one transaction (one write of the file, however
// many tables); each table definition, when appended, is created with its
// indexes under a savepoint of its own, so a refused table leaves nothing
// behind and the tables appended before it stay.

#include <sqlite3.h>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMultiHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include "fichiers.h"
#include "moteurbase.h"
#include "texte.h"

namespace zo::proto {

namespace {

// Every name between double quotes, a quote inside doubled.
QString identifiant(QString nom) {
  return QLatin1Char('"') + nom.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString listeIdentifiants(const QStringList &noms) {
  QStringList quotes;
  for (const QString &nom : noms) quotes << identifiant(nom);
  return quotes.join(QStringLiteral(", "));
}

// The declared type of a column by its field type; a field without a type
// gives a column without one.
QString typeDeclare(const ChampDefini &champ) {
  switch (champ.type) {
    case ChampTexte:
      return QStringLiteral("VARCHAR(%1)").arg(champ.taille);
    case ChampMemo:
      return QStringLiteral("MEMO");
    case ChampBooleen:
      return QStringLiteral("BOOLEAN");
    case ChampMonetaire:
      return QStringLiteral("CURRENCY");
    case ChampEntier:
      return QStringLiteral("SMALLINT");
    case ChampLong:
      return QStringLiteral("INTEGER");
    case ChampReelSimple:
      return QStringLiteral("SINGLE");
    case ChampReelDouble:
      return QStringLiteral("DOUBLE");
    case ChampDate:
      return QStringLiteral("DATETIME");
    default:
      return {};
  }
}

// The SQLite connection behind a Qt database, or null.
sqlite3 *poigneeSQLite(const QSqlDatabase &base) {
  if (!base.isValid() || !base.driver()) return nullptr;
  const QVariant poignee = base.driver()->handle();
  if (!poignee.isValid() || qstrcmp(poignee.typeName(), "sqlite3*") != 0) return nullptr;
  return *static_cast<sqlite3 *const *>(poignee.data());
}

// The engine's number and text of a failure; when SQLite failed on its
// file (its codes of input, output and a full disk), the system's reason
// too, in the words every writer of the suite gives it.
ErreurMoteur erreurDe(const QSqlError &e, const QSqlDatabase &base) {
  const QString texte = e.databaseText().isEmpty() ? e.driverText() : e.databaseText();
  ErreurMoteur erreur{e.nativeErrorCode().toInt(), texte, {}};
  sqlite3 *sqlite = poigneeSQLite(base);
  // An error Qt gave no number keeps the connection's own.
  if (erreur.numero == 0 && sqlite) erreur.numero = sqlite3_extended_errcode(sqlite);
  const int primaire = erreur.numero & 0xff;
  if (sqlite && (primaire == SQLITE_IOERR || primaire == SQLITE_FULL || primaire == SQLITE_CANTOPEN))
    if (const int numero = sqlite3_system_errno(sqlite); numero != 0) erreur.raison = raisonSysteme(numero);
  // SQLite keeps no number for a disk that took no more: its code says it.
  if (primaire == SQLITE_FULL && erreur.raison.isEmpty()) erreur.raison = raisonSysteme(ENOSPC);
  return erreur;
}

// Makes the new, empty database file (an empty file is an empty database
// to SQLite), with the rights SQLite gives the files it makes. SQLite
// itself forgets the system's reason when it cannot make it (a missing or
// read-only folder): here it is kept, in `raison`.
bool creeFichierVide(const QString &chemin, QString &raison) {
  const int fd = ::open(QFile::encodeName(chemin).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    raison = raisonSysteme(errno);
    return false;
  }
  if (::close(fd) != 0) {
    raison = raisonSysteme(errno);
    ::unlink(QFile::encodeName(chemin).constData());
    return false;
  }
  return true;
}

// A name as SQLite's NOCASE compares it: A-Z folded, nothing else.
QString sansCasseSQLite(const QString &nom) {
  QString n = nom;
  for (QChar &c : n)
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
  return n;
}

// A double-quoted name that names no column must be an error, not a text
// constant: SQLite otherwise indexes the constant without a word.
void refuseChainesEntreGuillemets(const QSqlDatabase &base) {
  sqlite3 *sqlite = poigneeSQLite(base);
  if (!sqlite) return;
  sqlite3_db_config(sqlite, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  sqlite3_db_config(sqlite, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
}

class MoteurSQLite : public MoteurBase {
 public:
  MoteurSQLite() {
    static int numero = 0;
    connexion_ = QStringLiteral("zoproto-base-%1").arg(++numero);
  }
  ~MoteurSQLite() override { ferme(); }

  bool creeBase(const QString &chemin, const QString &, int options) override {
    ferme();
    const QFileInfo fichier(chemin);
    if (fichier.exists() || fichier.isSymLink()) {
      erreur_ = {SQLITE_CANTOPEN, QStringLiteral("database file already exists: %1").arg(chemin), {}};
      return false;
    }
    if (QString raison; !creeFichierVide(chemin, raison)) {
      erreur_ = {SQLITE_CANTOPEN, QStringLiteral("unable to open database file"), raison};
      return false;
    }
    {
      QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connexion_);
      base.setDatabaseName(chemin);
      if (!base.open()) {
        erreur_ = erreurDe(base.lastError(), base);
        if (erreur_.texte.isEmpty()) erreur_.texte = QStringLiteral("unable to open database file");
        base = QSqlDatabase();
        QSqlDatabase::removeDatabase(connexion_);
        return false;
      }
      refuseChainesEntreGuillemets(base);
    }
    // The format chosen in the dialog, kept where SQLite keeps a version,
    // in the build's one transaction. The transaction's statements go
    // through a query, whose error keeps SQLite's number (Qt's transaction
    // calls drop it: a full disk at the commit was "0").
    if (!execute(QStringLiteral("BEGIN"))) return false;
    enCours_ = true;
    return execute(QStringLiteral("PRAGMA user_version = %1").arg(options));
  }

  bool ajouteTable(const TableDefinie &table) override {
    QSqlDatabase base = QSqlDatabase::database(connexion_, false);
    if (!base.isOpen()) {
      erreur_ = {SQLITE_MISUSE, QStringLiteral("no database open"), {}};
      return false;
    }
    const QString nomTable = Trim(table.nom);
    // A table needs a field, as the data access objects say; SQLite's own
    // words for it would be a syntax error.
    if (table.champs.isEmpty()) {
      erreur_ = {3264, QStringLiteral("No field defined--cannot append TableDef or Index."), {}};
      return false;
    }
    QStringList colonnes;
    for (const ChampDefini &champ : table.champs) {
      const QString type = typeDeclare(champ);
      colonnes << (type.isEmpty() ? identifiant(Trim(champ.nom))
                                  : identifiant(Trim(champ.nom)) + QLatin1Char(' ') + type);
    }
    for (const IndexDefini &index : table.index)
      if (index.primaire) {
        colonnes << QStringLiteral("PRIMARY KEY (%1)").arg(listeIdentifiants(index.listeColonnes()));
        break;
      }
    if (!execute(QStringLiteral("SAVEPOINT table_ajoutee"))) return false;
    QList<Objet> crees;
    bool ok =
        execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(identifiant(nomTable), colonnes.join(QStringLiteral(", "))));
    if (ok) crees << Objet{nomTable, false, nomTable};
    for (int i = 0; ok && i < table.index.size(); ++i) {
      const IndexDefini &index = table.index[i];
      // A primary index is the table's key and also a unique index of its
      // own name.
      const bool unique = index.unique || index.primaire;
      const QString nom = nomIndexLibre(nomTable, Trim(index.nom), crees);
      ok = execute(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                       .arg(unique ? QStringLiteral("UNIQUE ") : QString(), identifiant(nom), identifiant(nomTable),
                            listeIdentifiants(index.listeColonnes())));
      if (ok) crees << Objet{nom, true, nomTable};
    }
    if (ok && execute(QStringLiteral("RELEASE table_ajoutee"))) {
      for (const Objet &o : crees) objets_.insert(sansCasseSQLite(o.nom), o);
      return true;
    }
    // The error stays the statement's.
    QSqlQuery annule(base);
    annule.exec(QStringLiteral("ROLLBACK TO table_ajoutee"));
    annule.exec(QStringLiteral("RELEASE table_ajoutee"));
    return false;
  }

  bool valide() override {
    QSqlDatabase base = QSqlDatabase::database(connexion_, false);
    if (!base.isOpen() || !enCours_) {
      erreur_ = {SQLITE_MISUSE, QStringLiteral("no database open"), {}};
      return false;
    }
    enCours_ = false;
    if (execute(QStringLiteral("COMMIT"))) return true;
    QSqlQuery(base).exec(QStringLiteral("ROLLBACK"));
    return false;
  }

  void ferme() override {
    objets_.clear();
    if (!QSqlDatabase::contains(connexion_)) return;
    {
      // What valide() did not write is dropped.
      QSqlDatabase base = QSqlDatabase::database(connexion_, false);
      if (enCours_) QSqlQuery(base).exec(QStringLiteral("ROLLBACK"));
      enCours_ = false;
      base.close();
    }
    QSqlDatabase::removeDatabase(connexion_);
  }

  ErreurMoteur erreur() const override { return erreur_; }

 private:
  bool execute(const QString &sql) {
    QSqlQuery requete(QSqlDatabase::database(connexion_, false));
    if (requete.exec(sql)) return true;
    erreur_ = erreurDe(requete.lastError(), QSqlDatabase::database(connexion_, false));
    return false;
  }

  // A table or index this engine made: its name, its kind, its table.
  struct Objet {
    QString nom;
    bool index = false;
    QString table;
  };

  // Index names are per database in SQLite: a name that another table, or
  // a table itself, already holds becomes "<table>.<index>". The objects
  // this engine made (`crees`: those of the table being made) are looked
  // up in memory; only a name of SQLite's own ("sqlite_...", which its
  // automatic indexes take) is looked for in the schema.
  QString nomIndexLibre(const QString &table, const QString &index, const QList<Objet> &crees) {
    const QString cle = sansCasseSQLite(index), cleTable = sansCasseSQLite(table);
    const auto occupe = [&](const Objet &o) { return !(o.index && sansCasseSQLite(o.table) == cleTable); };
    for (auto o = objets_.constFind(cle); o != objets_.cend() && o.key() == cle; ++o)
      if (occupe(*o)) return table + QLatin1Char('.') + index;
    for (const Objet &o : crees)
      if (sansCasseSQLite(o.nom) == cle && occupe(o)) return table + QLatin1Char('.') + index;
    if (!cle.startsWith(QLatin1String("sqlite_"))) return index;
    QSqlQuery requete(QSqlDatabase::database(connexion_, false));
    requete.prepare(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ? COLLATE NOCASE "
                       "AND NOT (type = 'index' AND tbl_name = ? COLLATE NOCASE)"));
    requete.addBindValue(index);
    requete.addBindValue(table);
    if (requete.exec() && requete.next()) return table + QLatin1Char('.') + index;
    return index;
  }

  QString connexion_;
  bool enCours_ = false;  // the build's transaction is open
  ErreurMoteur erreur_;
  QMultiHash<QString, Objet> objets_;  // by name as NOCASE compares it
};

}  // namespace

std::unique_ptr<MoteurBase> moteurSQLite() { return std::make_unique<MoteurSQLite>(); }

}  // namespace zo::proto
