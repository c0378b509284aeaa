#include "generationmld.h"

#include "modeleconceptuel.h"
#include "texte.h"

namespace zo::mcd {

namespace {

bool identifiantEntree(const QString &e) { return EntreePropriete::depuisTexte(e).estIdentifiant(); }

// A property entry as an attribute of the table, flags blank.
AttributMigre attributDepuisEntree(const QString &table, const QString &entree) {
  const EntreePropriete e = EntreePropriete::depuisTexte(entree);
  AttributMigre a;
  a.table = table;
  a.nom = e.nom;
  a.description = e.description;
  a.format = e.format;
  a.longueur = e.longueur;
  return a;
}

QString a16(const QString &s) { return aLargeur(s, 16); }

// A record of the given kind with its reserved areas as the generator
// leaves them: zero bytes, blanks in the tails of kinds 3 and 4.
FicheMLD nouvelleFiche(TypeFicheMLD type) {
  FicheMLD f;
  f.type = type;
  f.brut = QByteArray(kLongueurFicheMLD, '\0');
  if (type == FicheAttribut) f.brut.replace(92, 66, QByteArray(66, ' '));
  if (type == FicheIndex) f.brut.replace(148, 10, QByteArray(10, ' '));
  return f;
}

void presente(FicheMLD &f, const PresentationSource &p) {
  f.couleurFond = p.fond;
  f.couleurTexte = p.texte;
  f.police = p.police;
  f.gras = p.gras ? -1 : 0;
  f.italique = p.italique ? -1 : 0;
  f.taillePolice = p.taille;
}

// One attribute record.
FicheMLD attribut(const AttributMigre &a) {
  FicheMLD f = nouvelleFiche(FicheAttribut);
  f.nomRecord = a.table;
  f.nomAttribut = a.nom;
  f.format = a.format;
  f.taille = borne16(arrondi(Val(a.longueur)));
  f.cle = a.cle;
  f.primaire = a.primaire;
  f.description = a.description;
  return f;
}

}  // namespace

// ---- Work list lines ---------------------------------------------------------

AttributMigre AttributMigre::depuisTexte(QStringView ligne) {
  const QString l = ligne.toString();
  AttributMigre a;
  a.table = Champ(l, 1, 16);
  a.nom = Champ(l, 17, 16);
  a.description = Champ(l, 33, 50);
  a.format = Champ(l, 83, 4);
  a.longueur = Champ(l, 87, 3);
  a.cle = Champ(l, 90, 1);
  a.primaire = Champ(l, 91, 1);
  return a;
}

QString AttributMigre::texte() const {
  return a16(table) + a16(nom) + aLargeur(description, 50) + aLargeur(format, 4) + aLargeur(longueur, 3) +
         aLargeur(cle, 1) + aLargeur(primaire, 1);
}

LigneIdentifiant LigneIdentifiant::depuisTexte(QStringView ligne) { return {AttributMigre::depuisTexte(ligne.mid(3))}; }

QString LigneIdentifiant::texte() const { return QStringLiteral("ATT") + attribut.texte(); }

ReferenceMigration ReferenceMigration::depuisTexte(QStringView ligne) {
  const QString l = ligne.toString();
  return {Champ(l, 1, 16), Champ(l, 17, 16)};
}

QString ReferenceMigration::texte() const { return a16(membre) + a16(proprietaire); }

// ---- Generation ----------------------------------------------------------------

QStringList entreesProprietes(const QString &proprietes) {
  QStringList entrees;
  const int n = static_cast<int>(arrondi(static_cast<double>(proprietes.size()) / kLongueurEntree));
  for (int k = 0; k < n; ++k)
    entrees << aLargeur(proprietes.mid(k * kLongueurEntree, kLongueurEntree), kLongueurEntree);
  return entrees;
}

bool aDesProprietes(const QString &proprietes) { return !entreesProprietes(proprietes).isEmpty(); }

GenerateurMLD::GenerateurMLD(const SourceGeneration &modele) : modele_(modele) {}

qint16 GenerateurMLD::stocke(double v) const {
  return borne16(arrondi(v * static_cast<double>(modele_.echelle)));
}

QChar GenerateurMLD::maximum(const LienSource &l) {
  return l.cardinalite.size() >= 3 ? l.cardinalite.at(2) : QChar();
}

void GenerateurMLD::indexe() const {
  if (indexe_) return;
  indexe_ = true;
  for (int k = 0; k < modele_.liens.size(); ++k)
    if (modele_.liens[k].vivant()) liensParRelation_[Trim(modele_.liens[k].relation)] << k;
  for (int i = 0; i < modele_.individus.size(); ++i) {
    const IndividuSource &source = modele_.individus[i];
    const QString nom = Trim(source.nom);
    if (source.visible && !individuParNom_.contains(nom)) individuParNom_.insert(nom, i);
  }
}

GenerateurMLD::LiensRelation GenerateurMLD::liensDe(const RelationSource &r) const {
  indexe();
  const QList<int> liens = liensParRelation_.value(Trim(r.nom));
  LiensRelation lr;
  lr.nombre = static_cast<int>(liens.size());
  if (lr.nombre > 0) lr.premier = liens[0];
  if (lr.nombre > 1) lr.second = liens[1];
  return lr;
}

bool GenerateurMLD::identifiantsComplets() {
  idents.clear();
  ListeIdentifiants();
  int visibles = 0;
  for (const IndividuSource &i : modele_.individus)
    if (i.visible) ++visibles;
  return idents.size() == visibles;
}

QList<FicheMLD> GenerateurMLD::genere() {
  indexe_ = false;  // the model may have changed since the last run
  liensParRelation_.clear();
  individuParNom_.clear();
  fiches.clear();
  idents.clear();
  Orig.clear();
  Dest.clear();
  migre.clear();
  ListIx.clear();
  Dest2.clear();
  ListIx2.clear();
  compteurReferences = 0;
  tableTropGrande.clear();
  cycleIdentification.clear();
  tropDObjets = false;
  renommees.clear();
  nomsDansMembre_.clear();
  membresRelatifs_.clear();
  reserveNomsPropres();

  GenereTablesIndividus();
  GenereReferencesBinaires();
  GenereTablesRelations();
  EcritChampsIndividus();
  Fusion_Dest();
  PropageIdentifiants();
  if (!tableTropGrande.isEmpty() || !cycleIdentification.isEmpty()) {
    fiches.clear();
    renommees.clear();
    return {};
  }
  EcritChampsMigres();
  EcritChampsRelations();
  EcritIndexIdentifiants();
  Optim3_ID();
  tableTropGrande = recordHorsLimitesMLD(fiches, &tropDObjets);
  if (!tableTropGrande.isEmpty() || tropDObjets) {
    fiches.clear();
    renommees.clear();
  }
  return fiches;
}

void GenerateurMLD::reserveNomsPropres() {
  nomsPris_.clear();
  const auto reserve = [this](const QString &table, const QString &proprietes) {
    QSet<QString> &pris = nomsPris_[majuscules(Trim(table))].pris;
    for (const QString &e : entreesProprietes(proprietes))
      pris.insert(majuscules(Trim(EntreePropriete::depuisTexte(e).nom)));
  };
  for (const IndividuSource &i : modele_.individus)
    if (i.visible) reserve(i.nom, i.proprietes);
  for (const RelationSource &r : modele_.relations)
    if (r.visible) reserve(r.nom, r.proprietes);
}

QString GenerateurMLD::nomMigre(const QString &table, const QString &nom) {
  NomsTable &noms = nomsPris_[majuscules(Trim(table))];
  QSet<QString> &pris = noms.pris;
  const QString propre = Trim(nom);
  const auto prend = [&pris](const QString &n) { return pris.contains(majuscules(n)); };
  if (!prend(propre)) {
    pris.insert(majuscules(propre));
    return nom;
  }
  const QString nouveau = noms.libres.nomLibre(propre, 16, prend);
  pris.insert(majuscules(nouveau));
  renommees << ColonneRenommee{Trim(table), propre, nouveau};
  return nouveau;
}

QString GenerateurMLD::cleMembre(const QString &membre, const QString &proprietaire, const QString &nom) {
  return a16(membre) + a16(proprietaire) + a16(nom);
}

void GenerateurMLD::ListeIdentifiants() {
  for (const IndividuSource &i : modele_.individus) {
    if (!i.visible) continue;
    for (const QString &e : entreesProprietes(i.proprietes)) {
      if (!identifiantEntree(e)) continue;
      LigneIdentifiant l{attributDepuisEntree(a16(i.nom), e)};
      l.attribut.cle = l.attribut.primaire = QStringLiteral("*");
      idents << l.texte();
      break;
    }
  }
}

void GenerateurMLD::GenereTablesIndividus() {
  for (const IndividuSource &i : modele_.individus) {
    if (!i.visible) continue;
    FicheMLD f = nouvelleFiche(FicheRecord);
    f.nomRecord = Trim(i.nom);
    f.haut = stocke(i.haut);
    f.gauche = stocke(i.gauche);
    f.description = i.description;
    presente(f, i.presentation);
    fiches << f;
  }
}

std::optional<GenerateurMLD::ReferenceDirecte> GenerateurMLD::referenceDirecte(const RelationSource &r) const {
  if (!r.visible || aDesProprietes(r.proprietes)) return std::nullopt;
  const LiensRelation lr = liensDe(r);
  if (lr.nombre == 0 || lr.nombre > 2) return std::nullopt;
  ReferenceDirecte d;
  d.premier = lr.premier;
  d.a = maximum(modele_.liens[lr.premier]);
  d.b = lr.nombre == 1 ? QLatin1Char('N') : maximum(modele_.liens[lr.second]);
  if (d.a == d.b) return std::nullopt;  // a table of its own
  // A single link whose maximum is 1 has no second individu to reference:
  // the relation gives nothing.
  if (lr.nombre == 1) return std::nullopt;
  const bool premierProprietaire = d.a != QLatin1Char('1') && d.a != QLatin1Char(')');
  d.lienProprietaire = premierProprietaire ? lr.premier : lr.second;
  d.lienMembre = premierProprietaire ? lr.second : lr.premier;
  return d;
}

void GenerateurMLD::GenereReferencesBinaires() {
  // Every member of a relative identification, whatever its place among
  // the relations: a migration from it waits for its completed identifier.
  membresRelatifs_.clear();
  for (const RelationSource &r : modele_.relations)
    if (const auto d = referenceDirecte(r); d && d->relative())
      membresRelatifs_.insert(a16(modele_.liens[d->lienMembre].individu));

  for (const RelationSource &r : modele_.relations) {
    const auto d = referenceDirecte(r);
    if (!d) continue;
    const LienSource &premier = modele_.liens[d->premier];
    const QChar a = d->a;
    const LienSource &lienProprietaire = modele_.liens[d->lienProprietaire];
    const LienSource &lienMembre = modele_.liens[d->lienMembre];
    const QString proprietaire = a16(lienProprietaire.individu);
    const QString membre = a16(lienMembre.individu);

    FicheMLD f = nouvelleFiche(FicheSet);
    f.proprietaire = proprietaire;
    f.membre = membre;
    f.x1 = stocke(lienProprietaire.x2);
    f.y1 = stocke(lienProprietaire.y2);
    f.x2 = stocke(lienMembre.x2);
    f.y2 = stocke(lienMembre.y2);
    if (a == QLatin1Char('N')) {
      f.x3 = stocke(premier.x1);
      f.y3 = stocke(premier.y1);
    } else {
      f.x3 = stocke(r.gauche + r.largeur / 2);
      f.y3 = stocke(r.haut + r.hauteur / 2);
    }

    if (!d->relative()) {
      MigreIdentifiant(proprietaire, membre);
    } else {
      const QString reference = ReferenceMigration{membre, proprietaire}.texte();
      Orig << proprietaire;
      Dest << reference;
      ListIx << reference;
    }

    ++compteurReferences;
    f.nomSet = r.nom;
    f.description = r.description;
    presente(f, r.presentation);
    fiches << f;
  }
}

void GenerateurMLD::GenereTablesRelations() {
  for (const RelationSource &r : modele_.relations) {
    if (!r.visible) continue;
    if (aDesProprietes(r.proprietes)) {
      EcritTableRelation(r);
      continue;
    }
    const LiensRelation lr = liensDe(r);
    if (lr.nombre == 0) continue;
    if (lr.nombre > 2) {
      EcritTableRelation(r);
      continue;
    }
    const QChar a = maximum(modele_.liens[lr.premier]);
    const QChar b = lr.nombre == 1 ? QLatin1Char('N') : maximum(modele_.liens[lr.second]);
    if (a == b) EcritTableRelation(r);
  }
}

void GenerateurMLD::EcritTableRelation(const RelationSource &r) {
  FicheMLD f = nouvelleFiche(FicheRecord);
  f.nomRecord = Trim(r.nom);
  f.description = r.description;
  f.haut = stocke(r.haut);
  f.gauche = stocke(r.gauche);
  presente(f, r.presentation);
  fiches << f;
  EcritReferencesRelation(r);
}

void GenerateurMLD::EcritReferencesRelation(const RelationSource &r) {
  indexe();
  for (const int k : liensParRelation_.value(Trim(r.nom))) {
    const LienSource &l = modele_.liens[k];
    const int n = ++compteurReferences;
    FicheMLD f = nouvelleFiche(FicheSet);
    f.proprietaire = a16(l.individu);
    f.membre = a16(l.relation);
    f.x1 = stocke(l.x2);
    f.y1 = stocke(l.y2);
    f.x2 = stocke(l.x1);
    f.y2 = stocke(l.y1);
    f.x3 = stocke(l.x3);
    f.y3 = stocke(l.y3);
    f.nomSet = aLargeur(QStringLiteral("S") + entier(n) + QStringLiteral("_") + a16(l.individu), 16);
    f.description = majuscules(Trim(l.individu)) + QStringLiteral(" pointe sur ") + majuscules(a16(l.relation));
    presente(f, l.presentation);
    fiches << f;
    MigreIdentifiant(a16(l.individu), a16(l.relation));
  }
}

void GenerateurMLD::MigreIdentifiant(const QString &proprietaire, const QString &membre) {
  if (membresRelatifs_.contains(proprietaire)) {
    // The owner's identifier is not complete yet: migrate after the
    // propagation.
    Dest2 << ReferenceMigration{membre, proprietaire}.texte();
    return;
  }
  indexe();
  const auto trouve = individuParNom_.constFind(Trim(proprietaire));
  if (trouve == individuParNom_.constEnd()) return;
  for (const QString &e : entreesProprietes(modele_.individus[*trouve].proprietes)) {
    if (!identifiantEntree(e)) continue;
    AttributMigre a = attributDepuisEntree(membre, e);
    a.cle = QStringLiteral("*");
    a.nom = nomMigre(membre, a.nom);
    migre << a.texte();
  }
}

void GenerateurMLD::EcritChampsIndividus() {
  for (const IndividuSource &i : modele_.individus) {
    if (!i.visible) continue;
    const QString nom = Trim(i.nom);
    bool membreRelatif = false;
    for (const QString &d : Dest)
      if (Trim(ReferenceMigration::depuisTexte(d).membre) == nom) membreRelatif = true;
    for (const QString &e : entreesProprietes(i.proprietes)) {
      AttributMigre a = attributDepuisEntree(i.nom, e);
      if (identifiantEntree(e)) {
        a.cle = QStringLiteral("*");
        if (!membreRelatif) a.primaire = QStringLiteral("*");
      }
      fiches << attribut(a);
    }
  }
}

void GenerateurMLD::Fusion_Dest() {
  // A waiting migration is settled with its owner, after the owner's own
  // identification; it stays in Dest2 and never enters Dest, whose lines are
  // what a member's identifier waits on.
  for (const QString &ligne : std::as_const(Dest2)) {
    Orig << ReferenceMigration::depuisTexte(ligne).proprietaire;
    ListIx2 << ligne;
  }
}

void GenerateurMLD::PropageIdentifiants() {
  idents.clear();
  ListeIdentifiants();

  // The attribute lines each table holds so far: its own properties and
  // the identifiers migrated to it. Each level of a chain of relative
  // identifications may double them; the copying stops at the first table
  // that no record could hold.
  QHash<QString, int> lignes;
  for (const FicheMLD &f : std::as_const(fiches))
    if (f.type == FicheAttribut) ++lignes[Trim(f.nomRecord)];
  for (const QString &m : std::as_const(migre)) ++lignes[Trim(AttributMigre::depuisTexte(m).table)];

  // What the passes read, made once (all names in their 16 characters):
  // how many relative identifications each table still waits on; each
  // owner's references, its relative identifications (Dest) in their order
  // and then its waiting migrations (Dest2) in theirs; and the positions of
  // each table's identifier lines. Only a relative identification makes a
  // member wait: a waiting migration takes the owner's completed identifier
  // when the owner is settled, and its copies are plain foreign-key columns
  // of the member, never lines of the member's identifier.
  struct Reference {
    QString membre;
    bool identifie;
  };
  QHash<QString, int> attentes;
  QHash<QString, QList<Reference>> referencesDe;
  for (const QString &d : std::as_const(Dest)) {
    const ReferenceMigration reference = ReferenceMigration::depuisTexte(d);
    ++attentes[reference.membre];
    referencesDe[reference.proprietaire] << Reference{reference.membre, true};
  }
  for (const QString &d : std::as_const(Dest2)) {
    const ReferenceMigration reference = ReferenceMigration::depuisTexte(d);
    referencesDe[reference.proprietaire] << Reference{reference.membre, false};
  }
  QHash<QString, QList<qsizetype>> identsDe;
  for (qsizetype n = 0; n < idents.size(); ++n) identsDe[LigneIdentifiant::depuisTexte(idents[n]).attribut.table] << n;

  // Passes over Orig, each in list order, until one settles nothing: an
  // owner whose own identifier is complete hands it on to its members, so
  // chains settle whatever order their relations were drawn in.
  QSet<QString> reglees;
  for (bool avance = true; avance && !Orig.isEmpty();) {
    avance = false;
    QStringList restent;
    for (qsizetype p = 0; p < Orig.size(); ++p) {
      const QString a = a16(Orig[p]);
      if (Trim(a).isEmpty()) {  // a blank line ends the pass
        restent += Orig.mid(p);
        break;
      }
      if (attentes.value(a) > 0) {  // its own identifier is not complete yet
        restent << Orig[p];
        continue;
      }
      avance = true;
      reglees.insert(a);
      // The owner's completed identifier: its own line and what its
      // relative identifications brought, settled before it.
      const QList<qsizetype> sources = identsDe.value(a);
      for (const Reference &reference : referencesDe.take(a)) {
        const QString &membreDest = reference.membre;
        for (const qsizetype n : sources) {
          LigneIdentifiant copie = LigneIdentifiant::depuisTexte(idents[n]);
          const QString nomChezProprietaire = copie.attribut.nom;
          copie.attribut.table = membreDest;
          copie.attribut.nom = nomMigre(membreDest, copie.attribut.nom);
          nomsDansMembre_[cleMembre(membreDest, a, nomChezProprietaire)] << copie.attribut.nom;
          copie.attribut.cle = QStringLiteral("*");
          copie.attribut.primaire = QStringLiteral(" ");
          if (reference.identifie) {
            identsDe[membreDest] << idents.size();
            idents << copie.texte();
          }
          migre << copie.attribut.texte();
          if (++lignes[Trim(membreDest)] > kMaxLignesAttributsMLD) {
            tableTropGrande = Trim(membreDest);
            return;
          }
        }
        if (reference.identifie) --attentes[membreDest];
      }
    }
    Orig = restent;
  }

  // The Dest lines settled leave the list; what stays waits on a cycle of
  // relative identifications.
  QStringList attente;
  for (const QString &d : std::as_const(Dest))
    if (!reglees.contains(ReferenceMigration::depuisTexte(d).proprietaire)) attente << d;
  Dest = attente;
  if (!Dest.isEmpty()) cycleIdentification = cycleRestant();
}

QStringList GenerateurMLD::cycleRestant() const {
  // Each table still waiting, and the first owner it waits on.
  QHash<QString, QString> attend;
  for (const QString &d : Dest) {
    const ReferenceMigration reference = ReferenceMigration::depuisTexte(d);
    if (!attend.contains(reference.membre)) attend.insert(reference.membre, reference.proprietaire);
  }
  // From the first waiting table, follow what each waits on until a table
  // comes round again: the tables from its first visit make the cycle.
  QStringList chemin;
  QString t = ReferenceMigration::depuisTexte(Dest.first()).membre;
  while (!chemin.contains(t) && attend.contains(t)) {
    chemin << t;
    t = attend.value(t);
  }
  QStringList cycle;
  for (const QString &nom : chemin.mid(std::max<qsizetype>(0, chemin.indexOf(t)))) cycle << Trim(nom);
  return cycle;
}

void GenerateurMLD::EcritChampsMigres() {
  for (const QString &ligne : std::as_const(migre)) fiches << attribut(AttributMigre::depuisTexte(ligne));
}

void GenerateurMLD::EcritChampsRelations() {
  for (const RelationSource &r : modele_.relations) {
    if (!r.visible) continue;
    for (const QString &e : entreesProprietes(r.proprietes)) fiches << attribut(attributDepuisEntree(r.nom, e));
  }
}

void GenerateurMLD::EcritIndexIdentifiants() {
  // A member identified more than once (within two owners, or twice within
  // one) has one completed identifier: its index is written once, where its
  // first relative identification puts it. A second record of the same name
  // on the same table would stop every script made from the model.
  QSet<QString> indexes;
  for (const QString &ligne : std::as_const(ListIx)) {
    const QString membre = ReferenceMigration::depuisTexte(ligne).membre;
    if (indexes.contains(membre)) continue;
    indexes.insert(membre);
    FicheMLD f = nouvelleFiche(FicheIndex);
    f.nomRecord = membre;
    f.nomIndex = Trim(Left(membre, 14)) + QStringLiteral("ID");
    f.unique = 1;
    int colonne = 0;
    for (qsizetype n = idents.size() - 1; n >= 0 && colonne < 7; --n) {
      const AttributMigre a = LigneIdentifiant::depuisTexte(idents[n]).attribut;
      if (a.table == membre && a.cle == QLatin1String("*")) f.colonnes[colonne++] = a.nom;
    }
    // An index without a column (a member named otherwise than its
    // individu) would mean nothing to its readers.
    if (colonne > 0) fiches << f;
  }
}

void GenerateurMLD::Optim3_ID() {
  for (qsizetype m = 0; m < ListIx2.size(); ++m) {
    const ReferenceMigration reference = ReferenceMigration::depuisTexte(ListIx2[m]);
    const QString membre = reference.membre;
    const QString proprietaire = reference.proprietaire;
    FicheMLD f = nouvelleFiche(FicheIndex);
    f.nomRecord = membre;
    // The number stays whole within the name's 16 characters: past the
    // hundredth migration it shortens the owner's part, so that two indexes
    // of one table never share a name.
    const QString numero = QStringLiteral("MG") + entier(m);
    f.nomIndex = Trim(Left(proprietaire, std::min<qsizetype>(12, 16 - numero.size()))) + numero;
    f.unique = 0;
    // The owner's columns as the member names them: the copies of this
    // reference come after those of the same pair's relative identification
    // and of its earlier waiting references.
    const QString paire = ListIx2[m];
    const qsizetype rang = ListIx2.mid(0, m).count(paire) + ListIx.count(paire);
    int colonne = 0;
    for (qsizetype n = idents.size() - 1; n >= 0 && colonne < 7; --n) {
      const AttributMigre a = LigneIdentifiant::depuisTexte(idents[n]).attribut;
      if (a.table != proprietaire || a.cle != QLatin1String("*")) continue;
      const QList<QString> noms = nomsDansMembre_.value(cleMembre(membre, proprietaire, a.nom));
      f.colonnes[colonne++] = rang < noms.size() ? noms[rang] : a.nom;
    }
    if (colonne > 0) fiches << f;
  }
}

}  // namespace zo::mcd
