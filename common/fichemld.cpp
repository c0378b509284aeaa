#include "fichemld.h"

#include <QSet>
#include <cstring>

#include "fichiers.h"
#include "champsbinaires.h"
#include "texte.h"

namespace zo {

using namespace champs;

namespace {

// A text field of a record. Below 0x80 and from 0xA0 on, Windows-1252 and
// Latin-1 agree, and a field mostly holds such bytes: converted at once
// then, byte by byte otherwise.
QString texteFiche(const QByteArray &b, int o, int largeur) {
  const qsizetype n = std::clamp<qsizetype>(b.size() - o, 0, largeur);
  const char *d = b.constData() + o;
  for (qsizetype i = 0; i < n; ++i)
    if (static_cast<unsigned char>(d[i] - 0x80) < 0x20) return champs::litTexte(b, o, largeur);
  return QString::fromLatin1(d, n);
}

// Writes a text field: the same shortcut the other way, a character a byte
// for Latin-1 outside 0x80-0x9F, each character converted otherwise.
void ecritTexteFiche(QByteArray &b, int o, int largeur, const QString &s) {
  const qsizetype n = std::min<qsizetype>(s.size(), largeur);
  const char16_t *t = reinterpret_cast<const char16_t *>(s.constData());
  for (qsizetype i = 0; i < n; ++i)
    if (t[i] > 0xFF || static_cast<char16_t>(t[i] - 0x80) < 0x20) return champs::ecritTexte(b, o, largeur, s);
  char *d = b.data() + o;
  for (qsizetype i = 0; i < n; ++i) d[i] = static_cast<char>(t[i]);
  std::memset(d + n, ' ', static_cast<size_t>(largeur - n));
}

}  // namespace

FicheMLD FicheMLD::depuisOctets(const QByteArray &octets) {
  QByteArray b = octets.size() == kLongueurFicheMLD ? octets : octets.left(kLongueurFicheMLD);
  if (b.size() < kLongueurFicheMLD) b.append(QByteArray(kLongueurFicheMLD - b.size(), '\0'));
  FicheMLD f;
  f.brut = b;
  f.type = lit16(b, 0);
  switch (f.type) {
    case FicheRecord:
      f.nomRecord = texteFiche(b, 2, 16);
      f.haut = lit16(b, 34);
      f.gauche = lit16(b, 36);
      f.description = texteFiche(b, 42, 50);
      litPresentation(f, b, 112);
      break;
    case FicheSet:
      f.proprietaire = texteFiche(b, 2, 16);
      f.membre = texteFiche(b, 18, 16);
      f.x1 = lit16(b, 34);
      f.y1 = lit16(b, 36);
      f.x2 = lit16(b, 38);
      f.y2 = lit16(b, 40);
      f.x3 = lit16(b, 42);
      f.y3 = lit16(b, 44);
      f.nomSet = texteFiche(b, 46, 16);
      f.description = texteFiche(b, 62, 50);
      litPresentation(f, b, 112);
      break;
    case FicheAttribut:
      f.nomRecord = texteFiche(b, 2, 16);
      f.nomAttribut = texteFiche(b, 18, 16);
      f.format = texteFiche(b, 34, 4);
      f.taille = lit16(b, 38);
      f.cle = texteFiche(b, 40, 1);
      f.primaire = texteFiche(b, 41, 1);
      f.description = texteFiche(b, 42, 50);
      break;
    case FicheIndex:
      f.nomRecord = texteFiche(b, 2, 16);
      f.nomIndex = texteFiche(b, 18, 16);
      for (int i = 0; i < 7; ++i) f.colonnes[i] = texteFiche(b, 34 + 16 * i, 16);
      f.unique = lit16(b, 146);
      break;
    default:
      break;
  }
  return f;
}

QByteArray FicheMLD::versOctets() const {
  QByteArray b = brut.size() == kLongueurFicheMLD ? brut : QByteArray(kLongueurFicheMLD, '\0');
  ecrit16(b, 0, type);
  switch (type) {
    case FicheRecord:
      ecritTexteFiche(b, 2, 16, nomRecord);
      ecrit16(b, 34, haut);
      ecrit16(b, 36, gauche);
      ecritTexteFiche(b, 42, 50, description);
      ecritPresentation(*this, b, 112);
      break;
    case FicheSet:
      ecritTexteFiche(b, 2, 16, proprietaire);
      ecritTexteFiche(b, 18, 16, membre);
      ecrit16(b, 34, x1);
      ecrit16(b, 36, y1);
      ecrit16(b, 38, x2);
      ecrit16(b, 40, y2);
      ecrit16(b, 42, x3);
      ecrit16(b, 44, y3);
      ecritTexteFiche(b, 46, 16, nomSet);
      ecritTexteFiche(b, 62, 50, description);
      ecritPresentation(*this, b, 112);
      break;
    case FicheAttribut:
      ecritTexteFiche(b, 2, 16, nomRecord);
      ecritTexteFiche(b, 18, 16, nomAttribut);
      ecritTexteFiche(b, 34, 4, format);
      ecrit16(b, 38, taille);
      ecritTexteFiche(b, 40, 1, cle);
      ecritTexteFiche(b, 41, 1, primaire);
      ecritTexteFiche(b, 42, 50, description);
      break;
    case FicheIndex:
      ecritTexteFiche(b, 2, 16, nomRecord);
      ecritTexteFiche(b, 18, 16, nomIndex);
      for (int i = 0; i < 7; ++i) ecritTexteFiche(b, 34 + 16 * i, 16, colonnes[i]);
      ecrit16(b, 146, unique);
      break;
    default:
      break;
  }
  return b;
}

QString formatCanonique(const QString &format) {
  static const QStringList formats = {QStringLiteral("Char"), QStringLiteral("Num "), QStringLiteral("Bool"),
                                      QStringLiteral("Int "), QStringLiteral("Long"), QStringLiteral("Real"),
                                      QStringLiteral("Dbl "), QStringLiteral("Date")};
  const QString f = aLargeur(format, 4);
  for (const QString &connu : formats)
    if (egalSansCasse(f, connu)) return connu;
  return f;
}

QList<FicheMLD> decodeFichesMLD(const QByteArray &octets) {
  QList<FicheMLD> fiches;
  fiches.reserve(octets.size() / kLongueurFicheMLD);
  parcourtFichesMLD(octets, [&fiches](FicheMLD &&f) { fiches << std::move(f); });
  return fiches;
}

QList<FicheMLD> litFichesMLD(const QString &chemin, bool *ok) {
  QByteArray contenu;
  const bool lu = litFichier(chemin, contenu);
  if (ok) *ok = lu;
  return lu ? decodeFichesMLD(contenu) : QList<FicheMLD>();
}

QList<FicheMLD> filtreReferencesMLD(const QList<FicheMLD> &fiches) {
  QList<FicheMLD> gardees;
  QSet<QString> lus;
  for (const FicheMLD &f : fiches) {
    switch (f.type) {
      case FicheRecord:
        lus.insert(Trim(f.nomRecord));
        gardees << f;
        break;
      case FicheSet: {
        // A set needs both its ends: a blank name is never one.
        const QString proprietaire = Trim(f.proprietaire), membre = Trim(f.membre);
        if (!proprietaire.isEmpty() && !membre.isEmpty() && lus.contains(proprietaire) && lus.contains(membre)) gardees << f;
        break;
      }
      default:
        if (lus.contains(Trim(f.nomRecord))) gardees << f;
        break;
    }
  }
  return gardees;
}

QByteArray encodeFichesMLD(const QList<FicheMLD> &fiches) {
  QByteArray b;
  b.reserve(fiches.size() * kLongueurFicheMLD);
  for (const FicheMLD &f : fiches) b += f.versOctets();
  return b;
}

}  // namespace zo
