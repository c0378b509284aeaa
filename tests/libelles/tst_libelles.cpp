// Every dialog and window of every program that can be built without a
// display, those reached through other dialogs included, shown offscreen in
// the suite's fonts: no control cut by the window's edge, no label, check
// box, radio button, button or frame title narrower (or lower) than its
// text, no text
// hidden under a control above it, no ampersand of a caption shown as such
// (a mnemonic shows underlined where a label has a buddy, or a button), no text laid
// over a picture's edge or across what the picture draws, and no column of
// a list's tab-joined entries squeezed or cut.
//
// The dialogs that show the folder the program started in show a short
// folder of the test's own, whatever folder the test is run from; the run
// itself goes on from a long folder (blanks and accents), which no dialog
// may show or trip on.

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "../proto_code/outilscode.h"
#include "acaide.h"
#include "acattach.h"
#include "acdeb.h"
#include "acgen.h"
#include "acgraph.h"
#include "acgraph2.h"
#include "acmaq.h"
#include "acmen1.h"
#include "acmen2.h"
#include "acmen3.h"
#include "acmess.h"
#include "acrep.h"
#include "acsupp.h"
#include "chemins.h"
#include "fenetrecode.h"
#include "apropos.h"
#include "couleurs.h"
#include "edition.h"
#include "etapesintro.h"
#include "intro.h"
#include "principal.h"
#include "sourcegeneration.h"
#include "texte.h"
#include "voirfic.h"

#include "../../concept/ui/aide.h"
#include "../../concept/ui/cards.h"
#include "../../concept/ui/demarrage.h"
#include "../../concept/ui/dessin.h"
#include "../../concept/ui/dossier.h"
#include "../../concept/ui/genere.h"
#include "../../concept/ui/gestobjet.h"
#include "../../concept/ui/imprime.h"
#include "../../concept/ui/listeobjets.h"
#include "../../launcher/ui/introlanceur.h"
#include "../../launcher/ui/quelcase.h"
#include "../../launcher/ui/zocase.h"
#include "../../launcher/ui/zonew.h"
#include "../../logic/ui/aide.h"
#include "../../logic/ui/dessin.h"
#include "../../logic/ui/dossierform.h"
#include "../../logic/ui/generemcdform.h"
#include "../../logic/ui/gestrec.h"
#include "../../logic/ui/listesmld.h"
#include "../../logic/ui/optimise.h"
#include "../../maquette/ui/acces.h"
#include "../../maquette/ui/aide.h"
#include "../../maquette/ui/editeur.h"
#include "../../maquette/ui/gestion.h"
#include "../../maquette/ui/jeu.h"
#include "../../maquette/ui/maquette.h"
#include "../../maquette/ui/modact.h"
#include "../../maquette/ui/tables.h"
#include "../../physiq/ui/aide.h"
#include "../../physiq/ui/choix.h"
#include "../../physiq/ui/genere.h"
#include "../../physiq/ui/physiq.h"
#include "../../physiq/ui/reverse.h"
#include "../../prefer/ui/prefer.h"
#include "../../web/ui/aide.h"
#include "../../web/ui/frmweb.h"
#include "../../web/ui/genbout.h"
#include "../../web/ui/genmysql.h"
#include "../../web/ui/genphp.h"

using namespace zo;
using namespace zo::test;

