#include "generemcd.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

#include "fichiers.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::logique {

const QString kMessageNomModeleIncorrect = QStringLiteral("Nom de modèle incorrect");

QString nomFichierTexteMCD(const QString &saisi) { return nomAvecExtension(saisi, QStringLiteral("TXT")); }

QStringList lignesAttributs(ModeleMLD &m, int i) {
  const QString avant = m.record[i].Tag;
  QStringList lignes;
  if (m.ChargeAttributsRecord(i)) {
    const QString tag = m.record[i].Tag;
    for (qsizetype d = 0; d + kLongueurEntree <= tag.size(); d += kLongueurEntree) lignes << tag.mid(d, kLongueurEntree);
  }
  m.record[i].Tag = avant;
  return lignes;
}

namespace {

// Formats of the logical model as the conceptual model takes them: the
// format written and the size (empty: the attribute's own size).
struct FormatMCD {
  const char16_t *lu;
  const char16_t *ecrit;
  const char16_t *taille;
};
constexpr FormatMCD kFormatsMCD[] = {
    {u"CHAR", u"Char", u""},  {u"NUM ", u"Num ", u""},   {u"BOOL", u"Char", u"1"},  {u"INT ", u"Num ", u"6"},
    {u"LONG", u"Num ", u"10"}, {u"REAL", u"Num ", u"12"}, {u"DBL ", u"Num ", u"18"}, {u"DATE", u"Char", u"10"},
};

// The Clé/Index and Primaire flags of an attribute line, side by side.
QString drapeaux(const EntreeAttribut &e) { return e.cle + e.primaire; }

bool estIdentifiant(const EntreeAttribut &e) { return drapeaux(e) == QLatin1String("**"); }
bool ligneIdentifiante(const QString &ligne) { return estIdentifiant(EntreeAttribut::depuisTexte(ligne)); }

// The writer of one export: the model, the lines so far, the identified
// records (Tables) and the individus written.
class Ecrivain {
 public:
  explicit Ecrivain(ModeleMLD &modele) : m(modele) {}

  QStringList genere() {
    LitSets();
    ListeTablesIdentifiees();
    ListeIndividusEcrits.clear();
    EcritRecordsProprietaires();
    EcritRecordsIsoles();
    EcritRecordsMembres();
    EcritRelationsMCD();
    return lignes;
  }

 private:
  void ligne(const QString &texte) { lignes << texte + QLatin1Char('\r'); }

  // The owner and member of each visible set, decoded once, and the sets
  // of each member in set order: the look-ups of the export read these
  // rather than every set again for each record.
  void LitSets() {
    proprietaires_.assign(m.NbSets + 1, QString());
    membres_.assign(m.NbSets + 1, QString());
    for (int k = 1; k <= m.NbSets; ++k) {
      if (!m.sets[k].Visible) continue;
      const auto set = DecodeSet(m.sets[k].Tag);
      proprietaires_[k] = Trim(set.proprietaire);
      membres_[k] = Trim(set.membre);
      nomsProprietaires_.insert(proprietaires_[k]);
      setsDuMembre_[membres_[k]].append(k);
    }
  }
  const QString &proprietaire(int k) const { return proprietaires_[k]; }
  const QString &membre(int k) const { return membres_[k]; }

  bool estProprietaire(int i) const { return nomsProprietaires_.contains(m.record[i].nom()); }
  bool estMembre(int i) const { return setsDuMembre_.contains(m.record[i].nom()); }

  // IND or REL line of a record.
  void ligneObjet(const QString &tag, int i) {
    const BoiteRecord &b = m.record[i];
    ligne(LigneObjetEchange{tag, b.nom(), m.descriptionRecord(i), textePosition(b.Top, m.Echelle),
                            textePosition(b.Left, m.Echelle), {}, {}}
              .texte());
  }
  void ligneRole(const QString &relation, const QString &individu, const QString &cardinalite) {
    ligne(LigneRoleEchange{relation, individu, cardinalite}.texte());
  }

  void individu(int i) {
    ligneObjet(QStringLiteral("IND"), i);
    ListeIndividusEcrits.insert(m.record[i].nom());
    EcritProprietesMCD(i, QStringLiteral("PRI"));
  }

