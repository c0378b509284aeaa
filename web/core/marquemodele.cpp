#include "marquemodele.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#include "litteral.h"
#include "plateforme.h"
#include "preferencesweb.h"
#include "texte.h"

namespace zo::web {

namespace {

bool extensionParmi(const QString &fichier, std::initializer_list<const char *> extensions) {
  const QString nom = minuscules(fichier);
  for (const char *e : extensions)
    if (nom.endsWith(QLatin1Char('.') + QLatin1String(e))) return true;
  return false;
}

// A name as the mark writes it: ASCII letters, digits, "_" and "." as they
// are, every other byte of its UTF-8 form as %XX.
QString nomCode(const QString &nom) {
  QString r;
  for (const char c : nom.toUtf8()) {
    const auto o = static_cast<unsigned char>(c);
    if ((o >= 'a' && o <= 'z') || (o >= 'A' && o <= 'Z') || (o >= '0' && o <= '9') || o == '_' || o == '.')
      r += QLatin1Char(c);
    else
      r += QStringLiteral("%%1").arg(o, 2, 16, QLatin1Char('0')).toUpper();
  }
  return r;
}

QString nomDecode(const QString &code) { return QString::fromUtf8(QByteArray::fromPercentEncoding(code.toLatin1())); }

// A name as a question shows it on one line: a character that would break
// or hide the line (a control character, a line or paragraph separator)
// shown as "?".
QString surUneLigne(QString nom) {
  for (QChar &c : nom)
    if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      c = QLatin1Char('?');
  return nom;
}

const QString kTexteMarque = QStringLiteral("Zo Case Web, site de la base ");
const QString kTexteFichier = QStringLiteral(", fichier ");

// The files a question lists by name; the others are counted.
constexpr int kFichiersNommes = 10;

// What is read of a file for its mark: the mark of the longest names, after
// a byte order mark and some blank lines, fits well within it.
constexpr qint64 kDebutLu = 8192;

}  // namespace

ModeleSite ModeleSite::depuisChemin(const QString &cheminModele) {
  const auto separateur = std::max(cheminModele.lastIndexOf(QLatin1Char('\\')), cheminModele.lastIndexOf(QLatin1Char('/')));
  return {NomModeleWeb(cheminModele), cheminModele.mid(separateur + 1)};
}

QString ModeleSite::nom() const { return fichier.isEmpty() ? base : fichier; }

bool duModele(const ModeleSite &marque, const ModeleSite &modele) {
  return marque.base == modele.base && (marque.fichier.isEmpty() || marque.fichier == modele.fichier);
}

bool fichierMarque(const QString &fichier) { return extensionParmi(fichier, {"php", "php3", "htm", "html"}); }

QString ligneMarque(const QString &fichier, const ModeleSite &modele) {
  const QString texte = kTexteMarque + nomCode(modele.base) + kTexteFichier + nomCode(modele.fichier);
  if (extensionParmi(fichier, {"php", "php3"})) return QStringLiteral("<?php /* ") + texte + QStringLiteral(" */ ?>");
  return QStringLiteral("<!-- ") + texte + QStringLiteral(" -->");
}

QStringList avecMarque(const QString &fichier, const ModeleSite &modele, const QStringList &lignes) {
  if (!fichierMarque(fichier)) return lignes;
  return QStringList{ligneMarque(fichier, modele)} + lignes;
}

std::optional<ModeleSite> modeleMarque(const QString &chemin) {
  QFile f(chemin);
  if (!QFileInfo(chemin).isFile() || !f.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray debut = f.read(kDebutLu);
  if (debut.startsWith("\xEF\xBB\xBF")) debut.remove(0, 3);
  // The first line that holds anything but blanks.
  QByteArray ligne;
  for (qsizetype fin = 0; ligne.isEmpty() && !debut.isEmpty(); debut.remove(0, fin + 1)) {
    fin = debut.indexOf('\n');
    if (fin < 0) fin = debut.size();
    ligne = debut.left(fin).trimmed();
  }
  static const QRegularExpression marque(
      QStringLiteral("^(?:<\\?php\\s*/\\*|<!--)\\s*") + QRegularExpression::escape(kTexteMarque) +
          QStringLiteral("([A-Za-z0-9_.%]+)(?:") + QRegularExpression::escape(kTexteFichier) +
          QStringLiteral("([A-Za-z0-9_.%]*))?\\s*(?:\\*/\\s*\\?>|-->)$"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = marque.match(QString::fromLatin1(ligne));
  if (!m.hasMatch()) return std::nullopt;
  return ModeleSite{nomDecode(m.captured(1)), nomDecode(m.captured(2))};
}

QList<PageAutreModele> pagesAutresModeles(const QString &dossier, const ModeleSite &modele, const QStringList &fichiers) {
  QList<PageAutreModele> autres;
  QSet<QString> vus;
  for (const QString &nom : fichiers) {
    if (!fichierMarque(nom) || vus.contains(nom)) continue;
    vus.insert(nom);
    // The page the run replaces is the one its links name, spelt exactly
    // so; a page named alike but for case is left as it is.
    const std::optional<ModeleSite> marque = modeleMarque(QDir(dossier).filePath(nom));
    if (marque && !duModele(*marque, modele)) autres.append({nom, *marque});
  }
  return autres;
}

QString questionRemplacement(const QString &dossier, const ModeleSite &modele, const QList<PageAutreModele> &pages) {
  QString texte = utf8("Ces fichiers du dossier %1 ont été écrits pour le site d'un autre modèle :")
                      .arg(surUneLigne(QDir::toNativeSeparators(dossier)));
  for (qsizetype i = 0; i < pages.size() && i < kFichiersNommes; ++i)
    texte += QLatin1Char('\r') + surUneLigne(pages[i].fichier) + utf8(" (modèle « %1 »)").arg(surUneLigne(pages[i].modele.nom()));
  if (pages.size() > kFichiersNommes) {
    // The models of the files not named are named all the same.
    QStringList noms;
    for (qsizetype i = kFichiersNommes; i < pages.size(); ++i)
      if (!noms.contains(surUneLigne(pages[i].modele.nom()))) noms << surUneLigne(pages[i].modele.nom());
    texte += QLatin1Char('\r') + utf8("et %1 autres (%2 « %3 »)")
                                      .arg(pages.size() - kFichiersNommes)
                                      .arg(noms.size() > 1 ? utf8("modèles") : utf8("modèle"), noms.join(utf8(" », « ")));
  }
  return texte + QLatin1Char('\r') + utf8("Les remplacer par ceux du modèle « %1 » ?").arg(surUneLigne(modele.nom()));
}

bool accepteRemplacements(const QString &dossier, const ModeleSite &modele, const QStringList &fichiers, QString *question) {
  const QList<PageAutreModele> autres = pagesAutresModeles(dossier, modele, fichiers);
  if (autres.isEmpty()) return true;
  const QString texte = questionRemplacement(dossier, modele, autres);
  if (question) *question = texte;
  // The run's hourglass gives way to the normal pointer while it asks.
  SourisNormale();
  const bool oui = MsgBox(texte, vbYesNo + vbExclamation + vbDefaultButton2, utf8("Contrôle fichier")) == vbYes;
  if (oui) SourisSablier();
  return oui;
}

}  // namespace zo::web
