#include "codeutilisateur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "fichiers.h"
#include "generationvb.h"
#include "plateforme.h"
#include "texte.h"
#include "trouvefichier.h"

namespace zo::proto {

const QString kDeclarationsGenerales = QStringLiteral("Déclarations générales");
const QString kFichierGlobales = QStringLiteral("globales.spc");
const QString kFinLigne = QStringLiteral("\r\n");

namespace {

const QString kTitreErreurFichier = QStringLiteral("Erreur !");
// The longest name Visual Basic gives a sub.
constexpr int kLongueurNomSub = 255;

bool finDeLigne(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// The position after the line end that starts at `i` (CR LF, CR or LF).
int apresFinDeLigne(const QString &texte, int i) {
  if (i >= texte.size()) return int(texte.size());
  if (texte.at(i) == QLatin1Char('\r') && i + 1 < texte.size() && texte.at(i + 1) == QLatin1Char('\n')) return i + 2;
  return i + 1;
}

// The first line end at or after `depuis`, or the text's length.
int prochaineFinDeLigne(const QString &texte, int depuis) {
  for (int i = depuis; i < texte.size(); ++i)
    if (finDeLigne(texte.at(i))) return i;
  return int(texte.size());
}

// The start of the line that holds `position`.
int debutDeLigne(const QString &texte, int position) {
  while (position > 0 && !finDeLigne(texte.at(position - 1))) --position;
  return position;
}

// True when the line starting at `debut` is a comment from its first word
// on ("Rem").
bool ligneRem(const QString &texte, int debut) {
  int i = debut;
  while (i < texte.size() && (texte.at(i) == QLatin1Char(' ') || texte.at(i) == QLatin1Char('\t'))) ++i;
  // Read in place: this runs on every line of a file.
  if (texte.size() - i < 3 || QStringView(texte).mid(i, 3).compare(QLatin1String("REM"), Qt::CaseInsensitive) != 0)
    return false;
  return i + 3 >= texte.size() || texte.at(i + 3).isSpace();
}

// Reads a text forward and tells, for positions asked in increasing order,
// whether each stands in the code of its line: not inside a string ("...",
// a doubled quote staying inside) nor in a comment (after an apostrophe
// outside a string, or on a "Rem" line). Each character is read once, so a
// scan of the whole text stays linear however many positions it asks about.
class LecteurCode {
 public:
  explicit LecteurCode(const QString &texte) : texte_(texte) {}

  bool dansCode(int position) {
    if (position < suivant_) {
      // Back in the text: read its line again from the start.
      suivant_ = debutDeLigne(texte_, position);
      nouvelleLigne_ = true;
    }
    while (suivant_ < position) {
      entreDansLigne();
      const QChar c = texte_.at(suivant_++);
      if (finDeLigne(c)) nouvelleLigne_ = true;
      else if (rem_ || commentaire_) continue;
      else if (c == QLatin1Char('"')) chaine_ = !chaine_;
      else if (c == QLatin1Char('\'') && !chaine_) commentaire_ = true;
    }
    entreDansLigne();
    return !rem_ && !chaine_ && !commentaire_;
  }

 private:
  void entreDansLigne() {
    if (!nouvelleLigne_) return;
    nouvelleLigne_ = false;
    rem_ = ligneRem(texte_, suivant_);
    chaine_ = commentaire_ = false;
  }

  const QString &texte_;
  int suivant_ = 0;  // the first character not read yet
  bool nouvelleLigne_ = true;
  bool rem_ = false, chaine_ = false, commentaire_ = false;
};

// A blank between words, as Visual Basic reads them.
bool blancVB(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\v') || c == QLatin1Char('\f') ||
         finDeLigne(c);
}

// True when the line from `debut` to `fin` is an "End Sub" statement: its
// code, outside a comment, trimmed, reads "End Sub" in any case and with any
// blanks between the two words.
bool ligneEndSub(const QString &texte, int debut, int fin) {
  if (ligneRem(texte, debut)) return false;
  int code = debut;
  bool chaine = false;
  for (; code < fin; ++code) {
    const QChar c = texte.at(code);
    if (c == QLatin1Char('"')) chaine = !chaine;
    else if (c == QLatin1Char('\'') && !chaine) break;
  }
  int i = debut;
  const auto blancs = [&] {
    const int avant = i;
    while (i < code && blancVB(texte.at(i))) ++i;
    return i > avant;
  };
  const auto mot = [&](QLatin1String m) {
    if (code - i < m.size()) return false;
    for (qsizetype k = 0; k < m.size(); ++k)
      if (majuscule(texte.at(i + int(k))) != QLatin1Char(m.at(k))) return false;
    i += int(m.size());
    return true;
  };
  blancs();
  if (!mot(QLatin1String("END")) || !blancs() || !mot(QLatin1String("SUB"))) return false;
  blancs();
  return i == code;
}

// The first character of the first "End Sub" line at or after `depuis` (a
// line start), or -1.
int chercheLigneEndSub(const QString &texte, int depuis) {
  int ligne = depuis;
  while (ligne < texte.size()) {
    const int fin = prochaineFinDeLigne(texte, ligne);
    if (ligneEndSub(texte, ligne, fin)) return ligne;
    ligne = apresFinDeLigne(texte, fin);
  }
  return -1;
}

}  // namespace

QString nomFichierSpec(const QString &racine1, const QString &titre) {
  // The same name as the generation run's screen, so it finds this file.
  return nomFormeSur(racine1 + Trim(Left(titre, 7))) + QStringLiteral(".spc");
}

bool chargeRacinesSpec(ModeleTraitement &m) {
  m.ChargeParametres();
  const QString refus = m.refusRacinesCible();
  if (refus.isEmpty()) return true;
  SourisNormale();
  MsgBox(refus, vbExclamation, kTitreErreurFichier);
  return false;
}

bool estFichierDeclarations(const QString &nom) { return majuscules(nom) == QLatin1String("GLOBALES.SPC"); }

QStringList ListeSubsSpec(const QString &texte) {
  QStringList noms;
  const QString haut = majuscules(texte);
  const QLatin1String motSub("SUB ");
  // A "SUB " with no "(" after it ends the scan: past the text's last one.
  const int derniere = int(texte.lastIndexOf(QLatin1Char('(')));
  LecteurCode code(texte);
  int fin = -1;  // the end of the last name measured
  for (int sub = int(haut.indexOf(motSub)); sub >= 0 && sub + 4 <= derniere; sub = int(haut.indexOf(motSub, sub + 4))) {
    // A "Sub" in a comment or a string names no sub.
    if (!code.dansCode(sub)) continue;
    // The name ends at the next "(" or, at the latest, at its line's end; a
    // "SUB " inside the last name measured ends where that name ends.
    if (fin < sub + 4) {
      fin = sub + 4;
      while (fin < derniere && texte.at(fin) != QLatin1Char('(') && !finDeLigne(texte.at(fin))) ++fin;
    }
    // A text longer than any Visual Basic name names no sub.
    if (fin - sub - 4 <= kLongueurNomSub) noms << texte.mid(sub + 4, fin - sub - 4);
  }
  return noms;
}

BlocSub chercheSub(const QString &texte, const QString &nom) {
  BlocSub bloc;
  const QString haut = majuscules(texte);
  const QString entete = QStringLiteral("SUB ") + majuscules(Trim(nom)) + QStringLiteral(" ()");
  // The header in the code, not in a comment or a string.
  LecteurCode code(texte);
  int debut = int(haut.indexOf(entete));
  while (debut >= 0 && !code.dansCode(debut)) debut = int(haut.indexOf(entete, debut + 1));
  if (debut < 0) return bloc;
  bloc.debut = debut;
  const int corps = apresFinDeLigne(texte, prochaineFinDeLigne(texte, debut + int(entete.size())));
  // The body ends at the first line that is an "End Sub" statement; an
  // "End Sub" in a comment or a string is part of the body.
  const int endSub = chercheLigneEndSub(texte, corps);
  if (endSub < 0) {
    // No "End Sub": the body runs to the end of the text.
    bloc.corps = texte.mid(corps);
    bloc.fin = int(texte.size());
    return bloc;
  }
  // The body ends before the line end that precedes the "End Sub" line.
  if (endSub > corps) {
    int finCorps = endSub - 1;
    if (texte.at(finCorps) == QLatin1Char('\n') && finCorps > corps && texte.at(finCorps - 1) == QLatin1Char('\r'))
      --finCorps;
    bloc.corps = texte.mid(corps, finCorps - corps);
  }
  bloc.fin = apresFinDeLigne(texte, prochaineFinDeLigne(texte, endSub));
  return bloc;
}

QString texteBlocSub(const QString &nom, const QString &corps) {
  return QStringLiteral("Sub ") + Trim(nom) + QStringLiteral(" ()") + kFinLigne + corps + kFinLigne +
         QStringLiteral("End Sub") + kFinLigne;
}

void ajouteBlocSub(QString &texte, const QString &nom, const QString &corps) {
  if (!texte.isEmpty() && !finDeLigne(texte.back())) texte += kFinLigne;
  texte += texteBlocSub(nom, corps);
}

void SupprimeAttachementsSub(ModeleTraitement &m, const QString &sub) {
  const QString cle = Trim(aLargeur(m.TitreTransactionCourante, kLargeurTitre) + Trim(sub));
  for (int i = m.att.nombre() - 1; i >= 0; --i) {
    const LigneAttache a = LigneAttache::depuisTexte(m.att.at(i));
    if (Trim(a.transaction + a.sub) == cle) m.att.retire(i);
  }
}

LectureSpec litFichierSpec(const ModeleTraitement &m, const QString &nom, QString &texte) {
  texte.clear();
  const QString chemin = m.cheminSortie(nom);
  const QFileInfo info(chemin);
  if (!info.exists()) return LectureSpec::Absent;
  QByteArray octets;
  if (info.isDir() || !litFichier(chemin, octets)) return LectureSpec::Illisible;
  texte = depuisAnsi(octets);
  return LectureSpec::Lu;
}

void messageIllisible(const QString &nom) {
  SourisNormale();
  MsgBox(QStringLiteral("Impossible de lire le fichier\n") + nom, vbExclamation, kTitreErreurFichier);
}

bool assureFichierSpec(const ModeleTraitement &m, const QString &nom) {
  QString texte;
  switch (litFichierSpec(m, nom, texte)) {
    case LectureSpec::Lu: return true;
    case LectureSpec::Illisible: messageIllisible(nom); return false;
    case LectureSpec::Absent: break;
  }
  QFile fichier(m.cheminSortie(nom));
  if (fichier.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return true;
  SourisNormale();
  MsgBox(avecRaison(QStringLiteral("Impossible de créer le fichier\n") + nom, fichier.errorString()), vbExclamation,
         kTitreErreurFichier);
  return false;
}

bool ecritFichierSpec(const ModeleTraitement &m, const QString &nom, const QString &texte) {
  const QString chemin = m.cheminSortie(nom);
  QString raison;
  if (!QFileInfo(chemin).isDir() && ecritFichierSur(chemin, versAnsi(texte), &raison)) return true;
  SourisNormale();
  MsgBox(avecRaison(QStringLiteral("Impossible d'enregistrer le fichier\n") + nom, raison), vbExclamation,
         kTitreErreurFichier);
  return false;
}

QStringList fichiersSpecModele(const ModeleTraitement &m) {
  QStringList noms{kFichierGlobales};
  QSet<QString> vus{kFichierGlobales};
  for (const QString &l : m.sousmenus.lignes()) {
    const FicheTransaction t = LigneSousMenu::depuisTexte(l).transaction;
    if (t.estGestion()) {
      const QString nom = nomFichierSpec(m.Parametres.Racine1, t.titre);
      if (!vus.contains(nom)) {
        vus.insert(nom);
        noms << nom;
      }
    }
  }
  return noms;
}

QList<std::pair<QString, QString>> emporteFichiersSpec(const ModeleTraitement &m, const QString &depuis,
                                                       const QString &vers) {
  const QString source = QFileInfo(depuis).canonicalFilePath(), cible = QFileInfo(vers).canonicalFilePath();
  if (source.isEmpty() || cible.isEmpty() || source == cible) return {};
  QList<std::pair<QString, QString>> echecs;
  // Each folder listed once, whatever the number of screens; the copies
  // made are noted, so that a name alike but for case finds its copy.
  const FichiersDossier anciens(source);
  FichiersDossier nouveaux(cible);
  for (const QString &nom : fichiersSpecModele(m)) {
    const QString ancien = anciens.chemin(nom);
    const QString nouveau = nouveaux.chemin(nom);
    if (!QFileInfo(ancien).isFile() || QFileInfo::exists(nouveau) || QFileInfo(nouveau).isSymLink()) continue;
    QByteArray octets;
    QString raison;
    if (!litFichier(ancien, octets) || !ecritFichierSur(nouveau, octets, &raison))
      echecs.append({nom, raison});
    else
      nouveaux.ajoute(QFileInfo(nouveau).fileName());
  }
  return echecs;
}

}  // namespace zo::proto
