#include "fichierfiches.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include "ecritureansi.h"
#include "texte.h"

namespace zo {

namespace {

// Text as it comes back from the file: a character Windows-1252 lacks reads
// back as "?". The record is kept as the file would give it.
// The first `connus` characters are known to come back as they are.
QString commeLu(const QString &texte, qsizetype connus = 0) {
  // Mostly every character is one of ASCII or Latin-1 and comes back as it
  // is: a test of every character without a branch, which vectorises.
  const auto *t = reinterpret_cast<const char16_t *>(texte.constData());
  unsigned short autre = 0;
  for (qsizetype i = connus, n = texte.size(); i < n; ++i) {
    const char16_t u = t[i];
    autre |= static_cast<unsigned short>((static_cast<char16_t>(u - 0x80) < 0x20) | (u > 0xFF));
  }
  return autre ? depuisAnsi(versAnsi(texte)) : texte;
}

// The text after a record's prefix without its trailing blanks; empty when it
// holds only NULs and blanks (a record never written, or written empty). A
// line always holds more than that, even when its name begins with a NUL.
QString corpsDe(QStringView reste) {
  if (std::all_of(reste.begin(), reste.end(), [](QChar c) { return c == QChar(0) || c == QLatin1Char(' '); }))
    return {};
  qsizetype n = reste.size();
  while (n > 0 && reste[n - 1] == QLatin1Char(' ')) --n;
  return reste.left(n).toString();
}

// The bytes of a record as the file holds them, from d on. The text is
// already as the file gives it back, so it converts exactly; a record waiting
// for its blanks gets them as bytes.
void octetsFiche(const QString &texte, bool aCompleter, int longueur, char *d) {
  const qsizetype n = std::min<qsizetype>(texte.size(), longueur);
  ecritAnsi(d, QStringView(texte).left(n));
  std::memset(d + n, aCompleter ? ' ' : '\0', static_cast<size_t>(longueur - n));
}

}  // namespace

FichierFiches::~FichierFiches() { ferme(); }

bool FichierFiches::ouvre(const QString &chemin, int longueurFiche) {
  ferme();
  const bool ok = fichier_.ouvre(chemin, longueurFiche);
  mesureFichier();
  nuls_ = QString(longueurFiche, QChar(0));
  return ok;
}

void FichierFiches::mesureFichier() {
  const qint64 longueur = std::max(1, longueurFiche());
  dansFichier_ = estOuvert() ? (QFileInfo(chemin()).size() + longueur - 1) / longueur : 0;
}

void FichierFiches::ferme() {
  ecritEnAttente();
  fichier_.ferme();
  fiches_.clear();
}

bool FichierFiches::vide() {
  fiches_.clear();
  const bool ok = fichier_.vide();
  mesureFichier();
  return ok;
}

FichierFiches::Fiche *FichierFiches::fiche(qint64 numero) {
  if (numero < 1) return nullptr;
  if (numero > fiches_.size()) {
    if (numero > fiches_.capacity()) fiches_.reserve(std::max<qint64>(numero, 2 * fiches_.capacity()));
    fiches_.resize(numero);
  }
  return &fiches_[numero - 1];
}

QString FichierFiches::lit(qint64 numero) {
  Fiche *f = estOuvert() ? fiche(numero) : nullptr;
  if (!f) return depuisAnsi(fichier_.lit(numero));
  connais(numero, *f);
  return complete(*f);
}

QString FichierFiches::litCourt(qint64 numero) {
  Fiche *f = estOuvert() ? fiche(numero) : nullptr;
  if (!f) return lit(numero);
  connais(numero, *f);
  return f->texte;
}

bool FichierFiches::ecrit(qint64 numero, const QString &texte) {
  Fiche *f = estOuvert() ? fiche(numero) : nullptr;
  if (!f) return false;
  const int longueur = longueurFiche();
  f->texte = commeLu(texte.left(longueur));
  if (f->texte.size() < longueur) f->texte.append(QString(longueur - f->texte.size(), QChar(0)));
  f->connue = true;
  f->aCompleter = false;
  return lots_ > 0 ? (f->enAttente = true) : ecritFichier(numero, *f);
}

void FichierFiches::connais(qint64 numero, Fiche &f) {
  if (f.connue) return;
  f.texte = numero > dansFichier_ ? nuls_ : depuisAnsi(fichier_.lit(numero));
  f.connue = true;
  f.aCompleter = false;
}

const QString &FichierFiches::complete(Fiche &f) {
  if (f.aCompleter) {
    f.texte = aLargeur(f.texte, longueurFiche());
    f.aCompleter = false;
  }
  return f.texte;
}

bool FichierFiches::litLignes(qint64 numero, const QString &prefixe, int largeurLigne, QString &lignes) {
  Fiche *f = estOuvert() ? fiche(numero) : nullptr;
  // A record not yet filled with its blanks begins as it will once filled.
  QString texte;
  if (f) {
    connais(numero, *f);
    texte = f->texte;
  } else {
    texte = lit(numero);
  }
  if (!texte.startsWith(prefixe)) return false;
  QString corps = corpsDe(QStringView(texte).mid(prefixe.size()));
  const qsizetype surplus = largeurLigne > 0 ? corps.size() % largeurLigne : 0;
  if (surplus) corps.append(QString(largeurLigne - surplus, QLatin1Char(' ')));
  lignes = corps;
  return true;
}

bool FichierFiches::ecritLignes(qint64 numero, const QString &prefixe, const QString &lignes) {
  Fiche *f = estOuvert() ? fiche(numero) : nullptr;
  if (!f) return false;
  // Only the text before the padding is converted; the lines are known from
  // it without reading the blanks back.
  const int longueur = longueurFiche();
  // A record that grows by a line keeps its beginning, already as read back.
  QString texte = (prefixe + lignes).left(longueur);
  const bool suite = f->connue && f->aCompleter && texte.startsWith(f->texte);
  const QString debut = commeLu(texte, suite ? f->texte.size() : 0);
  // The blanks that fill the record are added when the whole record is read
  // or written to the file, not at each change of its lines.
  f->texte = debut;
  f->aCompleter = true;
  f->connue = true;
  return lots_ > 0 ? (f->enAttente = true) : ecritFichier(numero, *f);
}

QByteArray FichierFiches::octets(const Fiche &f) const {
  QByteArray b(longueurFiche(), Qt::Uninitialized);
  octetsFiche(f.texte, f.aCompleter, longueurFiche(), b.data());
  return b;
}

bool FichierFiches::ecritFichier(qint64 numero, Fiche &f) {
  f.enAttente = false;
  const bool ok = fichier_.ecrit(numero, octets(f));
  if (ok) {
    dansFichier_ = std::max(dansFichier_, numero);
  } else {
    // After a failed write the file says what the record holds.
    f.connue = false;
    mesureFichier();
  }
  return ok;
}

bool FichierFiches::ecritEnAttente() {
  bool ok = true;
  // Each run of records waiting one after the other goes in a few writes of
  // one buffer, reused: a run of long records would otherwise take a buffer
  // as large as itself.
  constexpr qsizetype kOctetsParEcriture = 64 * 1024;
  const qsizetype longueur = longueurFiche();
  const qsizetype parEcriture = std::max<qsizetype>(1, kOctetsParEcriture / std::max<qsizetype>(1, longueur));
  QByteArray suite;
  for (qsizetype k = 0; k < fiches_.size();) {
    if (!fiches_[k].enAttente) {
      ++k;
      continue;
    }
    qsizetype fin = k;
    while (fin < fiches_.size() && fin - k < parEcriture && fiches_[fin].enAttente) ++fin;
    if (fin - k == 1) {
      if (!ecritFichier(k + 1, fiches_[k])) ok = false;
      k = fin;
      continue;
    }
    suite.resize((fin - k) * longueur);
    for (qsizetype j = k; j < fin; ++j)
      octetsFiche(fiches_[j].texte, fiches_[j].aCompleter, longueurFiche(), suite.data() + (j - k) * longueur);
    if (fichier_.ecritSuite(k + 1, suite)) {
      dansFichier_ = std::max<qint64>(dansFichier_, fin);
      for (qsizetype j = k; j < fin; ++j) fiches_[j].enAttente = false;
    } else {
      // Record by record, so that each one's failure is known.
      for (qsizetype j = k; j < fin; ++j)
        if (!ecritFichier(j + 1, fiches_[j])) ok = false;
    }
    k = fin;
  }
  return ok;
}

void FichierFiches::ouvreLot() { ++lots_; }

bool FichierFiches::fermeLot() {
  if (lots_ == 0 || --lots_ > 0) return true;
  return ecritEnAttente();
}

LotEcritures::LotEcritures(std::initializer_list<FichierFiches *> fichiers) : fichiers_(fichiers) {
  for (FichierFiches *f : fichiers_) f->ouvreLot();
}

LotEcritures::~LotEcritures() { ferme(); }

bool LotEcritures::ferme() {
  bool ok = true;
  for (FichierFiches *f : fichiers_)
    if (!f->fermeLot()) ok = false;
  fichiers_.clear();
  return ok;
}

}  // namespace zo
