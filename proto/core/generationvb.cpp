#include "generationvb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sys/stat.h>
#include <tuple>

#include "codeutilisateur.h"
#include "fichiers.h"
#include "texte.h"

namespace zo::proto {

const QString kVrai = QStringLiteral("-1  'True");
const QString kFaux = QStringLiteral("0   'False");
const QString kSqlTexte = QStringLiteral("SqlTexte$");
const QString kSqlNombre = QStringLiteral("SqlNombre$");
const QString kSqlDate = QStringLiteral("SqlDate$");
const QString kSqlBooleen = QStringLiteral("SqlBooleen$");
const QString kSqlReel = QStringLiteral("SqlReel$");
const QString kSqlDouble = QStringLiteral("SqlDouble$");
const QString kOuiNon = QStringLiteral("OuiNon%");

const QString kBanniere = QStringLiteral("Rem ***** Généré par Zo Case Prototypage *****");

QString entreGuillemets(const QString &texte) {
  QString doublee = texte;
  doublee.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + doublee + QLatin1Char('"');
}

QString dansChaineVB(const QString &texte) { return entreGuillemets(texte).mid(1).chopped(1); }

QString legendeVB(QString texte) { return texte.replace(QLatin1Char('&'), QLatin1String("&&")); }

QString lignePropriete(int retrait, const QString &nom, const QString &valeur) {
  // A name longer than its column stays whole.
  return Space(retrait) + nom.leftJustified(16, QLatin1Char(' ')) + QStringLiteral("=   ") + valeur;
}

QString composantSur(const QString &nom) {
  QString sur = nom;
  for (QChar &c : sur)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"/\\:").contains(c)) c = QLatin1Char('_');
  return sur;
}

QString nomFormeSur(const QString &nom) {
  QString sur = composantSur(nom);
  for (QChar &c : sur)
    if (QStringView(u"\"*?<>|").contains(c)) c = QLatin1Char('_');
  return sur;
}

bool stemRefuse(const QString &stem) {
  return stem.isEmpty() || stem == QLatin1String(".") || stem == QLatin1String("..");
}

void FormeVB::propriete(int retrait, const QString &nom, const QString &valeur) {
  lignes << lignePropriete(retrait, nom, valeur);
}

void FormeVB::propriete(int retrait, const QString &nom, long long valeur) {
  propriete(retrait, nom, QString::number(valeur));
}

void FormeVB::proprieteTexte(int retrait, const QString &nom, const QString &texte) {
  propriete(retrait, nom, entreGuillemets(texte));
}

void FormeVB::proprieteBool(int retrait, const QString &nom, bool valeur) {
  propriete(retrait, nom, valeur ? kVrai : kFaux);
}

void FormeVB::debut(int retrait, const QString &type, const QString &nom) {
  lignes << Space(retrait) + QStringLiteral("Begin ") + type + QLatin1Char(' ') + nom;
}

void FormeVB::fin(int retrait) { lignes << Space(retrait) + QStringLiteral("End"); }

QString SqlTexte(const QString &expression) { return kSqlTexte + QLatin1Char('(') + expression + QLatin1Char(')'); }
QString SqlNombre(const QString &expression) { return kSqlNombre + QLatin1Char('(') + expression + QLatin1Char(')'); }
QString SqlDate(const QString &expression) { return kSqlDate + QLatin1Char('(') + expression + QLatin1Char(')'); }
QString SqlBooleen(const QString &expression) {
  return kSqlBooleen + QLatin1Char('(') + expression + QLatin1Char(')');
}
QString SqlReel(const QString &expression) { return kSqlReel + QLatin1Char('(') + expression + QLatin1Char(')'); }
QString SqlDouble(const QString &expression) { return kSqlDouble + QLatin1Char('(') + expression + QLatin1Char(')'); }
QString OuiNon(const QString &expression) { return kOuiNon + QLatin1Char('(') + expression + QLatin1Char(')'); }

// ---- ContexteGeneration -------------------------------------------------------

ContexteGeneration::ContexteGeneration(ModeleTraitement &m)
    : modele(m), VersionCible(m.VersionCible), dossierSortie(m.dossierSortie()) {}

QString ContexteGeneration::NomProjet() const { return composantSur(Trim(modele.NomProjet)); }

