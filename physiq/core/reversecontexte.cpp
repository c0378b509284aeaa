#include "reversecontexte.h"

#include <QHash>
#include <QSet>
#include <cmath>
#include <utility>

#include "fichiers.h"
#include "lignesechange.h"
#include "lignesschema.h"
#include "plateforme.h"

namespace zo::physiq {

namespace {
const QChar kCR(u'\r');
}  // namespace

QString EchecReverse::message() const {
  return fichier ? QStringLiteral("Erreur sur fichier !") : QStringLiteral("Incident durant le Reverse !");
}

// "Erreur ", the number as Str$ writes it (a leading blank), then " !".
QString EchecReverse::titre() const { return QStringLiteral("Erreur  %1 !").arg(numero); }

ContexteReverse::ContexteReverse(const QByteArray &source, OptionsReverse options, QuestionsReverse questions)
    : options_(options), questions_(std::move(questions)), lignes_(decoupeLignes(source)) {}

QString ContexteReverse::tampon(const QString &texte) {
  return texte.size() > kLargeurTampon ? texte + QLatin1Char(' ') : aLargeur(texte, kLargeurTampon);
}

QString ContexteReverse::litLigne() {
  if (finSource()) return tampon(QString());
  const QString ligne = lignes_.at(suivante_++).mid(debut_);
  debut_ = 0;
  return tampon(ligne);
}

QString ContexteReverse::litChamp() {
  if (finSource()) return {};
  const QString &ligne = lignes_.at(suivante_);
  const qsizetype virgule = ligne.indexOf(QLatin1Char(','), debut_);
  if (virgule >= 0) {
    const QString champ = ligne.mid(debut_, virgule - debut_);
    debut_ = virgule + 1;
    return champ;
  }
  const QString champ = ligne.mid(debut_);
  ++suivante_;
  debut_ = 0;
  return champ;
}

void ContexteReverse::ecritLigne(const QString &ligne) { sortie_ << ligne + kCR; }

// A REC line without positions ends after its description.
void ContexteReverse::EcritLigneREC() {
  ecritLigne(LigneObjetEchange{QStringLiteral("REC"), Ligne.nom, Ligne.description, {}, {}, {}, {}}.texte());
}

void ContexteReverse::EcritLigneSET() {
  ecritLigne(LigneSetEchange{Ligne.proprietaire, Ligne.membre, Ligne.nomSet, Ligne.description}.texte());
}

void ContexteReverse::ecritRecord(const QString &nom, const QString &libelle) {
  Ligne.nom = nom;
  Ligne.description = libelle + aLargeur(nom, 16);
  EcritLigneREC();
}

void ContexteReverse::ecritATT(const QString &record, const QString &attribut, const QString &description,
                               const QString &format, const QString &taille, const QString &marques) {
  LigneProprieteEchange att;
  att.etiquette = QStringLiteral("ATT");
  att.proprietaire = record;
  att.nom = attribut;
  att.description = description;
  att.format = format;
  att.taille = taille;
  // The marks are the two flag columns, blank where they are missing.
  const QString m = aLargeur(marques, 2);
  att.cle = m.front();
  att.primaire = m.back();
  // One string grown in place, its line end included: one line a column.
  QString l;
  l.reserve(96);
  att.ajouteA(l);
  l += kCR;
  sortie_ << l;
}

void ContexteReverse::EcritColonnesJointures() {
  info(QStringLiteral("Analyse des colonnes..."));
  long long compteur = 0;
  // The lines other than "A" by column name, in list order. Marking a joined
  // column (column 94) changes neither its kind nor its name.
  QHash<QString, QList<int>> autres;
  for (int j = 0; j < Liste.nombre(); ++j)
    if (!Liste.at(j).startsWith(QLatin1Char('A'))) autres[nomColonne(Liste.at(j))] << j;
  // A table declared again gives its key lines again: the first key line of
  // a table and column joins, the others repeat it and join nothing, so a
  // script that repeats its tables gives one join per column line, as the
  // Oracle reader does, not one per pair of copies.
  QSet<std::pair<QString, QString>> jointes;
  for (int i = 0; i < Liste.nombre(); ++i) {
    const QString ligne = Liste.at(i);
    if (ligne.startsWith(QLatin1Char('A'))) {
      const QString colonne = nomColonne(ligne);
      const qsizetype vues = jointes.size();
      jointes.insert({recordColonne(ligne), colonne});
      for (const int j : jointes.size() > vues ? autres.value(colonne) : QList<int>()) {
        const QString autre = Liste.at(j);
        ++compteur;
        Ligne.proprietaire = recordColonne(ligne);
        Ligne.membre = recordColonne(autre);
        Ligne.nomSet = Left(Trim(recordColonne(autre)) + entier(compteur), 16);
        Ligne.description = QStringLiteral("Jointure sur ") + colonne;
        EcritLigneSET();
        // The joined column is marked where it stands in the list.
        ColonneReverse marquee = ColonneReverse::depuisTexte(autre);
        marquee.marques = QLatin1Char('*') + Mid(marquee.marques, 2);
        Liste.modifie(j, RTrim(marquee.texte()));
      }
    }
    ecritLigne(ColonneReverse::depuisTexte(Liste.at(i)).ligneATT());
  }
}

int ContexteReverse::question(const QString &texte, const QString &titre) {
  const int r = questions_.question ? questions_.question(texte, titre) : vbYes;
  if (r == vbCancel) Abandon = true;
  return r;
}

std::optional<QString> ContexteReverse::saisie(const QString &invite, const QString &titre, const QString &propose) {
  if (!questions_.saisie) return std::nullopt;
  return questions_.saisie(invite, titre, propose);
}

QByteArray ContexteReverse::octetsSortie() const { return lignesAnsi(sortie_); }

ColonneReverse ColonneReverse::depuisTexte(const QString &ligne) {
  return {ligne.isEmpty() ? QLatin1Char(' ') : ligne.at(0), Champ(ligne, 5, 16), Champ(ligne, 21, 16),
          Champ(ligne, 37, 50), Champ(ligne, 87, 4), Champ(ligne, 91, 3), Mid(ligne, 94)};
}

QString ColonneReverse::texte() const { return QString(classe) + ligneATT(); }

QString ColonneReverse::ligneATT() const {
  return QStringLiteral("ATT") + aLargeur(record, 16) + aLargeur(colonne, 16) + aLargeur(description, 50) +
         aLargeur(format, 4) + aLargeur(taille, 3) + marques;
}

QString ColonneReverse::reclassee(const QString &ligne, QChar classe, const QString &marques) {
  ColonneReverse c = depuisTexte(ligne);
  c.classe = classe;
  c.marques += marques;
  return c.texte();
}

QString ligneColonne(QChar classe, const QString &record, const QString &colonne, const QString &description,
                     const QString &format, const QString &taille) {
  return ColonneReverse{classe, record, colonne, description, format, taille, {}}.texte();
}

EntreeDictionnaire EntreeDictionnaire::depuisTexte(const QString &ligne) {
  return {Champ(ligne, 1, 16), Champ(ligne, 21, 4), Champ(ligne, 25, 4)};
}

QString EntreeDictionnaire::texte() const { return aLargeur(item, 16) + Space(4) + aLargeur(format + taille, 8); }

CleImage CleImage::depuisTexte(const QString &ligne) { return {Champ(ligne, 1, 16), Champ(ligne, 17, 16)}; }

QString CleImage::texte() const { return aLargeur(dataset, 16) + aLargeur(item, 16); }

CandidatJointure CandidatJointure::depuisTexte(const QString &ligne) {
  return {Champ(ligne, 1, 16), Champ(ligne, 17, 16), Mid(ligne, 33)};
}

QString CandidatJointure::texte() const { return aLargeur(index, 16) + aLargeur(table, 16) + colonne; }

QString tailleOuHuit(const QString &texte) {
  const QString t = Left(texte, 3);
  const double v = Val(t);
  return v >= 1 && v <= 999 ? t : QStringLiteral("8");
}

QString tailleSomme(const QString &texte) {
  const qsizetype virgule = texte.indexOf(QLatin1Char(','));
  if (virgule < 0) return tailleOuHuit(texte);
  const double somme = Val(texte.left(virgule)) + Val(texte.mid(virgule + 1));
  if (!std::isfinite(somme) || std::fabs(somme) >= 1e15) return QStringLiteral("8");
  const QString t = somme == std::floor(somme) ? entier(static_cast<long long>(somme)) : QString::number(somme, 'g', 15);
  return tailleOuHuit(t);
}

namespace {

// majuscule() with its ASCII case in line: the readers' searches upper-case
// every character of every line.
inline QChar haut(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80) return u >= 'a' && u <= 'z' ? QChar(u - 32) : c;
  return majuscule(c);
}

}  // namespace

int position(const QString &texte, const QString &mot, bool sansCasse) {
  if (!sansCasse || mot.isEmpty()) return static_cast<int>((sansCasse ? majuscules(texte) : texte).indexOf(mot) + 1);
  // Compared a character at a time, in place: the readers ask this of
  // every line of the source.
  const QString m = majuscules(mot);
  const QChar *t = texte.constData();
  const QChar *cherche = m.constData();
  const qsizetype k = m.size();
  for (qsizetype i = 0; i + k <= texte.size(); ++i) {
    qsizetype j = 0;
    while (j < k && haut(t[i + j]) == cherche[j]) ++j;
    if (j == k) return static_cast<int>(i + 1);
  }
  return 0;
}

bool contient(const QString &texte, const QString &mot, bool sansCasse) { return position(texte, mot, sansCasse) > 0; }

QString avant(const QString &texte, QChar c) {
  const qsizetype p = texte.indexOf(c);
  return p < 0 ? texte : texte.left(p);
}

}  // namespace zo::physiq
