// Delete, select all, cut, copy and paste on the logical canvas.

#include "editionmld.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "conversionfiche.h"
#include "couleurs.h"
#include "fichiers.h"
#include "imagetwips.h"
#include "tamponcopie.h"
#include "texte.h"

namespace zo::logique {

namespace {

FicheMLD fiche(TypeFicheMLD type) {
  FicheMLD f;
  f.type = type;
  return f;
}

// A record box's name in the picture's text drawn from its top left corner.
void texte(QPainter &p, double x, double y, const QString &texte, const Police &police, qint32 couleur) {
  const QFont f = policeTwips(police);
  p.setFont(f);
  p.setPen(couleurWindows(couleur));
  p.drawText(QPointF(x, y + QFontMetricsF(f).ascent()), texte);
}

QPen plume(qint32 couleur) {
  QPen plume(couleurWindows(couleur));
  plume.setCosmetic(true);
  plume.setWidth(1);
  return plume;
}

double rond(double v) { return static_cast<double>(arrondi(v)); }

// The names noms[1..] of the records, or the captions of the sets, as they
// stand before a paste (element 0 unused).
QList<QString> nomsRecords(const ModeleMLD &m) {
  QList<QString> noms{QString()};
  for (int i = 1; i <= m.NbRecords; ++i) noms << m.record[i].nom();
  return noms;
}

QList<QString> captionsSets(const ModeleMLD &m) {
  QList<QString> noms{QString()};
  for (int k = 1; k <= m.NbSets; ++k) noms << m.sets[k].Caption;
  return noms;
}


}  // namespace

QString cheminTamponCopieMLD() { return cheminTampon(QStringLiteral("~LOGIC.TMP")); }

bool EditionMLD::tamponDisponible() { return tamponRempli(cheminTamponCopieMLD(), kLongueurFicheMLD); }

EditionMLD::EditionMLD(CanevasMLD &canevas) : c(canevas), m(canevas.m), etat(canevas.etat) {}

void EditionMLD::M2_Click(int index) {
  // The menu is off in the panoramic view, its shortcuts with it.
  if (!m.commandes.editer) return;
  switch (index) {
    case kEditerCouper:
      // A cut whose copy could not be written deletes nothing.
      if (!CopieSelectionMLD()) break;
      CopieImageMLD();
      c.SupprimeRecordsSelectionnes();
      c.AnnuleSelection();
      // Nothing is selected any more: a second "&Couper" must not replace
      // the buffer that holds what was just cut with an empty copy.
      etat.activeEdition(kEditerCouper, false);
      etat.activeEdition(kEditerCopier, false);
      break;
    case kEditerCopier:
      if (CopieSelectionMLD()) CopieImageMLD();
      c.AnnuleSelection();
      break;
    case kEditerColler: ColleSelectionMLD(); break;
    case kEditerEffacer: Effacer(); break;
    case kEditerToutSelectionner: ToutSelectionner(); break;
    default: break;
  }
}

// ---- Delete -------------------------------------------------------------------------------

// The selection type that marks a record kept for its sets: none of the
// deletions below runs.

bool EditionMLD::Effacer() {
  const int i = c.ObjetSelectionne;
  bool refuse = false;
  if (c.TypeSelection == kSelectionRecord && i >= 1 && i <= m.NbRecords && !m.record[i].estSupprime()) {
    // A record that a live set names as owner or member stays.
    const QString nom = m.record[i].nom();
    for (int k = 1; k <= m.NbSets && !refuse; ++k) {
      if (m.sets[k].estSupprime()) continue;
      const Set set = DecodeSet(m.sets[k].Tag);
      refuse = Trim(set.proprietaire) == nom || Trim(set.membre) == nom;
    }
    if (refuse) {
      c.TypeSelection = kSelectionRefusee;
      MsgBox(QString::fromUtf16(kObjetLie), vbExclamation + vbOKOnly, QStringLiteral("Erreur !"));
    } else {
      effaceRecord(i);
    }
  } else if (c.TypeSelection == kSelectionSet && i >= 1 && i <= m.NbSets && !m.sets[i].estSupprime()) {
    effaceSet(i);
  }
  c.AnnuleSelection();
  m.NbSelectionnes = 0;
  return !refuse;
}

void EditionMLD::effaceRecord(int i) {
  c.DeselectionneRecord(i);
  BoiteRecord &b = m.record[i];
  b.Enabled = b.Visible = false;
  b.Caption = QStringLiteral("<") + b.Caption;
  etat.activeEdition(0, false);
  etat.activeEdition(1, false);
  // A deletion is a change: quitting afterwards asks to save.
  m.ModeleModifie = true;
}

void EditionMLD::effaceSet(int k) {
  // The key the set migrated into its member goes with it.
  const QString ligne = m.sets[k].Tag;
  c.RetireCleMigree(ligne);
  // Its frame goes first: hidden, it is out of the selection's reach.
  c.DeselectionneSet(k);
  c.retireSet(k);
  m.ModeleModifie = true;
}

// ---- Select all --------------------------------------------------------------------------------

void EditionMLD::ToutSelectionner() {
  c.AnnuleSelection();
  m.NbSelectionnes = 0;
  c.LassoX2 = static_cast<int>(arrondi(LargeurFenetre));
  c.LassoY2 = static_cast<int>(arrondi(HauteurFenetre));
  for (int i = 1; i <= m.NbRecords; ++i) {
    if (!m.record[i].Enabled) continue;
    m.ObjetCourant = static_cast<qint16>(i);
    c.SelectionneRecord();
  }
  for (int k = 1; k <= m.NbSets; ++k) {
    if (m.sets[k].estSupprime()) continue;
    m.ObjetCourant = static_cast<qint16>(k);
    c.SelectionneSet();
  }
}

// ---- Copy ----------------------------------------------------------------------------------------

QList<FicheMLD> EditionMLD::fichesSelection() {
  const double e = static_cast<double>(m.Echelle);
  const auto relatif = [e](double montree, int coin) { return borne16(arrondi(montree * e - coin)); };
  const auto copie = [this](int i) { return m.estSelectionne(i) && m.record[i].Visible; };
  QList<FicheMLD> fiches;

  for (int i = 1; i <= m.NbRecords; ++i) {
    if (!copie(i)) continue;
    const BoiteRecord &b = m.record[i];
    FicheMLD f = fiche(FicheRecord);
    f.nomRecord = b.nom();
    f.haut = relatif(b.Top, c.LassoY1);
    f.gauche = relatif(b.Left, c.LassoX1);
    f.description = m.descriptionRecord(i);
    donnePresentation(f, b);
    fiches << f;
  }

  // Every selected set, whether its ends are selected or not.
  for (int k = 1; k <= m.NbSets; ++k) {
    const LabelSet &l = m.sets[k];
    if (l.BorderStyle == 0 || !l.Visible) continue;
    const Set s = DecodeSet(l.Tag);
    FicheMLD f = fiche(FicheSet);
    f.proprietaire = s.proprietaire;
    f.membre = s.membre;
    f.x1 = relatif(s.x1, c.LassoX1);
    f.y1 = relatif(s.y1, c.LassoY1);
    f.x2 = relatif(s.x2, c.LassoX1);
    f.y2 = relatif(s.y2, c.LassoY1);
    f.x3 = relatif(s.x3, c.LassoX1);
    f.y3 = relatif(s.y3, c.LassoY1);
    f.nomSet = l.Caption;
    f.description = Trim(m.descriptionSet(k));
    donnePresentation(f, l);
    fiches << f;
  }

  for (int i = 1; i <= m.NbRecords; ++i) {
    if (copie(i)) {
      m.ChargeAttributsRecord(i);
      const QString nom = m.record[i].nom();
      for (int j = 1; j <= m.lignesTag(i); ++j)
        fiches << ficheAttribut(nom, entreeDuTag(m.record[i].Tag, j));
    }
    m.record[i].Tag.clear();
  }
  return fiches;
}

bool EditionMLD::CopieSelectionMLD() {
  SourisSablier();
  const QByteArray octets = encodeFichesMLD(fichesSelection());
  SourisNormale();
  if (!ecritTampon(cheminTamponCopieMLD(), octets)) return false;
  etat.activeEdition(2, true);
  return true;
}

// ---- The clipboard picture ---------------------------------------------------------------------

QImage EditionMLD::imageSelection() {
  QImage image = imageTwips(c.LassoX1, c.LassoY1, c.LassoX2, c.LassoY2, PixelsParTwip);
  QPainter p(&image);
  peintEnTwips(p, c.LassoX1, c.LassoY1, PixelsParTwip);

  // Set lines and labels first, the record boxes over them.
  for (int k = 1; k <= m.NbSets; ++k) {
    const LabelSet &l = m.sets[k];
    if (l.BorderStyle == 0 || !l.Visible) continue;
    const Set s = DecodeSet(l.Tag);
    p.setPen(plume(couleurTrait(l.BackColor)));
    p.drawLine(QPointF(s.x1, s.y1), QPointF(s.x3, s.y3));
    p.drawLine(QPointF(s.x3, s.y3), QPointF(s.x2, s.y2));
    p.fillRect(QRectF(QPointF(rond(l.Left), rond(l.Top)), QPointF(rond(l.Left + l.Width), rond(l.Top + l.Height))),
               couleurWindows(l.BackColor));
    texte(p, rond(l.Left + 20), rond(l.Top + 20), Trim(l.Caption), l.police, l.ForeColor);
  }

  // The edges and the rule of a box are black.
  constexpr qint32 kNoir = 0;
  const int max = m.maxLignesBoite();
  for (int i = 1; i <= m.NbRecords; ++i) {
    BoiteRecord &b = m.record[i];
    if (!m.estSelectionne(i) || !b.Visible) continue;
    const double L = b.Left, T = b.Top, W = b.Width, H = b.Height, S = b.police.taille;
    p.setPen(plume(kNoir));
    p.setBrush(couleurWindows(b.BackColor));
    p.drawRect(QRectF(QPointF(rond(L - 50), rond(T)), QPointF(rond(L + W + 50), rond(T + H))));
    const double regle = rond(T + 40 * S);
    p.drawLine(QPointF(rond(L - 50), regle), QPointF(rond(L + W + 50), regle));
    texte(p, rond(L - 20), rond(T + 10), b.nom(), b.police, b.ForeColor);
    if (!m.AfficheAttributs) continue;
    m.ChargeAttributsRecord(i);
    int n = m.lignesTag(i);
    const bool coupe = n > max;
    if (coupe) n = std::max(max, 0);
    double y = T + 10 + 15 * S;
    for (int j = 1; j <= n; ++j) {
      y += 25 * S;
      const EntreeAttribut e = EntreeAttribut::depuisTexte(entreeDuTag(b.Tag, j));
      const QString cle = e.estCle() ? QStringLiteral("*") : QString();
      texte(p, rond(L - 30), rond(y), Trim(cle + e.nom), b.police, b.ForeColor);
    }
    if (coupe && n > 0) texte(p, rond(L - 30), rond(y + 25 * S), QStringLiteral("..."), b.police, b.ForeColor);
  }
  for (int i = 1; i <= m.NbRecords; ++i) m.record[i].Tag.clear();
  p.end();
  return image;
}

void EditionMLD::CopieImageMLD() {
  const QImage image = imageSelection();
  SourisNormale();
  Plateforme::instance().copieImage(image);
}

// ---- Paste ---------------------------------------------------------------------------------------

void EditionMLD::colleRecord(const FicheMLD &f, const RenommageCollage &noms) {
  m.poseRecord(noms.renomme(f.nomRecord), f.haut + c.LassoY1, f.gauche + c.LassoX1, f);
}

void EditionMLD::colleSet(const FicheMLD &f, const RenommageCollage &noms, const RenommageCollage &nomsSets,
                          const QSet<QString> &records) {
  const QString nom = nomsSets.renomme(f.nomSet);
  const QString proprietaire = noms.renomme(f.proprietaire);
  const QString membre = noms.renomme(f.membre);
  // Both ends must name a record of the model, pasted or already there.
  if (!records.contains(proprietaire) || !records.contains(membre)) return;
  Set s;
  s.proprietaire = proprietaire;
  s.membre = membre;
  s.x1 = f.x1 + c.LassoX1;
  s.x2 = f.x2 + c.LassoX1;
  s.x3 = f.x3 + c.LassoX1;
  s.y1 = f.y1 + c.LassoY1;
  s.y2 = f.y2 + c.LassoY1;
  s.y3 = f.y3 + c.LassoY1;
  const int k = m.poseSet(s, nom, f);
  if (proprietaire == membre) rameneBoucle(k);
}

// A set of one record is one line from the record to its label, which
// lands at its offset from the record. A lasso that took the record and
// left the label out (the label beside the relation it came from) gives an
// offset that the paste at the canvas' corner puts off the canvas: the
// label then goes to the other side of its record, at the same distance.
void EditionMLD::rameneBoucle(int k) {
  const LabelSet &l = m.sets[k];
  if (l.Left >= 0 && l.Top >= 0) return;
  Set s = DecodeSet(l.Tag);
  if (l.Left < 0) s.x3 = std::max(2 * s.x1 - s.x3, static_cast<qint32>(std::ceil(l.Width / 2)));
  if (l.Top < 0) s.y3 = std::max(2 * s.y1 - s.y3, static_cast<qint32>(std::ceil(l.Height / 2)));
  m.sets[k].Tag = EncodeSet(s);
  m.placeSet(k, s);
}

void EditionMLD::colleAttribut(const FicheMLD &f, const RenommageCollage &noms, const QHash<QString, int> &colles) {
  const int i = colles.value(noms.renomme(f.nomRecord), 0);
  if (i) m.ajouteAttribut(i, ligneAttribut(f));
}

void EditionMLD::ColleSelectionMLD() {
  SourisSablier();
  QByteArray contenu;
  litFichier(cheminTamponCopieMLD(), contenu);  // an absent buffer pastes nothing
  const QList<FicheMLD> fiches = decodeFichesMLD(contenu);
  const qint16 numero = static_cast<qint16>(NumeroCollage + 1);
  const int r0 = m.NbRecords, s0 = m.NbSets;
  const RenommageCollage noms(nomsRecords(m), r0, numero), nomsSets(captionsSets(m), s0, numero);

  // Runs by kind; the record that ends a run starts the next one.
  const auto finRun = [&](qsizetype debut, TypeFicheMLD t) {
    while (debut < fiches.size() && fiches[debut].type == t) ++debut;
    return debut;
  };
  const qsizetype finRecords = finRun(0, FicheRecord), finSets = finRun(finRecords, FicheSet);
  const qsizetype finAttributs = finRun(finSets, FicheAttribut);
  // Every record name the model will hold, the pasted ones included: a set
  // is pasted when both its ends are among them.
  QSet<QString> records;
  for (int i = 1; i <= r0; ++i) records.insert(m.record[i].nom());
  for (qsizetype r = 0; r < finRecords; ++r) records.insert(nomDeCaption(noms.renomme(fiches[r].nomRecord)));
  long long setsColles = 0;
  for (qsizetype r = finRecords; r < finSets; ++r)
    if (records.contains(noms.renomme(fiches[r].proprietaire)) && records.contains(noms.renomme(fiches[r].membre)))
      ++setsColles;
  // A paste that would take the 16-bit counters past their limit is refused
  // whole, as a load of such a model is.
  if (!m.tientDansLesCompteurs(finRecords, setsColles)) {
    SourisNormale();
    m.signaleTropDObjets();
    return;
  }
  NumeroCollage = numero;

  for (qsizetype r = 0; r < finRecords; ++r) colleRecord(fiches[r], noms);
  // The first pasted record of each name, for the attributes.
  QHash<QString, int> colles;
  for (int i = m.NbRecords; i > r0; --i) colles.insert(m.record[i].nom(), i);
  for (qsizetype r = finRecords; r < finSets; ++r) colleSet(fiches[r], noms, nomsSets, records);
  for (qsizetype r = finSets; r < finAttributs; ++r) colleAttribut(fiches[r], noms, colles);
  for (int i = r0 + 1; i <= m.NbRecords; ++i) {
    if (m.AfficheAttributs) {
      m.ObjetCourant = static_cast<qint16>(i);
      m.ComposeBoiteRecord();
    }
    c.auPremierPlan(kRecord, i);
  }

  m.ModeleModifie = true;
  etat.NommeNouveauModele();
  c.AnnuleSelection();
  SourisNormale();
  m.signaleAttributsRefuses();
}

}  // namespace zo::logique
