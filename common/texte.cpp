#include "texte.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include <QVarLengthArray>

namespace zo {

namespace {

// Characters of bytes 0x80-0x9F. The five bytes Windows leaves undefined
// map to the C1 control of the same value so that they survive a round trip.
constexpr std::array<char16_t, 32> kHaut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

// Eight bytes (four characters) at a time: the whole block's bits are
// or-ed together and tested once.
bool estAscii(const char *octets, qsizetype n) {
  std::uint64_t tous = 0;
  qsizetype i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t mot;
    std::memcpy(&mot, octets + i, 8);
    tous |= mot;
  }
  for (; i < n; ++i) tous |= static_cast<unsigned char>(octets[i]);
  return (tous & 0x8080808080808080ULL) == 0;
}

bool estAscii(const QChar *texte, qsizetype n) {
  std::uint64_t tous = 0;
  qsizetype i = 0;
  for (; i + 4 <= n; i += 4) {
    std::uint64_t mot;
    std::memcpy(&mot, texte + i, 8);
    tous |= mot;
  }
  for (; i < n; ++i) tous |= texte[i].unicode();
  return (tous & 0xFF80FF80FF80FF80ULL) == 0;
}

// Texts convert through Qt's vectorised Latin-1 routines, then the blocks
// that hold a byte or character beyond ASCII are mended one by one: records
// run to thousands of characters, mostly plain ASCII.
constexpr qsizetype kBloc = 64;

QString depuisAnsi(const QByteArray &octets) {
  if (octets.isEmpty()) return QString(0, Qt::Uninitialized);
  QString s = QString::fromLatin1(octets);
  const auto *o = reinterpret_cast<const unsigned char *>(octets.constData());
  for (qsizetype debut = 0; debut < octets.size(); debut += kBloc) {
    const qsizetype fin = std::min(octets.size(), debut + kBloc);
    if (estAscii(octets.constData() + debut, fin - debut)) continue;
    char16_t *d = reinterpret_cast<char16_t *>(s.data());
    for (qsizetype i = debut; i < fin; ++i)
      if (o[i] >= 0x80 && o[i] <= 0x9F) d[i] = kHaut[o[i] - 0x80];
  }
  return s;
}

QChar depuisAnsi(char octet) {
  const auto o = static_cast<unsigned char>(octet);
  return o >= 0x80 && o <= 0x9F ? QChar(kHaut[o - 0x80]) : QChar(QLatin1Char(octet));
}

char versAnsi(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  for (int i = 0; i < 32; ++i)
    if (kHaut[i] == u) return static_cast<char>(0x80 + i);
  return '?';
}

QByteArray versAnsi(const QString &texte) {
  if (texte.isEmpty()) return QByteArray(0, Qt::Uninitialized);
  QByteArray b = texte.toLatin1();
  const QChar *t = texte.constData();
  for (qsizetype debut = 0; debut < texte.size(); debut += kBloc) {
    const qsizetype fin = std::min(texte.size(), debut + kBloc);
    if (estAscii(t + debut, fin - debut)) continue;
    char *d = b.data();
    for (qsizetype i = debut; i < fin; ++i)
      if (t[i].unicode() >= 0x80) d[i] = versAnsi(t[i]);
  }
  return b;
}

QChar majuscule(QChar c) {
  const char16_t u = c.unicode();
  if (u >= 'a' && u <= 'z') return QChar(u - 32);
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return QChar(u - 32);
  switch (u) {
    case 0x0161: return QChar(0x0160);
    case 0x0153: return QChar(0x0152);
    case 0x017E: return QChar(0x017D);
    case 0x00FF: return QChar(0x0178);
    default: return c;
  }
}

QChar minuscule(QChar c) {
  const char16_t u = c.unicode();
  if (u >= 'A' && u <= 'Z') return QChar(u + 32);
  if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return QChar(u + 32);
  switch (u) {
    case 0x0160: return QChar(0x0161);
    case 0x0152: return QChar(0x0153);
    case 0x017D: return QChar(0x017E);
    case 0x0178: return QChar(0x00FF);
    default: return c;
  }
}

bool lettreAnsi(QChar c) {
  const char16_t u = c.unicode();
  if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) return true;
  if (u >= 0xC0 && u <= 0xFF) return u != 0xD7 && u != 0xF7;
  switch (u) {
    case 0x0192: case 0x0160: case 0x0152: case 0x017D: case 0x0161: case 0x0153: case 0x017E: case 0x0178:
      return true;
    default:
      return false;
  }
}

