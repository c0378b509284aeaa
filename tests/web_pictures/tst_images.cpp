// The shop pictures as their consumers see them: every picture written by
// the driver walked against the shared layout and decoded by our own
// reader, by ImageMagick and by Qt, back to the pixels of its source map;
// the colour tables against their rules; the mouse-over pictures against
// their rest pictures; and the writers' handling of file number 2.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "catalogue.h"
#include "decodeurgif.h"
#include "environnement.h"
#include "fichiers.h"
#include "gif89a.h"
#include "grille.h"
#include "imagesboutique.h"
#include "principal.h"

using namespace zo;
using namespace zo::web;
using essai::GifLu;
using essai::litGif;

namespace {

using Rgb = std::array<int, 3>;

// The pixel map of a picture's source grid, remapped for a mouse-over picture.
gif::ImageIndexee source(const QString &nom) {
  // An unknown name, like a grid file that cannot be opened, gives a value-initialised picture
  // instead of an error, so the caller compares the sizes before it looks at the pixels.
  for (const gif::Recette &r : gif::recettes())
    if (nom == QLatin1String(r.nom)) {
      QFile f(QStringLiteral(ZO_SOURCES_IMAGES "/") + QLatin1String(r.source));
      if (!f.open(QIODevice::ReadOnly)) return {};
      return gif::construis(r, f.readAll().toStdString());
    }
  return {};
}

// Runs the driver as a separate process, with the output path inside the test's own folder. A
// non-zero exit code gives an empty array, which the caller has to tell apart from a written
// picture.
QByteArray ecritParDriver(const EnvironnementTest &env, const QString &nom, const QString &sortie) {
  const auto r = EnvironnementTest::lanceDriver({QStringLiteral("shop-picture"), nom, env.chemin(sortie)});
  if (r.code != 0) return QByteArray();
  return EnvironnementTest::litOctets(env.chemin(sortie));
}

// The search goes through the PATH and gives an empty string when the tool is not found;
// initTestCase relies on that to stop the run early.
QString imageMagick(const QString &outil) {
  const QString p = QStandardPaths::findExecutable(outil);
  return p;
}

// "x,y: (r,g,b,a)" lines of `convert FILE txt:`, alpha 255 when absent.
bool pixelsImageMagick(const QString &fichier, int largeur, std::vector<std::array<int, 4>> &pixels, QString &erreur) {
  QString sortie;
  if (!EnvironnementTest::lanceProgramme(imageMagick(QStringLiteral("convert")), {fichier, QStringLiteral("txt:")}, &sortie)) {
    erreur = QStringLiteral("convert a échoué");
    return false;
  }
  // With the multiline option the anchor matches at the start of each output line, so lines of
  // another form, such as the header, are passed over. There is no anchor at the end: whatever
  // follows the bracket is ignored. The sixth group is the optional alpha.
  static const QRegularExpression ligne(QStringLiteral(R"(^(\d+),(\d+): \((\d+),(\d+),(\d+)(?:,(\d+))?\))"),
                                        QRegularExpression::MultilineOption);
  for (auto it = ligne.globalMatch(sortie); it.hasNext();) {
    const auto m = it.next();
    // Pixels are stored row by row, so "2,1:" in a picture 37 wide lands at 1 * 37 + 2 = 39. The
    // index is checked against the size the caller gave the vector, which is not resized here.
    const size_t i = static_cast<size_t>(m.captured(2).toInt() * largeur + m.captured(1).toInt());
    if (i >= pixels.size()) {
      erreur = QStringLiteral("pixel hors de l'image : ") + m.captured(0);
      return false;
    }
    pixels[i] = {m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt(),
                 m.captured(6).isEmpty() ? 255 : m.captured(6).toInt()};
  }
  return true;
}

// The subscript is not range-checked: the index must be below the number of table entries, which
// is 16 for the small pictures and 256 for the others.
Rgb couleur(const GifLu &g, int index) { return g.table[static_cast<size_t>(index)]; }

QString texteRgb(const Rgb &c) { return QStringLiteral("(%1,%2,%3)").arg(c[0]).arg(c[1]).arg(c[2]); }

// Entry i of the six-level cube: green slowest, red next, blue fastest.
Rgb cube(int i) { return {51 * (i / 6 % 6), 51 * (i / 36), 51 * (i % 6)}; }
// Entry i of the mouse-over rule: red and green at level 5 - b, blue at 5 - g.
Rgb survol(int i) { return {255 - 51 * (i % 6), 255 - 51 * (i % 6), 255 - 51 * (i / 36)}; }

}  // namespace

