#include "lignesschema.h"

#include <charconv>

#include "texte.h"

namespace zo::physiq {

QString SoulignesEnTirets(const QString &texte) { return remplaceDix(texte, QLatin1Char('_'), QLatin1Char('-')); }

void TiretsEnEspaces(QString &nomTravail) { nomTravail = remplaceDix(nomTravail, QLatin1Char('-'), QLatin1Char(' ')); }

void SoulignesEnEspaces(QString &nomTravail) {
  nomTravail = remplaceDix(nomTravail, QLatin1Char('_'), QLatin1Char(' '));
}

QString nettoieNom(const QString &nom, const QString &cible) {
  QString n = SansAccents(nom);
  if (cibleSansSoulignes(cible)) n = SoulignesEnTirets(n);
  return n;
}

bool cibleSansSoulignes(const QString &cible) {
  return cible == QLatin1String("Image") || cible == QLatin1String("PowerHouse");
}

namespace {

// The first character of a one-character field, a blank when it is empty.
QChar premier(const QString &champ) { return champ.isEmpty() ? QLatin1Char(' ') : champ.at(0); }

// Appends a number in decimal, with zeros before it up to `chiffres` digits.
void ajouteNombre(QString &ligne, int nombre, int chiffres = 0) {
  char texte[16];
  const auto fin = std::to_chars(texte, texte + sizeof texte, nombre).ptr;
  const auto longueur = static_cast<int>(fin - texte);
  if (longueur < chiffres) ligne.resize(ligne.size() + chiffres - longueur, QLatin1Char('0'));
  ligne.append(QLatin1StringView(texte, longueur));
}

}  // namespace

QString ligneColonne(const FicheMLD &f, RangsColonnes &rangs, const QString &cible) {
  const QChar cle = premier(f.cle), primaire = premier(f.primaire);
  QChar classe = QLatin1Char('D');
  if (cle == QLatin1Char('*') && primaire == QLatin1Char('*')) classe = QLatin1Char('A');
  else if (cle == QLatin1Char('*') && primaire == QLatin1Char(' ')) classe = QLatin1Char('B');
  // One string grown in place: the list is made for each script.
  QString ligne;
  ligne.reserve(100);
  const QString table = aLargeur(nettoieNom(f.nomRecord, cible), 16);
  const QString rang = rangs.suivant(table);
  if (rang.isEmpty()) return {};
  ligne += table;
  ligne += classe;
  ligne += rang;
  ajouteALargeur(ligne, nettoieNom(f.nomAttribut, cible), 16);
  ligne += formatCanonique(f.format);
  ajouteALargeur(ligne, f.description, 50);
  ligne += cle;
  ligne += primaire;
  ajouteNombre(ligne, f.taille);
  return ligne;
}

QString ligneIndex(const FicheMLD &f, const QString &cible) {
  return nettoieNom(LigneIndex{f.nomRecord, f.nomIndex, f.colonnes, QString::number(f.unique)}.texte(), cible);
}

QString litColonnes(const QList<FicheMLD> &fiches, const QString &cible, ListeTriee &liste,
                    const std::function<void()> &progression) {
  liste.vide();
  RangsColonnes rangs;
  for (const FicheMLD &f : fiches) {
    if (f.type < FicheRecord || f.type > FicheIndex) break;
    if (f.type != FicheAttribut) continue;
    const QString ligne = ligneColonne(f, rangs, cible);
    if (ligne.isEmpty()) {
      liste.vide();
      return RangsColonnes::messageTropLarge(rangs.tableTropLarge());
    }
    if (ligne.at(16) == QLatin1Char('A') && progression) progression();
    liste.ajoute(ligne);
  }
  return {};
}

void litIndex(const QList<FicheMLD> &fiches, const QString &cible, ListeTriee &cles) {
  cles.vide();
  for (const FicheMLD &f : fiches) {
    if (f.type < FicheRecord || f.type > FicheIndex) break;
    if (f.type == FicheIndex) cles.ajoute(ligneIndex(f, cible));
  }
}

}  // namespace zo::physiq
