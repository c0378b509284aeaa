#pragma once
// Fixed-offset fields of the binary model records (.mcd, .mld and the copy
// buffers): little-endian integers and floats, and Windows-1252 text padded
// with blanks, independent of the host.

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstring>

#include "texte.h"

namespace zo::champs {

inline qint16 lit16(const QByteArray &b, qsizetype o) {
  return static_cast<qint16>(static_cast<quint8>(b[o]) | (static_cast<quint8>(b[o + 1]) << 8));
}
inline qint32 lit32(const QByteArray &b, int o) {
  quint32 v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<quint8>(b[o + i]);
  return static_cast<qint32>(v);
}
inline float litFloat(const QByteArray &b, int o) {
  const quint32 v = static_cast<quint32>(lit32(b, o));
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}
// Below 0x80 and from 0xA0 on, Windows-1252 and Latin-1 agree: a text field
// holding no byte (or character) in 0x80-0x9F converts at once, any other
// a character a byte.
inline bool horsC1(char c) { return static_cast<unsigned char>(c - 0x80) >= 0x20; }
inline bool horsC1(QChar c) { return c.unicode() <= 0xFF && static_cast<char16_t>(c.unicode() - 0x80) >= 0x20; }

inline QString litTexte(const QByteArray &b, int o, int largeur) {
  const qsizetype n = std::clamp<qsizetype>(b.size() - o, 0, largeur);
  const char *t = b.constData() + o;
  if (std::all_of(t, t + n, [](char c) { return horsC1(c); })) return QString::fromLatin1(t, n);
  QString s(n, Qt::Uninitialized);
  QChar *d = s.data();
  for (qsizetype i = 0; i < n; ++i) d[i] = depuisAnsi(t[i]);
  return s;
}

inline void ecrit16(QByteArray &b, int o, qint16 v) {
  const auto u = static_cast<quint16>(v);
  b[o] = static_cast<char>(u & 0xFF);
  b[o + 1] = static_cast<char>(u >> 8);
}
inline void ecrit32(QByteArray &b, int o, qint32 v) {
  auto u = static_cast<quint32>(v);
  for (int i = 0; i < 4; ++i, u >>= 8) b[o + i] = static_cast<char>(u & 0xFF);
}
inline void ecritFloat(QByteArray &b, int o, float f) {
  quint32 v;
  std::memcpy(&v, &f, 4);
  ecrit32(b, o, static_cast<qint32>(v));
}
inline void ecritTexte(QByteArray &b, int o, int largeur, const QString &s) {
  char *d = b.data() + o;
  const qsizetype n = std::min<qsizetype>(s.size(), largeur);
  const QChar *t = s.constData();
  if (std::all_of(t, t + n, [](QChar c) { return horsC1(c); }))
    for (qsizetype i = 0; i < n; ++i) d[i] = static_cast<char>(t[i].unicode());
  else
    for (qsizetype i = 0; i < n; ++i) d[i] = versAnsi(t[i]);
  for (qsizetype i = n; i < largeur; ++i) d[i] = ' ';
}

// The presentation block both record kinds end with, from offset `base`:
// background and text colour, font name (30), bold, italic, font size.
template <typename Fiche>
void litPresentation(Fiche &f, const QByteArray &b, int base) {
  f.couleurFond = lit32(b, base);
  f.couleurTexte = lit32(b, base + 4);
  f.police = litTexte(b, base + 8, 30);
  f.gras = lit16(b, base + 38);
  f.italique = lit16(b, base + 40);
  f.taillePolice = litFloat(b, base + 42);
}
template <typename Fiche>
void ecritPresentation(const Fiche &f, QByteArray &b, int base) {
  ecrit32(b, base, f.couleurFond);
  ecrit32(b, base + 4, f.couleurTexte);
  ecritTexte(b, base + 8, 30, f.police);
  ecrit16(b, base + 38, f.gras);
  ecrit16(b, base + 40, f.italique);
  ecritFloat(b, base + 42, f.taillePolice);
}

// A record type lists its fields once, as calls on a visitor `v`:
// v(offset, integer), v(offset, width, text), v.presentation(offset, fiche).
// Reading runs the list with a LecteurChamps, writing with an
// EcrivainChamps, so both follow the same layout.
struct LecteurChamps {
  const QByteArray &b;
  void operator()(int o, qint16 &v) const { v = lit16(b, o); }
  void operator()(int o, int largeur, QString &v) const { v = litTexte(b, o, largeur); }
  template <typename Fiche>
  void presentation(int base, Fiche &f) const {
    litPresentation(f, b, base);
  }
};
struct EcrivainChamps {
  QByteArray &b;
  void operator()(int o, qint16 v) const { ecrit16(b, o, v); }
  void operator()(int o, int largeur, const QString &v) const { ecritTexte(b, o, largeur, v); }
  template <typename Fiche>
  void presentation(int base, const Fiche &f) const {
    ecritPresentation(f, b, base);
  }
};

// A record of `longueur` bytes read by its field list `champs(fiche,
// visiteur)`: cut or padded with zeros to its length, kept whole in `brut`,
// its kind the integer at offset 0.
template <typename Fiche, typename Champs>
Fiche litFiche(const QByteArray &octets, int longueur, const Champs &champs) {
  QByteArray b = octets.left(longueur);
  if (b.size() < longueur) b.append(QByteArray(longueur - b.size(), '\0'));
  Fiche f;
  f.brut = b;
  f.type = lit16(b, 0);
  champs(f, LecteurChamps{b});
  return f;
}
// Its bytes: the bytes read (zeros for a record built from scratch) with
// the kind and the fields of the list stored over them.
template <typename Fiche, typename Champs>
QByteArray ecritFiche(const Fiche &f, int longueur, const Champs &champs) {
  QByteArray b = f.brut.size() == longueur ? f.brut : QByteArray(longueur, '\0');
  ecrit16(b, 0, f.type);
  champs(f, EcrivainChamps{b});
  return b;
}

}  // namespace zo::champs
