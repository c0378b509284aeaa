#include "pagesphp.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <QUrl>

#include <algorithm>

#include "fichemld.h"
#include "fichiers.h"
#include "fragments.h"
#include "litteral.h"
#include "marquemodele.h"
#include "modeletexte.h"
#include "profil.h"
#include "texte.h"
#include "zo_web_modeles.h"

namespace zo::web {

namespace {

namespace gabaritPages = modeles::pages;

const QString *auteurFixe = nullptr;  // the name of the AuteurPages in use

// The lines of a template without placeholders, filled once.
const QStringList &lignesFixes(QStringView modele) {
  thread_local QHash<const QChar *, QStringList> faites;
  auto trouve = faites.find(modele.data());
  if (trouve == faites.end()) trouve = faites.insert(modele.data(), lignesModele(modele));
  return *trouve;
}

}  // namespace

QString ligneModele(QStringView modele, const ValeursModele &valeurs) { return lignesModele(modele, valeurs).value(0); }

QString auteurPages() { return auteurFixe ? *auteurFixe : nomAuteur(); }

AuteurPages::AuteurPages() : nom_(nomAuteur()), precedent_(auteurFixe) { auteurFixe = &nom_; }

AuteurPages::~AuteurPages() { auteurFixe = precedent_; }

QStringList depuis(std::initializer_list<const char *> lignes) {
  QStringList l;
  for (const char *x : lignes) l << utf8(x);
  return l;
}

QString nomFichierConnexion(const QString &nomBase) {
  const QString debut = QStringLiteral("zocase_connexion_"), fin = QStringLiteral(".php");
  const QString code = codeNomChamp(nomBase);
  if (debut.size() + code.size() + fin.size() <= kLongueurNomLot) return debut + code + fin;
  // Too long for the file system (a long base of letters outside ASCII,
  // five characters each): the code's start, cut between two characters,
  // then "~", which no code holds, and the base's SHA-256.
  const QString empreinte =
      QString::fromLatin1(QCryptographicHash::hash(nomBase.toUtf8(), QCryptographicHash::Sha256).toHex());
  QString garde = code.left(kLongueurNomLot - debut.size() - 1 - empreinte.size() - fin.size());
  const qsizetype tiret = garde.lastIndexOf(QLatin1Char('-'));
  if (tiret >= 0 && garde.size() - tiret < 5) garde.truncate(tiret);
  return debut + garde + QLatin1Char('~') + empreinte + fin;
}

QString banniere() { return lignesFixes(gabaritPages::banniere).value(0); }

void ecritNoCache(QStringList &page) { page << lignesFixes(gabaritPages::noCache); }

void ecritNoms(QStringList &page) {
  page << lignesModele(gabaritPages::noms, {{u"auteur", echappeHtml(auteurPages())}});
}

QString metaCharset() { return lignesFixes(gabaritPages::metaCharset).value(0); }

QString lignePhpEnTete(bool session, const QString &nomBase) {
  if (!session) return ligneEnTeteCharset();
  return ligneModele(gabaritPages::enTeteSession, {{u"connexion", nomFichierConnexion(nomBase)}});
}

QString ligneEnTeteConnexion(const QString &nomBase) {
  return ligneModele(gabaritPages::enTeteConnexion, {{u"connexion", nomFichierConnexion(nomBase)}});
}

bool utilisateursActifs(const PreferencesWeb &p) { return actifSaufNon(p.Utilisateurs); }
bool sensVertical(const PreferencesWeb &p) { return majuscules(p.Sens) == QLatin1String("VERTICAL"); }
bool titresGras(const PreferencesWeb &p) { return majuscules(p.TitresGras) == QLatin1String("BOLD"); }

QString dq(const QString &texte) {
  const auto special = [](QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('$'); };
  // Most texts have nothing to escape: they are shared, not copied.
  if (std::none_of(texte.cbegin(), texte.cend(), special)) return texte;
  QString r;
  r.reserve(texte.size() * 2);
  for (const QChar c : texte) {
    if (special(c)) r += QLatin1Char('\\');
    r += c;
  }
  return r;
}

QString litteralPhp(const QString &texte) {
  QString r = texte;
  r.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
  return QLatin1Char('\'') + r + QLatin1Char('\'');
}

QString identifiant(const QString &nom) {
  QString r = nom;
  r.replace(QLatin1Char('`'), QStringLiteral("``"));
  return QLatin1Char('`') + dq(r) + QLatin1Char('`');
}

QString colonnesLues(const QStringList &reels) {
  QString r = QStringLiteral("*");
  for (const QString &c : reels) r += QStringLiteral(", cast(") + identifiant(c) + QStringLiteral(" as double) as ") + identifiant(c);
  return r;
}

bool formatReel(const QString &format) { return formatCanonique(format) == QLatin1String("Real"); }

QString clesLues(const QString &format, const QString &colonne) {
  return colonnesLues(formatReel(format) ? QStringList{colonne} : QStringList());
}

QString cleOfferte(const QString &format, const QString &lue) {
  if (format == QLatin1String("Date")) return QStringLiteral("zocase_date_offerte(") + lue + QLatin1Char(')');
  if (formatReel(format)) return QStringLiteral("zocase_reel(") + lue + QLatin1Char(')');
  return lue;
}

QStringList conversionCleOfferte(const QString &format) {
  const QString v = QStringLiteral("$v");
  const QString offerte = cleOfferte(format, v);
  if (offerte == v) return {};
  QStringList r{v + QStringLiteral(" = ") + offerte + QLatin1Char(';')};
  // A date the page would refuse is not offered.
  if (format == QLatin1String("Date")) r << QStringLiteral("if ($v === null) {continue;}");
  return r;
}

QString tableauReels(const QStringList &reels) {
  QStringList noms;
  for (const QString &c : reels) noms << QLatin1Char('"') + dq(c) + QLatin1Char('"');
  return QStringLiteral("array(") + noms.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString echappeHtml(const QString &texte) {
  QString r;
  r.reserve(texte.size());
  for (const QChar c : texte) {
    switch (c.unicode()) {
      case '&': r += QStringLiteral("&amp;"); break;
      case '<': r += QStringLiteral("&lt;"); break;
      case '>': r += QStringLiteral("&gt;"); break;
      case '"': r += QStringLiteral("&quot;"); break;
      case '\'': r += QStringLiteral("&#39;"); break;
      default: r += c;
    }
  }
  return r;
}

QString url(const QString &texte) { return QString::fromLatin1(QUrl::toPercentEncoding(texte)); }

QString urlPage(const QString &texte) { return QString::fromLatin1(versAnsi(texte).toPercentEncoding()); }

QString lienHtml(const QString &fichier) { return echappeHtml(url(fichier)); }

QString valeurAttribut(const QString &texte) {
  const bool simple = !texte.isEmpty() && std::all_of(texte.cbegin(), texte.cend(), [](QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') || c == QLatin1Char('-');
  });
  return simple ? texte : QLatin1Char('\'') + echappeHtml(texte) + QLatin1Char('\'');
}

QString codeNomChamp(const QString &nom) {
  QString r;
  r.reserve(nom.size());
  for (const QChar c : nom) {
    if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
        (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_'))
      r += c;
    else
      r += QLatin1Char('-') + QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
  }
  return r;
}

QString champColonne(const QString &colonne) { return QStringLiteral("zc_") + codeNomChamp(colonne); }

QString selecteurColonne(const QString &colonne) { return QStringLiteral("sel") + codeNomChamp(colonne); }

QString nomFichierPhp(const QString &fichier) {
  QString r;
  for (const char c : fichier.toUtf8()) {
    const auto octet = static_cast<unsigned char>(c);
    if (octet >= 0x80)
      r += QStringLiteral("\\x%1").arg(octet, 2, 16, QLatin1Char('0'));
    else
      r += dq(QString(QLatin1Char(c)));
  }
  return r;
}

QString attributCouleur(const char *nom, const QString &valeur) {
  if (valeur.isEmpty()) return QString();
  return QLatin1Char(' ') + utf8(nom) + QStringLiteral("='#") + valeur + QLatin1Char('\'');
}

QString attributCouleurNu(const char *nom, const QString &valeur) {
  if (valeur.isEmpty()) return QString();
  return QLatin1Char(' ') + utf8(nom) + QStringLiteral("=#") + valeur;
}

QString couleursCorps(const QString &fond, const QString &textes) {
  return attributCouleur("BGCOLOR", fond) + attributCouleur("TEXT", textes) + attributCouleur("LINK", textes) +
         attributCouleur("VLINK", textes) + attributCouleur("ALINK", textes);
}

QString surTheme(const PreferencesWeb &p, const QString &texte) { return p.Couleur.isEmpty() ? QString() : texte; }

QString fondBouton(const QString &valeur) {
  return valeur.isEmpty() ? QString() : QStringLiteral("background: #") + valeur + QStringLiteral("; ");
}

QString tailleChamp(const QString &taille) {
  bool ok = false;
  const int n = Trim(taille).toInt(&ok);
  return ok && n > 0 ? QString::number(n) : QStringLiteral("10");
}

void referencesHtml(QStringList &page) {
  for (QString &ligne : page) {
    // Comments stay as written: they are never shown.
    if (ligne.startsWith(QLatin1String("<!--")) && ligne.endsWith(QLatin1String("-->"))) continue;
    if (std::all_of(ligne.cbegin(), ligne.cend(), [](QChar c) { return c.unicode() < 0x80; })) continue;
    QString r;
    for (const char32_t c : ligne.toUcs4())
      r += c < 0x80 ? QString(QChar(static_cast<char16_t>(c))) : QStringLiteral("&#%1;").arg(static_cast<uint>(c));
    ligne = r;
  }
}

QString finChoixCle() { return lignesFixes(gabaritPages::finChoixCle).value(0); }

QString champJetonHtml() { return lignesFixes(gabaritPages::champJeton).value(0); }

QStringList lignesConnexion(const QString &nomBase, const PreferencesWeb &p) {
  const QStringList l = lignesModele(modeles::connexion::connexion, {{u"base", nomBase},
                                                      {u"utilisateurLocal", litteralPhp(p.mysql_local_user)},
                                                      {u"motDePasseLocal", litteralPhp(p.mysql_local_pwd)},
                                                      {u"baseLitterale", litteralPhp(nomBase)},
                                                      {u"serveur", litteralPhp(p.mysql_connect)},
                                                      {u"utilisateur", litteralPhp(p.mysql_base)},
                                                      {u"motDePasse", litteralPhp(p.mysql_pwd)}});
  // The checks of a posted row go before the file's closing tag.
  const QStringList controles = lignesModele(modeles::controles::controles);
  const qsizetype fin = l.lastIndexOf(QStringLiteral("?>"));
  return fin < 0 ? l + controles : l.mid(0, fin) + controles + l.mid(fin);
}

QStringList lignesCompteur(const QString &colonne, const QString &nomBase, const PreferencesWeb &p) {
  namespace m = modeles::compteur;
  QStringList meta;
  ecritNoCache(meta);
  ecritNoms(meta);
  const QStringList compteur = !p.Compteurs ? QStringList()
                                            : lignesModele(m::compteur, {{u"connexion", nomFichierConnexion(nomBase)},
                                                                         {u"colonne", dq(colonne)},
                                                                         {u"identifiant", identifiant(colonne)}});
  return lignesModele(m::page, ValeursModele{{u"enTete", ligneEnTeteCharset()},
                                             {u"banniere", banniere()},
                                             {u"fond", attributCouleur("BGCOLOR", p.CouleurFond)}}
                                   .lignes(u"meta", meta)
                                   .lignes(u"compteur", compteur));
}

bool comptePresent(const QString &dossier, const QString &fichier, const ModeleSite &modele) {
  const QString chemin = trouveFichier(QDir(dossier).filePath(fichier));
  QFile existant(chemin);
  if (!QFileInfo(existant).isFile() || !existant.open(QIODevice::ReadOnly)) return false;
  const std::optional<ModeleSite> marque = modeleMarque(chemin);
  return !marque || duModele(*marque, modele);
}

int ajouteCompteur(LotEcrituresSures &lot, const QString &dossier, const QString &fichier, const QString &colonne,
                   const ModeleSite &modele, const PreferencesWeb &p) {
  if (comptePresent(dossier, fichier, modele)) return kComptePresent;
  const QByteArray octets = lignesAnsi(avecMarque(fichier, modele, lignesCompteur(colonne, modele.base, p)));
  const QString chemin = QDir(dossier).filePath(fichier);
  int numero = -1;
  for (int essai = 0; essai < 2 && numero < 0; ++essai) numero = lot.ajoute(chemin, octets);
  return numero;
}

}  // namespace zo::web
