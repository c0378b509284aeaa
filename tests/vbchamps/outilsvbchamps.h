#pragma once
// Small processing models for the screen building blocks, and the lines of
// the processing files they are built from. The expected property lines are
// written out in full in the tests.

#include <QString>
#include <QStringList>
#include <QTest>
#include <memory>

#include "generationvb.h"
#include "golden.h"
#include "lignestraitement.h"
#include "modeletraitement.h"
#include "texte.h"

namespace zo::test {

using namespace zo::proto;

inline QString L(const char *texte) { return QString::fromUtf8(texte); }

// One attribute line: genre "A" (identifier), "B" (foreign key) or the
// four-character kind of a plain attribute ("C001").
inline QString attribut(const char *table, const char *genre, const char *nom, const char *format,
                        const char *taille = "") {
  const QString g = QString::fromUtf8(genre);
  const QString cles = g == QLatin1String("A") ? QStringLiteral("**") : g == QLatin1String("B") ? QStringLiteral("* ") : QString();
  return LigneAttribut{QString::fromUtf8(table), g, QString::fromUtf8(nom), QString(), QString::fromUtf8(format),
                       QString::fromUtf8(taille), cles}
      .texte();
}

// A transaction line. `drapeaux` holds the flags that are set: '3' 3-D,
// 'M' multi-line, 'E' slave, 'A' master.
inline QString transaction(const char *titre, const char *table, const char *drapeaux = "",
                           const char *type = "Gestion", const char *appele = "", const char *cles = "") {
  FicheTransaction t;
  t.titre = QString::fromUtf8(titre);
  t.intitule = QStringLiteral("Écran ") + t.titre;
  t.typeEcran = QString::fromUtf8(type);
  t.table = QString::fromUtf8(table);
  const QString d = QString::fromUtf8(drapeaux);
  t.ergonomie3D = d.contains(QLatin1Char('3'));
  t.multiLignes = d.contains(QLatin1Char('M'));
  t.sousProgramme = d.contains(QLatin1Char('E'));
  t.appelant = d.contains(QLatin1Char('A'));
  t.programmeAppele = QString::fromUtf8(appele);
  t.listeCles = QString::fromUtf8(cles);
  return LigneSousMenu{0, t}.texte();
}

inline QString identifiant(const char *table, const char *attribut) {
  return LigneIdentifiant{QString::fromUtf8(table), QString::fromUtf8(attribut)}.texte();
}
inline QString ajout(const char *transaction, const char *nom, const char *type, const char *taille = "") {
  return LigneChamp{QString::fromUtf8(transaction), QString::fromUtf8(nom), QString::fromUtf8(type),
                    QString::fromUtf8(taille)}
      .texte();
}
inline QString attache(const char *transaction, const char *sub, const char *evenement) {
  return LigneAttache{QString::fromUtf8(transaction), QString::fromUtf8(sub), QString::fromUtf8(evenement)}.texte();
}

// A processing model and the run's context over it, for one version.
struct Generation {
  ModeleTraitement modele;
  std::unique_ptr<ContexteGeneration> ctx;

  explicit Generation(const char *version = "300") {
    modele.NomBaseAccess = QStringLiteral("stock.mdb");
    modele.Parametres.Racine1 = QStringLiteral("G");
    modele.Parametres.Racine2 = QStringLiteral("R");
    modele.Parametres.Racine3 = QStringLiteral("S");
    modele.Parametres.Racine4 = QStringLiteral("E");
    ctx = std::make_unique<ContexteGeneration>(modele);
    ctx->VersionCible = QString::fromUtf8(version);
    ctx->texteRepertoire = QStringLiteral("C:\\APPLI");
  }
  // The lines written since the last call.
  QStringList prend() {
    QStringList l = ctx->forme.lignes;
    ctx->forme.vide();
    return l;
  }
};

// The lines of a written CR LF file's text, without the last line end.
inline QStringList lignesCrLf(const QByteArray &octets) {
  QString texte = depuisAnsi(octets);
  if (texte.endsWith(QLatin1String("\r\n"))) texte.chop(2);
  return texte.split(QStringLiteral("\r\n"));
}

// The lines of the routine `entete` up to its "End Sub".
inline QStringList routine(const QStringList &l, const QString &entete) {
  const qsizetype debut = l.indexOf(entete);
  if (debut < 0) return {};
  qsizetype fin = debut;
  while (fin < l.size() && l.at(fin) != QLatin1String("End Sub")) ++fin;
  return l.mid(debut, fin - debut + 1);
}

// The value of the property `nom` in the control block opened by `debut`.
inline QString propriete(const QStringList &l, const QString &debut, const QString &nom) {
  const qsizetype i = l.indexOf(debut);
  for (qsizetype k = i + 1; i >= 0 && k < l.size() && Trim(l.at(k)) != QLatin1String("End"); ++k)
    if (Trim(l.at(k).left(l.at(k).indexOf(QLatin1Char('=')))) == nom) return l.at(k).mid(l.at(k).indexOf(QLatin1Char('=')) + 4);
  return QStringLiteral("<absent>");
}

}  // namespace zo::test
