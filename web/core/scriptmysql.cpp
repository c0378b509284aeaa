#include "scriptmysql.h"

#include "colonnesdoubles.h"
#include "fichiers.h"
#include "lignecolonne.h"
#include "litteral.h"
#include "motdepasse.h"
#include "mysql.h"
#include "profil.h"
#include "rangscolonnes.h"
#include "texte.h"

namespace zo::web {

namespace {

const QString kSeparateur = QStringLiteral("# ") + QString(55, QLatin1Char('='));
const QString kUsers = QStringLiteral("zocase_users");
const QString kCpts = QStringLiteral("zocase_cpts");
const QString kCpt = QStringLiteral("zocase_cpt");

// A LigneColonne written from its fields, each cut or padded to its width;
// the length is written whole.
QString texteColonne(const ColonneSchema &c) {
  QString l;
  ajouteALargeur(l, c.table, 16);
  l += c.classe;
  ajouteALargeur(l, c.numero, 4);
  ajouteALargeur(l, c.nom, 16);
  ajouteALargeur(l, c.format, 4);
  ajouteALargeur(l, c.description, 50);
  ajouteALargeur(l, c.marques, 2);
  return l + c.longueur;
}

QString ligneProduit(const QString &table, QChar classe, int n, const QString &colonne, const QString &format,
                     const QString &description, const QString &marques, int longueur) {
  return texteColonne({table, classe, QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')), colonne, format,
                       description, marques, QString::number(longueur)});
}

// Which product tables the script adds: none of that name in the model, and
// the settings asking for it.
struct Produits {
  bool utilisateurs = false;
  bool compteurs = false;
};

Produits produits(const QList<FicheMLD> &fiches, const ReglagesMySql &r) {
  bool users = false, cpts = false;
  for (const FicheMLD &f : fiches) {
    if (f.type < FicheRecord || f.type > FicheIndex) break;
    if (f.type != FicheAttribut) continue;
    const QString table = NormaliseNom(Trim(f.nomRecord));
    users = users || table == kUsers;
    cpts = cpts || table == kCpts;
  }
  return {!users && actifSaufNon(r.Utilisateurs), !cpts && r.Compteurs};
}

// A text between single quotes for MySQL.
QString chaineSql(QString v) {
  v.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  v.replace(QLatin1Char('\''), QStringLiteral("''"));
  return QLatin1Char('\'') + v + QLatin1Char('\'');
}

QString colonnesAsc(const QStringList &colonnes) {
  QStringList c;
  for (const QString &n : colonnes)
    if (!Trim(n).isEmpty()) c << identifiantMySql(Trim(n)) + QStringLiteral(" asc");
  return c.join(QStringLiteral(", "));
}

// One index statement and what it leaves on the server (names as written,
// unquoted).
struct InstructionIndex {
  IndexMySql index;
  QString texte;
};

QStringList nomsEcrits(const QStringList &colonnes) {
  QStringList c;
  for (const QString &n : colonnes)
    if (!Trim(n).isEmpty()) c << Trim(n);
  return c;
}

// The key and foreign-key indexes of the tables, then the model's own
// indexes (an index without any column would be refused: it is left out).
struct IndexScript {
  QList<InstructionIndex> cles, additionnels;
};

// The line of one index record in cles: folded whole.
QString ligneIndexWeb(const FicheMLD &f) {
  QString ligne = aLargeur(f.nomRecord, 16) + aLargeur(f.nomIndex, 16);
  for (const QString &c : f.colonnes) ligne += aLargeur(c, 16);
  return NormaliseNom(ligne + QString::number(f.unique));
}

IndexScript indexScript(const QList<FicheMLD> &fiches, ListesMySql &listes) {
  IndexScript s;
  // A refusal names the indexes as the model does.
  const NomsDuModele noms(fiches, [](const QString &nom) { return NormaliseNom(Trim(nom)); });
  // A key of several columns makes one unique index over all of them.
  const auto etrangere = [](const ColonneSchema &c) { return c.estCle(); };
  for (const IndexCle &x : indexDesCles(listes.colonnes.Liste, etrangere)) {
    const QString nom = nomIndexCle(x);
    s.cles.append({{x.table, nom, nomsEcrits(x.colonnes), noms.descriptionCle(x)}, (x.classe == QLatin1Char('A') ? QStringLiteral("CREATE UNIQUE INDEX ")
                                                          : QStringLiteral("CREATE        INDEX ")) +
                                identifiantMySql(nom) + QStringLiteral(" ON ") + identifiantMySql(x.table) +
                                QLatin1Char('(') + colonnesAsc(x.colonnes) + QStringLiteral(");")});
  }
  LitIndexMLD(fiches, listes.cles);
  const QStringList lignes = listes.cles.lignes();
  const QStringList quoi = descriptionsIndexModele(fiches, lignes, ligneIndexWeb);
  for (qsizetype k = 0; k < lignes.size(); ++k) {
    const IndexSchema x = IndexSchema::depuisTexte(lignes[k]);
    const QString colonnes = colonnesAsc(x.colonnes);
    if (colonnes.isEmpty()) continue;
    s.additionnels.append({{Trim(x.table), Trim(x.nom), nomsEcrits(x.colonnes), quoi[k]}, (x.unique ? QStringLiteral("CREATE UNIQUE INDEX ") : QStringLiteral("CREATE        INDEX ")) +
                                        identifiantMySql(x.nom) + QStringLiteral(" on ") + identifiantMySql(x.table) +
                                        QLatin1Char('(') + colonnes + QStringLiteral(");")});
  }
  return s;
}

// The type of a column in the script: the product users table holds any
// user name the settings allow and a password hash.
TypeMySql typeColonne(const ColonneSchema &c, bool produitUsers) {
  const bool large = produitUsers && (Trim(c.nom) == QLatin1String("zocase_user") || Trim(c.nom) == QLatin1String("zocase_pwd"));
  return large ? varcharMySql(255) : typeColonneMySql(c.format, c.longueur);
}

// What the script leaves on the server: every table of the site holds its
// zocase_cpt and that column's key, made with the table, besides the
// indexes.
SchemaMySql schemaScript(const ListeTriee &Liste, const Produits &p, bool tables, const IndexScript &s) {
  SchemaMySql schema;
  schema.tablesCreees = tables;
  for (const TableSchema &t : tablesSchema(Liste)) {
    const QString nom = Trim(t.nom);
    const bool produitUsers = p.utilisateurs && nom == kUsers;
    TableMySql table{nom, {}};
    for (const ColonneSchema &c : t.colonnes) table.colonnes.append({Trim(c.nom), typeColonne(c, produitUsers), c.estCle()});
    table.colonnes.append({kCpt, typeColonneMySql(QStringLiteral("Int "), QString()), true});
    schema.tables.append(table);
    schema.index.append({nom, kCpt, {kCpt}, utf8("la clé zocase_cpt que Zo Case ajoute à la table %1").arg(nom)});
  }
  for (const auto *liste : {&s.cles, &s.additionnels})
    for (const InstructionIndex &i : *liste) schema.index.append(i.index);
  return schema;
}

// A model's own users table, when the login pages use it: why it cannot
// keep the password hashes the pages store, nor, when the script writes the
// initial user's row (`rangee`), take that user (its name, and nothing else
// that must be filled), or nothing. Each fault names its column.
QString refusUtilisateurs(const ListeTriee &Liste, const ReglagesMySql &reglages, bool rangee) {
  struct Besoin {
    QString colonne, usage;
    int longueur;
    bool vue = false;
  };
  for (const TableSchema &table : tablesSchema(Liste)) {
    if (Trim(table.nom) != kUsers) continue;
    QList<Besoin> besoins = {
        {QStringLiteral("zocase_user"), utf8("l'utilisateur initial"),
         std::max(1, static_cast<int>(reglages.UtilisateurInitial.size()))},
        {QStringLiteral("zocase_pwd"), utf8("les mots de passe hachés"), kLongueurHache}};
    QStringList refus;
    const auto besoin = [](const Besoin &b, const QString &quoi) {
      return utf8("La table zocase_users du modèle ne peut pas garder %1 : %2 de type Char et de longueur %3 au moins.")
          .arg(b.usage, quoi.arg(b.colonne))
          .arg(b.longueur);
    };
    // Without the row, a name column of any type serves: the login takes
    // a name of its type.
    if (!rangee) besoins.removeFirst();
    for (const ColonneSchema &c : table.colonnes) {
      const QString nom = Trim(c.nom);
      bool connue = false;
      for (Besoin &b : besoins) {
        if (nom != b.colonne) continue;
        connue = b.vue = true;
        if (c.format != QLatin1String("Char") || c.longueur.toInt() < b.longueur)
          refus << besoin(b, utf8("sa colonne %1 doit être"));
      }
      // A key column is written "not null": the initial user's row would
      // leave it empty, which the server refuses.
      if (rangee && !connue && c.estCle())
        refus << utf8("La table zocase_users du modèle ne peut pas recevoir l'utilisateur initial : "
                      "sa colonne %1 est obligatoire et le script ne la remplit pas.")
                     .arg(nom);
    }
    for (const Besoin &b : besoins)
      if (!b.vue) refus << besoin(b, utf8("il lui faut une colonne %1"));
    return refus.join(QLatin1Char('\n'));
  }
  return {};
}

// Why the initial password cannot be stored, or nothing: a character that
// Windows-1252 cannot hold.
QString refusMotPasseInitial(const QString &motDePasse) {
  for (const char32_t code : motDePasse.toUcs4()) {
    const QString c = QString::fromUcs4(&code, 1);
    if (depuisAnsi(versAnsi(c)) != c)
      return utf8("Le mot de passe initial (MotPasseInitial) ne peut pas être enregistré : le caractère « %1 » n'est pas "
                  "un caractère d'Europe de l'Ouest (Windows-1252).")
          .arg(c);
  }
  return {};
}

}  // namespace

OptionsMySql OptionsMySql::initiales() {
  OptionsMySql o;
  o.coches = {false, true, true, true, false};
  return o;
}

ReglagesMySql reglagesMySql(const PreferencesWeb &p) {
  ReglagesMySql r;
  r.Utilisateurs = p.Utilisateurs;
  r.Compteurs = p.Compteurs;
  r.UtilisateurInitial = p.UtilisateurInitial;
  r.MotPasseInitial = p.MotPasseInitial;
  return r;
}

QString CompacteEspaces(QString &texte) {
  // Written in place: the result is never longer than the text.
  const QString source = Trim(texte);
  QString r(source.size(), Qt::Uninitialized);
  QChar *d = r.data();
  bool blanc = false;
  for (const QChar c : source) {
    if (c == QLatin1Char(' ')) {
      if (!blanc) *d++ = c;
      blanc = true;
    } else {
      *d++ = c;
      blanc = false;
    }
  }
  r.truncate(d - r.constData());
  texte = r;
  return r;
}

QString LitColonnesMLD(const QList<FicheMLD> &fiches, const ReglagesMySql &reglages, ListeTriee &Liste,
                       const std::function<void()> &progression) {
  Liste.vide();
  RangsColonnes rangs;
  for (const FicheMLD &f : fiches) {
    if (f.type < FicheRecord || f.type > FicheIndex) break;
    if (f.type != FicheAttribut) continue;
    ColonneSchema c;
    c.marques = aLargeur(f.cle, 1) + aLargeur(f.primaire, 1);
    c.classe = QLatin1Char('D');
    if (c.marques == QLatin1String("**")) c.classe = QLatin1Char('A');
    else if (c.marques == QLatin1String("* ")) c.classe = QLatin1Char('C');
    if (c.classe == QLatin1Char('A') && progression) progression();
    c.table = aLargeur(NormaliseNom(Trim(f.nomRecord)), 16);
    c.numero = rangs.suivant(c.table);
    if (c.numero.isEmpty()) {
      Liste.vide();
      return RangsColonnes::messageTropLarge(rangs.tableTropLarge());
    }
    c.nom = NormaliseNom(Trim(f.nomAttribut));
    // Formats are read without regard to case: "DATE" is a date.
    c.format = formatCanonique(f.format);
    c.description = f.description;
    c.longueur = QString::number(f.taille);
    Liste.ajoute(texteColonne(c));
  }
  const Produits p = produits(fiches, reglages);
  if (p.utilisateurs) {
    // The password column holds a bcrypt hash, the user column any user
    // name the settings allow (254 characters): 255 each.
    Liste.ajoute(ligneProduit(kUsers, QLatin1Char('A'), 1, QStringLiteral("zocase_user"), QStringLiteral("Char"),
                              QStringLiteral("Utilisateurs"), QStringLiteral("**"), kLongueurNomUtilisateur));
    Liste.ajoute(ligneProduit(kUsers, QLatin1Char('B'), 2, QStringLiteral("zocase_pwd"), QStringLiteral("Char"),
                              QStringLiteral("Mot de passe"), QStringLiteral("* "), 255));
  }
  if (p.compteurs) {
    const char *colonnes[] = {"zocase_site", "zocase_gest", "zocase_cons", "zocase_btq"};
    const char *descriptions[] = {"Compteur site", "Compteur gestion", "Compteur consultation", "Compteur boutique"};
    for (int i = 0; i < 4; ++i)
      Liste.ajoute(ligneProduit(kCpts, QLatin1Char('B'), i + 1, utf8(colonnes[i]), QStringLiteral("Int "),
                                utf8(descriptions[i]), QStringLiteral("* "), 8));
  }
  return {};
}

void LitIndexMLD(const QList<FicheMLD> &fiches, ListeTriee &cles) {
  cles.vide();
  for (const FicheMLD &f : fiches) {
    if (f.type < FicheRecord || f.type > FicheIndex) break;
    if (f.type == FicheIndex) cles.ajoute(ligneIndexWeb(f));
  }
}

QString colonnesEnDoubleWeb(const QList<FicheMLD> &fiches) {
  ReglesNomsColonnes regles;
  regles.forme = [](const QString &nom) { return NormaliseNom(Trim(nom)); };
  regles.ajoutees = {QStringLiteral("zocase_cpt")};
  return verifieNomsUniques(fiches, regles);
}

QByteArray ScriptMySql::octets() const { return lignesAnsi(lignes); }

ScriptMySql GenereScriptMySql(const QList<FicheMLD> &fiches, const QString &nomBase, const OptionsMySql &options,
                              const ReglagesMySql &reglages, ListesMySql &listes,
                              const std::function<void()> &progression) {
  const bool base = options.coche(1), tables = options.coche(2), index = options.coche(3),
             suppressions = options.coche(4);
  const QString db = identifiantMySql(Trim(nomBase));
  ScriptMySql s;
  QStringList &L = s.lignes;
  QString &pp = s.pressePapiers;
  const auto compacte = [](QString texte) { return CompacteEspaces(texte); };

  L << utf8("# Script MySQL généré par Zo Case Web") << jeuCaracteresMySql();
  if (base) {
    const QString creation = creationBaseMySql(db);
    L << QStringLiteral(" ") << creation << QStringLiteral(" ");
    pp += creation + QLatin1Char('\n');
  }
  L << QStringLiteral("USE ") + db + QLatin1Char(';') << QStringLiteral(" ");

  s.refus = LitColonnesMLD(fiches, reglages, listes.colonnes.Liste, progression);
  if (!s.refus.isEmpty()) return s;
  ClasseCles(listes.colonnes);
  const Produits p = produits(fiches, reglages);
  // The initial user's row is written with the tables when the settings
  // say "Oui"; left blank, the users table is made empty.
  const bool rangee = tables && estOui(reglages.Utilisateurs);
  // The initial password is hashed as the login page receives it, in
  // Windows-1252: a character the code page lacks would be hashed as "?",
  // and the password typed would never open.
  if (rangee) {
    s.refus = refusMotPasseInitial(reglages.MotPasseInitial);
    if (!s.refus.isEmpty()) {
      L.clear();
      pp.clear();
      return s;
    }
  }
  if (tables && actifSaufNon(reglages.Utilisateurs) && !p.utilisateurs) {
    s.refus = refusUtilisateurs(listes.colonnes.Liste, reglages, rangee);
    if (!s.refus.isEmpty()) {
      L.clear();
      pp.clear();
      return s;
    }
  }

  // The tables and indexes are measured before any line: a table or a key
  // past what the server takes would stop the script partway, before the
  // initial user.
  IndexScript lesIndex;
  if (index) lesIndex = indexScript(fiches, listes);
  s.refus = refusSchemaMySql(schemaScript(listes.colonnes.Liste, p, tables, lesIndex));
  if (!s.refus.isEmpty()) {
    L.clear();
    pp.clear();
    return s;
  }

  if (tables || suppressions) {
    for (const TableSchema &table : tablesSchema(listes.colonnes.Liste)) {
      L << kSeparateur;
      if (suppressions) {
        const QString suppression = QStringLiteral("DROP TABLE IF EXISTS ") + identifiantMySql(Trim(table.nom)) + QLatin1Char(';');
        L << suppression;
        pp += compacte(suppression) + QLatin1Char('\n');
      }
      if (!tables) continue;
      const QString creation = QStringLiteral("CREATE TABLE ") + champMySql(table.nom);
      L << creation << QStringLiteral("(");
      pp += compacte(creation) + QStringLiteral(" (");
      const bool produitUsers = p.utilisateurs && Trim(table.nom) == kUsers;
      for (const ColonneSchema &c : table.colonnes) {
        const QString ligne = QStringLiteral("     ") + champMySql(c.nom) + typeColonne(c, produitUsers).texte +
                              (c.estCle() ? QStringLiteral("  not null") : QString()) + QLatin1Char(',');
        L << ligne;
        pp += compacte(ligne) + QLatin1Char(' ');
      }
      L << QStringLiteral("     zocase_cpt           INT(8) not null auto_increment,")
        << QStringLiteral("     Key zocase_cpt(zocase_cpt)") << fermetureTableMySql() << QStringLiteral(" ");
      pp += QStringLiteral("zocase_cpt INT(8) not null auto_increment, Key zocase_cpt(zocase_cpt) ") + fermetureTableMySql() +
            QStringLiteral("\n\n");
    }
  }

  if (index) {
    for (const InstructionIndex &i : lesIndex.cles) {
      L << kSeparateur << i.texte << QStringLiteral(" ");
      pp += compacte(i.texte) + QLatin1Char(' ');
    }
    if (listes.cles.nombre() > 0) {
      L << QStringLiteral("# ================== Index additionnels =================");
      for (const InstructionIndex &i : lesIndex.additionnels) {
        L << i.texte << QStringLiteral(" ");
        pp += compacte(i.texte) + QLatin1Char(' ');
      }
      L << kSeparateur;
    }
  }

  if (suppressions && !base && !tables && !index) {
    const QString suppression = QStringLiteral("DROP DATABASE ") + db + QLatin1Char(';');
    L << suppression;
    pp += suppression;
  }

  // The seed rows: zocase_cpt is numbered by the server.
  if (rangee) {
    const auto hache = reglages.hache ? reglages.hache : hacheMotDePasse;
    // A model's own table may hold other columns: its row names the two it fills.
    const QString valeurs = chaineSql(reglages.UtilisateurInitial) + QStringLiteral(", ") +
                            chaineSql(hache(reglages.MotPasseInitial));
    const QString ligne = p.utilisateurs
                              ? QStringLiteral("INSERT INTO zocase_users VALUES( ") + valeurs + QStringLiteral(", NULL);")
                              : QStringLiteral("INSERT INTO zocase_users (zocase_user, zocase_pwd) VALUES( ") + valeurs +
                                    QStringLiteral(");");
    L << QStringLiteral("# ================= Utilisateur Zo Case =================") << ligne << kSeparateur;
    pp += QLatin1Char('\n') + ligne;
  }
  if (tables && reglages.Compteurs) {
    const QString ligne = QStringLiteral("INSERT INTO zocase_cpts VALUES( '1', '1', '1', '1', NULL);");
    L << QStringLiteral("# ================== Compteurs Zo Case ==================") << ligne << kSeparateur;
    pp += QLatin1Char('\n') + ligne;
  }
  return s;
}

}  // namespace zo::web
