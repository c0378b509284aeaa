#include "jeuessai.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "cheminsmodele.h"
#include "etatmaquette.h"
#include "fichiers.h"
#include "listetriee.h"
#include "texte.h"

namespace zo::maq {

QString nomFichierJeu(const QString &nomTable, const QString &extension) {
  QString nom = Trim(Left(nomTable, 8));
  for (QChar &c : nom)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QChar(0)) c = QLatin1Char('_');
  return nom + extension;
}

QString fichierJeu(const QString &dossier, const QString &nom) { return trouveFichier(QDir(dossier).filePath(nom)); }

QString ligneFiche(const QStringList &infos, const QList<ValeurColonne> &valeurs) {
  QString ligne;
  for (int i = 0; i < infos.size(); ++i) {
    const ValeurColonne v = i < valeurs.size() ? valeurs[i] : ValeurColonne{};
    const int longueur = LongueurAffichage(infos[i]);
    if (longueur == 0 && !estReference(infos[i])) {
      ligne += v.coche ? QLatin1Char('1') : QLatin1Char('0');
      continue;
    }
    QString texte = v.texte;
    // One record, one line: a memo's line breaks become blanks.
    texte.replace(QLatin1String("\r\n"), QLatin1String(" "));
    texte.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    ligne += aLargeur(Trim(texte), longueur);
  }
  return ligne;
}

QList<ValeurColonne> champsFiche(const QStringList &infos, const QString &ligne) {
  QList<ValeurColonne> champs;
  int p = 1;
  for (const QString &info : infos) {
    const int longueur = LongueurAffichage(info);
    ValeurColonne v;
    if (longueur == 0 && !estReference(info)) {
      v.coche = Champ(ligne, p, 1) == QLatin1String("1");
      v.texte = v.coche ? QStringLiteral("1") : QStringLiteral("0");
      p += 1;
    } else {
      v.texte = Champ(ligne, p, longueur);
      p += qMax(longueur, 0);
    }
    champs << v;
  }
  return champs;
}

QString assureFichier(const QString &chemin) {
  const QString trouve = trouveFichier(chemin);
  if (!QFileInfo::exists(trouve)) {
    QFile f(trouve);
    f.open(QIODevice::WriteOnly);
  }
  return trouve;
}

QStringList litFiches(const QString &chemin) {
  QStringList fiches;
  for (const QString &ligne : litLignesAnsi(trouveFichier(chemin)))
    if (!ligne.isEmpty()) fiches << ligne;
  return fiches;
}

QStringList itemsDelimites(const QString &texte) {
  QStringList items;
  for (const QString &ligne : decoupeLignes(versAnsi(texte))) {
    int k = 0;
    const int n = static_cast<int>(ligne.size());
    if (Trim(ligne).isEmpty()) continue;
    while (k <= n) {
      while (k < n && ligne[k] == QLatin1Char(' ')) ++k;
      if (k < n && ligne[k] == QLatin1Char('"')) {
        const int fin = static_cast<int>(ligne.indexOf(QLatin1Char('"'), k + 1));
        items << ligne.mid(k + 1, fin < 0 ? -1 : fin - k - 1);
        if (fin < 0) break;
        // Whatever follows the closing quote up to the next comma is dropped.
        const int virgule = static_cast<int>(ligne.indexOf(QLatin1Char(','), fin + 1));
        if (virgule < 0) break;
        k = virgule + 1;
        continue;
      }
      const int virgule = static_cast<int>(ligne.indexOf(QLatin1Char(','), k));
      items << RTrim(ligne.mid(k, virgule < 0 ? -1 : virgule - k));
      if (virgule < 0) break;
      k = virgule + 1;
    }
  }
  return items;
}

QStringList entreesReference(const QString &chemin, int longueur) {
  QByteArray contenu;
  litFichier(assureFichier(chemin), contenu);
  ListeTriee entrees;
  for (const QString &item : itemsDelimites(depuisAnsi(contenu))) entrees.ajoute(Left(item, longueur));
  return entrees.lignes();
}

QStringList RemplitReferences(const QString &ligneInfo, const QStringList &cles, const QString &dossier) {
  const TablesReferencees references = tablesReferencees(cles);
  const QString colonne = nomColonne(ligneInfo);
  if (!references.nommeUneTable(colonne)) return {};
  // The test data file is named after the table's first 8 characters.
  return entreesReference(
      fichierJeu(dossier, nomFichierJeu(references.table(colonne), QStringLiteral(".maq"))),
      LongueurAffichage(ligneInfo));
}

QString messageEcritureImpossible(const QString &chemin) {
  return QStringLiteral("Impossible d'enregistrer le jeu d'essai\r") + QDir::toNativeSeparators(chemin);
}

namespace {

bool ecrit(const QString &chemin, const QByteArray &contenu, QString *erreur) {
  QString raison;
  if (ecritFichierSur(trouveFichier(chemin), contenu, &raison)) return true;
  if (erreur) *erreur = avecRaison(messageEcritureImpossible(chemin), raison);
  return false;
}

}  // namespace

bool ajouteFiche(const QString &chemin, const QString &ligne, QString *erreur) {
  QByteArray contenu;
  const QString trouve = trouveFichier(chemin);
  if (QFileInfo::exists(trouve) && !litFichier(trouve, contenu)) {
    if (erreur) *erreur = messageEcritureImpossible(chemin);
    return false;
  }
  // A file whose last line lacks its line end gets one first, so the new
  // record stands on a line of its own.
  if (!contenu.isEmpty() && !contenu.endsWith('\n') && !contenu.endsWith('\r')) contenu += "\r\n";
  return ecrit(chemin, contenu + versAnsi(ligne) + "\r\n", erreur);
}

bool ReecritJeuEssai(const QString &chemin, const QStringList &lignes, QString *erreur) {
  QStringList fiches;
  for (const QString &l : lignes)
    if (!l.isEmpty()) fiches << l;
  return ecrit(chemin, fiches.isEmpty() ? QByteArray() : lignesAnsi(fiches), erreur);
}

bool EnregistreJeuEssai(const QString &chemin, const QString &texte, QString *erreur) {
  return ecrit(chemin, versAnsi(texte) + "\r\n", erreur);
}

}  // namespace zo::maq