QString ContexteGeneration::BASE() const { return majuscules(NomProjet()); }

QString ContexteGeneration::Racine(int k) const {
  const ParametresCible &p = modele.Parametres;
  switch (k) {
    case 1: return p.Racine1;
    case 2: return p.Racine2;
    case 3: return p.Racine3;
    default: return p.Racine4;
  }
}

QString ContexteGeneration::ligneTransaction() const {
  const ListeLignes &l = modele.sousmenus;
  return IndexTransaction >= 0 && IndexTransaction < l.nombre() ? l.at(IndexTransaction) : QString();
}

LigneSousMenu ContexteGeneration::transaction() const { return LigneSousMenu::depuisTexte(ligneTransaction()); }

QString ContexteGeneration::typeTransaction() const { return typeDe(ligneTransaction()); }

QString ContexteGeneration::typeDe(const QString &ligne) {
  return majuscules(Left(LigneSousMenu::depuisTexte(ligne).transaction.typeEcran, 4));
}

QString ContexteGeneration::t7() const { return Trim(Left(transaction().transaction.titre, 7)); }

QString ContexteGeneration::T7() const { return majuscules(t7()); }

QString ContexteGeneration::libelleTransaction() const { return Trim(transaction().transaction.intitule); }

QString ContexteGeneration::prefixeTransaction() const { return prefixeDe(ligneTransaction()); }

QString ContexteGeneration::prefixeDe(const QString &ligne) const {
  const QString type = typeDe(ligne);
  if (type == QLatin1String("GEST")) return Racine(1);
  if (type == QLatin1String("REQU")) return Racine(2);
  if (type == QLatin1String("EDIT")) return Racine(4);
  return Racine(3);
}

QString ContexteGeneration::nomEcran() const { return nomEcranDe(ligneTransaction()); }

QString ContexteGeneration::nomEcranDe(const QString &ligne) const {
  return nomFormeSur(prefixeDe(ligne) + Trim(Left(LigneSousMenu::depuisTexte(ligne).transaction.titre, 7)));
}

LigneAttribut ContexteGeneration::champ() const {
  const ListeLignes &l = modele.champs;
  return LigneAttribut::depuisTexte(IndexChamp >= 0 && IndexChamp < l.nombre() ? l.at(IndexChamp) : QString());
}

namespace {

// The names the generated modules declare, which every form sees.
constexpr std::initializer_list<const char *> kNomsGlobaux = {
    "Sel",     "Expr",     "OldExpr",     "NomTable", "Connect", "DbName",   "Tableur",   "Extension",
    "Etat",    "Nouveau",  "Erreur",      "Fichier",  "Param",   "Bmk",      "PasMaj",    "Cherche_Xlm",
    "Sablier", "Fleche",   "SqlTexte",    "SqlNombre", "SqlDate", "SqlBooleen", "PartieCle",
    "SqlReel", "OuiNon",   "ChiffresReel", "ReelTexte", "NombreValide", "SqlDouble", "ChiffresDouble",
    "ChiffresRelus", "DoubleTexte", "ValeurTexte", "NomSql",
    "GetPrivateProfileString"};

QString cleForme(const QString &stem) { return QStringLiteral("F:") + majuscules(stem); }

}  // namespace