namespace {

// A mnemonic ("&R") or an escaped ampersand ("&&") as Qt draws it.
QString sansMnemonique(const QString &t) {
  QString s;
  for (qsizetype k = 0; k < t.size(); ++k) {
    if (t[k] == QLatin1Char('&') && k + 1 < t.size()) ++k;
    s += t[k];
  }
  return s;
}

bool aUneMnemonique(const QString &t) { return sansMnemonique(t) != t; }

QString nomDe(const QWidget *w) {
  return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The controls a text must not slip under.
bool couvre(const QWidget *w) {
  if (auto *l = qobject_cast<const QLabel *>(w)) return !l->pixmap().isNull();
  return qobject_cast<const QComboBox *>(w) || qobject_cast<const QLineEdit *>(w) ||
         qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractItemView *>(w);
}

// Whether a is painted before b (lies under it) in their window.
bool estDessous(const QWidget *a, const QWidget *b) {
  QList<const QWidget *> chaineA, chaineB;
  for (const QWidget *w = a; w; w = w->parentWidget()) chaineA.prepend(w);
  for (const QWidget *w = b; w; w = w->parentWidget()) chaineB.prepend(w);
  qsizetype k = 0;
  while (k < chaineA.size() && k < chaineB.size() && chaineA[k] == chaineB[k]) ++k;
  if (k == chaineA.size()) return true;  // a holds b
  if (k == chaineB.size() || k == 0) return false;
  const QObjectList &freres = chaineA[k - 1]->children();
  return freres.indexOf(chaineA[k]) < freres.indexOf(chaineB[k]);
}

// Whether a label paints a background of its own under its text.
bool opaque(QLabel *l) {
  QImage rendu(l->size(), QImage::Format_ARGB32_Premultiplied);
  rendu.fill(Qt::transparent);
  l->render(&rendu, QPoint(), QRegion(), QWidget::RenderFlags());
  const int x = std::min(2, l->width() - 1), y = std::min(2, l->height() - 1);
  return qAlpha(rendu.pixel(x, y)) == 255 && qAlpha(rendu.pixel(l->width() - 1 - x, l->height() - 1 - y)) == 255;
}

// Whether the picture crosses a drawn edge (two neighbouring pixels of
// plainly different colours) inside r; a gradient is no edge.
bool traverseUnBord(const QImage &image, QRect r) {
  r &= image.rect();
  const auto ecart = [](QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
  };
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (x < r.right() && ecart(p, image.pixel(x + 1, y)) >= 80) return true;
      if (y < r.bottom() && ecart(p, image.pixel(x, y + 1)) >= 80) return true;
    }
  return false;
}

class Controleur {
 public:
  explicit Controleur(QWidget *fenetre) : f_(fenetre) {}

  QStringList defauts() {
    verifie();
    // Each page of a tabbed control in turn.
    for (QTabWidget *onglets : f_->findChildren<QTabWidget *>()) {
      const int avant = onglets->currentIndex();
      for (int k = 0; k < onglets->count(); ++k) {
        if (!onglets->isTabVisible(k)) continue;
        onglets->setCurrentIndex(k);
        verifie();
      }
      onglets->setCurrentIndex(avant);
    }
    QStringList l = defauts_.values();
    l.sort();
    return l;
  }

 private:
  void defaut(const QWidget *w, const QString &texte, const QString &raison) {
    defauts_.insert(QStringLiteral("%1 \"%2\": %3").arg(nomDe(w), texte, raison));
  }

  // A control of the form that shows partly inside the window reaches no
  // further right or down than the window (one placed wholly out of sight
  // stays so by design, one set before the left or top edge hides its
  // border there); what a scrolled area or a control larger than its
  // holder shows in part, and the inner parts of Qt's own controls, are
  // left out; of a frameless label, its text.
  void dansLaFenetre(QWidget *w) {
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) return;
    for (QWidget *p = w; p && p != f_; p = p->parentWidget()) {
      QWidget *parent = p->parentWidget();
      if (p != w && (qobject_cast<QAbstractScrollArea *>(p) || qobject_cast<QComboBox *>(p))) return;
      if (parent && (p->width() > parent->width() || p->height() > parent->height())) return;
    }
    QRect r(w->mapTo(f_, QPoint()), w->size());
    auto *l = qobject_cast<QLabel *>(w);
    if (l && !l->wordWrap() && l->frameShape() == QFrame::NoFrame && l->pixmap().isNull()) {
      const QSize texte = QFontMetrics(l->font()).size(0, sansMnemonique(l->text()));
      r = QRect(w->mapTo(f_, QStyle::alignedRect(l->layoutDirection(), l->alignment(), texte, l->contentsRect()).topLeft()),
                texte);
      if (l->text().isEmpty()) return;
    }
    if (r.intersects(f_->rect()) && (r.right() > f_->rect().right() || r.bottom() > f_->rect().bottom()))
      defaut(w, QString(), QStringLiteral("coupé par le bord de la fenêtre (%1,%2 %3x%4 hors de %5x%6)")
                               .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                               .arg(f_->width()).arg(f_->height()));
  }

