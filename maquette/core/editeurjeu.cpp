#include "editeurjeu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "fichiers.h"
#include "listetriee.h"
#include "texte.h"

namespace zo::maq {

QStringList fichiersJeu(const QString &dossier) {
  ListeTriee noms;
  for (const QString &nom : QDir(dossier).entryList(QDir::Files))
    if (egalSansCasse(QFileInfo(nom).suffix(), QStringLiteral("maq")) && nom.contains(QLatin1Char('.'))) noms.ajoute(nom);
  return noms.lignes();
}

QString ErreurOuverture::titre() const { return QStringLiteral("Erreur ") + entier(numero) + QStringLiteral(" !"); }

std::optional<ErreurOuverture> ouvreJeu(const QString &chemin, QString &contenu) {
  const QString trouve = trouveFichier(chemin);
  const QFileInfo info(trouve);
  if (!info.exists()) return ErreurOuverture{53, QStringLiteral("Fichier introuvable")};
  QFile f(trouve);
  if (!info.isFile() || !f.open(QIODevice::ReadOnly)) {
    if (f.error() == QFileDevice::PermissionsError || (info.isFile() && !info.isReadable()))
      return ErreurOuverture{70, QStringLiteral("Permission refusée")};
    return ErreurOuverture{75, QStringLiteral("Erreur d'accès au chemin/fichier")};
  }
  contenu = depuisAnsi(f.readAll());
  return std::nullopt;
}

int chercheTexte(const QString &texte, const QString &cherche, int depuis) {
  if (depuis < 1 || cherche.isEmpty()) return 0;
  return static_cast<int>(majuscules(texte).indexOf(majuscules(cherche), depuis - 1)) + 1;
}

bool nomJeuValide(const QString &chemin) {
  const QString nom = nomSansDossier(chemin);
  return nom.size() > 4 && egalSansCasse(Right(nom, 4), QStringLiteral(".maq"));
}

int RechercheEditeur::recherche(const QString &texte) { return position = chercheTexte(texte, cherche, 1); }

int RechercheEditeur::suivant(const QString &texte) { return position = chercheTexte(texte, cherche, position + 1); }

}  // namespace zo::maq