  void ListeTablesIdentifiees() {
    Tables.clear();
    for (int i = 1; i <= m.NbRecords; ++i) {
      if (!m.record[i].Visible) continue;
      for (const QString &e : lignesAttributs(m, i))
        if (const EntreeAttribut a = EntreeAttribut::depuisTexte(e); estIdentifiant(a)) {
          // The first two records of each identifier name are enough to
          // tell whether another record than a given one has it.
          QStringList &noms = Tables[a.nom];
          const QString nom = aLargeur(m.record[i].nom(), 16);
          if (noms.size() < 2 && !noms.contains(nom)) noms << nom;
          break;
        }
    }
  }

  void EcritRecordsProprietaires() {
    for (int i = 1; i <= m.NbRecords; ++i)
      if (m.record[i].Visible && estProprietaire(i)) individu(i);
  }

  void EcritRecordsIsoles() {
    for (int i = 1; i <= m.NbRecords; ++i)
      if (m.record[i].Visible && !estProprietaire(i) && !estMembre(i)) individu(i);
  }

  bool LitIdentifiantRecord(int i) {
    const QStringList entrees = lignesAttributs(m, i);
    return std::any_of(entrees.begin(), entrees.end(), ligneIdentifiante);
  }

  void EcritRecordsMembres() {
    for (int i = 1; i <= m.NbRecords; ++i) {
      if (!m.record[i].Visible || estProprietaire(i) || !estMembre(i)) continue;
      if (LitIdentifiantRecord(i)) {
        individu(i);
        continue;
      }
      ligneObjet(QStringLiteral("REL"), i);
      const QString nom = m.record[i].nom();
      for (const int k : setsDuMembre_.value(nom)) ligneRole(nom, proprietaire(k), QStringLiteral("1,N"));
      EcritProprietesMCD(i, QStringLiteral("PRR"));
    }
  }

  void EcritRelationsMCD() {
    for (int k = 1; k <= m.NbSets; ++k) {
      const LabelSet &s = m.sets[k];
      if (!s.Visible) continue;
      const QString p = proprietaire(k), mb = membre(k);
      if (!ListeIndividusEcrits.contains(p) || !ListeIndividusEcrits.contains(mb)) continue;
      ligne(LigneObjetEchange{QStringLiteral("REL"), s.Caption, m.descriptionSet(k), textePosition(s.Top, m.Echelle),
                              textePosition(s.Left, m.Echelle), {}, {}}
                .texte());
      ligneRole(s.Caption, p, QStringLiteral("1,N"));
      ligneRole(s.Caption, mb, QStringLiteral("1,1"));
    }
  }

  // A "* " attribute named like the first identifier attribute of another
  // record is that record's migrated key.
  bool estCleEtrangere(int i, const EntreeAttribut &entree) {
    if (drapeaux(entree) != QLatin1String("* ")) return false;
    const auto t = Tables.constFind(entree.nom);
    if (t == Tables.cend()) return false;
    const QString nomRecord = aLargeur(m.record[i].nom(), 16);
    return std::any_of(t->begin(), t->end(), [&](const QString &nom) { return nom != nomRecord; });
  }

  void EcritProprietesMCD(int i, const QString &tag) {
    // Both flag columns are written, the Primaire one blank.
    LigneProprieteEchange propriete;
    propriete.etiquette = tag;
    propriete.proprietaire = m.record[i].nom();
    for (const QString &ligneAttribut : lignesAttributs(m, i)) {
      const EntreeAttribut e = EntreeAttribut::depuisTexte(ligneAttribut);
      if (estCleEtrangere(i, e)) continue;
      const QString lu = majuscules(e.format);
      QString format = QStringLiteral("Char"), taille = QStringLiteral("8");
      for (const FormatMCD &f : kFormatsMCD)
        if (lu == QStringView(f.lu)) {
          format = QString::fromUtf16(f.ecrit);
          taille = *f.taille ? QString::fromUtf16(f.taille) : Trim(e.taille);
        }
      propriete.nom = e.nom;
      propriete.description = e.description;
      propriete.format = format;
      propriete.taille = taille;
      propriete.cle = estIdentifiant(e) ? QStringLiteral("*") : QStringLiteral(" ");
      ligne(propriete.texte());
    }
  }