  void verifie() {
    for (QWidget *w : f_->findChildren<QWidget *>()) {
      if (!w->isVisibleTo(f_) || w->window() != f_) continue;
      dansLaFenetre(w);
      // A caption a little wider than its place is drawn narrowed; one that
      // would need its face squeezed past 70 % wants a wider control.
      const int etirement = w->font().stretch();
      if (etirement > 0 && etirement < 70) defaut(w, QString(), QStringLiteral("resserré à %1 %").arg(etirement));
      if (auto *l = qobject_cast<QLabel *>(w)) etiquette(l);
      else if (auto *b = qobject_cast<QAbstractButton *>(w)) bouton(b);
      else if (auto *g = qobject_cast<QGroupBox *>(w)) cadre(g);
      else if (auto *v = qobject_cast<QAbstractItemView *>(w)) colonnes(v);
    }
  }

  // The ink of a text (`encre`, in w) laid over a picture of the window
  // beneath w lies wholly inside the picture, and, unless w paints its own
  // background under it, across no edge of what the picture draws.
  void surImages(QWidget *w, const QString &texte, QRect encre, bool fondPropre) {
    const QRect r(w->mapTo(f_, encre.topLeft()), encre.size());
    for (QLabel *image : f_->findChildren<QLabel *>()) {
      if (image == w || image->pixmap().isNull() || !image->isVisibleTo(f_) || image->window() != f_ ||
          !estDessous(image, w))
        continue;
      const QPixmap pixmap = image->pixmap();
      const QRect contenu = image->contentsRect();
      const QRect dessin = image->hasScaledContents()
                               ? contenu
                               : QStyle::alignedRect(image->layoutDirection(), image->alignment(),
                                                     pixmap.deviceIndependentSize().toSize(), contenu);
      const QRect place(image->mapTo(f_, dessin.topLeft()), dessin.size());
      if (!place.intersects(r)) continue;
      if (!place.contains(r)) {
        defaut(w, texte, QStringLiteral("à cheval sur le bord de %1").arg(nomDe(image)));
        continue;
      }
      if (fondPropre) continue;
      const QImage vue = pixmap.toImage().scaled(dessin.size());
      if (traverseUnBord(vue, r.translated(-place.topLeft())))
        defaut(w, texte, QStringLiteral("sur le dessin de %1").arg(nomDe(image)));
    }
  }

  // A list of tab-joined entries shows each entry whole: room for every
  // column, and inside the list's visible width.
  void colonnes(QAbstractItemView *v) {
    QAbstractItemModel *modele = v->model();
    if (!modele || qobject_cast<QComboBox *>(v->parentWidget())) return;
    const QFontMetrics fm(v->font());
    for (int ligne = 0; ligne < modele->rowCount(v->rootIndex()); ++ligne) {
      const QModelIndex index = modele->index(ligne, 0, v->rootIndex());
      const QString texte = index.data(Qt::DisplayRole).toString();
      if (!texte.contains(QLatin1Char('\t'))) continue;
      int besoin = 0;
      for (const QString &colonne : texte.split(QLatin1Char('\t'))) {
        qsizetype fin = colonne.size();
        while (fin > 0 && colonne.at(fin - 1).isSpace()) --fin;
        besoin += fm.horizontalAdvance(colonne.left(fin));
      }
      const QRect place = v->visualRect(index);
      if (place.width() < besoin)
        defaut(v, texte, QStringLiteral("colonnes serrées (%1 > %2)").arg(besoin).arg(place.width()));
      else if (place.right() >= v->viewport()->width())
        defaut(v, texte, QStringLiteral("colonnes coupées (%1 > %2)").arg(place.right() + 1).arg(v->viewport()->width()));
    }
  }

  // A text drawn in the rectangle `place` of `w` (aligned there) must not
  // lie under a control stacked above w.
  void dessous(const QWidget *w, const QString &texte, QRect texteDansW) {
    const QWidget *parent = w->parentWidget();
    if (!parent) return;
    const QRect r = texteDansW.translated(w->pos());
    bool apres = false;
    for (QObject *o : parent->children()) {
      if (o == w) {
        apres = true;
        continue;
      }
      auto *autre = qobject_cast<QWidget *>(o);
      if (!apres || !autre || !autre->isVisibleTo(f_) || !couvre(autre)) continue;
      if (autre->geometry().intersects(r))
        defaut(w, texte, QStringLiteral("sous %1").arg(nomDe(autre)));
    }
  }

