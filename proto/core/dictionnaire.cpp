#include "dictionnaire.h"

#include <QDate>

#include "chemins.h"
#include "impressionlignes.h"
#include "sortiedossier.h"
#include "texte.h"

namespace zo::proto {

namespace {

// The lines of the fixed parts, 78 characters each (the footer's page line
// aside).
const QString kFilet = QString(44, QLatin1Char('_'));
const QString kBlancs = Space(44);

class SortieTexte : public SortieDictionnaire {
 public:
  void ligne(const QString &texte) override {
    octets += versAnsi(texte);
    octets += "\r\n";
  }
  void nouvellePage() override { octets += '\f'; }
  QByteArray octets;
};

class SortieImprimante : public SortieDictionnaire {
 public:
  explicit SortieImprimante(ImprimanteLignes &imprimante) : imprimante_(imprimante) {}
  void ligne(const QString &texte) override { imprimante_.ligne(texte); }
  void nouvellePage() override { imprimante_.finPage(); }

 private:
  ImprimanteLignes &imprimante_;
};

}  // namespace

ImpressionDictionnaire::ImpressionDictionnaire(const ModeleTraitement &modele, SortieDictionnaire &sortie,
                                               const QString &date)
    : m_(modele), sortie_(sortie), date_(date) {}

void ImpressionDictionnaire::ImprimeEntete() {
  if (PageDictionnaire != 0) sortie_.nouvellePage();
  // The model's name has 13 places in its box after 4 blanks; a longer name
  // goes on over as many rows of its cell as it needs, whole, each added
  // row before the date's, so that the box keeps its width.
  const QStringList noms = lignesCoupees(ExtraitNomFichier(m_.CheminMPT), 13);
  const auto nom = [&noms](qsizetype k) { return (k < noms.size() ? Space(4) + noms[k] : QString()).leftJustified(17); };
  sortie_.ligne(QStringLiteral(" _____________ ") + kFilet + QStringLiteral(" _________________ "));
  sortie_.ligne(QStringLiteral("|             |") + kBlancs + QStringLiteral("|                 |"));
  sortie_.ligne(QStringLiteral("|   Zo Case   |") + kBlancs + QLatin1Char('|') + nom(0) + QLatin1Char('|'));
  sortie_.ligne(QStringLiteral("|             |") + Space(8) + QStringLiteral("Dictionnaire des traitements") + Space(8) +
                QLatin1Char('|') + nom(1) + QLatin1Char('|'));
  for (qsizetype k = 2; k < noms.size(); ++k)
    sortie_.ligne(QStringLiteral("|             |") + kBlancs + QLatin1Char('|') + nom(k) + QLatin1Char('|'));
  sortie_.ligne(QStringLiteral("|   Physique  |") + kBlancs + QStringLiteral("|    ") + aLargeur(date_, 10) +
                QStringLiteral("   |"));
  sortie_.ligne(QStringLiteral("|_____________|") + kFilet + QStringLiteral("|_________________|"));
  sortie_.ligne(QStringLiteral(" ___________________ ") + QString(56, QLatin1Char('_')) + QStringLiteral(" "));
  sortie_.ligne(QStringLiteral("|                   |") + Space(56) + QStringLiteral("|"));
  sortie_.ligne(QStringLiteral("|       Menu        |                        Intitulé                        |"));
  sortie_.ligne(QStringLiteral("|___________________|") + QString(56, QLatin1Char('_')) + QStringLiteral("|"));
}

void ImpressionDictionnaire::ImprimeEnteteTableau() {
  sortie_.ligne(QStringLiteral("|___________________|________________________________________________________|"));
  sortie_.ligne(QStringLiteral(" _________________ _________________________________ _______ ________________ "));
  sortie_.ligne(QStringLiteral("|                 |                                 |       |                |"));
  sortie_.ligne(QStringLiteral("|   Sous-menu     |             Intitulé            |  Type |      Table     |"));
  sortie_.ligne(QStringLiteral("|_________________|_________________________________|_______|________________|"));
}

void ImpressionDictionnaire::ImprimePied() {
  sortie_.ligne(QStringLiteral("|_________________|_________________________________|_______|________________|"));
  sortie_.ligne(Space(65) + QStringLiteral("Page: ") + QString::number(PageDictionnaire));
}

void ImpressionDictionnaire::ImprimeDictionnaire(int premiere, int derniere) {
  PageDictionnaire = 0;
  const QList<QList<int>> transactions = m_.transactionsParMenu();
  for (int i = 0; i < m_.menus.nombre(); ++i) {
    const int page = i + 1;
    if (page < premiere || page > derniere) continue;
    ImprimeEntete();
    const LigneMenu menu = LigneMenu::depuisTexte(m_.menus.at(i));
    sortie_.ligne(QStringLiteral("| ") + aLargeur(menu.titre, 17) + QStringLiteral(" | ") +
                  aLargeur(Trim(menu.intitule), 54) + QStringLiteral(" |"));
    ImprimeEnteteTableau();
    for (int t : transactions.at(i)) {
      const FicheTransaction f = LigneSousMenu::depuisTexte(m_.sousmenus.at(t)).transaction;
      sortie_.ligne(QStringLiteral("|") + aLargeur(f.titre, 17) + QStringLiteral("|") + aLargeur(f.intitule, 32) +
                    QStringLiteral(" |") + f.typeEcran + QStringLiteral("|") + aLargeur(Trim(f.table), 16) +
                    QStringLiteral("|"));
    }
    PageDictionnaire = page;
    ImprimePied();
  }
}

QByteArray dictionnaireTexte(const ModeleTraitement &modele, int premiere, int derniere, const QString &date) {
  SortieTexte sortie;
  ImpressionDictionnaire(modele, sortie, date).ImprimeDictionnaire(premiere, derniere);
  return sortie.octets;
}

bool imprimeDictionnaire(QPagedPaintDevice *appareil, const ModeleTraitement &modele, int premiere, int derniere,
                         const QString &date) {
  // 66 lines of 80 columns: a page and its header box fit a sheet; a menu
  // with more transactions runs on to the next sheet.
  ImprimanteLignes imprimante(appareil, 66, 80);
  if (!imprimante.commence()) return false;
  SortieImprimante sortie(imprimante);
  ImpressionDictionnaire(modele, sortie, date).ImprimeDictionnaire(premiere, derniere);
  return imprimante.termine();
}

QString dateDictionnaire() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace zo::proto
