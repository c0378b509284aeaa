#include "etatacsupp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "plateforme.h"
#include "texte.h"

namespace zo::proto {

int ListeChoix::ajoute(const QString &entree) {
  const int index = entrees_.insere(entree);
  selection_.insert(index, false);
  return index;
}

void ListeChoix::remplit(const QStringList &entrees) {
  vide();
  for (const QString &e : entrees) entrees_.ajoute(e);
  selection_.fill(false, entrees.size());
}

void ListeChoix::retire(int index) {
  if (index < 0 || index >= nombre()) return;
  entrees_.retire(index);
  selection_.removeAt(index);
}

void ListeChoix::vide() {
  entrees_.vide();
  selection_.clear();
}

void ListeChoix::selectionne(int index, bool oui) {
  if (index >= 0 && index < nombre()) selection_[index] = oui;
}

void ListeChoix::deplaceSelection(ListeChoix &autre) {
  int i = 0;
  while (i < nombre()) {
    if (selection_[i]) {
      autre.ajoute(at(i));
      retire(i);
    } else {
      ++i;
    }
  }
}

const QString EtatAcsupp::kMotif = QStringLiteral("*.mak;*.frm;*.bas;*.vb*;*.gbl");

QStringList EtatAcsupp::fichiersGeneres(const QString &dossier) {
  QList<QRegularExpression> motifs;
  for (const QString &motif : kMotif.split(QLatin1Char(';')))
    motifs << QRegularExpression(QRegularExpression::wildcardToRegularExpression(motif),
                                 QRegularExpression::CaseInsensitiveOption);
  QStringList fichiers;
  for (const QString &nom : QDir(dossier).entryList(QDir::Files | QDir::NoDotAndDotDot)) {
    for (const QRegularExpression &motif : motifs)
      if (motif.match(nom).hasMatch()) {
        fichiers << nom;
        break;
      }
  }
  return fichiers;
}

EtatAcsupp::EtatAcsupp(QString dossier_) : dossier(std::move(dossier_)) {}

void EtatAcsupp::Form_Load() {
  faclist.vide();
  intlist.vide();
  faclist.remplit(fichiersGeneres(dossier));
  SourisNormale();
}

void EtatAcsupp::faclist_Click() {
  Cde_AjoutEnabled = true;
  Cde_EnleveEnabled = false;
}

void EtatAcsupp::intlist_Click() {
  Cde_AjoutEnabled = false;
  Cde_EnleveEnabled = true;
}

void EtatAcsupp::Cde_Ajout_Click() {
  faclist.deplaceSelection(intlist);
  Cde_InterEnabled = true;
  Cde_AjoutEnabled = false;
}

void EtatAcsupp::Cde_Enleve_Click() {
  intlist.deplaceSelection(faclist);
  Cde_EnleveEnabled = false;
  if (intlist.nombre() == 0) Cde_InterEnabled = false;
}

void EtatAcsupp::Cde_Inter_Click() {
  SourisSablier();
  while (intlist.nombre() > 0) {
    const QString entree = intlist.at(0);
    const int reponse =
        MsgBox(QStringLiteral("Confirmez-vous la suppression de\n") + majuscules(entree) + QStringLiteral(" ?"),
               vbYesNoCancel | vbQuestion);
    if (reponse == vbCancel) {
      SourisNormale();
      return;
    }
    if (reponse == vbYes) {
      const QString chemin = QDir(dossier).filePath(entree);
      // A file gone meanwhile counts as deleted; one that stays is told and
      // listed again.
      if (!QFile::remove(chemin) && (QFileInfo::exists(chemin) || QFileInfo(chemin).isSymLink())) {
        MsgBox(QStringLiteral("Impossible de supprimer le fichier %1").arg(entree), vbExclamation,
               QStringLiteral("Erreur !"));
        faclist.ajoute(entree);
      }
    } else {
      faclist.ajoute(entree);
    }
    intlist.retire(0);
    if (rafraichit) rafraichit();
  }
  SourisNormale();
  ferme = true;
}

}  // namespace zo::proto
