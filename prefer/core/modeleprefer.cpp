/*
 * Holds the state of the preferences dialog and carries out its commands. Form_Load obtains a plan
 * from the command line and runs its reading routines; the save command checks the values, then
 * runs the plan's writing routines, both through execute. The file and colour pickers change the
 * same page values that those routines fill and save, so a picked value reaches the file only on
 * saving. `termine` marks the end of the dialog: a refused or failed save returns without setting
 * it.
 */
#include "modeleprefer.h"

#include <QDir>

#include "cheminsmodele.h"
#include "fichiers.h"
#include "pageweb.h"
#include "plateforme.h"
#include "prefixesvb.h"
#include "profil.h"
#include "texte.h"

namespace zo::prefer {

// The position in this table is the `i` of Parc_Click and boiteParc, so the two must keep the same
// order. Entries 5 to 13 are three groups of editor, compiler and report, one group for each
// Visual Basic page.
const std::array<Parcours, 15> &tableParcours() {
  static const QString editeur = QStringLiteral("Editeur (*.exe)");
  static const QString compilateur = QStringLiteral("Compilateur (*.exe)");
  static const QString report = QStringLiteral("Report (*.exe)");
  static const QString titreEditeur = QStringLiteral("Chemin Module Editeur");
  static const QString titreCompilateur = QStringLiteral("Chemin Module Compilateur");
  static const QString titreReport = QStringLiteral("Chemin Module Report");
  static const std::array<Parcours, 15> t = {{
      {0, QStringLiteral("Module MLD (*.exe)"), QStringLiteral("Chemin Module MLD")},
      {1, QStringLiteral("Module Maquette (*.exe)"), QStringLiteral("Chemin Module Maquette")},
      {1, QStringLiteral("Module Physique (*.exe)"), QStringLiteral("Chemin Module Physique")},
      {1, QStringLiteral("Module Prototype (*.exe)"), QStringLiteral("Chemin Module Prototype")},
      {2, editeur, titreEditeur},
      {4, editeur, titreEditeur},
      {4, compilateur, titreCompilateur},
      {4, report, titreReport},
      {4, editeur, titreEditeur},
      {4, compilateur, titreCompilateur},
      {4, report, titreReport},
      {4, editeur, titreEditeur},
      {4, compilateur, titreCompilateur},
      {4, report, titreReport},
      {5, editeur, titreEditeur},
  }};
  return t;
}

// Counts from 1 like PageWeb::couleur; a number outside 1 to 4 gives an empty title.
QString titreCouleur(int i) {
  static const QStringList t = {QStringLiteral("Couleur Thème"), QStringLiteral("Couleur Menu"),
                                QStringLiteral("Couleur Fond"), QStringLiteral("Couleur Textes")};
  return t.value(i - 1);
}

// Quotes a path so that it stays one word in a command line. A path with a space gets a quote at
// each end, and a"b becomes "a"""b"; a path with neither character is returned unchanged.
QString cheminCommeCommande(const QString &chemin) {
  if (!chemin.contains(QLatin1Char(' ')) && !chemin.contains(QLatin1Char('"'))) return chemin;
  QString c = chemin;
  c.replace(QLatin1String("\""), QLatin1String("\"\"\""));  // a quote inside quotes
  return QLatin1Char('"') + c + QLatin1Char('"');
}

const QString kMessageNonEnregistre = QStringLiteral("Impossible d'enregistrer les préférences dans ");

ModelePrefer::ModelePrefer() : polices(policesEcran) {}

bool ModelePrefer::Form_Load(const QString &ligneCommande) {
  SourisSablier();
  plan = planPrefer(ligneCommande);
  // A refused plan ends the dialog before any key is read.
  if (plan.refuse) {
    SourisNormale();
    MsgBox(plan.message, vbCritical, kCaptionPrefer);
    termine = true;
    return false;
  }
  // In page mode the plan decides the tab; otherwise the current tab stays unless the plan leaves
  // it out, and then tab 0 shows.
  if (plan.modePage) SSTab1 = plan.page;
  else if (!plan.pages[SSTab1]) SSTab1 = 0;
  hauteurSSTab2 = plan.hauteurSSTab2;
  hauteurSSTab3 = plan.hauteurSSTab3;
  for (Routine r : plan.lectures) execute(r);
  SourisNormale();
  return true;
}

QString ModelePrefer::refusRacines() {
  // The Visual Basic pages and the sections they are saved into.
  const std::array<std::pair<Routine, const char *>, 3> pages = {
      {{Routine::EcritVisual, "Visual"}, {Routine::EcritVB416, "VB4-16"}, {Routine::EcritVB432, "VB4-32"}}};
  for (size_t p = 0; p < pages.size(); ++p) {
    // Pages the plan will not save are skipped, so a bad prefix there cannot block the others.
    if (!plan.ecritures.contains(pages[p].first)) continue;
    const PageVB &page = pro[p];
    const QStringList racines = {page.ProR1, page.ProR2, page.ProR3, page.ProR4};
    // The zo:: is needed, since the member function of the same name hides the one wanted here.
    const QString refus = zo::refusRacines(QLatin1String(pages[p].second), racines);
    if (refus.isEmpty()) continue;
    SSTab1 = 4;
    // `p` serves as the index into `pro` and as the inner tab, so the array above must list the
    // pages in tab order.
    SSTab2 = int(p);
    hauteurSSTab2 = true;
    return refus;
  }
  return {};
}

void ModelePrefer::Command3D1_Click() {
  // Blank or equal screen prefixes would make two generated forms share one
  // file: nothing is written, and the page that holds them shows.
  QString refus = refusRacines();
  // A character zoc.ini cannot hold would come back as "?": nothing is
  // written, and the message names the value.
  for (Routine r : plan.ecritures) {
    // Keeps the first refusal, from the prefixes or from an earlier routine.
    if (!refus.isEmpty()) break;
    refus = refusCaracteres(r, conceptuel, logique, physique, pro, web);
  }
  if (!refus.isEmpty()) {
    MsgBox(refus, vbExclamation, QStringLiteral("Erreur !"));
    return;
  }
  SourisSablier();
  bool ok = true;
  // Every routine runs even after a failure, and nothing is rolled back: the sections that could
  // be written keep their new values.
  for (Routine r : plan.ecritures) ok = execute(r) && ok;
  SourisNormale();
  if (!ok) {
    MsgBox(avecRaison(kMessageNonEnregistre + cheminPreferences(), raisonEcritureProfil()), vbExclamation,
           QStringLiteral("Erreur !"));
    return;
  }
  termine = true;
}

void ModelePrefer::Command3D2_Click() { termine = true; }

void ModelePrefer::SSTab1_Click(int page) {
  SSTab1 = page;
  // The height flags are only ever set here; leaving the tab does not clear them.
  if (page == 4) hauteurSSTab2 = true;
  if (page == 5) hauteurSSTab3 = true;
}

QString &ModelePrefer::boiteParc(int i) {
  switch (i) {
    case 0: return conceptuel.mcdmld;
    case 1: return logique.MldMaq;
    case 2: return logique.MldPhysique;
    case 3: return logique.MldProto;
    case 4: return physique.PhyEd;
    case 14: return web.ProED3;
    default: break;
  }
  // From 5 to 13 the quotient picks the page and the remainder the box: 9 gives (9 - 5) / 3 = 1
  // and remainder 1, so pro[1].ProComp. Other numbers would index outside `pro`, so Parc_Click
  // checks the range first.
  PageVB &p = pro[(i - 5) / 3];
  switch ((i - 5) % 3) {
    case 0: return p.ProED;
    case 1: return p.ProComp;
    default: return p.ProRep;
  }
}

void ModelePrefer::Parc_Click(int i) {
  if (i < 0 || i >= static_cast<int>(tableParcours().size())) return;
  const Parcours &p = tableParcours()[i];
  // Programs here have no ".exe": the filter keeps its description and lists
  // every file.
  const QString chemin =
      Plateforme::instance().dialogueOuvrir(p.titre, p.description + QStringLiteral(" (*)"), dossierDeDepart());
  if (chemin.isEmpty()) return;  // cancelled: the box keeps its text
  boiteParc(i) = cheminCommeCommande(QDir::toNativeSeparators(chemin));
}

void ModelePrefer::SSCommand_Click(int i) {
  // web.couleur does not check its number, so the range is enforced here.
  if (i < 1 || i > 4) return;
  QString &texte = web.couleur(i);
  // Opens on the current colour; an empty text counts as 0, black.
  const auto choisie = Plateforme::instance().dialogueCouleur(HexaVersRVB(texte).valeur());
  if (!choisie) return;  // cancelled: the colour text stays as it was
  texte = CouleurVersHexa(*choisie);
}

// The readings return true because they report no failure; only a writing routine can make this
// false.
bool ModelePrefer::execute(Routine r) {
  switch (r) {
    case Routine::LitConceptuel: LitConceptuel(conceptuel); return true;
    case Routine::LitLogique: LitLogique(logique); return true;
    case Routine::RemplitCibles: RemplitCibles(physique); return true;
    case Routine::LitPhysique: LitPhysique(physique); return true;
    case Routine::LitVisual: LitVB(pro, 0); return true;
    case Routine::LitVB416: LitVB(pro, 1); return true;
    case Routine::LitVB432: LitVB(pro, 2); return true;
    // `polices` is a replaceable source of font names; when none is set, the page gets an empty
    // list.
    case Routine::LitWeb: LitWeb(web, polices ? polices() : QStringList()); return true;
    case Routine::EcritConceptuel: return EcritConceptuel(conceptuel);
    case Routine::EcritLogique: return EcritLogique(logique);
    case Routine::EcritPhysique: return EcritPhysique(physique);
    case Routine::EcritVisual: return EcritVB(pro, 0);
    case Routine::EcritVB416: return EcritVB(pro, 1);
    case Routine::EcritVB432: return EcritVB(pro, 2);
    case Routine::EcritWeb: return EcritWeb(web);
  }
  // Every enumerator returns above, so only a value outside the enumeration gets here.
  return true;
}

}  // namespace zo::prefer
