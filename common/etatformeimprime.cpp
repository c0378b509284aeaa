#include "etatformeimprime.h"

#include "cheminsmodele.h"
#include "plateforme.h"
#include "texte.h"

namespace zo {

bool EtatFormeImprime::prepare() {
  etendue = calculeEtendue();
  grille = CalculePages(etendue);
  if (grille.NbPages > 0) return true;
  MsgBox(QStringLiteral("Le modèle ne contient aucun objet à imprimer."), vbExclamation, titre);
  return false;
}

void EtatFormeImprime::Form_Load() {
  NomModele = nomModele();
  page = QLatin1Char(' ') + QString::number(grille.NbPages);
  if (grille.NbPages > 1) Libel = Trim(Libel) + QLatin1Char('s');
}

QString EtatFormeImprime::pdfPropose() const { return zo::pdfPropose(cheminModele(), nomModele(), document_); }

void EtatFormeImprime::Commande3_Click() {
  auto choisie = Plateforme::instance().dialogueImpression(titre, pdfPropose());
  if (choisie) imprimante = std::move(choisie);
}

void EtatFormeImprime::Commande1_Click() {
  // With no printer chosen yet, the print dialog chooses one (or a PDF
  // file); cancelling it prints nothing and leaves the form open.
  if (!imprimante) imprimante = Plateforme::instance().dialogueImpression(titre, pdfPropose());
  if (!imprimante) return;
  // A PDF file takes its place only once every page is printed.
  if (imprime(imprimante->appareil())) imprimante->termine();
  imprimante.reset();
  ferme = true;
}

void EtatFormeImprime::Commande2_Click() { ferme = true; }

}  // namespace zo
