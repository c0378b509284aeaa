// Zoom, panoramic view and the display options of the logical canvas.

#include "affichagemld.h"

#include <QHash>
#include <algorithm>

#include "texte.h"

namespace zo::logique {

namespace {

// A zoomed position or size: x the factor, to the nearest whole twip.
double zoome(double valeur, float coef) { return static_cast<double>(arrondi(fois(valeur, coef))); }

}  // namespace

OptionsMLD::OptionsMLD(CanevasMLD &canevas) : c(canevas), m(canevas.m), etat(canevas.etat) {}

void OptionsMLD::termineOutil() {
  c.termineLasso();
  c.annuleSetEnCours();
}

// ---- The menu ---------------------------------------------------------------------------

void OptionsMLD::M4_Click(int index) {
  switch (index) {
    case kOptionsZoomAvant: zoom(1); break;
    case kOptionsZoomArriere: zoom(-1); break;
    case kOptionsVuePanoramique:
      // Only from the normal view, and back from the panoramic one.
      if (m.NbRecords == 0 || (m.NiveauZoom != 1 && m.NiveauZoom != 0)) break;
      attente.CoefZoom = m.commandes.vuePanoramique == QStringLiteral("&Vue panoramique") ? kEntreePanoramique
                                                                                           : kSortiePanoramique;
      attente.Reponse = TravailPanoramique;
      attente.lance([this] { Patience_GotFocus(); });
      m.cadreVisible = true;
      break;
    case kOptionsAfficheAttributs:
      // The lines stay off in the panoramic view.
      if (m.NiveauZoom == 0) break;
      termineOutil();
      attente.Reponse = TravailLignes;
      attente.lance([this] { Patience_GotFocus(); });
      if (m.LiensTendus) M4_Click(kOptionsTendreLiens);
      break;
    case kOptionsLiensTendus: m.LiensTendus = !m.LiensTendus; break;
    case kOptionsTendreLiens:
      SourisSablier();
      m.cadreVisible = false;
      if (m.NbSets > 0) TendSets();
      m.cadreVisible = true;
      SourisNormale();
      break;
    case kOptionsReafficher:
      c.annuleSetEnCours();
      SourisSablier();
      c.AnnuleSelection();
      c.PremierPlanObjets();
      SourisNormale();
      break;
    default: break;
  }
}

void OptionsMLD::zoom(int pas) {
  termineOutil();
  // The zooms are off in the panoramic view.
  if (m.NiveauZoom == 0) return;
  if (pas > 0) {
    if (m.NiveauZoom >= 3 || m.NbRecords == 0) {
      EtatMenusZoomMLD();
      return;
    }
    ++m.NiveauZoom;
    attente.CoefZoom = kZoomAvant;
    attente.PasPolice = 3;
  } else {
    if (m.NiveauZoom < 2) {
      EtatMenusZoomMLD();
      return;
    }
    --m.NiveauZoom;
    attente.CoefZoom = kZoomArriere;
    attente.PasPolice = -3;
  }
  attente.Reponse = TravailZoom;
  attente.lance([this] { Patience_GotFocus(); });
  m.cadreVisible = true;
  EtatMenusZoomMLD();
}

void OptionsMLD::Patience_GotFocus() {
  SourisSablier();
  switch (attente.Reponse) {
    case TravailPanoramique: BasculeVuePanoramiqueMLD(); break;
    case TravailLignes:
      m.cadreVisible = false;
      if (!m.AfficheAttributs)
        MontreAttributs();
      else
        CacheAttributs();
      m.cadreVisible = true;
      break;
    case TravailZoom: AppliqueZoomMLD(); break;
    default: break;
  }
  SourisNormale();
}

void OptionsMLD::EtatMenusZoomMLD() {
  Commandes &k = m.commandes;
  k.zoomAvant = k.zoomArriere = true;
  if (m.NiveauZoom == 1) {
    k.zoomArriere = false;
    k.panoramique = true;
    if (c.outil() == kLasso) etat.M2[kEditerToutSelectionner].Enabled = true;
  }
  if (m.NiveauZoom == 3) k.zoomAvant = false;
  if (m.NiveauZoom != 1) {
    for (int i = kEditerCouper; i <= kEditerColler; ++i) etat.activeEdition(i, false);
    etat.M2[kEditerToutSelectionner].Enabled = false;
    k.panoramique = false;
  }
}

// ---- The jobs ----------------------------------------------------------------------------

void OptionsMLD::FacteurZoom() { m.Echelle = facteurZoom(m.NiveauZoom, m.Echelle); }

void OptionsMLD::changeTaillePolice(Police &police) {
  if (const std::optional<double> taille = tailleChangee(police.taille, attente.PasPolice))
    police.taille = *taille;
  else
    signaleDepassement();
}

void OptionsMLD::echelonneSet(Set &s) {
  for (qint32 *v : {&s.x1, &s.y1, &s.x2, &s.y2, &s.x3, &s.y3})
    *v = static_cast<qint32>(arrondi(static_cast<double>(*v) * static_cast<double>(attente.CoefZoom)));
}

void OptionsMLD::AppliqueZoomMLD() {
  const float coef = attente.CoefZoom;
  m.cadreVisible = false;
  FacteurZoom();
  for (int i = 0; i <= m.NbRecords; ++i) {
    BoiteRecord &b = m.record[i];
    if (b.estSupprime()) continue;
    b.Visible = false;
    changeTaillePolice(b.police);
    b.Top = zoome(b.Top, coef);
    b.Left = zoome(b.Left, coef);
    if (!m.AfficheAttributs) {
      b.Height = zoome(b.Height, coef);
      b.Width = zoome(b.Width, coef);
    }
    // A box showing its attribute lines keeps its automatic size, which
    // follows the new font.
    m.ajusteTaille(b);
    if (i >= 1) b.Visible = true;
  }
  for (int j = 0; j <= m.NbSets; ++j) {
    LabelSet &l = m.sets[j];
    if (l.estSupprime()) continue;
    l.Visible = m.trait1[j].Visible = m.trait2[j].Visible = false;
    changeTaillePolice(l.police);
    m.ajusteTaille(l);
    if (j == 0) continue;
    Set set = DecodeSet(l.Tag);
    echelonneSet(set);
    l.Tag = EncodeSet(set);
    m.placeSet(j, set);
  }
}

void OptionsMLD::BasculeVuePanoramiqueMLD() {
  const float coef = attente.CoefZoom;
  const bool entree = coef != kSortiePanoramique;
  Commandes &k = m.commandes;
  m.NiveauZoom = entree ? 0 : 1;
  k.vuePanoramique = entree ? QStringLiteral("&Vue normale") : QStringLiteral("&Vue panoramique");
  // Nothing can be opened, saved, exported, generated or edited in the
  // panoramic view; "Zoom &arrière" stays off on leaving it.
  const bool actif = !entree;
  k.ouvrir = k.enregistrer = k.exporter = k.importer = k.genererMCD = k.genererScript = actif;
  k.maquettage = k.prototype = k.editer = k.zoomAvant = k.afficheAttributs = actif;
  k.zoomArriere = false;

  m.cadreVisible = false;
  for (int j = 1; j <= m.NbSets; ++j) {
    LabelSet &l = m.sets[j];
    if (l.estSupprime()) continue;
    Set set = DecodeSet(l.Tag);
    echelonneSet(set);
    l.Tag = EncodeSet(set);
    // Leaving, the label gets its name back from its LigneSet.
    l.Caption = entree ? QStringLiteral("O") : Trim(set.nom);
    m.ajusteTaille(l);
    m.placeSet(j, set);
  }
  // Entering with the attribute lines shown, each box retraces its sets.
  QList<int> retraces;
  for (int i = 0; i <= m.NbRecords; ++i) {
    BoiteRecord &b = m.record[i];
    b.Top = fois(b.Top, coef);
    b.Left = fois(b.Left, coef);
    if (i >= 1 && b.Caption.contains(QLatin1Char('\r'))) b.Caption = b.nom();
    b.AutoSize = false;
    if (entree) {
      b.Width = fois(kLargeurBoite, coef);
      b.Height = fois(kHauteurBoite, coef);
    } else {
      b.Width = fois(b.Width, kSortiePanoramique);
      b.Height = fois(b.Height, kSortiePanoramique);
    }
    if (entree && m.AfficheAttributs && i >= 1) {
      m.ObjetCourant = static_cast<qint16>(i);
      retraces << i;
    }
  }
  retraceSetsRecords(retraces);
  m.AfficheAttributs = false;
  m.cadreVisible = true;
}

void OptionsMLD::MontreAttributs() {
  // The boxes are composed first, then their sets retraced once for all of
  // them rather than by a pass over every set per box.
  QList<int> composes;
  for (int i = 1; i <= m.NbRecords; ++i) {
    if (m.record[i].estSupprime()) continue;
    m.ObjetCourant = static_cast<qint16>(i);
    m.composeBoite();
    composes << i;
  }
  retraceSetsRecords(composes);
  m.AfficheAttributs = true;
}

void OptionsMLD::CacheAttributs() {
  QList<int> retraces;
  for (int i = 1; i <= m.NbRecords; ++i) {
    BoiteRecord &b = m.record[i];
    m.ObjetCourant = static_cast<qint16>(i);
    if (b.Caption.contains(QLatin1Char('\r'))) {
      b.Caption = b.nom();
      b.AutoSize = false;
      m.TailleBoiteRecord();
    }
    retraces << i;
  }
  retraceSetsRecords(retraces);
  m.AfficheAttributs = false;
}

// Each box is final by the time its own retrace would run (a job changes a
// box only at its turn), so each set can take the calls that concern it at
// once, in their order: read from its line, its owner's end, then its
// member's end moved, the bend point straightened when links are straight.
void OptionsMLD::retraceSetsRecords(const QList<int> &records) {
  if (records.isEmpty()) return;
  QHash<QString, QList<qsizetype>> tours;  // a trimmed name: its turns in `records`
  for (qsizetype p = 0; p < records.size(); ++p) tours[Trim(m.record[records[p]].nom())] << p;
  const auto centre = [this](int i, bool y) {
    const BoiteRecord &b = m.record[i];
    return static_cast<qint32>(arrondi(y ? b.Top + b.Height / 2 : b.Left + b.Width / 2));
  };
  const auto tend = [this](Set &s) {
    if (!m.LiensTendus) return;
    s.x3 = static_cast<qint32>(arrondi((static_cast<double>(s.x1) + s.x2) / 2));
    s.y3 = static_cast<qint32>(arrondi((static_cast<double>(s.y1) + s.y2) / 2));
  };
  for (int k = 1; k <= m.NbSets; ++k) {
    const Set lu = DecodeSet(m.sets[k].Tag);
    const QList<qsizetype> proprietaire = tours.value(Trim(lu.proprietaire));
    const QList<qsizetype> membre = tours.value(Trim(lu.membre));
    QList<qsizetype> siens = proprietaire + membre;
    std::sort(siens.begin(), siens.end());
    siens.erase(std::unique(siens.begin(), siens.end()), siens.end());
    for (const qsizetype p : siens) {
      const int i = records[p];
      Set s = DecodeSet(m.sets[k].Tag);
      for (const bool bout : {true, false}) {
        if (!(bout ? proprietaire : membre).contains(p)) continue;
        (bout ? s.x1 : s.x2) = centre(i, false);
        (bout ? s.y1 : s.y2) = centre(i, true);
        tend(s);
        m.sets[k].Tag = EncodeSet(s);
        m.placeSet(k, s);
      }
    }
  }
}

void OptionsMLD::TendSets() {
  for (int k = 1; k <= m.NbSets; ++k) {
    if (m.sets[k].estSupprime()) continue;
    Set s = DecodeSet(m.sets[k].Tag);
    s.x3 = static_cast<qint32>(arrondi((static_cast<double>(s.x1) + s.x2) / 2));
    s.y3 = static_cast<qint32>(arrondi((static_cast<double>(s.y1) + s.y2) / 2));
    m.sets[k].Tag = EncodeSet(s);
    m.placeSet(k, s);
    c.auPremierPlan(kSet, k);
  }
}

}  // namespace zo::logique
