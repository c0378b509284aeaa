#include "couleurs.h"

#include <QFontDatabase>

#include <QFontInfo>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace zo {

namespace {

// The classic desktop scheme, indexed by system colour number.
constexpr std::array<quint32, 25> kSysteme = {
    0xC0C0C0,  // 0 scroll bar
    0x008080,  // 1 desktop
    0x000080,  // 2 active caption
    0x808080,  // 3 inactive caption
    0xC0C0C0,  // 4 menu
    0xFFFFFF,  // 5 window
    0x000000,  // 6 window frame
    0x000000,  // 7 menu text
    0x000000,  // 8 window text
    0xFFFFFF,  // 9 caption text
    0xC0C0C0,  // 10 active border
    0xC0C0C0,  // 11 inactive border
    0x808080,  // 12 application workspace
    0x000080,  // 13 highlight
    0xFFFFFF,  // 14 highlight text
    0xC0C0C0,  // 15 button face
    0x808080,  // 16 button shadow
    0x808080,  // 17 grey text
    0x000000,  // 18 button text
    0xC0C0C0,  // 19 inactive caption text
    0xFFFFFF,  // 20 button highlight
    0x000000,  // 21 3D dark shadow
    0xC0C0C0,  // 22 3D light
    0x000000,  // 23 tooltip text
    0xFFFFE1,  // 24 tooltip background
};

}  // namespace

QColor couleurWindows(qint32 valeur) {
  const auto v = static_cast<quint32>(valeur);
  if (v & 0x80000000u) {
    const quint32 n = v & 0xFF;
    const quint32 rgb = n < kSysteme.size() ? kSysteme[n] : 0;
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  }
  return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

qint32 rgbWindows(int rouge, int vert, int bleu) {
  return static_cast<qint32>((rouge & 0xFF) | ((vert & 0xFF) << 8) | ((bleu & 0xFF) << 16));
}

qint32 valeurWindows(const QColor &c) { return rgbWindows(c.red(), c.green(), c.blue()); }

void installePolicesDeRemplacement() {
  // "MS Sans Serif" is a Windows bitmap font that no Linux desktop has, and
  // the desktop's own stand-in (DejaVu Sans) is so wide that a box of the
  // default width cuts an eleven-letter name and the forms' labels cut
  // their texts. A narrower sans face of the same line height stands in for
  // it. Fonts already resolved keep their face, so this runs first.
  static const bool installe = [] {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow"),
                                QStringLiteral("Arial Narrow"), QStringLiteral("Nimbus Sans Narrow")});
    return true;
  }();
  Q_UNUSED(installe);
}

QFont versQFont(const Police &police) {
  installePolicesDeRemplacement();
  QFont f(police.nom);
  f.setPointSizeF(police.taille > 0 ? police.taille : 8.25);
  f.setBold(police.gras);
  f.setItalic(police.italique);
  f.setUnderline(police.souligne);
  f.setStrikeOut(police.barre);
  return f;
}

QFont policeTwips(const Police &police) {
  QFont f = versQFont(police);
  f.setPixelSize(std::max(1, qRound((police.taille > 0 ? police.taille : 8.25) * 20.0)));
  return f;
}

QString styleDeFamille(const QString &famille, bool gras, bool italique) {
  // The dialog matches a style by its name alone ("Book", "Bold Oblique",
  // "Gras" once Qt speaks French...), and takes the first of its list for
  // a name it does not list: the style is chosen here among the family's
  // own, by the weight and slant of the font it gives (an oblique style is
  // italic too). A family without that very style gives the nearest: the
  // slant first, then the weight; of equals, the plainest name ("Bold"
  // rather than "Condensed Bold").
  QString retenu;
  int meilleur = std::numeric_limits<int>::max();
  for (const QString &style : QFontDatabase::styles(famille)) {
    const QFont f = QFontDatabase::font(famille, style, 12);
    const int ecart = (f.italic() != italique ? 4000 : 0) + (f.bold() != gras ? 2000 : 0) +
                      std::abs(f.weight() - (gras ? QFont::Bold : QFont::Normal));
    if (ecart < meilleur || (ecart == meilleur && style.size() < retenu.size())) {
      meilleur = ecart;
      retenu = style;
    }
  }
  return retenu;
}

QFont policeAffichable(const Police &police) {
  QFont f = versQFont(police);
  const QFontInfo info(f);
  f.setFamily(info.family());
  if (const QString style = styleDeFamille(info.family(), police.gras, police.italique); !style.isEmpty())
    f.setStyleName(style);
  return f;
}

Police policeChoisie(const Police &initiale, const QFont &montree, const QFont &choisie) {
  Police p = initiale;
  if (choisie.family() != montree.family()) p.nom = choisie.family();
  if (choisie.pointSizeF() != montree.pointSizeF()) p.taille = choisie.pointSizeF();
  if (choisie.bold() != montree.bold()) p.gras = choisie.bold();
  if (choisie.italic() != montree.italic()) p.italique = choisie.italic();
  if (choisie.underline() != montree.underline()) p.souligne = choisie.underline();
  if (choisie.strikeOut() != montree.strikeOut()) p.barre = choisie.strikeOut();
  return p;
}

Police depuisQFont(const QFont &font) {
  Police p;
  p.nom = font.family();
  p.taille = font.pointSizeF();
  p.gras = font.bold();
  p.italique = font.italic();
  p.souligne = font.underline();
  p.barre = font.strikeOut();
  return p;
}

}  // namespace zo
