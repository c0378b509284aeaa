/*
 * Runs the generation of a Visual Basic application from the dialog's choices and then offers to
 * compile it. `Cde_OK_Click` leads: it stores the target version, refuses a model whose names or
 * key types do not fit, switches the model to the chosen folder, and fills a `ContexteGeneration`
 * that the generators and the later steps share. `LanceVB` follows once the files are in place,
 * and for Visual Basic 3 may go on to `Create_Icone`. `CompilationLancee` carries the outcome of
 * the offer back to the choice of end message.
 */
#include "etatacrep.h"

#include <QDir>
#include <QFile>

#include "codeutilisateur.h"
#include "fichiers.h"
#include "plateforme.h"
#include "squelettevb.h"
#include "tablesmodele.h"
#include "texte.h"

namespace zo::proto {

const QString kTitreFin = QStringLiteral("Zo Case Prototypage");
const QString kFinTerminee =
    QStringLiteral("Génération de l'application\n          Visual Basic\n             terminée !");
const QString kFinIncomplete =
    QStringLiteral("Génération de l'application\n          Visual Basic\n             incomplète !");

namespace {

const QString kTitreQuestionRep = QStringLiteral("Génération programmes");
const QString kSujetProgman = QStringLiteral("ProgMan|Progman");

// The three targets by option button.
const std::array<const char *, 3> kVersions = {"300", "416", "432"};

}  // namespace

EtatAcrep::EtatAcrep(ModeleTraitement &m, const QString &d)
    : modele(m), repertoire(QDir::toNativeSeparators(d)), dossier(d), versionWindows(versionSysteme()) {}

void EtatAcrep::Form_Load() {
  repertoire = QDir::toNativeSeparators(dossier);
  Regenerer = false;
  Coche1 = false;
  // "416" turns on the second option only. A version outside the three turns on none, and
  // `Cde_OK_Click` then leaves `VersionCible` as it is.
  for (size_t k = 0; k < OptVb.size(); ++k) OptVb[k] = modele.VersionCible == QLatin1String(kVersions[k]);
}

void EtatAcrep::ListeRep_Change(const QString &nouveau) {
  // `dossier` is the path used to open files and `repertoire` the same path as shown, so the two
  // must change together.
  dossier = QDir(nouveau).absolutePath();
  repertoire = QDir::toNativeSeparators(dossier);
}

void EtatAcrep::Coche1_Click(bool coche) {
  Coche1 = coche;
  Regenerer = Coche1;
}

void EtatAcrep::Etiquette2_Click() { Coche1_Click(!Coche1); }

QStringList EtatAcrep::touchesLangue(const QString &langue) {
  const QString l = majuscules(Trim(langue));
  // `fromUtf8` is needed for the Ç, which takes two bytes in UTF-8; read as Latin-1 it would
  // become two characters and match nothing.
  for (const char *francais : {"FRANCAIS", "FRANÇAIS", "FRENCH", "F"})
    if (l == QString::fromUtf8(francais))
      return {QStringLiteral("%F"), QStringLiteral("X"), QStringLiteral("{ENTER}"), QStringLiteral("%F"),
              QStringLiteral("P"), QStringLiteral("%F"), QStringLiteral("Q")};
  for (const char *anglais : {"ANGLAIS", "ENGLISH", "A", "E"})
    if (l == QLatin1String(anglais))
      return {QStringLiteral("%F"), QStringLiteral("K"), QStringLiteral("{ENTER}"), QStringLiteral("%F"),
              QStringLiteral("V"), QStringLiteral("%F"), QStringLiteral("X")};
  // For an unknown language `LanceVB` sends no keystrokes and does not offer the icon.
  return {};
}

IssueGeneration EtatAcrep::Cde_OK_Click() {
  if (modele.GenerationEnCours) return IssueGeneration::Occupee;
  modele.GenerationEnCours = true;
  // Clears the flag on every way out, the refusal included. It is set up after the test for
  // `Occupee`, so that a call turned away does not clear the flag of the run under way.
  struct Verrou {
    bool &drapeau;
    ~Verrou() { drapeau = false; }
  } verrou{modele.GenerationEnCours};

  visible = false;
  for (size_t k = 0; k < OptVb.size(); ++k)
    if (OptVb[k]) modele.VersionCible = QLatin1String(kVersions[k]);
  modele.ChargeParametres();
  // Tables that Jet would take for one, names a damaged file gave control
  // characters, and columns that carry a key in another type than its own
  // are refused before anything is written.
  QString refus = modele.RefusNomsMLD.isEmpty() ? modele.refusRacinesCible() : modele.RefusNomsMLD;
  // The first refusal found is the one shown; the key types are examined only when the names
  // passed.
  if (refus.isEmpty()) refus = refusTypesReferences(TablesModele(modele));
  if (!refus.isEmpty()) {
    visible = true;
    MsgBox(refus, vbExclamation, QStringLiteral("Erreur !"));
    return IssueGeneration::Refusee;
  }
  // The folder of the run is the model's output folder from now on; the
  // specific code of the former one comes along.
  const QString ancienDossier = modele.dossierSortie();
  // Overwritten only now that the former folder has been read: `emporteFichiersSpec` needs both,
  // the old one as its source.
  modele.RepertoireTravail = dossier;
  montreJournal = true;
  modele.Journal.montre();
  SourisSablier();

  ContexteGeneration ctx(modele);
  ctx.VersionCible = modele.VersionCible;
  ctx.Regenerer = Regenerer;
  ctx.dossierSortie = dossier;
  ctx.texteRepertoire = texteRepertoire.isEmpty() ? repertoire : texteRepertoire;
  ctx.dossierIni = dossierIni.isEmpty() ? dossierWindows() : dossierIni;
  // Derived from `ctx.dossierIni`, so it has to come after the line that settles that folder.
  ctx.texteWindir = texteWindir.isEmpty() ? QDir::toNativeSeparators(ctx.dossierIni) : texteWindir;
  ctx.heure = heure;
  ctx.date = date;
  ctx.rafraichit = rafraichit;

  JournalGeneration &journal = modele.Journal;
  journal.vide();
  journal.ajoute(ctx.texteDate() + QStringLiteral("***** Génération des sources Visual Basic *****"));
  journal.ajoute(QStringLiteral(" "));
  journal.selectionne(int(journal.lignes().size()) - 2);
  ctx.rafraichis();

  for (const auto &[nom, raison] : emporteFichiersSpec(modele, ancienDossier, dossier)) ctx.echec(nom, raison);
  // The generated files take their places together, after one disk sync.
  LotEcrituresSures lot;
  // The batch is lent to the context for the two generators only. `termineLot` must come before
  // `LanceVB`, since the compiler opens the project file from the disk, and the pointer is then
  // cleared because `lot` is a local object.
  ctx.lot = &lot;
  GenereProjet(ctx);
  GenereTransactions(ctx);
  ctx.termineLot();
  ctx.lot = nullptr;
  modele.IndexTransaction = ctx.IndexTransaction;
  SourisNormale();
  LanceVB(ctx);

  journal.ajoute(ctx.texteHeure() + QStringLiteral("            << fin de génération ! >>"));
  journal.selectionne(int(journal.lignes().size()) - 1);
  ctx.rafraichis();
  ferme = true;
  // `verrou` would clear the flag only on return, after the message box has been answered; here it
  // is released before the box opens.
  modele.GenerationEnCours = false;

  if (!ctx.nonEcrits.isEmpty()) {
    // A file that could not be written is told, whatever was compiled.
    MsgBox(avecRaison(kFinIncomplete + QStringLiteral("\n\n") + ctx.nonEcrits.join(QLatin1Char('\n')),
                      ctx.raisons.join(QLatin1Char('\n'))),
           vbExclamation, kTitreFin);
    return IssueGeneration::Incomplete;
  }
  // After a Visual Basic 4 compilation the end message gives way to minimising; " " (declined) and
  // "3" both show it. An incomplete run has already returned above.
  if (CompilationLancee == QLatin1String("4"))
    minimiseAtelier = true;
  else
    MsgBox(kFinTerminee, vbInformation, kTitreFin);
  return IssueGeneration::Terminee;
}

void EtatAcrep::LanceVB(ContexteGeneration &ctx) {
  SourisNormale();
  CompilationLancee = QStringLiteral(" ");
  const bool vb4 = ctx.vb4();
  const QString nom = ctx.NomProjet(), base = ctx.BASE();
  const QString extension = vb4 ? QStringLiteral(".VBP") : QStringLiteral(".MAK");
  const int reponse = Plateforme::instance().message(
      QStringLiteral("Voulez-vous compiler\n") + base + extension + QStringLiteral("  ?"), vbYesNo + vbQuestion,
      kTitreQuestionRep);
  ctx.rafraichis();
  if (reponse != vbYes) {
    SourisNormale();
    return;
  }
  ctx.entree(QStringLiteral("Compilation ") + base + extension);
  CompilationLancee = vb4 ? QStringLiteral("4") : QStringLiteral("3");
  // The former program goes first, so an .exe found later is not one left from an earlier run. A
  // name that `stemRefuse` rejects is not used to delete anything.
  if (!stemRefuse(nom)) QFile::remove(ctx.chemin(nom + QStringLiteral(".exe")));
  // The compiler gets the project file's path as one argument and starts in
  // the output folder; a compiler that cannot start is passed over.
  Commande compilateur = commandeDepuisTexte(modele.Parametres.Compilateur);
  if (!compilateur.estVide()) {
    // The question shows the extension in capitals, but the path takes it in lower case, .vbp or
    // .mak, which counts on a file system that tells case apart.
    compilateur.arguments << ctx.chemin(nom + minuscules(extension));
    compilateur.dossier = ctx.dossierSortie;
    Plateforme::instance().lance(compilateur);
  }
  // The keystrokes and the icon concern Visual Basic 3 only.
  if (vb4) return;
  const QStringList touches = touchesLangue(modele.Parametres.Langue);
  for (const QString &t : touches) Plateforme::instance().envoieTouches(t);
  if (!touches.isEmpty()) Create_Icone(ctx);
  SourisNormale();
}

void EtatAcrep::Create_Icone(ContexteGeneration &ctx) {
  // Tested before the question, so the user is not asked in vain: 3.1 goes on, 4.0 stops here.
  if (versionWindows >= 3.9) return;
  const QString nom = ctx.NomProjet(), base = ctx.BASE();
  Plateforme &p = Plateforme::instance();
  const int reponse = p.message(QStringLiteral("Voulez-vous créér l'icône\n") + base + QStringLiteral(" ?"),
                                vbYesNo + vbQuestion, kTitreQuestionRep);
  ctx.rafraichis();
  if (reponse != vbYes) return;
  ctx.entree(QStringLiteral("Création Icône ") + base);
  SourisSablier();
  const QString groupe = QStringLiteral("Application ") + nom;
  p.executeDde(kSujetProgman, QStringLiteral("[CreateGroup(") + groupe + QLatin1Char(',') + nom + QStringLiteral(".GRP)]"));
  // Program Manager adds items to the active group, so the group is created first. ReplaceItem,
  // sent from version 3.1 on, removes the item of that name and keeps its place for the AddItem
  // that follows; after it, the item would be deleted again.
  if (versionWindows >= 3.1) p.executeDde(kSujetProgman, QStringLiteral("[ReplaceItem(") + nom + QStringLiteral(")]"));
  // Built from the folder text with a backslash, as Program Manager expects; the desktop entry
  // below takes the real folder instead.
  const QString programme = Trim(ctx.texteRepertoire + QLatin1Char('\\') + nom + QStringLiteral(".exe"));
  p.executeDde(kSujetProgman, QStringLiteral("[AddItem(") + programme + QLatin1Char(',') + Trim(modele.TitreAppli) +
                                  QStringLiteral(",,)]"));
  p.executeDde(kSujetProgman, QStringLiteral("[ShowGroup(") + groupe + QStringLiteral(",1)]"));
  // The desktop's own entry stands for the Program Manager's item.
  p.creeEntreeBureau(QStringLiteral("zocase-") + nom + QStringLiteral(".desktop"), Trim(modele.TitreAppli),
                     QDir(ctx.dossierSortie).filePath(nom + QStringLiteral(".exe")));
}

}  // namespace zo::proto
