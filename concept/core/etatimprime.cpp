#include "etatimprime.h"

#include <QDir>
#include <QFileInfo>

#include "plateforme.h"
#include "texte.h"

namespace zo::mcd {

namespace {
const QString kTitre = QStringLiteral("Impression du M.C.D.");
}

EtatImprime::EtatImprime(ModeleConceptuel &modele, const QString &maxLignesBoite)
    : m_(modele), maxLignesBoite_(maxLignesBoite) {}

bool EtatImprime::prepare() {
  etendue = EtendueModele(m_);
  grille = CalculePages(etendue);
  if (grille.NbPages > 0) return true;
  MsgBox(QStringLiteral("Le modèle ne contient aucun objet à imprimer."), vbExclamation, kTitre);
  return false;
}

void EtatImprime::Form_Load() {
  NomModele = m_.NomModele;
  page = QLatin1Char(' ') + QString::number(grille.NbPages);
  if (grille.NbPages > 1) Libel += QLatin1Char('s');
}

QString EtatImprime::pdfPropose() const {
  const QString chemin = Trim(m_.CheminModele);
  if (!chemin.isEmpty()) {
    const QFileInfo fichier(chemin);
    return fichier.dir().filePath(fichier.completeBaseName() + QStringLiteral(".pdf"));
  }
  QString nom = Trim(m_.NomModele);
  const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
  if (point > 0) nom.truncate(point);
  if (nom.isEmpty()) nom = QStringLiteral("modele");
  return QDir::current().filePath(nom + QStringLiteral(".pdf"));
}

void EtatImprime::Commande3_Click() {
  auto choisie = Plateforme::instance().dialogueImpression(kTitre, pdfPropose());
  if (choisie) imprimante = std::move(choisie);
}

void EtatImprime::Commande1_Click() {
  // With no printer chosen yet, the print dialog chooses one (or a PDF
  // file); cancelling it prints nothing and leaves the form open.
  if (!imprimante) imprimante = Plateforme::instance().dialogueImpression(kTitre, pdfPropose());
  if (!imprimante) return;
  ImprimeSchema(m_, grille, imprimante.get(), maxLignesBoite_);
  imprimante.reset();
  ferme = true;
}

void EtatImprime::Commande2_Click() { ferme = true; }

}  // namespace zo::mcd