  void etiquette(QLabel *l) {
    const QString texte = l->text();
    if (texte.isEmpty() || !l->pixmap().isNull()) return;
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(texte))) return;
    const bool mnemonique = l->buddy() != nullptr;
    // A label showing the user's text (texteLitteral) shows its "&" as it is.
    if (!mnemonique && aUneMnemonique(texte) && !l->property("zoTexteLitteral").toBool())
      defaut(l, texte, QStringLiteral("esperluette montrée"));
    const QString montre = mnemonique ? sansMnemonique(texte) : texte;
    const QFontMetrics fm(l->font());
    QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    if (l->wordWrap()) {
      const int hauteur = l->heightForWidth(l->width());
      if (hauteur > l->height()) defaut(l, montre, QStringLiteral("coupé en hauteur (%1 > %2)").arg(hauteur).arg(l->height()));
      return;
    }
    const Qt::Alignment a = l->alignment();
    if (l->indent() < 0 && l->frameWidth() > 0 && (a & (Qt::AlignLeft | Qt::AlignRight)))
      r.adjust(a & Qt::AlignLeft ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0, 0,
               a & Qt::AlignRight ? -fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0, 0);
    const QStringList lignes = montre.split(QLatin1Char('\n'));
    int largeur = 0;
    for (const QString &ligne : lignes) largeur = std::max(largeur, fm.horizontalAdvance(ligne));
    const int hauteur = fm.height() * int(lignes.size());
    if (largeur > r.width()) defaut(l, montre, QStringLiteral("trop étroit (%1 > %2)").arg(largeur).arg(r.width()));
    // In a frame, the room the label asks for keeps the last letter off the
    // frame's far side.
    else if (l->frameWidth() > 0 && l->sizeHint().width() > l->width())
      defaut(l, montre, QStringLiteral("touche son cadre (%1 > %2)").arg(l->sizeHint().width()).arg(l->width()));
    if (hauteur > r.height() + 2) defaut(l, montre, QStringLiteral("trop bas (%1 > %2)").arg(hauteur).arg(r.height()));
    dessous(l, montre, QStyle::alignedRect(l->layoutDirection(), a, QSize(largeur, std::min(hauteur, r.height())), r));
    // The ink of each line, where the label draws it.
    const QRect bloc = QStyle::alignedRect(l->layoutDirection(), a, QSize(largeur, hauteur), r);
    QRect encre;
    for (qsizetype k = 0; k < lignes.size(); ++k) {
      const int avance = fm.horizontalAdvance(lignes[k]);
      const int x = a & Qt::AlignHCenter ? bloc.left() + (largeur - avance) / 2
                    : a & Qt::AlignRight ? bloc.right() + 1 - avance
                                         : bloc.left();
      encre |= fm.tightBoundingRect(lignes[k]).translated(x, bloc.top() + int(k) * fm.height() + fm.ascent());
    }
    if (!encre.isEmpty()) surImages(l, montre, encre, opaque(l));
  }

  void bouton(QAbstractButton *b) {
    const QString texte = b->text();
    if (texte.isEmpty()) return;
    const QString montre = sansMnemonique(texte);
    const QFontMetrics fm(b->font());
    const int largeur = fm.horizontalAdvance(montre);
    if (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b)) {
      QStyleOptionButton o;
      o.initFrom(b);
      o.text = texte;
      const QRect zone = b->style()->subElementRect(
          qobject_cast<QCheckBox *>(b) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, b);
      if (largeur > zone.width())
        defaut(b, montre, QStringLiteral("trop étroit (%1 > %2)").arg(largeur).arg(zone.width()));
      dessous(b, montre, QRect(zone.left(), 0, largeur, b->height()));
    } else if (qobject_cast<QPushButton *>(b) && largeur + 4 > b->width()) {
      defaut(b, montre, QStringLiteral("trop étroit (%1 > %2)").arg(largeur + 4).arg(b->width()));
    }
  }

  void cadre(QGroupBox *g) {
    const QString montre = sansMnemonique(g->title());
    if (montre.isEmpty()) return;
    const int largeur = QFontMetrics(g->font()).horizontalAdvance(montre) + 12;
    if (largeur > g->width()) defaut(g, montre, QStringLiteral("trop étroit (%1 > %2)").arg(largeur).arg(g->width()));
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.subControls = QStyle::SC_GroupBoxLabel;
    surImages(g, montre, g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g), false);
  }

  QWidget *f_;
  QSet<QString> defauts_;
};