PorteeVB ContexteGeneration::porteeForme() {
  // The controls and subs the management and query screens name themselves
  // (the forms that also bear names made from the model), numbered ones up
  // to 99, and what a form's code names without a form: Visual Basic's
  // objects, the form's own properties and methods.
  static const PorteeVB modele = [] {
    PorteeVB p(kNomsGlobaux);
    for (const QString &nom : objetsVB() + membresFormeVB()) p.reserve(nom);
    for (const char *nom :
         {"References", "Cde_Nouv", "Cde_Maj", "Cde_Supp", "Cde_Actu", "Cde_Rech", "Cde_Quit", "Cde_Suite",
          "Cde_Aband", "Cde_Dim", "Cde_Ajout", "Cde_Mod", "grille", "Titre", "Ctrl_Saisie", "Ctrl_Supp", "Enchaine",
          "Init_val", "Dim_Cols", "Form_Load", "Form_Activate", "Form_Unload", "Forme", "message", "NomFic",
          "Coche", "SelExp", "Apres_Maj", "Charge_Valeur", "Curseur", "Cherche_Fichier", "Select_Fichier",
          "Items_Fichier", "FicEnregistrer", "FicOuvrir", "ListeFic", "ListeRep", "Titres"})
      p.reserve(QString::fromUtf8(nom));
    // The variables the forms' code declares or uses (Visual Basic ignores
    // case: a Data control LIGNE beside "Dim Ligne%" does not load).
    for (const char *nom :
         {"Ligne", "Ajout", "AvantAjout", "CleMaitre", "Rang", "EnTrans", "SavBox", "Sql", "buf", "Rep", "trouvé", "i", "j", "etat", "frml",
          "f", "dep", "FName", "KName", "SName", "Ret", "Success", "FlagRpt", "Max", "NomReq", "SavExpr", "Sauvé",
          "FicSauvé", "ValRetour", "lance", "msg", "Mot", "Ind", "macro"})
      p.reserve(QString::fromUtf8(nom));
    for (const char *prefixe : {"Etiquette", "Texte", "Box", "SpEti", "Clef", "Commande", "Cadre", "Cherche_Code"})
      for (int n = 0; n < 100; ++n) p.reserve(QString::fromUtf8(prefixe) + QString::number(n));
    return p;
  }();
  return modele;
}

const PorteeVB &ContexteGeneration::porteeProjet() const {
  NomsProjet &n = nomsProjet_;
  const QString racines = Racine(1) + QLatin1Char('\n') + Racine(2) + QLatin1Char('\n') + Racine(3) +
                          QLatin1Char('\n') + Racine(4);
  const QStringList &lignes = modele.sousmenus.lignes();
  if (n.fait && n.nomProjet == modele.NomProjet && n.racines == racines && n.sousmenus == lignes) return n.portee;
  n = {true, lignes, modele.NomProjet, racines, PorteeVB(kNomsGlobaux)};
  PorteeVB &p = n.portee;
  for (const QString &nom : objetsVB()) p.reserve(nom);
  p.nom(cleForme(NomProjet()), NomProjet());
  p.nom(QStringLiteral("M:1"), BASE() + QLatin1Char('1'));
  p.nom(QStringLiteral("M:2"), BASE() + QLatin1Char('2'));
  for (int k : {1, 2}) {
    const QString stem = composantSur(Racine(k) + QStringLiteral("expr"));
    p.nom(cleForme(stem), stem);
  }
  for (const QString &ligne : lignes) {
    const QString stem = nomEcranDe(ligne);
    p.nom(cleForme(stem), stem);
  }
  p.nom(QStringLiteral("P"), QStringLiteral("vb4project") + NomProjet());
  return p;
}

QString ContexteGeneration::nomProjetVB() const {
  return porteeProjet().nomConnu(QStringLiteral("P"), QStringLiteral("vb4project") + NomProjet());
}

QString ContexteGeneration::formeDepart() const { return formeDe(NomProjet()); }

QString ContexteGeneration::moduleVB(int k) const {
  return porteeProjet().nomConnu(QStringLiteral("M:") + QString::number(k), BASE() + QString::number(k));
}

QString ContexteGeneration::formeDialogue(int racine) const {
  return formeDe(composantSur(Racine(racine) + QStringLiteral("expr")));
}

QString ContexteGeneration::formeEcran() const { return formeDe(nomEcran()); }

QString ContexteGeneration::formeDe(const QString &stem) const { return porteeProjet().nomConnu(cleForme(stem), stem); }

QString ContexteGeneration::dataPrincipale() {
  const QString table = Trim(transaction().transaction.table);
  return nomsForme.nom(QStringLiteral("data:") + table, table);
}

QString ContexteGeneration::texteHeure() const { return heure().toString(QStringLiteral("HH:mm:ss")); }

QString ContexteGeneration::texteDate() const { return date().toString(QStringLiteral("dd/MM/yyyy")); }

void ContexteGeneration::entree(const QString &texte) {
  JournalGeneration &j = modele.Journal;
  j.ajoute(texteHeure() + QStringLiteral("  ==> ") + texte);
  j.ajoute(QStringLiteral(" "));
  j.selectionne(int(j.lignes().size()) - 2);
  rafraichis();
}

