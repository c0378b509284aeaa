/*
 * Answers queries on the lists, loads the logical model into four of them, and resolves file paths
 * and target settings. LitMLD finds its file through cheminModele, turns the records into
 * fixed-column lines and leaves the outcome in members that signaleLectureMLD reports later;
 * tablesReferencees then works from the id and attrs lists it filled. Paths rest on DossierModele,
 * so entreDansDossier must run before a bare name can be found there. ChargeParametres must
 * likewise precede refusRacinesCible, which judges the prefixes it loaded.
 */
#include "modeletraitement.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "cheminsmodele.h"
#include "colonnesdoubles.h"
#include "fichemld.h"
#include "fichiers.h"
#include "prefixesvb.h"
#include "profil.h"
#include "texte.h"

namespace zo::proto {

QList<int> ModeleTraitement::transactionsDuMenu(int numero) const {
  QList<int> positions;
  for (int i = 0; i < sousmenus.nombre(); ++i)
    if (LigneSousMenu::appartientAuMenu(sousmenus.at(i), numero)) positions << i;
  return positions;
}

QList<QList<int>> ModeleTraitement::transactionsParMenu() const {
  const int nombreMenus = menus.nombre();
  QList<QList<int>> parMenu(nombreMenus);
  for (int i = 0; i < sousmenus.nombre(); ++i) {
    // The menu whose number, written out, is columns 1-3 trimmed.
    const QString champ = LigneSousMenu::numeroTexte(sousmenus.at(i));
    bool ok = false;
    const int numero = champ.toInt(&ok);
    // A blank field fails toInt and a number past the last menu has no slot, so such lines are
    // left out. The last test compares the text: "01" converts to 1 but is not how menu 1 is
    // written.
    if (ok && numero >= 0 && numero < nombreMenus && LigneSousMenu::appartientAuMenu(champ, numero))
      parMenu[numero] << i;
  }
  return parMenu;
}

// Scans in list order and returns the first match, so a title present under two menus gives the
// one whose line sorts first.
int ModeleTraitement::chercheTransaction(const QString &titre) const {
  const QString cherche = majuscules(Trim(titre));
  for (int i = 0; i < sousmenus.nombre(); ++i)
    if (majuscules(Trim(LigneSousMenu::depuisTexte(sousmenus.at(i)).transaction.titre)) == cherche) return i;
  return -1;
}

namespace {

// The kind of an ordinary attribute: "C" and its number in three digits up to
// 999. Further numbers keep file order in the same four columns with a
// letter that sorts after the digits: C999 < CA00 < CA99 < CB00 ... < CZ99.
QString genreOrdinaire(int numero) {
  if (numero <= 999) return QStringLiteral("C%1").arg(numero, 3, 10, QLatin1Char('0'));
  // 1000 leaves 0, hence "CA00"; 1234 leaves 234, hence letter C and "CC34". The cap of 2599 is
  // "CZ99": 3599 and every number above it share that kind, which keeps the field four columns
  // wide.
  const int reste = qMin(numero - 1000, 26 * 100 - 1);
  return QStringLiteral("C%1%2").arg(QChar(u'A' + reste / 100)).arg(reste % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace

bool ModeleTraitement::LitMLD() {
  FichierMLDLu = cheminModele(CheminModele);
  const ModeleMLDLu modele = litModeleMLD(FichierMLDLu);
  LectureMLD = modele.lecture;
  MLDRefuse = modele.lu && !modele.lecture.estModele();
  // The outcome members are set by now but the lists are untouched: a failed read must return
  // before the clearing below. RefusNomsMLD also keeps its value from the last good read.
  if (!modele.lu || MLDRefuse) return false;
  RefusNomsMLD = verifieNomsUniques(modele.fiches);
  Liste.vide();
  id.vide();
  attrs.vide();
  indx.vide();
  // The records every program takes of the file; references (sets) are
  // not read here.
  const QList<FicheMLD> &fiches = modele.fiches;
  QSet<QString> tablesIdentifiees;  // trimmed, letter case kept
  // Counts over the whole file, not per table: attrs sorts on the kind after the table name, so a
  // rising number keeps a table's ordinary attributes in file order, behind its identifiers (A)
  // and foreign keys (B).
  int ordinaires = 0;
  for (const FicheMLD &f : fiches) {
    switch (f.type) {
      case FicheRecord: Liste.ajoute(aLargeur(f.nomRecord, 16)); break;
      case FicheAttribut: {
        // Padding each mark to one character keeps the pair two wide, so an empty second mark
        // gives "* " and matches the foreign key test.
        const QString marques = aLargeur(f.cle, 1) + aLargeur(f.primaire, 1);
        if (marques == QLatin1String("**")) {
          const QString table = Trim(f.nomRecord);
          // Just the first "**" attribute of a table enters id; the others of a compound
          // identifier still reach attrs below as kind A.
          if (!tablesIdentifiees.contains(table)) {
            tablesIdentifiees.insert(table);
            id.ajoute(LigneIdentifiant{f.nomRecord, f.nomAttribut}.texte());
          }
        }
        QString genre;
        if (marques == QLatin1String("**"))
          genre = QStringLiteral("A   ");
        else if (marques == QLatin1String("* "))
          genre = QStringLiteral("B   ");
        else
          genre = genreOrdinaire(++ordinaires);
        attrs.ajoute(LigneAttribut{f.nomRecord, genre, f.nomAttribut, f.description, f.format,
                                   Left(entier(f.taille), 3), marques}
                         .texte());
        break;
      }
      case FicheIndex: {
        LigneIndex ligne;
        ligne.table = f.nomRecord;
        ligne.nom = f.nomIndex;
        ligne.colonnes = f.colonnes;
        ligne.unique = entier(f.unique);
        indx.ajoute(ligne.texte());
        break;
      }
      default: break;  // kind 2: references are not read
    }
  }
  return true;
}

bool ModeleTraitement::signaleLectureMLD() const { return signaleLectureModele(FichierMLDLu, LectureMLD); }

TablesReferencees ModeleTraitement::tablesReferencees() const {
  TablesReferencees references(TablesReferencees::Comparaison::SansCasse);
  // id goes first so that a table's first identifier in file order leads; attrs is sorted and
  // brings the kind A lines, those identifiers included.
  for (const QString &l : id.lignes()) {
    const LigneIdentifiant i = LigneIdentifiant::depuisTexte(l);
    references.ajoute(i.table, i.attribut);
  }
  for (const QString &l : attrs.lignes())
    if (const LigneAttribut a = LigneAttribut::depuisTexte(l); a.lettreGenre() == QLatin1Char('A'))
      references.ajoute(a.table, a.nom);
  return references;
}

QString ModeleTraitement::dossierSortie() const {
  return RepertoireTravail.isEmpty() ? DossierModele : RepertoireTravail;
}

QString ModeleTraitement::cheminModele(const QString &nom) const {
  return trouveFichier(DossierModele.isEmpty() ? nom : QDir(DossierModele).filePath(nom));
}

QString ModeleTraitement::cheminSortie(const QString &nom) const {
  const QString dossier = dossierSortie();
  return trouveFichier(dossier.isEmpty() ? nom : QDir(dossier).filePath(nom));
}

QString ModeleTraitement::entreDansDossier(const QString &chemin) {
  const QFileInfo info(chemin);
  DossierModele = info.absolutePath();
  return info.absoluteFilePath();
}

QString ModeleTraitement::pdfPropose(const QString &document) const {
  const QString nom = Trim(CheminMPT).isEmpty() ? CheminModele : CheminMPT;
  return zo::pdfPropose(Trim(nom).isEmpty() ? QString() : cheminModele(Trim(nom)), nom, document);
}

QString ModeleTraitement::refusRacinesCible() const {
  // The section as the preferences editor writes it.
  QString section = QStringLiteral("Visual");
  if (VersionCible == QLatin1String("416"))
    section = QStringLiteral("VB4-16");
  else if (VersionCible == QLatin1String("432"))
    section = QStringLiteral("VB4-32");
  const ParametresCible &p = Parametres;
  return refusRacines(section, {p.Racine1, p.Racine2, p.Racine3, p.Racine4});
}

void ModeleTraitement::ChargeParametres() {
  QString section = QStringLiteral("Visual");
  if (VersionCible == QLatin1String("416"))
    section = QStringLiteral("Vb4-16");
  else if (VersionCible == QLatin1String("432"))
    section = QStringLiteral("Vb4-32");
  else
    VersionCible = QStringLiteral("300");
  const QString fichier = cheminPreferences();
  auto lit = [&](const char *cle) { return LitProfil(fichier, section, QString::fromLatin1(cle)); };
  // An empty prefix reads as its default letter (racineLue).
  auto racine = [&](int k) { return racineLue(k, LitProfil(fichier, section, kClesRacines[k])); };
  ParametresCible &p = Parametres;
  p.Editeur = lit("Editeur");
  p.Compilateur = lit("Compilateur");
  p.Report = lit("Report");
  // Upper-cased because debug() compares with "OUI" exactly: "oui" in the file counts too.
  p.Debug = majuscules(lit("Debug"));
  p.Racine1 = racine(0);
  p.Racine2 = racine(1);
  p.Racine3 = racine(2);
  p.Racine4 = racine(3);
  // The Visual Basic 4 sections hold no language: the one read from
  // section Visual stays.
  if (section == QLatin1String("Visual")) p.Langue = lit("Langue");
  p.Graphique = majuscules(lit("Graphique"));
}

}  // namespace zo::proto
