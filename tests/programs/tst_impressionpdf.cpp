// Every PDF the programs print is put in place whole: ZoConcept's and
// ZoLogic's diagrams and dossiers, ZoProto's dictionary and ZoMaq's screens,
// printed to a PDF file chosen in the print dialog. An old PDF of that name
// is replaced by a complete one; on a full disk the old one stays byte for
// byte, the user is told the file and the system's reason in French, and no
// empty, cut or temporary file is left, under the old name or a new one.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>

#include "canevasmcd.h"
#include "canevasmld.h"
#include "disqueplein.h"
#include "environnement.h"
#include "etatacmaq.h"
#include "etatdessin.h"
#include "etatdessinmld.h"
#include "etatdossier.h"
#include "etatdossiermld.h"
#include "etatimprime.h"
#include "fichiers.h"
#include "impressionmld.h"
#include "menufichiermcd.h"
#include "menufichiermld.h"
#include "principal.h"
#include "../proto/outilsproto.h"

using namespace zo;
using namespace zo::test;
using namespace Qt::StringLiterals;

namespace {

// What the user prints.
enum class Impression { SchemaMCD, SchemaMLD, DossierMCD, DossierMLD, Dictionnaire, Ecran };

// The models of one run, in a folder of their own, and a print of one of
// them to `pdf` (through the scripted print dialog).
class Modeles {
 public:
  explicit Modeles(const QString &dossier) : dossier_(dossier) {
    mcd_ = QDir(dossier).filePath(u"Coopérative apicole & miellerie.mcd"_s);
    mld_ = QDir(dossier).filePath(u"Coopérative apicole & miellerie.mld"_s);
    QFile::copy(EnvironnementTest::fixture(u"concept_generation/accents/model.mcd"_s), mcd_);
    QFile::copy(EnvironnementTest::fixture(u"concept_generation/accents/expected.mld"_s), mld_);
    QFile::copy(EnvironnementTest::fixture(u"proto/dictionnaire.mpt"_s), QDir(dossier).filePath(u"dictionnaire.mpt"_s));
    ecritModele(QDir(dossier).filePath(u"stock.mld"_s), modeleStock());
  }

  void imprime(Impression quoi) {
    switch (quoi) {
      case Impression::SchemaMCD: {
        Conception c(mcd_);
        mcd::EtatImprime etat(c.m, QString());
        QVERIFY(etat.prepare());
        etat.Form_Load();
        etat.Commande1_Click();
        QVERIFY(etat.ferme);
        return;
      }
      case Impression::SchemaMLD: {
        Logique l(mld_);
        logique::EtatImprimeMLD etat(l.m, [&l] {
          l.canevas.EtendueModeleMLD();
          return EtendueSchema{l.canevas.EtendueX, l.canevas.EtendueY};
        });
        QVERIFY(etat.prepare());
        etat.Form_Load();
        etat.Commande1_Click();
        QVERIFY(etat.ferme);
        return;
      }
      case Impression::DossierMCD: {
        Conception c(mcd_);
        mcd::EtatDossier etat(c.m);
        etat.Form_Load();
        etat.Commande1_Click();
        QVERIFY(etat.ferme);
        return;
      }
      case Impression::DossierMLD: {
        Logique l(mld_);
        logique::EtatDossierMLD etat(l.m);
        etat.Form_Load();
        etat.Commande1_Click();
        QVERIFY(etat.ferme);
        return;
      }
      case Impression::Dictionnaire: {
        GardeDossier garde;
        proto::EtatAcMaq etat;
        QVERIFY(etat.Form_Load(QDir(dossier_).filePath(u"dictionnaire.mpt"_s)));
        etat.Imprimer();
        return;
      }
      case Impression::Ecran: {
        // ZoMaq's record screen: the image of its window, one page.
        QImage ecran(640, 480, QImage::Format_RGB32);
        ecran.fill(Qt::white);
        QPainter(&ecran).fillRect(40, 40, 300, 200, Qt::darkBlue);
        Plateforme::instance().imprimeImage(ecran, u"Création RUCHER"_s, QString());
        return;
      }
    }
  }

 private:
  struct Conception {
    mcd::ModeleConceptuel m;
    mcd::EtatDessin etat;
    mcd::CanevasMCD canevas{m, etat};
    mcd::MenuFichierMCD menu{m, canevas};
    explicit Conception(const QString &fichier) {
      m.CreeFichiersTravail();
      QVERIFY(menu.ouvre(fichier));
    }
    ~Conception() { m.SupprimeFichiersTravail(); }
  };
  struct Logique {
    logique::ModeleMLD m;
    logique::EtatDessin etat{m};
    logique::CanevasMLD canevas{m, etat};
    logique::MenuFichierMLD menu{m, etat, canevas};
    explicit Logique(const QString &fichier) {
      m.CreeFichierAttributs();
      QVERIFY(menu.ouvre(fichier));
    }
    ~Logique() { m.SupprimeFichierAttributs(); }
  };