void ContexteGeneration::entreeEcran() {
  entree(nomFormeSur(prefixeTransaction() + T7()) + QStringLiteral(".FRM  : ") + libelleTransaction());
}

namespace {

// The folder's change time, (-1, -1) when it cannot be read.
std::pair<qint64, qint64> changementDossier(const QString &dossier) {
  struct stat st {};
  if (::stat(QFile::encodeName(dossier).constData(), &st) != 0) return {-1, -1};
  return {qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec)};
}

}  // namespace

const QHash<QString, QString> &ContexteGeneration::nomsDossier() const {
  const auto [secondes, nanosecondes] = changementDossier(dossierSortie);
  if (index_.dossier == dossierSortie && index_.secondes == secondes && index_.nanosecondes == nanosecondes &&
      secondes >= 0)
    return index_.noms;
  index_ = {dossierSortie, secondes, nanosecondes, {}};
  // Names differing only by case are left to trouveFichier(), which takes
  // the newest of them: their entry stays empty.
  // Files only: a folder named like a file is no file of the project.
  const QStringList noms = QDir(dossierSortie).entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString &n : noms) {
    const QString cle = majuscules(n);
    const auto deja = index_.noms.find(cle);
    if (deja == index_.noms.end())
      index_.noms.insert(cle, n);
    else
      deja->clear();
  }
  // The files of the batch are there as far as the run is concerned.
  for (auto a = attendus_.cbegin(); a != attendus_.cend(); ++a)
    if (!index_.noms.contains(a.key())) index_.noms.insert(a.key(), a.value());
  return index_.noms;
}

void ContexteGeneration::noteEcrit(const QString &cheminComplet) {
  const QFileInfo ecrit(cheminComplet);
  if (QDir::cleanPath(ecrit.absolutePath()) != QDir(dossierSortie).absolutePath() || index_.dossier != dossierSortie)
    return;
  const QString cle = majuscules(ecrit.fileName());
  if (!index_.noms.contains(cle)) index_.noms.insert(cle, ecrit.fileName());
  std::tie(index_.secondes, index_.nanosecondes) = changementDossier(dossierSortie);
}

QString ContexteGeneration::chemin(const QString &nom) const {
  const QString exact = QDir(dossierSortie).filePath(nom);
  if (nom.contains(QLatin1Char('/'))) return trouveFichier(exact);
  // A file already there is found in the index as well: the run's own
  // writes keep changing the folder, and a lookup listing it for each file
  // would cost the square of the files written.
  const QHash<QString, QString> &noms = nomsDossier();
  if (index_.secondes < 0) return trouveFichier(exact);  // a folder not found as written
  const auto trouve = noms.constFind(majuscules(nom));
  if (trouve == noms.cend()) return exact;
  return trouve->isEmpty() ? trouveFichier(exact) : QDir(dossierSortie).filePath(*trouve);
}

bool ContexteGeneration::existe(const QString &nom) const {
  const QString trouve = chemin(nom);
  bool lisible = false;
  if (lot && lot->attend(trouve, &lisible)) return lisible;
  QFile f(trouve);
  // Whatever cannot be opened for reading counts as missing.
  return f.open(QIODevice::ReadOnly);
}

bool ContexteGeneration::garde(const QString &nom, bool toujours) const {
  if (Regenerer && !toujours) return false;
  return existe(nom);
}

bool ContexteGeneration::ouvre(const QString &nom, bool toujoursGarder) {
  const int point = nom.lastIndexOf(QLatin1Char('.'));
  const QString stem = point < 0 ? nom : nom.left(point);
  if (stemRefuse(stem)) {
    entree(nom + QStringLiteral("  : nom de fichier refusé"));
    nonEcrits << nom;
    return false;
  }
  if (garde(nom, toujoursGarder)) return false;
  forme.vide();
  subsAppeles.clear();
  attachesEcrites.clear();
  nomsForme = porteeForme();
  fichierCourant = nom;
  return true;
}

