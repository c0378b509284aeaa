/*
 * Fills a template line by line. A placeholder alone on its line is looked up among the line lists
 * first; failing that, it goes like the other lines through the replacement of placeholders by
 * texts. The two kinds of value are kept apart, so one name may have both.
 */
#include "modeletexte.h"

#include <QtDebug>

namespace zo {

ValeursModele::ValeursModele(std::initializer_list<std::pair<QStringView, QString>> textes) {
  for (const auto &[nom, valeur] : textes) textes_.append({nom.toString(), valeur});
}

ValeursModele &ValeursModele::texte(QStringView nom, const QString &valeur) {
  textes_.append({nom.toString(), valeur});
  return *this;
}

ValeursModele &ValeursModele::lignes(QStringView nom, const QStringList &valeur) {
  lignes_.append({nom.toString(), valeur});
  return *this;
}

const QString *ValeursModele::texte(QStringView nom) const {
  // The first value added under a name wins; a later one is not seen.
  for (const auto &[n, v] : textes_)
    if (n == nom) return &v;
  return nullptr;
}

const QStringList *ValeursModele::lignes(QStringView nom) const {
  for (const auto &[n, v] : lignes_)
    if (n == nom) return &v;
  return nullptr;
}

namespace {

// `ligne` with its {{nom}} replaced by their texts.
QString remplisLigneModele(QStringView ligne, const ValeursModele &valeurs) {
  QString resultat;
  qsizetype depuis = 0;
  while (true) {
    const qsizetype debut = ligne.indexOf(u"{{", depuis);
    // An opening {{ with no }} after it ends the search, and the rest of the line is kept as it
    // stands.
    const qsizetype fin = debut < 0 ? -1 : ligne.indexOf(u"}}", debut + 2);
    if (fin < 0) break;
    const QStringView nom = ligne.sliced(debut + 2, fin - debut - 2);
    resultat += ligne.sliced(depuis, debut - depuis);
    if (const QString *v = valeurs.texte(nom)) {
      resultat += *v;
    } else {
      qWarning("Modèle de texte : aucune valeur pour {{%s}}", qPrintable(nom.toString()));
      resultat += ligne.sliced(debut, fin + 2 - debut);
    }
    // Goes on after the placeholder in the template, so a {{nom}} inside a value is not replaced.
    depuis = fin + 2;
  }
  resultat += ligne.sliced(depuis);
  return resultat;
}

}  // namespace

QStringList lignesModele(QStringView modele, const ValeursModele &valeurs) {
  QStringList lignes;
  qsizetype debut = 0;
  while (debut < modele.size()) {
    qsizetype fin = modele.indexOf(u'\n', debut);
    if (fin < 0) fin = modele.size();
    const QStringView ligne = modele.sliced(debut, fin - debut);
    debut = fin + 1;
    // A placeholder alone on its line, after blanks, may stand for lines.
    qsizetype blancs = 0;
    while (blancs < ligne.size() && ligne[blancs] == u' ') ++blancs;
    const QStringView seul = ligne.sliced(blancs);
    // The first }} must also be the last: "{{a}} {{b}}" starts and ends with braces too, but its
    // first }} is at 3, not at 9, so it is filled as an ordinary line.
    if (seul.startsWith(u"{{") && seul.endsWith(u"}}") && seul.indexOf(u"}}") == seul.size() - 2) {
      if (const QStringList *bloc = valeurs.lignes(seul.sliced(2, seul.size() - 4))) {
        const QString retrait = ligne.first(blancs).toString();
        for (const QString &l : *bloc) lignes << (l.isEmpty() ? l : retrait + l);
        continue;
      }
    }
    lignes << remplisLigneModele(ligne, valeurs);
  }
  return lignes;
}

}  // namespace zo