  QString dossier_, mcd_, mld_;
};

// Every file of a folder by name, with its bytes.
QMap<QString, QByteArray> contenu(const QString &dossier) {
  QMap<QString, QByteArray> fichiers;
  for (const QString &n : QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System))
    fichiers.insert(n, EnvironnementTest::litOctets(QDir(dossier).filePath(n)));
  return fichiers;
}

// The number of pages of a PDF, as poppler reads it; 0 when it cannot.
int pagesPdf(const QString &pdf) {
  QProcess p;
  p.start(u"pdfinfo"_s, {pdf});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return 0;
  return QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(QString::fromUtf8(p.readAllStandardOutput())).captured(1).toInt();
}

}  // namespace

class TstImpressionPdf : public QObject {
  Q_OBJECT

  void prints() {
    QTest::addColumn<Impression>("quoi");
    const std::pair<const char *, Impression> impressions[] = {
        {"ZoConcept's diagram", Impression::SchemaMCD},   {"ZoLogic's diagram", Impression::SchemaMLD},
        {"ZoConcept's dossier", Impression::DossierMCD},  {"ZoLogic's dossier", Impression::DossierMLD},
        {"ZoProto's dictionary", Impression::Dictionnaire}, {"ZoMaq's screen", Impression::Ecran},
    };
    for (const auto &[nom, quoi] : impressions) QTest::newRow(nom) << quoi;
  }

 private Q_SLOTS:
  void initTestCase() { installeTraductionQt(); }

  // A PDF printed over an old one: the old one is replaced by a whole PDF
  // that poppler reads, nothing else is left in the folder.
  void aPdfPrintedOverAnOldOneReplacesItWhole_data() { prints(); }
  void aPdfPrintedOverAnOldOneReplacesItWhole() {
    QFETCH(Impression, quoi);
    EnvironnementTest env;
    Modeles modeles(env.dossierNeuf(u"modèles"_s));
    const QString sortie = env.dossierNeuf(u"Impressions de la coopérative & été"_s);
    const QString pdf = QDir(sortie).filePath(u"ancien.pdf"_s);
    QVERIFY(EnvironnementTest::ecritOctets(pdf, "ancien"));
    env.plateforme().fichierPdf = pdf;
    modeles.imprime(quoi);
    QVERIFY2(env.plateforme().messages.isEmpty(), qPrintable(env.plateforme().dernierMessage()));
    QCOMPARE(QDir(sortie).entryList(QDir::Files | QDir::Hidden), QStringList{u"ancien.pdf"_s});
    QVERIFY(pagesPdf(pdf) >= 1);
  }

  // On a full disk the old PDF stays as it was, the user is told the file
  // and the system's reason, and nothing is left; a new name leaves no
  // file at all.
  void aPdfPrintedOnAFullDiskKeepsTheOldOne_data() { prints(); }
  void aPdfPrintedOnAFullDiskKeepsTheOldOne() {
    QFETCH(Impression, quoi);
    EnvironnementTest env;
    Modeles modeles(env.dossierNeuf(u"modèles"_s));
    const QString point = env.dossierNeuf(u"disque plein"_s);
    DisquePlein disque(point);
    if (!disque.monte()) QSKIP(qPrintable(disque.raison()));
    // A complete PDF printed before the disk was full.
    const QString ancien = QDir(point).filePath(u"ancien.pdf"_s);
    env.plateforme().fichierPdf = ancien;
    modeles.imprime(quoi);
    QVERIFY(pagesPdf(ancien) >= 1);
    QVERIFY(disque.remplis());
    const QMap<QString, QByteArray> avant = contenu(point);

    for (const QString &nom : {u"ancien.pdf"_s, u"nouveau.pdf"_s}) {
      env.plateforme().oublie();
      const QString pdf = QDir(point).filePath(nom);
      env.plateforme().fichierPdf = pdf;
      modeles.imprime(quoi);
      QCOMPARE(env.plateforme().messages.size(), 1);
      const PlateformeScriptee::Message &m = env.plateforme().messages.first();
      QCOMPARE(m.texte, u"Impossible d'écrire le fichier "_s + pdf + u"\n"_s + raisonSysteme(ENOSPC));
      QCOMPARE(m.titre, u"Erreur !"_s);
      QCOMPARE(m.style, int(vbExclamation));
      QVERIFY(contenu(point) == avant);
    }
  }
};

ZO_TEST_MAIN(TstImpressionPdf)
#include "tst_impressionpdf.moc"