QString majuscules(const QString &texte) {
  // A text without a lower-case letter is shared, not copied.
  const QChar *t = texte.constData();
  qsizetype i = 0;
  while (i < texte.size() && majuscule(t[i]) == t[i]) ++i;
  if (i == texte.size()) return texte;
  QString s = texte;
  QChar *d = s.data();
  for (; i < s.size(); ++i) d[i] = majuscule(d[i]);
  return s;
}

QString nomEnLegende(const QString &nom) { return majuscules(Left(nom, 1)) + Trim(Mid(nom, 2)); }

QString minuscules(const QString &texte) {
  QString s = texte;
  for (auto &c : s) c = minuscule(c);
  return s;
}

int compareTexte(const QString &a, const QString &b) {
  const qsizetype n = std::min(a.size(), b.size());
  const QChar *p = a.constData(), *q = b.constData();
  for (qsizetype i = 0; i < n; ++i) {
    if (p[i] == q[i]) continue;  // sorted lists compare long equal prefixes
    const auto x = static_cast<unsigned char>(versAnsi(majuscule(p[i])));
    const auto y = static_cast<unsigned char>(versAnsi(majuscule(q[i])));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool egalSansCasse(const QString &a, const QString &b) {
  if (a.size() != b.size()) return false;
  const QChar *p = a.constData(), *q = b.constData();
  for (qsizetype i = 0; i < a.size(); ++i)
    if (p[i] != q[i] && majuscule(p[i]) != majuscule(q[i])) return false;
  return true;
}

QString Mid(const QString &s, int debut, int longueur) {
  if (debut < 1) debut = 1;
  if (debut > s.size()) return {};
  return longueur < 0 ? s.mid(debut - 1) : s.mid(debut - 1, longueur);
}

QString Left(const QString &s, int n) { return n <= 0 ? QString() : s.left(n); }
QString Right(const QString &s, int n) { return n <= 0 ? QString() : s.right(n); }

QString LTrim(const QString &s) {
  qsizetype i = 0;
  while (i < s.size() && s[i] == QLatin1Char(' ')) ++i;
  return s.mid(i);
}

QString RTrim(const QString &s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1] == QLatin1Char(' ')) --n;
  return s.left(n);
}

QString Trim(const QString &s) { return LTrim(RTrim(s)); }

namespace {

// n blanks from d on, by doubling copies: records and slot strings run to
// thousands of characters.
void remplitBlancs(QChar *d, qsizetype n) {
  if (n <= 0) return;
  d[0] = QLatin1Char(' ');
  for (qsizetype fait = 1; fait < n;) {
    const qsizetype k = std::min(fait, n - fait);
    std::memcpy(d + fait, d, static_cast<size_t>(k) * sizeof(QChar));
    fait += k;
  }
}

}  // namespace

QString Space(int n) {
  if (n <= 0) return QString(0, QLatin1Char(' '));
  QString s(n, Qt::Uninitialized);
  remplitBlancs(s.data(), n);
  return s;
}

QString aLargeur(const QString &s, int largeur) {
  if (largeur <= 0) return {};
  if (s.size() >= largeur) return s.left(largeur);
  QString r(largeur, Qt::Uninitialized);
  std::memcpy(r.data(), s.constData(), static_cast<size_t>(s.size()) * sizeof(QChar));
  remplitBlancs(r.data() + s.size(), largeur - s.size());
  return r;
}

void ajouteALargeur(QString &ligne, QStringView texte, int largeur) {
  ligne.append(texte.left(largeur));
  if (texte.size() < largeur) ligne.resize(ligne.size() + largeur - texte.size(), QLatin1Char(' '));
}

QString aDroite(const QString &s, int largeur) {
  if (s.size() >= largeur) return s.right(largeur);
  return QString(largeur - s.size(), QLatin1Char(' ')) + s;
}

QString Champ(const QString &ligne, int debut, int largeur) { return aLargeur(Mid(ligne, debut, largeur), largeur); }

void placeColonnes(QString &ligne, int debut, int largeur, const QString &valeur) {
  const int fin = debut - 1 + largeur;
  if (ligne.size() < fin) ligne = aLargeur(ligne, fin);
  // In place: the value cut to the width, then blanks.
  QChar *d = ligne.data() + (debut - 1);
  const qsizetype n = std::clamp<qsizetype>(valeur.size(), 0, std::max(largeur, 0));
  std::copy_n(valeur.constData(), n, d);
  if (largeur > n) remplitBlancs(d + n, largeur - n);
}

void ajouteCaseBlanche(QString &cases, int n, int largeur) {
  const int avant = (n - 1) * largeur;
  if (cases.size() != avant) cases = aLargeur(cases, avant);
  cases.append(Space(largeur));
}

