#include "motdepasse.h"

#include <crypt.h>

#include <QCryptographicHash>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

#include "fichemld.h"
#include "lignesweb.h"
#include "texte.h"

namespace zo::web {

QString hacheMotDePasse(const QString &motDePasse) {
  char sel[CRYPT_GENSALT_OUTPUT_SIZE];
  // No random bytes given: libxcrypt takes them from the system.
  if (!crypt_gensalt_rn("$2y$", 10, nullptr, 0, sel, sizeof sel)) return {};
  auto donnees = std::make_unique<crypt_data>();
  QByteArray octets = versAnsi(motDePasse);
  // As the generated pages do (zocase_mot_de_passe): a password bcrypt
  // would not read whole, one beginning with the mark, or one shaped as a
  // bare digest, becomes the mark and the base64 of its digest (no NUL
  // byte, which would end the text early); a typed digest is never what a
  // long password becomes, nor what it became before the mark.
  const QByteArray marque = "zocase-sha256:";
  static const QRegularExpression empreinte(QStringLiteral("^[A-Za-z0-9+/]{43}=$"));
  if (octets.size() > 72 || octets.startsWith(marque) || empreinte.match(QString::fromLatin1(octets)).hasMatch())
    octets = marque + QCryptographicHash::hash(octets, QCryptographicHash::Sha256).toBase64();
  const char *hache = crypt_rn(octets.constData(), sel, donnees.get(), sizeof(crypt_data));
  if (!hache || hache[0] != '$') return {};
  return QString::fromLatin1(hache);
}

bool tableUtilisateurs(const QString &table) {
  return minuscules(SansAccents(Trim(table))) == QLatin1String("zocase_users");
}

bool colonneMotDePasse(const QString &table, const QString &colonne) {
  return Trim(table) == QLatin1String("zocase_users") && Trim(colonne) == QLatin1String("zocase_pwd");
}

bool colonneUtilisateur(const QString &table, const QString &colonne) {
  return Trim(table) == QLatin1String("zocase_users") && Trim(colonne) == QLatin1String("zocase_user");
}

ColonneNomUtilisateur colonneNomUtilisateur(const ListeTriee &Liste) {
  for (const QString &ligne : Liste.lignes()) {
    const LigneColonneWeb l = LigneColonneWeb::depuisTexte(ligne);
    if (colonneUtilisateur(l.table, l.colonne))
      return {formatCanonique(l.format), std::max(0, QString(l.taille).remove(QLatin1Char(' ')).toInt())};
  }
  return {QStringLiteral("Char"), kLongueurNomUtilisateur};
}

}  // namespace zo::web
