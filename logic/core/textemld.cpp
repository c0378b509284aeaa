// The logical text exchange file of ZoLogic: REC, SET, ATT and CLE lines of
// fixed columns, written by ExporteTexteMLD and read, merged into the model
// in memory, by ImporteTexteMLD.

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "champstexte.h"
#include "ecritureansi.h"
#include "fichiers.h"
#include "modelemld.h"
#include "texte.h"

namespace zo::logique {

// A position of the REC line: the shown position x Echelle in single
// precision, in its shortest form, cut to 6 characters. It is clamped to
// 16 bits, as in the .mld, so that the import never refuses it.
QString textePosition(double position, float echelle) {
  const float v = std::clamp(static_cast<float>(position) * echelle, -32768.0f, 32767.0f);
  return aLargeur(Left(nombreCourt(v), 6), 6);
}

namespace {

// Formats of an ATT line, read upper-cased: the format kept and whether it
// has a size. Any other format becomes "Char".
struct Format {
  const char16_t *lu;
  const char16_t *garde;
  bool aTaille;
};
constexpr Format kFormats[] = {
    {u"CHAR", u"Char", true}, {u"NUM ", u"Num ", true}, {u"BOOL", u"Bool", false}, {u"INT ", u"Int ", false},
    {u"LONG", u"Long", false}, {u"REAL", u"Real", false}, {u"DBL ", u"Dbl ", false}, {u"DATE", u"Date", false},
};

// A line of that type, as the import loop takes it.
bool estLigne(const QString &ligne, QLatin1String type) {
  if (!ligne.startsWith(type)) return false;
  // At least four characters once trimmed: the tag and one more.
  qsizetype fin = ligne.size();
  while (fin > 0 && ligne[fin - 1] == QLatin1Char(' ')) --fin;
  return fin >= 4;
}

// The REC lines (their places in `lignes`) whose record name runs past its
// 16 columns, as a name of more than 16 characters written uncut makes it:
// the name fills its field, the next column goes on without a blank, and
// every ATT line of that record repeats that continuation (two characters at
// least) before an attribute name, so that none of them holds one of the
// eight formats in its own columns. Read as they stand, such lines would cut
// the name and shift the attributes' columns. A 16-character name followed
// by its description, as the exports write it, is no such line: its
// attribute lines hold their formats where they belong.
QSet<int> recordsTropLongs(const QStringList &lignes) {
  QHash<QString, QStringList> attributs;  // by the 16 columns of the record name, from column 20
  for (const QString &ligne : lignes) {
    if (!estLigne(ligne, QLatin1String("ATT"))) continue;
    const LigneProprieteEchange att = LigneProprieteEchange::depuisTexte(ligne);
    const QString format = majuscules(att.format);
    const bool formatEnPlace =
        std::any_of(std::begin(kFormats), std::end(kFormats), [&format](const Format &f) { return format == QStringView(f.lu); });
    // An empty entry stands for a line in place: its record is no such one.
    attributs[att.proprietaire] << (formatEnPlace ? QString() : att.suite);
  }
  QSet<int> refuses;
  for (int i = 0; i < lignes.size(); ++i) {
    const QString &ligne = lignes[i];
    if (!estLigne(ligne, QLatin1String("REC"))) continue;
    const LigneObjetEchange rec = LigneObjetEchange::depuisTexte(ligne);
    const QString &nom = rec.nom, &suite = rec.suite;
    if (nom.size() < 16 || nom.back() == QLatin1Char(' ') || suite.isEmpty() || suite.front() == QLatin1Char(' '))
      continue;
    const auto trouve = attributs.constFind(nom);
    if (trouve == attributs.cend()) continue;
    qsizetype commun = suite.size();
    for (const QString &a : *trouve) {
      qsizetype k = 0;
      while (k < commun && k < a.size() && a[k] == suite[k]) ++k;
      commun = k;
    }
    if (commun < 2) continue;
    bool nomme = true;
    for (const QString &a : *trouve) nomme = nomme && !Trim(a.mid(commun, kLongueurNom)).isEmpty();
    if (nomme) refuses.insert(i);
  }
  return refuses;
}

}  // namespace

// At most how many records the REC lines add: the names not yet in the
// model, each counted once, compared as ControleNomRecord compares them.
long long ModeleMLD::nouveauxRecords(const QStringList &lignes) const {
  QSet<QString> noms;
  for (int i = 1; i <= NbRecords; ++i) noms.insert(majuscules(record[i].nom()));
  long long nouveaux = 0;
  for (const QString &ligne : lignes) {
    if (!estLigne(ligne, QLatin1String("REC"))) continue;
    const QString nom = majuscules(Trim(LigneObjetEchange::depuisTexte(ligne).nom));
    if (noms.contains(nom)) continue;
    noms.insert(nom);
    ++nouveaux;
  }
  return nouveaux;
}

// At most how many sets the SET lines add: for each owner and member pair,
// its lines past the sets of that pair the model holds.
long long ModeleMLD::nouveauxSets(const QStringList &lignes) const {
  QHash<QString, long long> restants;
  for (int k = 1; k <= NbSets; ++k) ++restants[Set::depuisTexte(sets[k].Tag).paire()];
  long long nouveaux = 0;
  for (const QString &ligne : lignes) {
    if (!estLigne(ligne, QLatin1String("SET"))) continue;
    const LigneSetEchange set = LigneSetEchange::depuisTexte(ligne);
    long long &reste = restants[set.proprietaire + set.membre];
    if (reste > 0)
      --reste;
    else
      ++nouveaux;
  }
  return nouveaux;
}

bool ModeleMLD::ExporteTexteMLD() {
  SourisSablier();
  QByteArray contenu;
  // About the length of each kind of line, so that the text grows in place.
  contenu.reserve(static_cast<qsizetype>(NbRecords) * 700 + static_cast<qsizetype>(NbSets) * 110 +
                  static_cast<qsizetype>(listind.nombre()) * 152);
  // REC, SET and ATT lines end with a CR of their own before the line end.
  const auto ecrit = [&contenu](const QString &ligne, bool crEnPlus) {
    ajouteAnsi(contenu, ligne);
    contenu += crEnPlus ? "\r\r\n" : "\r\n";
  };
  const auto echec = [this](const QString &raison = QString()) {
    SourisNormale();
    MsgBox(avecRaison(QStringLiteral("Impossible d'exporter vers le fichier %1").arg(CheminModele), raison),
           vbExclamation, QStringLiteral("Erreur !"));
    return false;
  };

  for (int i = 1; i <= NbRecords; ++i) {
    const BoiteRecord &boite = record[i];
    if (!boite.Visible) continue;
    LigneObjetEchange rec;
    rec.etiquette = QStringLiteral("REC");
    rec.nom = boite.nom();
    rec.description = descriptionRecord(i);
    rec.haut = textePosition(boite.Top, Echelle);
    rec.gauche = textePosition(boite.Left, Echelle);
    ecrit(rec.texte(), true);
  }
  for (int k = 1; k <= NbSets; ++k) {
    if (!sets[k].Visible) continue;
    const Set lu = DecodeSet(sets[k].Tag);
    LigneSetEchange set;
    set.proprietaire = lu.proprietaire;
    set.membre = lu.membre;
    set.nom = sets[k].Caption;
    set.description = Trim(descriptionSet(k));
    ecrit(set.texte(), true);
  }
  for (int i = 1; i <= NbRecords; ++i) {
    if (!record[i].Visible) continue;
    if (!ChargeAttributsRecord(i)) return echec();
    const QString nom = aLargeur(record[i].nom(), 16);
    const QString &tag = record[i].Tag;
    const auto m = arrondi(static_cast<double>(tag.size()) / kLongueurEntree);
    for (long long j = 1; j <= m; ++j) {
      const EntreeAttribut e =
          EntreeAttribut::depuisTexte(tag.mid(static_cast<qsizetype>(j - 1) * kLongueurEntree, kLongueurEntree));
      LigneProprieteEchange att;
      att.etiquette = QStringLiteral("ATT");
      att.proprietaire = nom;
      att.nom = e.nom;
      att.description = e.description;
      att.format = e.format;
      att.taille = e.taille;
      att.cle = e.cle;
      att.primaire = e.primaire;
      ecrit(att.texte(), true);
    }
  }
  // An index line goes out when a shown record bears its record's name.
  QSet<QString> visibles;
  for (int i = 1; i <= NbRecords; ++i)
    if (record[i].Visible) visibles.insert(record[i].nom());
  for (const QString &ligne : listind.lignes())
    if (visibles.contains(Trim(indexDuModele(ligne).table))) ecrit(QStringLiteral("CLE") + ligne, false);

  QString raison;
  if (!ecritFichierSur(CheminModele, contenu, &raison)) return echec(raison);
  SourisNormale();
  return true;
}

ModeleMLD::ResultatImport ModeleMLD::ImporteTexteMLD() {
  SourisSablier();
  cadreVisible = false;
  bool lu = false;
  // A path spelt in another case than its file's, with twins: the user is
  // told which file is imported.
  const QStringList lignes = litLignesAnsi(fichierAOuvrir(CheminModele), &lu);
  if (!lu) {
    // Nothing has changed yet: the model stays as it was.
    cadreVisible = true;
    SourisNormale();
    MsgBox(QStringLiteral("Impossible de lire le fichier %1").arg(CheminModele), vbExclamation, QStringLiteral("Erreur !"));
    return ResultatImport::FichierIllisible;
  }
  const long long recordsEnPlus = nouveauxRecords(lignes), setsEnPlus = nouveauxSets(lignes);
  if (!tientDansLesCompteurs(recordsEnPlus, setsEnPlus)) {
    cadreVisible = true;
    SourisNormale();
    signaleTropDObjets();
    return ResultatImport::FichierIllisible;
  }
  reserveObjets(recordsEnPlus, setsEnPlus);
  XPlacement = 100;
  YPlacement = 100;
  ModeleModifie = true;
  AfficheAttributs = false;
  NumeroLigneImport = 0;
  recordsPleins_.clear();
  erreurAttributs_ = false;
  SuiviNoms suivi{&noms_, &nomsCasse_, &vivants_};
  IndexSets indexSets;
  indexSets.limite = NbSets;
  LotEcritures lot{&attributs_.fichier()};
  debuteAttributsEnCours();
  const QSet<int> tropLongs = recordsTropLongs(lignes);
  bool erreur = false;
  QString titreErreur = QStringLiteral("Dépassement de capacité");
  for (const QString &ligne : lignes) {
    LigneImport = ligne;
    ++NumeroLigneImport;
    LongueurLigne = static_cast<int>(Trim(LigneImport).size());
    if (LongueurLigne < 4) continue;
    const QString tag = Left(LigneImport, 3);
    if (tag == QLatin1String("REC")) {
      // A name longer than its field stops the import rather than lose the
      // record's attributes.
      if (tropLongs.contains(NumeroLigneImport - 1)) {
        titreErreur = QStringLiteral("Nom trop long");
        erreur = true;
        break;
      }
      if (!ImporteLigneREC()) {
        erreur = true;
        break;
      }
    } else if (tag == QLatin1String("SET")) {
      ImporteLigneSET(indexSets);
    } else if (tag == QLatin1String("ATT")) {
      ImporteLigneATT();
    } else if (tag == QLatin1String("CLE")) {
      // The line as read, its unique flag read as the .mld load reads it.
      QString ligne;  // what follows the tag
      LecteurLigne apresEtiquette{LigneImport};
      apresEtiquette.etiquette(tag);
      apresEtiquette.fin(ligne);
      LigneIndex x = indexDuModele(ligne);
      x.unique = drapeauUnique(nombreUnique(ligne));
      listind.ajoute(x.texte());
    }
  }

  if (!rangeAttributsEnCours()) erreurAttributs_ = true;
  if (!lot.ferme()) erreurAttributs_ = true;
  cadreVisible = true;
  commandes.activeCommandesModele();
  if (erreur) {
    // The import stops at the faulty line; what it added so far stays, and
    // the model, marked modified, can still be saved.
    SourisNormale();
    MsgBox(QStringLiteral("Erreur durant l'import à la ligne # ") + QLatin1Char(' ') + entier(NumeroLigneImport),
           vbCritical, titreErreur);
    signaleAttributsRefuses();
    return ResultatImport::Erreur;
  }
  NomFichierMLD();
  Caption = QStringLiteral("Zo Case Logique - ") + NomModele;
  SourisNormale();
  signaleAttributsRefuses();
  return ResultatImport::Reussi;
}

void ModeleMLD::PlaceRecordImporte(long long &haut, long long &gauche) {
  if (haut != 0 || gauche != 0) return;
  XPlacement += 300;
  if (XPlacement > 8000) {
    XPlacement = 100;
    YPlacement += 300;
  }
  gauche = XPlacement;
  haut = YPlacement;
}

bool ModeleMLD::ImporteLigneREC() {
  const LigneObjetEchange rec = LigneObjetEchange::depuisTexte(LigneImport);
  TypeObjetCourant = 0;
  if (ControleNomRecord(rec.nom) != 0) return true;  // that record receives the file's sets and attributes

  // A position is the leading number of its columns, rounded; it must fit
  // 16 bits.
  bool tient = true;
  const auto position = [&tient](const QString &texte) -> long long {
    const double v = Val(texte);
    const long long r = std::isfinite(v) && std::fabs(v) < 1e15 ? arrondi(v) : 1LL << 40;
    if (r < -32768 || r > 32767) tient = false;
    return r;
  };
  const QString &nom = rec.nom;
  const QString description = LongueurLigne >= 20 ? rec.description : QString();
  long long haut = LongueurLigne >= 70 ? position(rec.haut) : 0;
  long long gauche = LongueurLigne > 75 ? position(rec.gauche) : 0;
  if (!tient) return false;
  PlaceRecordImporte(haut, gauche);

  const int i = ajouteRecord();
  BoiteRecord &boite = record[i];
  boite.Caption = Trim(nom);
  boite.Top = static_cast<double>(haut);
  boite.Left = static_cast<double>(gauche);
  boite.Height = kHauteurBoite;
  boite.Width = kLargeurBoite;
  boite.Visible = true;
  ecritDescriptionRecord(i, Trim(description));
  return true;
}

void ModeleMLD::ImporteLigneSET(IndexSets &x) {
  const LigneSetEchange ligne = LigneSetEchange::depuisTexte(LigneImport);
  const QString &proprietaire = ligne.proprietaire, &membre = ligne.membre;
  // Each SET line is a set of its own: two sets may join one owner to one
  // member. A merge skips as many lines of a pair as the model had sets of
  // it: those sets exist already.
  const QString paire = proprietaire + membre;
  for (; x.sets < x.limite; ++x.sets) ++x.paires[Set::depuisTexte(sets[x.sets + 1].Tag).paire()];
  if (++x.lus[paire] <= x.paires.value(paire)) return;

  Set set;
  set.proprietaire = proprietaire;
  set.membre = membre;
  CentreProprietaireSet(set);
  if (set.x1 == 0 && set.y1 == 0) return;
  CentreMembreSet(set);
  if (set.x2 == 0 && set.y2 == 0) return;
  set.x3 = static_cast<qint32>(arrondi((static_cast<double>(set.x1) + set.x2) / 2));
  set.y3 = static_cast<qint32>(arrondi((static_cast<double>(set.y1) + set.y2) / 2));
  const QString &nom = ligne.nom;
  const QString description = LongueurLigne > 51 ? ligne.description : QString();

  const int k = ajouteSet();
  set.nom = Trim(nom);
  sets[k].Tag = EncodeSet(set);
  sets[k].Caption = Trim(nom);
  ajusteTaille(sets[k]);
  placeSet(k, set);
  ecritDescriptionSet(k, Trim(description));
}

void ModeleMLD::ImporteLigneATT() {
  const LigneProprieteEchange att = LigneProprieteEchange::depuisTexte(LigneImport);
  const QString nomRecord = Trim(att.proprietaire);
  const QString &nomAttribut = att.nom;
  const int i = vivants_.premier(nomRecord);
  if (i == 0) return;

  if (!ChargeAttributsRecord(i)) {
    erreurAttributs_ = true;
    return;
  }
  // An attribute of that name (columns 1-16 of a line) exists already.
  for (int j = 0; j < lignesTag(i); ++j) {
    if (QStringView(record[i].Tag).mid(j * kLongueurEntree, 16) == nomAttribut) {
      record[i].Tag.clear();
      return;
    }
  }
  record[i].Tag.clear();

  EntreeAttribut e;
  e.nom = nomAttribut;
  e.description = att.description;
  const QString format = majuscules(att.format);
  const QString &taille = att.taille;
  // Flags past the line's end are blank.
  e.cle = att.cle;
  e.primaire = att.primaire;
  const Format *trouve = nullptr;
  for (const Format &f : kFormats)
    if (format == QStringView(f.lu)) trouve = &f;
  e.format = trouve ? QString::fromUtf16(trouve->garde) : QStringLiteral("Char");
  if (!trouve || trouve->aTaille) {
    const double v = Val(taille);
    e.taille = (v < 1 || v > 999) ? QStringLiteral("8") : taille;
  } else {
    e.taille.clear();
  }
  ajouteAttribut(i, e.texte());
}

}  // namespace zo::logique