QString blancsEnSoulignes(const QString &nom) {
  QString s = Trim(nom);
  s.replace(QLatin1Char(' '), QLatin1Char('_'));
  return s;
}

double Val(const QString &s) {
  // Blanks, tabs and line ends are skipped wherever they stand.
  QVarLengthArray<QChar, 64> t;
  for (QChar c : s)
    if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
      t.append(c);
  qsizetype i = 0;
  bool negatif = false;
  if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) negatif = t[i++] == QLatin1Char('-');
  double v = 0;
  bool chiffres = false;
  while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) { v = v * 10 + (t[i++].unicode() - '0'); chiffres = true; }
  if (i < t.size() && t[i] == QLatin1Char('.')) {
    ++i;
    double f = 0.1;
    while (i < t.size() && t[i].unicode() >= '0' && t[i].unicode() <= '9') { v += f * (t[i++].unicode() - '0'); f /= 10; chiffres = true; }
  }
  if (!chiffres) return 0;
  if (i < t.size() && (t[i] == QLatin1Char('E') || t[i] == QLatin1Char('e') || t[i] == QLatin1Char('D') || t[i] == QLatin1Char('d'))) {
    qsizetype j = i + 1;
    bool expNeg = false;
    if (j < t.size() && (t[j] == QLatin1Char('-') || t[j] == QLatin1Char('+'))) expNeg = t[j++] == QLatin1Char('-');
    int e = 0;
    bool ok = false;
    while (j < t.size() && t[j].unicode() >= '0' && t[j].unicode() <= '9' && e < 400) { e = e * 10 + (t[j++].unicode() - '0'); ok = true; }
    if (ok) v *= std::pow(10.0, expNeg ? -e : e);
  }
  return negatif ? -v : v;
}

int entierDecimal(const QString &champ) {
  const QStringView t = vueTrim(champ);
  if (t.isEmpty()) return -1;
  qint64 v = 0;
  for (QChar c : t) {
    if (c.unicode() < '0' || c.unicode() > '9') return -1;
    v = v * 10 + (c.unicode() - '0');
    if (v > std::numeric_limits<int>::max()) return -1;
  }
  return int(v);
}

long long arrondi(double v) {
  if (std::isnan(v)) return 0;
  // 2^63 is exact in a double; values beyond the range of long long are
  // clamped, since converting them is undefined.
  constexpr double limite = 9223372036854775808.0;
  const double r = std::nearbyint(v);
  if (r >= limite) return std::numeric_limits<long long>::max();
  if (r < -limite) return std::numeric_limits<long long>::min();
  return static_cast<long long>(r);
}

qint16 borne16(long long v) {
  if (v < std::numeric_limits<qint16>::min()) return std::numeric_limits<qint16>::min();
  if (v > std::numeric_limits<qint16>::max()) return std::numeric_limits<qint16>::max();
  return static_cast<qint16>(v);
}

QString nombreCourt(float valeur) {
  if (valeur == 0.0f || !std::isfinite(valeur)) return QStringLiteral("0");
  QString t = QString::number(static_cast<double>(valeur), 'g', 7);
  t.replace(QLatin1Char('e'), QLatin1Char('E'));
  if (t.startsWith(QLatin1String("0."))) t.remove(0, 1);
  else if (t.startsWith(QLatin1String("-0."))) t.remove(1, 1);
  return t;
}

QString entier(long long v) { return QString::number(v); }

QString remplaceDix(QString texte, QChar de, QChar vers) {
  for (int fois = 0; fois < 10; ++fois) {
    const auto i = texte.indexOf(de);
    if (i < 0) break;
    texte[i] = vers;
  }
  return texte;
}

namespace {

// Folds the first ten of a small accented letter and its capital, counted
// together, to the bare letter of the same case: a capital is folded as its
// small letter is, so "CATÉGORIE" is written as "Catégorie" is.
void plieDix(QString &texte, QChar petite, QChar capitale, QChar nue) {
  int fois = 0;
  for (QChar &c : texte) {
    if (fois == 10) return;
    if (c == petite) c = nue;
    else if (c == capitale) c = majuscule(nue);
    else continue;
    ++fois;
  }
}

}  // namespace

QString SansAccents(const QString &texte) {
  QString t = texte;
  plieDix(t, QChar(0xE9), QChar(0xC9), QLatin1Char('e'));
  plieDix(t, QChar(0xE8), QChar(0xC8), QLatin1Char('e'));
  return t;
}

QStringView vueTrim(QStringView texte) {
  while (!texte.isEmpty() && texte.front() == QLatin1Char(' ')) texte = texte.mid(1);
  while (!texte.isEmpty() && texte.back() == QLatin1Char(' ')) texte.chop(1);
  return texte;
}

}  // namespace zo