  ModeleMLD &m;
  QStringList lignes;
  // Identifier attribute name (16 characters) -> the first two distinct
  // records (16 characters) whose first identifier attribute it is.
  QHash<QString, QStringList> Tables;
  QSet<QString> ListeIndividusEcrits;  // trimmed names, without limit
  std::vector<QString> proprietaires_, membres_;  // by set, empty for a hidden one
  QSet<QString> nomsProprietaires_;
  QHash<QString, QList<int>> setsDuMembre_;
};

QStringList fichiersTexte(const QString &dossier) {
  QDir d(dossier);
  d.setNameFilters({QStringLiteral("*.txt")});
  d.setFilter(QDir::Files | QDir::Readable);
  QStringList noms = d.entryList();  // name filters ignore case by default
  std::sort(noms.begin(), noms.end(), [](const QString &a, const QString &b) { return compareTexte(a, b) < 0; });
  return noms;
}

}  // namespace

QStringList lignesTexteMCD(ModeleMLD &m) { return Ecrivain(m).genere(); }

void EtatGenereMCD::charge(const QString &dossier) {
  // A model with a file: the text beside it under its real name.
  const CheminsModele chemins(m.FichierModele.chemin());
  ListeRep_Change(chemins.estVide() ? dossier : chemins.dossier());
  const QString t = Trim(m.NomModele);
  NomGenere = chemins.estVide() ? Left(t, static_cast<int>(t.size()) - 3) + QStringLiteral("txt")
                                : QFileInfo(chemins.derive(QStringLiteral("txt"))).fileName();
  ferme = false;
  focusNomGenere = false;
  fichierEcrit.clear();
}

void EtatGenereMCD::ListeRep_Change(const QString &dossier) {
  Repertoire = QDir(dossier).absolutePath();
  ListeFic = fichiersTexte(Repertoire);
}

void EtatGenereMCD::ListeFic_Click(const QString &nom) { NomGenere = nom; }

void EtatGenereMCD::ListeFic_DblClick(const QString &nom) {
  NomGenere = nom;
  GenereMCD();
}

void EtatGenereMCD::Cmd_Annuler_Click() { ferme = true; }

void EtatGenereMCD::GenereMCD() {
  focusNomGenere = false;
  NomGenere = Trim(NomGenere);
  if (NomGenere.isEmpty()) {
    focusNomGenere = true;
    return;
  }
  const QString nom = nomFichierTexteMCD(NomGenere);
  if (nom.isEmpty()) {
    MsgBox(kMessageNomModeleIncorrect, vbExclamation, QStringLiteral("Erreur !"));
    focusNomGenere = true;
    return;
  }
  NomGenere = nom;

  // An existing file is found whatever the case of its name and is the one
  // replaced; it is never deleted first, the new one takes its place.
  QString chemin = QDir(Repertoire).filePath(nom);
  const QString existant = trouveFichier(chemin);
  if (QFileInfo(existant).isFile()) {
    const QString question = majuscules(nom) + QStringLiteral(" existe déjà") + QLatin1Char('\r') +
                             QStringLiteral("Voulez-vous le remplacer ?");
    if (MsgBox(question, vbYesNo + vbExclamation + vbDefaultButton2, QStringLiteral("Contrôle fichier")) != vbYes) {
      ferme = true;
      return;
    }
    chemin = existant;
  }

  SourisSablier();
  const QByteArray contenu = lignesAnsi(lignesTexteMCD(m));
  QString erreur;
  if (!ecritFichierSur(chemin, contenu, &erreur)) {
    SourisNormale();
    MsgBox(QStringLiteral("Impossible d'écrire le fichier ") + QDir::toNativeSeparators(chemin) + QLatin1Char('\r') +
               erreur,
           vbExclamation, QStringLiteral("Erreur !"));
    focusNomGenere = true;
    return;
  }
  fichierEcrit = QFileInfo(chemin).absoluteFilePath();
  SourisNormale();
  ferme = true;
}

}  // namespace zo::logique
