/*
 * Builds the menu arrays of the logical editor's main window and works out from them what its
 * toolbar shows and which commands start the companion programs. The constructor creates the
 * items, then synchronise() copies the store's flags onto them. Methods that change the store's
 * wording, settings or name do so first and call synchronise() afterwards, so menus follow the
 * store and not the reverse. The items of M2 are outside that copy: activeEdition() sets them.
 * Toolbar states and tips are computed on demand from the menus and the store, so they have no
 * state of their own.
 */
#include "etatdessinmld.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "menufichiermld.h"
#include "profil.h"
#include "texte.h"

namespace zo::logique {

namespace {

// Captions hold accented letters, so the bytes are decoded as UTF-8.
ElementMenu item(const char *caption, bool active = true, bool checked = false) {
  ElementMenu c;
  c.Caption = QString::fromUtf8(caption);
  c.Enabled = active;
  c.Checked = checked;
  return c;
}

// Fills element 0 of the arrays numbered from 1; being hidden, it shows nothing when a window goes
// through the whole array.
ElementMenu aucun() {
  ElementMenu c;
  c.Visible = false;
  return c;
}

// The wording switch: captions of m3(0), m3(1), MT(3), MT(4), obj(1),
// obj(2) and M4(9), Codasyl then relational.
struct LibellesMenus {
  // The two tables below are filled by position: a field added or moved here must be added or
  // moved in both.
  const char *records, *sets, *outilRecord, *outilSet, *presRecords, *presSets, *attributs;
};
const LibellesMenus kCodasyl = {"&Records...", "&Sets...", "&Record", "&Set", "&Records", "&Sets", "Affiche &attributs"};
const LibellesMenus kRelationnel = {"&Tables...", "&Jointures...", "&Table", "&Jointure", "&Tables", "&Jointures",
                               "Affiche &colonnes"};

// File names looked up in dossierProgrammes when the program's setting is blank; the default
// branch serves Prototype.
const char *executable(Programme p) {
  switch (p) {
    case Programme::Physique: return "zophysiq";
    case Programme::Maquette: return "zomaq";
    default: return "zoproto";
  }
}

}  // namespace

// clang-format off
const std::array<CommandeBouton, kNbBoutons> kCommandesBoutons = {{
    {'1', 0}, {'1', 1}, {'1', 2}, {'1', 4},                      // New, Open, Save, Print
    {'3', kDictionnaireMaquettage},                              // Mock-up
    {'2', kEditerCouper}, {'2', kEditerCopier}, {'2', kEditerColler},
    {'4', kOptionsZoomAvant}, {'4', kOptionsZoomArriere}, {'4', kOptionsVuePanoramique},
    {'4', kOptionsAfficheAttributs}, {'4', kOptionsOutils},
    {'5', kAideAPropos}, {'5', kAideOutils},
    {'3', kDictionnairePrototype},
}};
// clang-format on

const std::array<int, kNbBoutons> kPositionsBoutons = {90,   510,  930,  1350, 1770, 2700, 3120, 3540,
                                                       4065, 4485, 4905, 5415, 5835, 6360, 6780, 2190};

QString captionFenetre(const QString &nomModele) {
  return nomModele.isEmpty() ? QStringLiteral("Zo Case Logique") : QStringLiteral("Zo Case Logique - ") + nomModele;
}

// The place of each item is its index in the enums, and separators take an index too, so inserting
// or removing one shifts every constant after it. Captions start in the Codasyl wording; M45_Click
// rewrites them.
EtatDessin::EtatDessin(ModeleMLD &modele) : m(modele) {
  M1 = {item("&Nouveau"),          item("&Ouvrir..."),    item("&Enregistrer...", false),
        item("-"),                 item("&Imprimer...", false), item("&Dossier...", false),
        item("-"),                 item("E&xporter...", false), item("&Importer..."),
        item("-"),                 item("&Générer MCD..."), item("Générer &Script..."),
        item("-"),                 item("&Quitter")};
  // These start disabled and stay so until activeEdition() is called, since synchronise() leaves
  // M2 alone.
  M2 = {item("&Couper", false), item("Co&pier", false), item("C&oller", false), item("-"),
        item("&Effacer", false), item("-"),             item("&Tout sélectionner", false)};
  m3 = {item("&Records..."), item("&Sets..."), item("-"), item("&Maquettage..."), item("-"),
        item("&Génération prototype...")};
  M4 = {item("&Zoom avant"),    item("Zoom &arrière"),     item("-"),
        item("&Vue panoramique"), item("-"),               item("&Modèle..."),
        item("-"),              item("&Outils", true, true), item("-"),
        item("Affiche &attributs", true, true), item("&Liens tendus", true, true), item("&Tendre les liens"),
        item("-"),              item("Réa&fficher"),       item("-"),
        item("&Barre d'icônes")};
  M45 = {item("&Codasyl", true, true), item("-"), item("&Relationnel")};
  MT = {aucun(), item("&Pointeur", true, true), item("&Lasso"), item("&Record"), item("&Set")};
  obj = {aucun(), item("&Records"), item("&Sets")};
  Mr = {aucun(), item("Couleur de &fond..."), item("Couleur du &texte..."), item("&Police...")};
  Ms = Mr;
  M5 = {item("Aide &Outils..."), item("&Aide Zo Case..."), item("-"), item("A &propos...")};
  // Hidden and not removed, so that the items after it keep their index.
  M5[kAideZoCase].Visible = false;
  dossierProgrammes = QCoreApplication::applicationDirPath();
  // Comes last because it writes to items by index, and these must exist by then.
  synchronise();
}

void EtatDessin::synchronise() {
  const Commandes &c = m.commandes;
  M1[FichierOuvrir].Enabled = c.ouvrir;
  M1[FichierEnregistrer].Enabled = c.enregistrer;
  M1[FichierImprimer].Enabled = c.imprimer;
  M1[FichierDossier].Enabled = c.dossier;
  M1[FichierExporter].Enabled = c.exporter;
  M1[FichierImporter].Enabled = c.importer;
  M1[FichierGenererMCD].Enabled = c.genererMCD;
  M1[FichierGenererScript].Enabled = c.genererScript;
  m3[kDictionnaireMaquettage].Enabled = c.maquettage;
  m3[kDictionnairePrototype].Enabled = c.prototype;
  M4[kOptionsZoomAvant].Enabled = c.zoomAvant;
  M4[kOptionsZoomArriere].Enabled = c.zoomArriere;
  // The store holds this caption because the item alternates between two texts; bulle() reads it
  // back from here.
  M4[kOptionsVuePanoramique].Caption = c.vuePanoramique;
  M4[kOptionsVuePanoramique].Enabled = c.panoramique;
  M4[kOptionsOutils].Checked = c.outils;
  M4[kOptionsAfficheAttributs].Enabled = c.afficheAttributs;
  M4[kOptionsAfficheAttributs].Checked = m.AfficheAttributs;
  M4[kOptionsLiensTendus].Checked = m.LiensTendus;
  // Both check marks come from one flag, so exactly one of the two is ticked.
  M45[kModeleCodasyl].Checked = m.ModeCodasyl;
  M45[kModeleRelationnel].Checked = !m.ModeCodasyl;
}

// The index must be a valid place in M2. For cut, copy and paste the same number also indexes
// boutonsEdition; "&Effacer" (4), for instance, changes its menu item alone.
void EtatDessin::activeEdition(int index, bool actif) {
  M2[index].Enabled = actif;
  if (index >= kEditerCouper && index <= kEditerColler) m.commandes.boutonsEdition[index] = actif;
}

// Button 6, for example, maps to menu '2' and kEditerCopier, so it needs both the menu's flag and
// the copy button's. A k outside 0..15 makes at() throw.
bool EtatDessin::boutonActif(int k) const {
  const CommandeBouton &b = kCommandesBoutons.at(k);
  switch (b.menu) {
    case '1': return M1[b.index].Enabled;
    case '2': return m.commandes.editer && m.commandes.boutonsEdition.at(b.index);
    case '3': return m3[b.index].Enabled;
    case '4': return M4[b.index].Enabled;
    default: return M5[b.index].Enabled;
  }
}

QString EtatDessin::bulle(int k) const {
  // The two empty entries are buttons 10 and 12, whose tips depend on the current state and are
  // built below.
  static const char *const kBulles[kNbBoutons] = {
      "Nouveau",    "Ouvrir",       "Enregistrer", "Imprimer", "Maquettage", "Couper", "Copier", "Coller",
      "Zoom avant", "Zoom arrière", "",            "Propriétés", "",         "A propos", "Aide", "Prototype"};
  switch (k) {
    // mid(1) drops the '&' of the access key, which must therefore stay the first character of
    // this caption.
    case kBarrePanoramique: return M4[kOptionsVuePanoramique].Caption.mid(1);  // "Vue panoramique" or "Vue normale"
    case kBarreOutils:
      return M4[kOptionsOutils].Checked ? QStringLiteral("Efface outils") : QStringLiteral("Affiche outils");
    default: return QString::fromUtf8(kBulles[k]);
  }
}

void EtatDessin::M45_Click(int index) {
  // Index 1 is the separator, so it is ignored like any other number.
  if (index != kModeleCodasyl && index != kModeleRelationnel) return;
  m.ModeCodasyl = index == kModeleCodasyl;
  const LibellesMenus &l = m.ModeCodasyl ? kCodasyl : kRelationnel;
  m3[kDictionnaireRecords].Caption = QString::fromUtf8(l.records);
  m3[kDictionnaireSets].Caption = QString::fromUtf8(l.sets);
  MT[kMenuRecord].Caption = QString::fromUtf8(l.outilRecord);
  MT[kMenuSet].Caption = QString::fromUtf8(l.outilSet);
  obj[1].Caption = QString::fromUtf8(l.presRecords);
  obj[2].Caption = QString::fromUtf8(l.presSets);
  M4[kOptionsAfficheAttributs].Caption = QString::fromUtf8(l.attributs);
  synchronise();
}

void EtatDessin::NommeNouveauModele() {
  // Once the name is set this test fails, so later calls change nothing.
  if (Trim(m.NomModele) != QLatin1String("Sans_Nom")) return;
  m.NomModele = aLargeur(QStringLiteral("Modele1.MLD"), 12);
  // Must run before synchronise(), which copies the command states onto the menus.
  m.commandes.activeCommandesModele();
  m.Caption = captionFenetre(m.NomModele);
  synchronise();
}

bool EtatDessin::LitPreferencesLogique() {
  const QString fichier = cheminPreferences();
  const QString section = QStringLiteral("Logique");
  const auto lit = [&](const char *cle) { return LitProfil(fichier, section, QString::fromLatin1(cle)); };
  m.MaxLignesBoite = lit("Max");
  // "OUI" leaves the flag as it was; any other value switches it off.
  if (majuscules(lit("Tendu")) != QLatin1String("OUI")) m.LiensTendus = false;
  // Any value other than "CODASYL", whatever its case, selects the relational wording.
  M45_Click(majuscules(lit("Modele")) == QLatin1String("CODASYL") ? kModeleCodasyl : kModeleRelationnel);
  ProgrammeMaquette = lit("Maquette");
  // programmeDisponible() looks at the setting, so each key is read before its program is tested.
  // The separator is shown or hidden with its item, which avoids a stray line in the menu.
  const bool maquette = programmeDisponible(Programme::Maquette);
  m3[kDictionnaireSeparateurMaquette].Visible = m3[kDictionnaireMaquettage].Visible = maquette;
  ProgrammePhysique = lit("Physique");
  M1[FichierGenererScript].Visible = programmeDisponible(Programme::Physique);
  ProgrammePrototype = lit("Prototype");
  m3[kDictionnaireSeparateurPrototype].Visible = m3[kDictionnairePrototype].Visible =
      programmeDisponible(Programme::Prototype);
  const bool barre = majuscules(lit("Barre")) == QLatin1String("OUI");
  synchronise();
  return barre;
}

namespace {

const QString &reglage(const EtatDessin &e, Programme p) {
  switch (p) {
    case Programme::Physique: return e.ProgrammePhysique;
    case Programme::Maquette: return e.ProgrammeMaquette;
    default: return e.ProgrammePrototype;
  }
}

}  // namespace

bool EtatDessin::programmeDisponible(Programme programme) const {
  // A setting that is not blank is accepted without looking for the file; only the suite's own
  // program must exist and be executable. A setting made of blanks counts as empty.
  if (!Trim(reglage(*this, programme)).isEmpty()) return true;
  return QFileInfo(QDir(dossierProgrammes).filePath(QString::fromLatin1(executable(programme)))).isExecutable();
}

QString EtatDessin::cheminModeleComplet() const {
  if (!m.FichierModele.chemin().isEmpty()) return m.FichierModele.chemin();
  // absoluteFilePath() returns a name that is already absolute unchanged.
  return QDir(dossierDeDepart()).absoluteFilePath(Trim(m.NomModele));
}

Commande EtatDessin::commandeProgramme(Programme programme) const {
  const QString texte = reglage(*this, programme);
  Commande c;
  // The default path is assigned whole and not parsed as a command text, so blanks in the folder
  // name do no harm.
  if (Trim(texte).isEmpty())
    c.programme = QDir(dossierProgrammes).filePath(QString::fromLatin1(executable(programme)));
  else
    c = commandeDepuisTexte(texte);
  // Tested before the model path is added, so an empty command comes back without arguments.
  if (c.estVide()) return c;
  c.arguments << cheminModeleComplet();
  return c;
}

}  // namespace zo::logique
