#include "marquemodele.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include "litteral.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::web {

namespace {

bool extensionParmi(const QString &fichier, std::initializer_list<const char *> extensions) {
  const QString nom = minuscules(fichier);
  for (const char *e : extensions)
    if (nom.endsWith(QLatin1Char('.') + QLatin1String(e))) return true;
  return false;
}

// The base as the mark writes it: ASCII letters, digits and "_" as they
// are, every other byte of its UTF-8 form as %XX.
QString baseCodee(const QString &nomBase) {
  QString r;
  for (const char c : nomBase.toUtf8()) {
    const auto o = static_cast<unsigned char>(c);
    if ((o >= 'a' && o <= 'z') || (o >= 'A' && o <= 'Z') || (o >= '0' && o <= '9') || o == '_')
      r += QLatin1Char(c);
    else
      r += QStringLiteral("%%1").arg(o, 2, 16, QLatin1Char('0')).toUpper();
  }
  return r;
}

const QString kTexteMarque = QStringLiteral("Zo Case Web, site de la base ");

// The files a question lists by name; the others are counted.
constexpr int kFichiersNommes = 10;

}  // namespace

bool fichierMarque(const QString &fichier) { return extensionParmi(fichier, {"php", "php3", "htm", "html"}); }

QString ligneMarque(const QString &fichier, const QString &nomBase) {
  const QString texte = kTexteMarque + baseCodee(nomBase);
  if (extensionParmi(fichier, {"php", "php3"})) return QStringLiteral("<?php /* ") + texte + QStringLiteral(" */ ?>");
  return QStringLiteral("<!-- ") + texte + QStringLiteral(" -->");
}

QStringList avecMarque(const QString &fichier, const QString &nomBase, const QStringList &lignes) {
  if (!fichierMarque(fichier)) return lignes;
  return QStringList{ligneMarque(fichier, nomBase)} + lignes;
}

std::optional<QString> baseMarquee(const QString &chemin) {
  QFile f(chemin);
  if (!QFileInfo(chemin).isFile() || !f.open(QIODevice::ReadOnly)) return std::nullopt;
  // The mark of the longest base name fits well within this.
  const QByteArray debut = f.read(2048);
  const QString ligne = QString::fromLatin1(debut.left(debut.indexOf('\n') < 0 ? debut.size() : debut.indexOf('\n')));
  static const QRegularExpression marque(QStringLiteral("^(?:<\\?php /\\*|<!--) ") + QRegularExpression::escape(kTexteMarque) +
                                         QStringLiteral("([A-Za-z0-9_%]+) (?:\\*/ \\?>|-->)\\r?$"));
  const QRegularExpressionMatch m = marque.match(ligne);
  if (!m.hasMatch()) return std::nullopt;
  return QString::fromUtf8(QByteArray::fromPercentEncoding(m.captured(1).toLatin1()));
}

QList<PageAutreModele> pagesAutresModeles(const QString &dossier, const QString &nomBase, const QStringList &fichiers) {
  QList<PageAutreModele> autres;
  QSet<QString> vus;
  for (const QString &nom : fichiers) {
    if (!fichierMarque(nom) || vus.contains(nom)) continue;
    vus.insert(nom);
    // The page the run replaces is the one its links name, spelt exactly
    // so; a page named alike but for case is left as it is.
    const std::optional<QString> base = baseMarquee(QDir(dossier).filePath(nom));
    if (base && *base != nomBase) autres.append({nom, *base});
  }
  return autres;
}

QString questionRemplacement(const QString &dossier, const QString &nomBase, const QList<PageAutreModele> &pages) {
  QString texte = utf8("Ces fichiers du dossier %1 ont été écrits pour le site d'un autre modèle :").arg(QDir::toNativeSeparators(dossier));
  for (qsizetype i = 0; i < pages.size() && i < kFichiersNommes; ++i)
    texte += QLatin1Char('\r') + pages[i].fichier + utf8(" (modèle « %1 »)").arg(pages[i].base);
  if (pages.size() > kFichiersNommes) {
    // The models of the files not named are named all the same.
    QStringList bases;
    for (qsizetype i = kFichiersNommes; i < pages.size(); ++i)
      if (!bases.contains(pages[i].base)) bases << pages[i].base;
    texte += QLatin1Char('\r') + utf8("et %1 autres (%2 « %3 »)")
                                      .arg(pages.size() - kFichiersNommes)
                                      .arg(bases.size() > 1 ? utf8("modèles") : utf8("modèle"), bases.join(utf8(" », « ")));
  }
  return texte + QLatin1Char('\r') + utf8("Les remplacer par ceux du modèle « %1 » ?").arg(nomBase);
}

bool accepteRemplacements(const QString &dossier, const QString &nomBase, const QStringList &fichiers, QString *question) {
  const QList<PageAutreModele> autres = pagesAutresModeles(dossier, nomBase, fichiers);
  if (autres.isEmpty()) return true;
  const QString texte = questionRemplacement(dossier, nomBase, autres);
  if (question) *question = texte;
  // The run's hourglass gives way to the normal pointer while it asks.
  SourisNormale();
  const bool oui = MsgBox(texte, vbYesNo + vbExclamation + vbDefaultButton2, utf8("Contrôle fichier")) == vbYes;
  if (oui) SourisSablier();
  return oui;
}

}  // namespace zo::web