void ContexteGeneration::signaleSubsAbsents() {
  if (subsAppeles.isEmpty()) return;
  QSet<QString> definis;
  for (const QString &spc : {CheminSpec, kFichierGlobales}) {
    bool lu = false;
    const QStringList lignes = lignesSpec(spc, &lu);
    if (!lu) continue;
    for (const QString &sub : ListeSubsSpec(lignes.join(QLatin1Char('\n')))) definis.insert(majuscules(Trim(sub)));
  }
  for (const QString &sub : subsAppeles) {
    const QString cle = majuscules(Trim(sub));
    if (definis.contains(cle)) continue;
    definis.insert(cle);  // told once
    entree(fichierCourant + QStringLiteral("  : Sub ") + Trim(sub) + QStringLiteral(" absente de ") +
           composantSur(CheminSpec) + QStringLiteral(" et de ") + kFichierGlobales);
  }
}

void ContexteGeneration::signaleAttachesOubliees() {
  // The attachments the dialog gave this transaction: its title, trimmed,
  // in any case.
  const QString titre = majuscules(Trim(transaction().transaction.titre));
  for (int i = 0; i < modele.att.nombre(); ++i) {
    const LigneAttache a = LigneAttache::depuisTexte(modele.att.at(i));
    if (attachesEcrites.contains(i) || majuscules(Trim(a.transaction)) != titre) continue;
    entree(fichierCourant + QStringLiteral("  : Sub ") + Trim(a.sub) + QStringLiteral(" attachée à ") +
           Trim(a.evenement) + QStringLiteral(" non appelée par cet écran"));
  }
}

bool ContexteGeneration::ferme() {
  signaleSubsAbsents();
  if (ecranEnCours) signaleAttachesOubliees();
  const bool ok = ecritLignes(chemin(fichierCourant), forme.lignes, fichierCourant);
  forme.vide();
  return ok;
}

bool ContexteGeneration::ecritLignes(const QString &cheminComplet, const QStringList &lignes,
                                     const QString &nomJournal) {
  // The folder's names are up to date before the write, so that the one
  // change it then makes is the run's own.
  nomsDossier();
  if (ecritEnLot(cheminComplet, lignesAnsi(lignes), nomJournal)) {
    noteEcrit(cheminComplet);
    return true;
  }
  echec(nomJournal, raisonEcriture);
  return false;
}

bool ContexteGeneration::ecritEnLot(const QString &cheminComplet, const QByteArray &octets, const QString &nomJournal) {
  raisonEcriture.clear();
  if (!lot) return ecritFichierSur(cheminComplet, octets, &raisonEcriture);
  const int numero = lot->ajoute(cheminComplet, octets, &raisonEcriture);
  if (numero < 0) return false;
  enLot_.append({nomJournal, numero});
  const QFileInfo ecrit(cheminComplet);
  if (QDir::cleanPath(ecrit.absolutePath()) == QDir(dossierSortie).absolutePath()) {
    const QString cle = majuscules(ecrit.fileName());
    if (!attendus_.contains(cle)) attendus_.insert(cle, ecrit.fileName());
  }
  return true;
}

void ContexteGeneration::termineLot() {
  if (!lot) return;
  lot->valide();
  for (const auto &[nom, numero] : enLot_)
    if (!lot->ecrit(numero)) echec(nom, lot->raison(numero));
  enLot_.clear();
  attendus_.clear();
}

void ContexteGeneration::echec(const QString &nom, const QString &raison) {
  entree(nom + QStringLiteral("  : écriture impossible") + (raison.isEmpty() ? QString() : QStringLiteral(" : ") + raison));
  nonEcrits << nom;
  if (!raison.isEmpty() && !raisons.contains(raison)) raisons << raison;
}

void ContexteGeneration::CopieFichierSpec() {
  QByteArray octets;
  if (!litFichierTrouve(chemin(composantSur(CheminSpec)), octets)) return;
  forme.ligne(Trim(depuisAnsi(octets)));
}

QStringList ContexteGeneration::lignesSpec(const QString &nom, bool *ok) const {
  // Read where the folder's index finds it: a file the index knows missing
  // costs no listing of the folder, which the run's own writes keep
  // changing.
  QByteArray octets;
  const bool lu = litFichierTrouve(chemin(composantSur(nom)), octets);
  if (ok) *ok = lu;
  return lu ? decoupeLignes(octets) : QStringList();
}

}  // namespace zo::proto