// QtTest runs the private slots one by one, and a slot whose name ends in _data supplies the rows
// for the slot named before the suffix. Each test builds its own folder and its own Fichier2 where
// it needs them, so no test depends on files left by another.
class TestImagesBoutique : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // QtTest calls this slot before the tests, and a failure here keeps the test functions from
  // running, so a missing tool is reported once and not as a failure of each picture.
  void initTestCase() {
    if (imageMagick(QStringLiteral("identify")).isEmpty() || imageMagick(QStringLiteral("convert")).isEmpty())
      QFAIL("ImageMagick introuvable (identify, convert) : installer le paquet imagemagick (scripts/setup.sh)");
  }

  // A picture is identified by its nom and not by its file: caddy, panier and paquet share
  // boutiq.gif, and the vertical and horizontal buttons share select.gif and selectn.gif. That is
  // why the tests look up the file name from the nom.
  void chaqueImage_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<int>("entrees");
    QTest::addColumn<int>("transparent");
    const auto ligne = [](const char *nom, const char *fichier, int l, int h, int e, int t) {
      QTest::newRow(nom) << QString::fromLatin1(nom) << QString::fromLatin1(fichier) << l << h << e << t;
    };
    ligne("caddy", "boutiq.gif", 37, 35, 256, 0);
    ligne("panier", "boutiq.gif", 67, 43, 256, 255);
    ligne("paquet", "boutiq.gif", 38, 38, 256, 255);
    ligne("devise", "devise.gif", 43, 15, 16, 1);
    ligne("photo", "photo.gif", 31, 26, 16, 1);
    ligne("nophoto", "nophoto.gif", 1, 1, 256, 0);
    ligne("commande", "commande.gif", 98, 25, 256, 28);
    ligne("commanden", "commanden.gif", 98, 25, 256, 255);
    ligne("select-v", "select.gif", 98, 45, 256, 28);
    ligne("selectn-v", "selectn.gif", 98, 45, 256, 69);
    ligne("select-h", "select.gif", 206, 25, 256, 28);
    ligne("selectn-h", "selectn.gif", 206, 25, 256, 255);
  }

  // Written by the driver, each picture follows the shared layout and
  // decodes, for us, ImageMagick and Qt, to the colours of its source map.
  void chaqueImage() {
    QFETCH(QString, nom);
    QFETCH(QString, fichier);
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(int, entrees);
    QFETCH(int, transparent);
    EnvironnementTest env;
    // Under its own name (written in place) and under another (copied).
    const QByteArray octets = ecritParDriver(env, nom, fichier);
    QCOMPARE(ecritParDriver(env, nom, QStringLiteral("autre.gif")), octets);
    // Two failed runs both give an empty array and would pass the comparison above, so emptiness
    // needs its own check.
    QVERIFY2(!octets.isEmpty(), "le driver n'a rien écrit");
    // The bytes built inside the test process must equal those the driver wrote. The later tests
    // rest on this when they decode octetsImage without starting the driver.
    QCOMPARE(octets, octetsImage(nom));
    QCOMPARE(fichierImage(nom), fichier);

    const GifLu g = litGif(octets);
    QVERIFY2(g.erreur.isEmpty(), qPrintable(g.erreur));
    QCOMPARE(g.largeur, largeur);
    QCOMPARE(g.hauteur, hauteur);
    QCOMPARE(static_cast<int>(g.table.size()), entrees);
    QCOMPARE(g.transparent, transparent);
    // Each byte of the file is accounted for: 13 + table + 8 + 10 + 1,
    // one length byte per sub-block with its data, terminator, trailer.
    int donnees = 0;
    for (int n : g.blocs) donnees += n;
    // For nophoto, with 256 entries and one sub-block of 4 data bytes, the sum is 13 + 768 + 19 +
    // 1 + 4 + 2 = 807, the size nophotoAuOctetPres expects.
    QCOMPARE(octets.size(), 13 + 3 * entrees + 19 + static_cast<int>(g.blocs.size()) + donnees + 2);

    const gif::ImageIndexee attendu = source(nom);
    QCOMPARE(attendu.largeur, largeur);
    QCOMPARE(attendu.hauteur, hauteur);
    // This compares indexes, not colours, so two table entries of the same colour do not pass for
    // each other.
    QVERIFY(g.pixels == attendu.pixels);
    // At least one transparent pixel must exist, otherwise the alpha branch of the loop below
    // would go unexercised.
    QVERIFY2(std::count(g.pixels.begin(), g.pixels.end(), transparent) > 0, "aucun pixel transparent");

    QString taille;
    QVERIFY(EnvironnementTest::lanceProgramme(imageMagick(QStringLiteral("identify")),
                                              {QStringLiteral("-format"), QStringLiteral("%w %h"), env.chemin(fichier)}, &taille));
    QCOMPARE(taille.trimmed(), QStringLiteral("%1 %2").arg(largeur).arg(hauteur));

    // Each pixel starts at -1, a value that is neither alpha 0 nor alpha 255. A pixel that convert
    // does not list therefore fails the loop below whichever branch it takes.
    std::vector<std::array<int, 4>> im(attendu.pixels.size(), {-1, -1, -1, -1});
    QString erreur;
    QVERIFY2(pixelsImageMagick(env.chemin(fichier), largeur, im, erreur), qPrintable(erreur));
    const QImage qt(env.chemin(fichier));
    QVERIFY2(!qt.isNull(), "Qt ne lit pas l'image");
    QCOMPARE(qt.size(), QSize(largeur, hauteur));
    for (int y = 0; y < hauteur; ++y)
      for (int x = 0; x < largeur; ++x) {
        const size_t i = static_cast<size_t>(y * largeur + x);
        const int index = attendu.pixels[i];
        const Rgb c = couleur(g, index);
        const QRgb q = qt.pixel(x, y);
        const QString ou = QStringLiteral("%1 (%2,%3), index %4").arg(nom).arg(x).arg(y).arg(index);
        // For a transparent pixel just the alpha is compared, since the colour a reader reports
        // behind it has no visible effect. An opaque pixel must match in alpha and in all three
        // channels.
        if (index == transparent) {
          QVERIFY2(im[i][3] == 0, qPrintable(ou + QStringLiteral(" : opaque pour ImageMagick")));
          QVERIFY2(qAlpha(q) == 0, qPrintable(ou + QStringLiteral(" : opaque pour Qt")));
        } else {
          const Rgb lueIm{im[i][0], im[i][1], im[i][2]}, lueQt{qRed(q), qGreen(q), qBlue(q)};
          QVERIFY2(im[i][3] == 255 && lueIm == c, qPrintable(ou + QStringLiteral(" : ImageMagick lit ") + texteRgb(lueIm)));
          QVERIFY2(qAlpha(q) == 255 && lueQt == c, qPrintable(ou + QStringLiteral(" : Qt lit ") + texteRgb(lueQt)));
        }
      }
  }

  // The spacer is fixed to the byte: one transparent pixel of the cube table.
  void nophotoAuOctetPres() {
    EnvironnementTest env;
    const QByteArray f = ecritParDriver(env, QStringLiteral("nophoto"), QStringLiteral("nophoto.gif"));
    QCOMPARE(f.size(), 807);
    for (int i = 0; i < 256; ++i) {
      const Rgb attendu = i < 216 ? cube(i) : Rgb{0, 0, 0};
      // The table starts at byte 13, after the 6-byte signature and the 7-byte screen descriptor,
      // and entry i takes the three bytes from 13 + 3 * i. The cast to uchar matters where char is
      // signed: 204 would otherwise read as -52.
      QCOMPARE((Rgb{static_cast<uchar>(f[13 + 3 * i]), static_cast<uchar>(f[14 + 3 * i]), static_cast<uchar>(f[15 + 3 * i])}),
               attendu);
    }
    // 781 is 13 + 3 * 256, the first byte after the table. The length 8 is given explicitly
    // because the literal contains zero bytes, at which a plain C string would end.
    QCOMPARE(f.mid(781, 8), QByteArray("\x21\xF9\x04\x01\x00\x00\x00\x00", 8));
    // 799 is 781 plus the 8 bytes of the control extension and the 10 of the image descriptor; the
    // 8 bytes compared here run to the end of the 807-byte file.
    QCOMPARE(f.mid(799, 8), QByteArray("\x08\x04\x00\x01\x04\x04\x00\x3B", 8));
  }

  // Every colour table, entry by entry, against its rule.
  void tables() {
    const auto lue = [](const char *nom) { return litGif(octetsImage(QString::fromLatin1(nom))); };
    const GifLu select = lue("select-v"), commande = lue("commande"), selectH = lue("select-h");
    for (int i = 0; i < 256; ++i) {
      const Rgb c = i < 216 ? cube(i) : Rgb{0, 0, 0};
      QCOMPARE(couleur(select, i), c);
      QCOMPARE(couleur(selectH, i), c);
      QCOMPARE(couleur(commande, i), c);
    }
    // Literal colours check the cube formula itself. Entry 28 is 0 * 36 + 4 * 6 + 4, so green 0,
    // red 204, blue 204; entry 174 is 4 * 36 + 5 * 6 + 0, so green 204, red 255, blue 0.
    QCOMPARE(couleur(select, 28), (Rgb{204, 0, 204}));
    QCOMPARE(couleur(select, 174), (Rgb{255, 204, 0}));

    const GifLu nv = lue("selectn-v");
    const GifLu nh = lue("selectn-h"), cn = lue("commanden");
    for (int i = 0; i < 256; ++i) {
      // h copies v before the special entries are set, so both layouts start from the same rule
      // and then differ in where they put the lettering and transparent colours. Entry 255 is
      // lettering in the vertical table and transparent in the horizontal one, so the overrides
      // must stay separate.
      Rgb v = i < 216 ? survol(i) : Rgb{255, 255, 255}, h = v;
      if (i == 69) v = {208, 0, 208};
      if (i == 255) v = {255, 204, 0};
      if (i == 144) h = {255, 204, 0};
      if (i == 255) h = {208, 0, 208};
      QCOMPARE(couleur(nv, i), v);
      QCOMPARE(couleur(nh, i), h);
      QCOMPARE(couleur(cn, i), h);
    }
    // By the rule, entry 4 has b = 4 and g = 0, giving 255 - 204 = 51 for red and green and 255
    // for blue. Entry 148 has b = 4 and g = 4, giving 51 throughout, and entry 185 has both at 5,
    // giving black.
    QCOMPARE(couleur(nv, 4), (Rgb{51, 51, 255}));
    QCOMPARE(couleur(nv, 148), (Rgb{51, 51, 51}));
    QCOMPARE(couleur(nh, 185), (Rgb{0, 0, 0}));
    // The rule ignores the red digit of the index, so it yields 6 * 6 = 36 colours, white among
    // them. The two special entries add one colour each, which makes 38.
    QCOMPARE(std::set<Rgb>(nv.table.begin(), nv.table.end()).size(), size_t(38));
    // The transparent colour and the lettering colour each occur once, so no other entry can be
    // mistaken for them by colour.
    QCOMPARE(std::count(nv.table.begin(), nv.table.end(), couleur(nv, 69)), 1);
    QCOMPARE(std::count(nv.table.begin(), nv.table.end(), couleur(nv, 255)), 1);

    // Caddy: 96 cube colours in strictly descending order, red slowest,
    // 18, 16, 17, 16, 16 and 13 per red level, the greys at fixed entries.
    const GifLu caddy = lue("caddy");
    const int parRouge[6] = {18, 16, 17, 16, 16, 13};
    int compte[6] = {};
    for (int i = 0; i < 96; ++i) {
      const Rgb c = couleur(caddy, i);
      QVERIFY2(c[0] % 51 == 0 && c[1] % 51 == 0 && c[2] % 51 == 0, qPrintable(QString::number(i)));
      // Arrays compare element by element, so red decides first, then green, then blue. Strict
      // order also rules out duplicates among the 96 entries.
      if (i > 0) QVERIFY2(c < couleur(caddy, i - 1), qPrintable(QString::number(i)));
      // Descending red is turned into a rising slot: 255 gives 5 - 5 = 0 and 0 gives 5, in the
      // order of parRouge, whose six counts add up to 96.
      ++compte[5 - c[0] / 51];
    }
    for (int r = 0; r < 6; ++r) QCOMPARE(compte[r], parRouge[r]);
    const int gris[6] = {0, 23, 41, 61, 78, 95};
    for (int k = 0; k < 6; ++k) {
      const int v = 255 - 51 * k;
      QCOMPARE(couleur(caddy, gris[k]), (Rgb{v, v, v}));
    }
    QCOMPARE(couleur(caddy, 96), (Rgb{254, 1, 2}));
    for (int i = 97; i < 256; ++i) QCOMPARE(couleur(caddy, i), (Rgb{0, 0, 0}));
    // 96 cube colours plus entry 96 make 97. The black filling from entry 97 on adds none, because
    // entry 95 is already black.
    QCOMPARE(std::set<Rgb>(caddy.table.begin(), caddy.table.end()).size(), size_t(97));

    // Panier: the grey ramp 8k + k div 4, then 214 distinct warm five-bit colours.
    const GifLu panier = lue("panier");
    // Accepts the 32 values a five-bit level takes when widened to eight bits, its top three bits
    // repeated at the bottom: 4 gives 32 + 1 = 33, and 31 gives 248 + 7 = 255.
    const auto cinqBits = [](int v) {
      for (int k = 0; k < 32; ++k)
        if (v == 8 * k + k / 4) return true;
      return false;
    };
    // 192 is not on the ramp, whose levels step from 189 at k = 23 to 198 at k = 24, so entry 0
    // stays distinct from the greys that follow.
    QCOMPARE(couleur(panier, 0), (Rgb{192, 192, 192}));
    for (int k = 1; k <= 30; ++k) {
      const int v = 8 * k + k / 4;
      QCOMPARE(couleur(panier, k), (Rgb{v, v, v}));
    }
    std::set<Rgb> chaudes;
    for (int i = 31; i <= 244; ++i) {
      const Rgb c = couleur(panier, i);
      QVERIFY2(cinqBits(c[0]) && cinqBits(c[1]) && cinqBits(c[2]), qPrintable(texteRgb(c)));
      // The order red, green, blue may have equal neighbours, but red must exceed blue. That shuts
      // out pure greys, so this range cannot repeat a colour of the ramp.
      QVERIFY2(c[0] >= c[1] && c[1] >= c[2] && c[0] > c[2], qPrintable(texteRgb(c)));
      chaudes.insert(c);
    }
    // Entries 31 to 244 are 214 in number, so a set of that size means no colour occurs twice.
    QCOMPARE(chaudes.size(), size_t(214));
    QCOMPARE(couleur(panier, 31), (Rgb{33, 16, 0}));
    QCOMPARE(couleur(panier, 244), (Rgb{247, 239, 231}));
    for (int i = 245; i < 255; ++i) QCOMPARE(couleur(panier, i), (Rgb{0, 0, 0}));
    QCOMPARE(couleur(panier, 255), (Rgb{255, 0, 128}));
    // One grey at entry 0, 30 ramp greys, 214 warm colours, the black filling and the transparent
    // colour add up to 247.
    QCOMPARE(std::set<Rgb>(panier.table.begin(), panier.table.end()).size(), size_t(247));

    // Paquet: tan, brown and grey shades, and the transparent red.
    const GifLu paquet = lue("paquet");
    // Equal channels are allowed, so greys and black pass as well as tans and browns. Entry 255 is
    // left out and checked on its own below.
    for (int i = 0; i < 255; ++i) {
      const Rgb c = couleur(paquet, i);
      QVERIFY2(c[0] >= c[1] && c[1] >= c[2], qPrintable(texteRgb(c)));
    }
    QCOMPARE(couleur(paquet, 255), (Rgb{255, 0, 0}));

    const GifLu devise = lue("devise"), photo = lue("photo");
    QCOMPARE(couleur(devise, 0), (Rgb{0, 0, 66}));
    QCOMPARE(couleur(devise, 1), (Rgb{247, 66, 148}));
    for (int i = 2; i < 16; ++i) QCOMPARE(couleur(devise, i), (Rgb{255, 255, 255}));
    const Rgb debutPhoto[4] = {{0, 0, 0}, {240, 64, 144}, {132, 132, 132}, {198, 198, 198}};
    for (int i = 0; i < 16; ++i) {
      // Entries 4 to 15 are all white. The photo drawing may use entry 4, the first of them, for
      // its white.
      const Rgb attendu = i < 4 ? debutPhoto[i] : Rgb{255, 255, 255};
      QCOMPARE(couleur(photo, i), attendu);
    }
  }

  // The pixels use only the entries their description allows.
  void entreesUtilisees_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QList<int>>("permises");  // empty: any but the listed forbidden ones
    QTest::addColumn<QList<int>>("interdites");
    // Entry 0 is the transparent one here. Black is drawn with entry 255, not with entry 95, which
    // holds the same colour in the cube part of the table.
    QTest::newRow("caddy") << QStringLiteral("caddy") << QList<int>{0, 23, 41, 61, 78, 255} << QList<int>{};
    // The forbidden entries are 0, 1 and the black filling from 245 to 254. Entry 255 stays
    // allowed because it is the transparent one.
    QTest::newRow("panier") << QStringLiteral("panier") << QList<int>{}
                            << QList<int>{0, 1, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254};
    QTest::newRow("devise") << QStringLiteral("devise") << QList<int>{0, 1} << QList<int>{};
    QTest::newRow("photo") << QStringLiteral("photo") << QList<int>{0, 1, 2, 3, 4} << QList<int>{};
    // Black is entry 0 in the rest buttons, so the mouse-over remap stays
    // a pure index map.
    QTest::newRow("select-v") << QStringLiteral("select-v") << QList<int>{} << QList<int>{255, 148, 69};
    QTest::newRow("select-h") << QStringLiteral("select-h") << QList<int>{} << QList<int>{144, 185, 255};
    QTest::newRow("commande") << QStringLiteral("commande") << QList<int>{} << QList<int>{144, 185, 255};
  }
  void entreesUtilisees() {
    QFETCH(QString, nom);
    QFETCH(QList<int>, permises);
    QFETCH(QList<int>, interdites);
    const GifLu g = litGif(octetsImage(nom));
    // The set reduces the pixels to the distinct indexes in use, so each entry is checked once
    // however many pixels carry it.
    const std::set<int> utilisees(g.pixels.begin(), g.pixels.end());
    for (int i : utilisees) {
      if (!permises.isEmpty()) QVERIFY2(permises.contains(i), qPrintable(QStringLiteral("entrée %1").arg(i)));
      QVERIFY2(!interdites.contains(i), qPrintable(QStringLiteral("entrée %1").arg(i)));
    }
  }

  // A mouse-over picture is its rest picture with three indexes swapped,
  // its transparent pixels where the outline says.
  void survols_data() {
    QTest::addColumn<QString>("repos");
    QTest::addColumn<QString>("survol");
    QTest::addColumn<QList<int>>("paires");  // lettering, shadow, transparent
    QTest::addColumn<int>("transparents");
    QTest::newRow("vertical") << QStringLiteral("select-v") << QStringLiteral("selectn-v") << QList<int>{174, 255, 0, 148, 28, 69} << 202;
    QTest::newRow("horizontal") << QStringLiteral("select-h") << QStringLiteral("selectn-h") << QList<int>{174, 144, 0, 185, 28, 255} << 162;
    QTest::newRow("commande") << QStringLiteral("commande") << QStringLiteral("commanden") << QList<int>{174, 144, 0, 185, 28, 255} << 162;
  }
  void survols() {
    QFETCH(QString, repos);
    QFETCH(QString, survol);
    QFETCH(QList<int>, paires);
    QFETCH(int, transparents);
    const QByteArray a = octetsImage(repos), b = octetsImage(survol);
    const GifLu r = litGif(a), s = litGif(b);
    QVERIFY(r.erreur.isEmpty() && s.erreur.isEmpty());
    // LZW matches depend on which pixels are equal, not on their values. A one-to-one remap over
    // tables of the same size therefore gives the same number of codes and the same file length.
    QCOMPARE(a.size(), b.size());
    // Byte 787 is the transparent index: 13 + 768 bytes of header and table, then the seventh byte
    // of the control extension.
    QCOMPARE(static_cast<uchar>(a[787]), static_cast<uchar>(paires[4]));
    QCOMPARE(static_cast<uchar>(b[787]), static_cast<uchar>(paires[5]));
    for (size_t i = 0; i < r.pixels.size(); ++i) {
      int attendu = r.pixels[i];
      for (int k = 0; k < paires.size(); k += 2)
        if (attendu == paires[k]) {
          attendu = paires[k + 1];
          // Leaving the loop after the first match keeps an index that was just replaced from
          // being tested against the pairs that follow.
          break;
        }
      QVERIFY2(s.pixels[i] == attendu, qPrintable(QStringLiteral("pixel %1 : %2 devient %3").arg(i).arg(r.pixels[i]).arg(s.pixels[i])));
    }
    QCOMPARE(std::count(r.pixels.begin(), r.pixels.end(), 28), transparents);
    QCOMPARE(std::count(s.pixels.begin(), s.pixels.end(), paires[5]), transparents);
    // Lettering and shadow pixels must both occur in the rest picture, so that the first two pairs
    // are really put to use above.
    QVERIFY(std::count(r.pixels.begin(), r.pixels.end(), 174) > 0);
    QVERIFY(std::count(r.pixels.begin(), r.pixels.end(), 0) > 0);
  }

  // Vertical button: the transparent pixels lie in the corners and the outer columns.
  void boutonVerticalCoinsTransparents() {
    const GifLu g = litGif(octetsImage(QStringLiteral("select-v")));
    for (int y = 0; y < g.hauteur; ++y)
      for (int x = 0; x < g.largeur; ++x) {
        const bool transparent = g.pixels[static_cast<size_t>(y * g.largeur + x)] == 28;
        const bool bord = x == 0 || x == g.largeur - 1;
        const bool coin = (x < 10 || x >= g.largeur - 10) && (y < 10 || y >= g.hauteur - 10);
        // The two outer columns are transparent over their full height, which takes 2 * 45 = 90 of
        // the 202 transparent pixels counted in survols. The other 112 must lie in the four 10 by
        // 10 corner squares.
        if (bord) QVERIFY2(transparent, qPrintable(QStringLiteral("(%1,%2) opaque").arg(x).arg(y)));
        else if (transparent) QVERIFY2(coin, qPrintable(QStringLiteral("(%1,%2) transparent hors des coins").arg(x).arg(y)));
      }
  }

  // Horizontal buttons: transparent exactly outside the capsule L(y), R(y).
  void boutonsHorizontauxCapsule_data() {
    QTest::addColumn<QString>("nom");
    QTest::newRow("select-h") << QStringLiteral("select-h");
    QTest::newRow("commande") << QStringLiteral("commande");
  }
  void boutonsHorizontauxCapsule() {
    QFETCH(QString, nom);
    // L and R count the transparent pixels at the left and right end of each row. They add up to
    // 88 and 74, hence the 162 in survols_data. R is counted from the right edge, so one outline
    // serves both widths: in row 0 of commande, 98 wide, x from 9 to 88 is opaque.
    const int L[25] = {9, 8, 6, 5, 4, 3, 3, 2, 2, 2, 1, 1, 1, 1, 1, 1, 2, 2, 3, 3, 4, 5, 5, 6, 8};
    const int R[25] = {9, 7, 6, 4, 3, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3, 4, 5, 6, 8};
    const GifLu g = litGif(octetsImage(nom));
    QCOMPARE(g.hauteur, 25);
    for (int y = 0; y < 25; ++y)
      for (int x = 0; x < g.largeur; ++x) {
        const bool dehors = x < L[y] || x >= g.largeur - R[y];
        QVERIFY2((g.pixels[static_cast<size_t>(y * g.largeur + x)] == 28) == dehors,
                 qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
      }
  }

  // A head writes the first half into file number 2 and leaves the old
  // picture on disk; its tail completes the picture and frees the slot.
  void teteEtQueue_data() {
    QTest::addColumn<QString>("nom");
    for (const char *n : {"paquet", "panier", "commande", "commanden", "select-v", "selectn-v", "select-h", "selectn-h"})
      QTest::newRow(n) << QString::fromLatin1(n);
  }
  // Follows one Fichier2 through its whole cycle: free, held by a head, closed to a second head,
  // completed by the matching tail, free again and reusable. The folder is given to the head
  // alone, so what the tail needs must travel in the Fichier2.
  void teteEtQueue() {
    QFETCH(QString, nom);
    using Tete = bool (*)(const QString &, Fichier2 &);
    using Queue = bool (*)(Fichier2 &);
    const QHash<QString, std::pair<Tete, Queue>> ecrivains = {
        {QStringLiteral("paquet"), {GenereGifPaquet1, GenereGifPaquet2}},
        {QStringLiteral("panier"), {GenereGifPanier1, GenereGifPanier2}},
        {QStringLiteral("commande"), {GenereGifCommande1, GenereGifCommande2}},
        {QStringLiteral("commanden"), {GenereGifCommandeN1, GenereGifCommandeN2}},
        {QStringLiteral("select-v"), {GenereGifSelectV1, GenereGifSelectV2}},
        {QStringLiteral("selectn-v"), {GenereGifSelectNV1, GenereGifSelectNV2}},
        {QStringLiteral("select-h"), {GenereGifSelectH1, GenereGifSelectH2}},
        {QStringLiteral("selectn-h"), {GenereGifSelectNH1, GenereGifSelectNH2}}};
    // A name absent from the hash would give a pair of null function pointers, so a row added to
    // teteEtQueue_data needs its entry in the table above.
    const auto [tete, queue] = ecrivains.value(nom);
    EnvironnementTest env;
    const QString chemin = env.chemin(fichierImage(nom));
    const QByteArray ancien(5000, 'x');  // an older, longer picture
    QVERIFY(EnvironnementTest::ecritOctets(chemin, ancien));
    const QByteArray entier = octetsImage(nom);

    Fichier2 f2;
    QVERIFY(tete(env.dossier(), f2));
    QVERIFY(!f2.libre());
    QCOMPARE(f2.image(), nom);
    // The division rounds down: for a picture of odd length the tail writes one byte more than the
    // head.
    QCOMPARE(f2.octetsEcrits(), entier.size() / 2);
    // Until the tail has run, a reader of the folder still finds the old picture whole.
    QCOMPARE(EnvironnementTest::litOctets(chemin), ancien);
    QVERIFY2(!tete(env.dossier(), f2), "une tête s'ouvre sur un fichier 2 déjà tenu");
    // The refused second head must have left the held half untouched, or the file completed here
    // would not equal the full picture below.
    QVERIFY(queue(f2));
    QVERIFY(f2.libre());
    QCOMPARE(EnvironnementTest::litOctets(chemin), entier);
    // The finished picture is the sole file listed, so the head and the tail have left no extra
    // one beside it.
    QCOMPARE(QDir(env.dossier()).entryList(QDir::Files), QStringList{fichierImage(nom)});

    // A second run writes the same bytes; a tail alone writes nothing.
    QVERIFY(tete(env.dossier(), f2) && queue(f2));
    QCOMPARE(EnvironnementTest::litOctets(chemin), entier);
    QVERIFY(!queue(f2));
    QCOMPARE(EnvironnementTest::litOctets(chemin), entier);
  }

  void queueSansSaTeteNEcritRien() {
    QTemporaryDir dossier;
    Fichier2 f2;
    QVERIFY(!GenereGifPanier2(f2));
    QVERIFY(QDir(dossier.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // File number 2 held by another picture's head: the tail leaves it alone.
    QVERIFY(GenereGifSelectV1(dossier.path(), f2));
    // Both are vertical buttons, but the tail goes by the picture the Fichier2 holds. After the
    // refusal, the holder's name is unchanged and its own tail can still complete it.
    QVERIFY(!GenereGifSelectNV2(f2));
    QCOMPARE(f2.image(), QStringLiteral("select-v"));
    QVERIFY(!QFile::exists(dossier.filePath(QStringLiteral("selectn.gif"))));
    QVERIFY(GenereGifSelectV2(f2));
    QCOMPARE(EnvironnementTest::litOctets(dossier.filePath(QStringLiteral("select.gif"))), octetsImage(QStringLiteral("select-v")));
  }

  // A head never completed leaves neither a picture nor a temporary file.
  void teteAbandonneeNeLaisseRien() {
    QTemporaryDir dossier;
    {
      // The inner block ends the life of f2 before the folder is examined. The listing after it
      // includes hidden files, so a temporary file of that kind would be found too.
      Fichier2 f2;
      QVERIFY(GenereGifCommande1(dossier.path(), f2));
      QVERIFY(!QFile::exists(dossier.filePath(QStringLiteral("commande.gif"))));
    }
    QVERIFY(QDir(dossier.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
  }

  // A read-only select.gif stays as it was, and selectn.gif is still written.
  void selectEnLectureSeule() {
    EnvironnementTest env;
    const QString select = env.chemin(QStringLiteral("select.gif"));
    const QByteArray ancien("ancienne image");
    QVERIFY(EnvironnementTest::ecritOctets(select, ancien));
    QVERIFY(QFile::setPermissions(select, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    Fichier2 f2;
    // The refusal comes from the head, before any half is held. The Fichier2 must be free
    // afterwards, or the head of selectn.gif would be turned away in its turn.
    QVERIFY(!GenereGifSelectV1(env.dossier(), f2));
    QVERIFY(f2.libre());
    QVERIFY(!GenereGifSelectV2(f2));
    QVERIFY(GenereGifSelectNV1(env.dossier(), f2));
    QVERIFY(GenereGifSelectNV2(f2));
    QCOMPARE(EnvironnementTest::litOctets(select), ancien);
    QCOMPARE(EnvironnementTest::litOctets(env.chemin(QStringLiteral("selectn.gif"))), octetsImage(QStringLiteral("selectn-v")));
    QCOMPARE(QDir(env.dossier()).entryList(QDir::Files).size(), 2);
    QFile::setPermissions(select, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }

  // Single writers replace a picture of any length; a missing folder fails.
  void ecrivainsEntiers() {
    EnvironnementTest env;
    const struct {
      bool (*ecrivain)(const QString &);
      const char *nom;
    } cas[] = {{GenereGifDevise, "devise"}, {GenereGifPhoto, "photo"}, {GenereGifNoPhoto, "nophoto"}, {GenereGifCaddy, "caddy"}};
    for (const auto &c : cas) {
      const QString nom = QString::fromLatin1(c.nom);
      // Three bytes is shorter than a GIF header and 4000 is longer than the 807 of nophoto, so
      // leftovers of an old picture would show in the comparison.
      for (const QByteArray &ancien : {QByteArray(3, 'a'), QByteArray(4000, 'b')}) {
        QVERIFY(EnvironnementTest::ecritOctets(env.chemin(fichierImage(nom)), ancien));
        QVERIFY2(c.ecrivain(env.dossier()), c.nom);
        QCOMPARE(EnvironnementTest::litOctets(env.chemin(fichierImage(nom))), octetsImage(nom));
      }
      QVERIFY(!c.ecrivain(env.chemin(QStringLiteral("absent"))));
    }
    // Failing on the missing folder must not create it either.
    QVERIFY(!QFileInfo::exists(env.chemin(QStringLiteral("absent"))));
  }

  // The encoder on pictures of every length up to past the 9- to 10-bit
  // change, and on one that fills the code table: Qt decodes them all.
  void encodeurLZW() {
    // The fixed seed gives the same pixels at each run, so a failing length can be reproduced.
    QRandomGenerator hasard(34);
    for (int n = 1; n <= 700; ++n) {
      gif::ImageIndexee image;
      image.largeur = n;
      image.hauteur = 1;
      image.table.assign(256, {0, 0, 0});
      // The red channel equals the index, which lets the check on Qt read the index back from the
      // colour. Pixels are drawn from 0 to 2, so the transparent entry 255 is not used.
      for (int i = 0; i < 256; ++i) image.table[static_cast<size_t>(i)] = {static_cast<uint8_t>(i), 0, static_cast<uint8_t>(255 - i)};
      image.transparent = 255;
      for (int i = 0; i < n; ++i) image.pixels.push_back(static_cast<uint8_t>(hasard.bounded(3)));
      const std::vector<uint8_t> f = gif::encode(image);
      const QByteArray octets(reinterpret_cast<const char *>(f.data()), static_cast<qsizetype>(f.size()));
      const GifLu g = litGif(octets);
      QVERIFY2(g.erreur.isEmpty() && g.pixels == image.pixels, qPrintable(QStringLiteral("%1 pixels : %2").arg(n).arg(g.erreur)));
      const QImage qt = QImage::fromData(octets, "GIF");
      // A picture Qt cannot decode is null and has width 0, so this one comparison covers a failed
      // read as well as a wrong size.
      QVERIFY2(qt.width() == n, qPrintable(QStringLiteral("%1 pixels : Qt ne lit pas").arg(n)));
      for (int x = 0; x < n; ++x) QVERIFY2(qRed(qt.pixel(x, 0)) == image.pixels[static_cast<size_t>(x)], qPrintable(QString::number(n)));
    }
    // 256 colours at random: the table fills and stops growing, with no
    // second clear code.
    gif::ImageIndexee grande;
    grande.largeur = 200;
    grande.hauteur = 200;
    grande.table.assign(256, {0, 0, 0});
    for (int i = 0; i < 256; ++i) grande.table[static_cast<size_t>(i)] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i / 2), 7};
    for (int i = 0; i < 200 * 200; ++i) grande.pixels.push_back(static_cast<uint8_t>(hasard.bounded(256)));
    const std::vector<uint8_t> f = gif::encode(grande);
    const QByteArray octets(reinterpret_cast<const char *>(f.data()), static_cast<qsizetype>(f.size()));
    const GifLu g = litGif(octets);
    QVERIFY2(g.erreur.isEmpty(), qPrintable(g.erreur));
    // GIF codes stop at 12 bits, or 4096 table positions, of which 258 are taken at the start.
    // With at most one of the 3838 free entries added per code, a stream of more than 4096 codes
    // goes on well after the table is full.
    QVERIFY(g.codes > 4096);
    QVERIFY(g.pixels == grande.pixels);
    const QImage qt = QImage::fromData(octets, "GIF");
    QCOMPARE(qt.size(), QSize(200, 200));
    // The step 97 has no common factor with the width 200, so the samples shift from column to
    // column and reach each column without comparing all 40000 pixels.
    for (int i = 0; i < 200 * 200; i += 97) QCOMPARE(qRed(qt.pixel(i % 200, i / 200)), int(grande.pixels[static_cast<size_t>(i)]));
  }

  // A damaged source grid is refused with the line that is wrong.
  void grilleMalFormee_data() {
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QString>("message");
    const QByteArray tete = "largeur 3\nhauteur 2\nlegende\n. 0\n# 1\ngrille\n";
    QTest::newRow("ligne courte") << tete + "..\n###\n" << QStringLiteral("ligne 7");
    QTest::newRow("symbole inconnu") << tete + "..x\n###\n" << QStringLiteral("symbole absent");
    QTest::newRow("ligne manquante") << tete + "...\n" << QStringLiteral("grille incomplète");
    QTest::newRow("ligne de trop") << tete + "...\n###\n...\n" << QStringLiteral("ligne de trop");
    // 256 is the first index that does not fit in a byte, the type in which pixels are stored.
    QTest::newRow("index trop grand") << QByteArray("largeur 1\nhauteur 1\nlegende\n. 256\ngrille\n.\n") << QStringLiteral("index hors");
    QTest::newRow("sans taille") << QByteArray("legende\n. 0\ngrille\n.\n") << QStringLiteral("taille absente");
  }
  void grilleMalFormee() {
    QFETCH(QByteArray, texte);
    QFETCH(QString, message);
    // QFAIL is reached if the grid is read without an exception, and it returns from the test.
    // Just ErreurGrille is caught, so an exception of an unrelated type does not count as a proper
    // refusal.
    try {
      gif::lisGrille(texte.toStdString());
      QFAIL("grille acceptée");
    } catch (const gif::ErreurGrille &e) {
      // The expected text need only be a part of the message. It is decoded as UTF-8 because the
      // messages carry accents, as in "grille incomplète".
      QVERIFY2(QString::fromUtf8(e.what()).contains(message), e.what());
    }
  }
};

ZO_TEST_MAIN(TestImagesBoutique)
#include "tst_images.moc"