using Fabrique = std::function<QWidget *(EnvironnementTest &)>;

}  // namespace

Q_DECLARE_METATYPE(Fabrique)

class TstLibelles : public QObject {
  Q_OBJECT

  const QTemporaryDir depart_{QDir::tempPath() + QStringLiteral("/zoXXXXXX")};
  const QTemporaryDir longue_;

 private Q_SLOTS:
  void initTestCase() {
    // As every program does at its start.
    installePolicesDeRemplacement();
    // The folder the programs start in is taken once, at the first call:
    // the short one, then the long one for the run.
    QVERIFY(depart_.isValid());
    QVERIFY(QDir::setCurrent(depart_.path()));
    QCOMPARE(dossierDeDepart(), depart_.path());
    const QString dossierLong = QDir(longue_.path()).filePath(
        QStringLiteral("Dossier de l'équipe où l'on range à la fois les essais, les modèles et les scripts générés"));
    QVERIFY(dossierLong.size() >= 115);
    QVERIFY(QDir().mkpath(dossierLong));
    QVERIFY(QDir::setCurrent(dossierLong));
  }

  void cleanupTestCase() { QDir::setCurrent(QDir::tempPath()); }

  void cleanup() {
    for (QWidget *w : QApplication::topLevelWidgets()) w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void textsFitTheirControls_data() {
    QTest::addColumn<Fabrique>("fabrique");
    const auto ligne = [](const char *nom, Fabrique f) { QTest::newRow(nom) << f; };

    // Common forms.
    ligne("Apropos", [](EnvironnementTest &) { return new Apropos; });
    ligne("VoirFic", [](EnvironnementTest &) { return new VoirFic(QString()); });
    ligne("Intro", [](EnvironnementTest &) {
      Intro::Reglages r;
      r.caption = QStringLiteral("Zo Case Logique");
      return new Intro(r, [] {});
    });

    // The launcher.
    // The splash with the banner of each edition.
    for (const char *edition : {"", "Web", "Visual", "SGBD", "ALL"}) {
      ligne(QByteArray("zocase Intro " + QByteArray(edition)).trimmed().constData(),
            [edition](EnvironnementTest &) {
              EcritEdition(QString::fromLatin1(edition));
              return new lanceur::Intro;
            });
    }
    ligne("zocase Zocase", [](EnvironnementTest &) { return new lanceur::Zocase; });
    ligne("zocase QuelCase", [](EnvironnementTest &) { return new lanceur::QuelCase; });
    ligne("zocase ZoNew", [](EnvironnementTest &) {
      auto *barre = new lanceur::Zocase;
      return new lanceur::ZoNew(&barre->etat, barre);
    });

    // ZoConcept, on a model of three entities and two relations.
    const auto dessinMCD = [](EnvironnementTest &env) {
      const QString m = env.chemin(QStringLiteral("ventes.mcd"));
      QFile::copy(EnvironnementTest::fixture(QStringLiteral("concept_store/ventes.mcd")), m);
      return new mcd::Dessin(mcd::etapesIntro(m));
    };
    ligne("zoconcept Dessin", dessinMCD);
    ligne("zoconcept Aide", [](EnvironnementTest &) { return new mcd::Aide; });
    ligne("zoconcept Genere", [dessinMCD](EnvironnementTest &env) {
      auto *d = dessinMCD(env);
      auto *source = new mcd::SourceGeneration(mcd::sourceGeneration(d->modele));
      auto *g = new mcd::Genere(*source, d->modele.NomModele, QString(), QString(), d);
      QObject::connect(g, &QObject::destroyed, [source] { delete source; });
      return g;
    });
    ligne("zoconcept GestInd", [dessinMCD](EnvironnementTest &env) {
      auto *d = dessinMCD(env);
      return new mcd::GestInd(d->modele, d->canevas, 1, d);
    });
    ligne("zoconcept GestRel", [dessinMCD](EnvironnementTest &env) {
      auto *d = dessinMCD(env);
      return new mcd::GestRel(d->modele, d->canevas, 1, d);
    });
    ligne("zoconcept ListInd", [dessinMCD](EnvironnementTest &env) {
      auto *d = dessinMCD(env);
      return new mcd::ListInd(d->modele, d->canevas, d);
    });
    ligne("zoconcept ListRel", [dessinMCD](EnvironnementTest &env) {
      auto *d = dessinMCD(env);
      return new mcd::ListRel(d->modele, d->canevas, d);
    });
    ligne("zoconcept cards", [dessinMCD](EnvironnementTest &env) {
      auto *d = dessinMCD(env);
      return new mcd::cards(d->modele, 1, d);
    });
    ligne("zoconcept Dossier", [dessinMCD](EnvironnementTest &env) {
      auto *d = dessinMCD(env);
      return new mcd::Dossier(d->modele, d);
    });
    ligne("zoconcept Imprime", [dessinMCD](EnvironnementTest &env) {
      auto *d = dessinMCD(env);
      return new mcd::Imprime(d->modele, QString(), d);
    });

    // ZoLogic, on a small model.
    const auto dessinMLD = [](EnvironnementTest &env) {
      const QString m = env.chemin(QStringLiteral("petit.mld"));
      QFile::copy(EnvironnementTest::fixture(QStringLiteral("logic_dossier/petit.mld")), m);
      auto *d = new logique::Dessin(etapesDemarrage(QString()));
      d->modele.CheminModele = m;
      d->modele.ChargeMLD();
      return d;
    };
    ligne("zologic Dessin", dessinMLD);
    ligne("zologic Aide Codasyl", [](EnvironnementTest &) { return new logique::Aide(true); });
    ligne("zologic Aide relationnel", [](EnvironnementTest &) { return new logique::Aide(false); });
    ligne("zologic GenereMCD", [dessinMLD](EnvironnementTest &env) {
      auto *d = dessinMLD(env);
      return new logique::GenereMCD(d->modele, d);
    });
    ligne("zologic GestRec", [dessinMLD](EnvironnementTest &env) {
      auto *d = dessinMLD(env);
      return new logique::GestRec(d->modele, 1, d);
    });
    ligne("zologic Optimise", [dessinMLD](EnvironnementTest &env) {
      auto *d = dessinMLD(env);
      return new logique::Optimise(d->modele, 1, d);
    });
    ligne("zologic Listrec", [dessinMLD](EnvironnementTest &env) {
      auto *d = dessinMLD(env);
      return new logique::Listrec(d->modele, d);
    });
    ligne("zologic ListSET", [dessinMLD](EnvironnementTest &env) {
      auto *d = dessinMLD(env);
      return new logique::ListSET(d->modele, d);
    });
    ligne("zologic Dossier", [dessinMLD](EnvironnementTest &env) {
      auto *d = dessinMLD(env);
      return new logique::Dossier(d->modele, d);
    });

    // ZoPhysiq.
    ligne("zophysiq Physiq", [](EnvironnementTest &) { return new physiq::Physiq; });
    ligne("zophysiq Aide", [](EnvironnementTest &) { return new physiq::Aide; });
    ligne("zophysiq Choix", [](EnvironnementTest &) { return new physiq::Choix(QStringLiteral("Oracle")); });
    ligne("zophysiq Genere", [](EnvironnementTest &env) {
      const QString m = env.chemin(QStringLiteral("petit.mld"));
      QFile::copy(EnvironnementTest::fixture(QStringLiteral("logic_dossier/petit.mld")), m);
      return new physiq::Genere(m, QStringLiteral("MySql"));
    });
    ligne("zophysiq Reverse", [](EnvironnementTest &) { return new physiq::Reverse(QStringLiteral("Oracle")); });

    // ZoMaq.
    ligne("zomaq Maquette", [](EnvironnementTest &) { return new maq::Maquette; });
    ligne("zomaq Aide", [](EnvironnementTest &) { return new maq::Aide; });
    // Two columns per row from 21 columns, each named with 16 letters.
    ligne("zomaq Gestion two per row", [](EnvironnementTest &env) {
      QList<FicheMLD> fiches{ficheRecord(QStringLiteral("LARGE"))};
      for (int k = 0; k < 22; ++k)
        fiches << ficheAttribut(QStringLiteral("LARGE"), QStringLiteral("COLONNE_NUMERO%1").arg(k, 2, 10, QLatin1Char('0')),
                                QStringLiteral("Char"), 8);
      auto *etat = new maq::EtatMaquette;
      etat->CheminModele = env.chemin(QStringLiteral("large.mld"));
      EnvironnementTest::ecritOctets(etat->CheminModele, encodeFichesMLD(fiches));
      etat->ChargeColonnesTable(QStringLiteral("LARGE"));
      etat->FichierJeu = env.chemin(QStringLiteral("LARGE.MAQ"));
      auto *g = new maq::Gestion(*etat, nullptr);
      QObject::connect(g, &QObject::destroyed, [etat] { delete etat; });
      return g;
    });
    // The dialogs the main bar opens one from another, on a small model
    // and its first table.
    const auto maquette = [](EnvironnementTest &env) {
      const QString m = env.chemin(QStringLiteral("petit.mld"));
      QFile::copy(EnvironnementTest::fixture(QStringLiteral("logic_dossier/petit.mld")), m);
      auto *barre = new maq::Maquette;
      barre->etat.ouvreModele(m);
      barre->etat.ChargeTablesMLD();
      barre->etat.NomTable = barre->etat.Liste.value(0);
      barre->etat.ChargeColonnesTable(barre->etat.NomTable);
      return barre;
    };
    ligne("zomaq Jeu", [maquette](EnvironnementTest &env) {
      auto *barre = maquette(env);
      return new maq::Jeu(barre->etat, barre);
    });
    ligne("zomaq Tables", [maquette](EnvironnementTest &env) {
      auto *barre = maquette(env);
      return new maq::Tables(barre->etat, barre);
    });
    ligne("zomaq Modact", [maquette](EnvironnementTest &env) {
      auto *barre = maquette(env);
      return new maq::Modact(barre->etat, barre);
    });
    ligne("zomaq Acces", [maquette](EnvironnementTest &env) {
      auto *barre = maquette(env);
      barre->etat.FichierJeu = env.chemin(QStringLiteral("jeu.maq"));
      return new maq::Acces(barre->etat, barre);
    });
    ligne("zomaq Editeur", [maquette](EnvironnementTest &env) {
      auto *barre = maquette(env);
      return new maq::Editeur(barre->etat, QStringLiteral("CLIENT;Dupont\r\n"), barre);
    });

    // ZoProto, on the order model and its processing model.
    const auto modeleProto = [](EnvironnementTest &env) {
      auto *m = new proto::ModeleTraitement;
      m->CheminMPT = m->entreDansDossier(prepareCommandes(env));
      m->ChargeMPT();
      return m;
    };
    ligne("zoproto AcMaq", [](EnvironnementTest &) { return new proto::AcMaq; });
    ligne("zoproto AcAide", [](EnvironnementTest &) { return new proto::AcAide; });
    ligne("zoproto Acsupp", [](EnvironnementTest &env) { return new proto::Acsupp(env.chemin(QString())); });
    ligne("zoproto Acgen", [](EnvironnementTest &) { return new proto::Acgen(*new proto::AcMaq); });
    ligne("zoproto Acrep", [](EnvironnementTest &) { return new proto::Acrep(*new proto::AcMaq); });
    ligne("zoproto AcDeb", [modeleProto](EnvironnementTest &env) { return new proto::AcDeb(*modeleProto(env)); });
    ligne("zoproto AcMen1", [modeleProto](EnvironnementTest &env) { return new proto::AcMen1(*modeleProto(env)); });
    ligne("zoproto AcMen2", [modeleProto](EnvironnementTest &env) {
      proto::ModeleTraitement *m = modeleProto(env);
      auto *menu = new proto::AcMen1(*m);
      return new proto::AcMen2(*m, menu->etat, menu);
    });
    ligne("zoproto AcMen3", [modeleProto](EnvironnementTest &env) { return new proto::AcMen3(*modeleProto(env)); });
    ligne("zoproto AcGraph2", [modeleProto](EnvironnementTest &env) { return new proto::AcGraph2(*modeleProto(env), 0); });
    ligne("zoproto AcAttach", [modeleProto](EnvironnementTest &env) { return new proto::AcAttach(*modeleProto(env)); });
    ligne("zoproto AcSpecif", [modeleProto](EnvironnementTest &env) { return new proto::AcSpecif(*modeleProto(env)); });
    ligne("zoproto AcImpl", [modeleProto](EnvironnementTest &env) { return new proto::AcImpl(*modeleProto(env)); });
    ligne("zoproto AContext", [modeleProto](EnvironnementTest &env) { return new proto::AContext(*modeleProto(env)); });
    ligne("zoproto Acmess", [modeleProto](EnvironnementTest &env) { return new proto::Acmess(*modeleProto(env), nullptr); });
    ligne("zoproto AcModule", [](EnvironnementTest &) { return new proto::AcModule; });
    // The preview with each plan of the model's transactions.
    for (const char *titre : {"COMMANDES", "ETAT_CDE", "REQ_CLI", "outil"}) {
      ligne(qPrintable(QStringLiteral("zoproto AcGraph %1").arg(QLatin1String(titre))),
            [modeleProto, titre](EnvironnementTest &env) {
              proto::ModeleTraitement *m = modeleProto(env);
              auto *apercu = new proto::AcGraph(*m);
              apercu->ConstruitMenusGraphe();
              const int position = m->chercheTransaction(QString::fromLatin1(titre));
              const int menu = int(Val(Left(m->sousmenus.at(position), 3)));
              apercu->show();
              apercu->sm[size_t(menu)].value(position)->trigger();
              return apercu;
            });
    }

    // ZoWeb.
    ligne("zoweb FrmWeb", [](EnvironnementTest &) { return new web::FrmWeb(QString()); });
    ligne("zoweb Aide", [](EnvironnementTest &) { return new web::Aide; });
    ligne("zoweb GenMySql", [](EnvironnementTest &env) {
      const QString m = env.chemin(QStringLiteral("petit.mld"));
      QFile::copy(EnvironnementTest::fixture(QStringLiteral("logic_dossier/petit.mld")), m);
      return new web::GenMySql(m, web::PreferencesWeb{}, true);
    });
    ligne("zoweb GenPHP", [](EnvironnementTest &env) {
      return new web::GenPHP(web::GenPHP::reglagesGenPHP(), env.chemin(QStringLiteral("petit.mld")));
    });
    ligne("zoweb GenREQ", [](EnvironnementTest &env) {
      return new web::GenPHP(web::GenPHP::reglagesGenREQ(), env.chemin(QStringLiteral("petit.mld")));
    });
    ligne("zoweb GenBOUT", [](EnvironnementTest &env) {
      const QString m = env.chemin(QStringLiteral("petit.mld"));
      QFile::copy(EnvironnementTest::fixture(QStringLiteral("logic_dossier/petit.mld")), m);
      return new web::GenBOUT(m, web::PreferencesWeb{}, nullptr, env.chemin(QString()));
    });

    // ZoPrefer.
    ligne("zoprefer Prefer", [](EnvironnementTest &) { return prefer::Prefer::ouvre(QStringLiteral("5")); });
  }
  void textsFitTheirControls() {
    QFETCH(Fabrique, fabrique);
    EnvironnementTest env;
    const QString ici = QDir::currentPath();
    QWidget *fenetre = fabrique(env);
    QVERIFY(fenetre);
    fenetre->show();
    QCoreApplication::processEvents();
    const QStringList defauts = Controleur(fenetre).defauts();
    QDir::setCurrent(ici);
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QLatin1Char('\n'))));
  }
};

ZO_TEST_MAIN(TstLibelles)
#include "tst_libelles.moc"
