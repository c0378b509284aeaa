// The .mcd file: the writer SauveModele, the reader ChargeModele with the
// routines that turn one record into one object, and the model name.

#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "champsbinaires.h"
#include "couleurs.h"
#include "lecturefiches.h"
#include "modeleconceptuel.h"
#include "texte.h"
#include "menufichiermcd.h"

namespace zo::mcd {

namespace {

const QString &titreErreur() {
  static const QString t = QStringLiteral("Erreur !");
  return t;
}

// A shown position as stored: x Echelle in single precision, rounded halves
// to even, clamped to the 16-bit field.
qint16 positionStockee(double montree, float echelle) {
  return borne16(arrondi(static_cast<float>(montree) * echelle));
}
// A link coordinate (a 32-bit whole number) x Echelle.
qint16 coordonneeStockee(qint32 montree, float echelle) {
  return borne16(arrondi(static_cast<double>(montree) * static_cast<double>(echelle)));
}

// The font of a record, each property on its own; a value the control could
// not take (no name, a size that is not a size) leaves the template's.
void appliquePolice(Controle &c, const FicheMCD &f) {
  const QString nom = nomPolice(f.police);
  if (!nom.isEmpty()) c.FontName = nom;
  c.FontBold = f.gras != 0;
  c.FontItalic = f.italique != 0;
  if (std::isfinite(f.taillePolice) && f.taillePolice > 0 && f.taillePolice <= 2048) c.FontSize = f.taillePolice;
}

// Whether a kind-1 record's version text is 3.3 or later.
bool versionAcceptee(const QString &version) {
  qsizetype p = version.indexOf(QLatin1Char('.')) + 1;
  if (p == 0) p = Trim(version).size();
  const QByteArray partie = versAnsi(Trim(Mid(version, static_cast<int>(p) - 2)));
  return partie.compare(QByteArrayLiteral("3.3")) >= 0;
}

FicheMCD ficheVide(TypeFicheMCD type) {
  FicheMCD f;
  f.type = type;
  return f;
}

}  // namespace

void presentationDepuis(FicheMCD &f, const Controle &c, qint32 fond) {
  f.couleurFond = fond;
  f.couleurTexte = c.ForeColor;
  f.police = c.FontName;
  f.gras = c.FontBold ? -1 : 0;
  f.italique = c.FontItalic ? -1 : 0;
  f.taillePolice = c.FontSize;
}

// ---- Writer ----------------------------------------------------------------------

bool ModeleConceptuel::SauveModele() {
  SourisSablier();
  // Each record goes into the file's bytes as soon as it is made.
  QByteArray octets;
  octets.reserve(qsizetype(NbIndividus + NbRelations + NbLiens + 1) * kLongueurFicheMCD * 2);
  const auto ajoute = [&octets](const FicheMCD &f) { octets += f.versOctets(); };

  for (int i = 1; i <= NbIndividus; ++i) {
    const Controle &c = Texte1[i];
    if (!c.Visible) continue;
    FicheMCD f = ficheVide(FicheIndividu);
    f.nom = Trim(NomsIndividus[i]);
    f.version = versionZoCase();
    f.haut = positionStockee(c.Top, Echelle);
    f.gauche = positionStockee(c.Left, Echelle);
    f.description = descriptionIndividu(i);
    presentationDepuis(f, c, c.BackColor);
    ajoute(f);
  }
  for (int i = 1; i <= NbRelations; ++i) {
    const Controle &c = Rel[i];
    if (!c.Visible) continue;
    FicheMCD f = ficheVide(FicheRelation);
    f.nom = NomsRelations[i];
    f.version = versionZoCase();
    f.haut = positionStockee(c.Top, Echelle);
    f.gauche = positionStockee(c.Left, Echelle);
    f.description = descriptionRelation(i);
    presentationDepuis(f, c, c.FillColor);
    ajoute(f);
  }
  for (int i = 1; i <= NbLiens; ++i) {
    if (lienSupprime(i)) continue;
    const Lien l = lien(i);
    FicheMCD f = ficheVide(FicheLien);
    f.nomRelation = l.relation;
    f.nomIndividu = l.individu;
    f.x1 = coordonneeStockee(l.pointRelation.x(), Echelle);
    f.y1 = coordonneeStockee(l.pointRelation.y(), Echelle);
    f.x2 = coordonneeStockee(l.pointIndividu.x(), Echelle);
    f.y2 = coordonneeStockee(l.pointIndividu.y(), Echelle);
    f.x3 = coordonneeStockee(l.coude.x(), Echelle);
    f.y3 = coordonneeStockee(l.coude.y(), Echelle);
    f.cardinalite = Cardins[i].Caption;
    presentationDepuis(f, Cardins[i], Cardins[i].BackColor);
    ajoute(f);
  }
  for (const bool individus : {true, false}) {
    parcourtProprietes(individus, [&](int i, const QList<QStringView> &entrees) {
      for (const QStringView texte : entrees) {
        const EntreePropriete e = EntreePropriete::depuisTexte(texte);
        FicheMCD f = ficheVide(individus ? FicheProprieteIndividu : FicheProprieteRelation);
        f.proprietaire = individus ? Trim(NomsIndividus[i]) : NomsRelations[i];
        f.nomPropriete = e.nom;
        f.format = e.format;
        f.longueur = borne16(e.valeurLongueur());
        f.identifiant = individus ? e.identifiant : QStringLiteral(" ");
        f.description = e.description;
        ajoute(f);
      }
    });
  }

  QString erreur;
  if (!ecritFichierSur(CheminModele, octets, &erreur)) {
    SourisNormale();
    MsgBox(avecRaison(QStringLiteral("Impossible d'enregistrer le modèle dans le fichier\r%1").arg(CheminModele), erreur),
           vbExclamation, titreErreur());
    return false;
  }
  ModeleModifie = false;
  NomModeleDepuisChemin();
  // The file's own name, so that two files named alike but for case are
  // told apart.
  fenetre.Caption = QStringLiteral("Zo Case Conception - ") + nomSansDossier(CheminModele);
  SourisNormale();
  return true;
}

// ---- Reader ----------------------------------------------------------------------

bool ModeleConceptuel::ChargeModele(bool *refuse, const std::function<void()> &accepte) {
  if (refuse) *refuse = false;
  // A path spelt in another case than its file's, with twins: the user is
  // told which file is opened.
  const QString chemin = fichierAOuvrir(CheminModele);
  QFile fichier(chemin);
  if (!QFileInfo(chemin).isFile() || !fichier.open(QIODevice::ReadOnly)) {
    MsgBox(QStringLiteral("Modèle inexistant !"), vbExclamation, titreErreur());
    SourisNormale();
    return false;
  }
  const QByteArray contenu = fichier.readAll();
  const bool lu = fichier.error() == QFileDevice::NoError;
  fichier.close();
  // Records up to the first of an unknown kind; a file that is no model is
  // refused before anything changes.
  LectureFiches lecture = lectureFiches(contenu, kLongueurFicheMCD, FicheProprieteRelation);
  if (lu && !lecture.estModele()) {
    if (refuse) *refuse = true;
    SourisNormale();
    signaleFichierIllisible(CheminModele);
    return false;
  }
  if (accepte) accepte();
  CheminModele = chemin;
  fichierEndommage_ = false;

  SourisSablier();
  AfficheProprietes = false;
  fenetre.Caption = QStringLiteral("Zo Case Conception");
  NouveauModele();
  fenetre.cadreVisible = false;
  ProprietesNonReprises.clear();
  SuiviNoms suivi{&individus_, &individusCasse_, &relations_, &relationsCasse_};
  LotEcritures lot{&fichierIndividus_, &fichierRelations_, &fichierLiens_};

  // Runs by kind: each run reads while the kind is its own; the record that
  // ends a run starts the next one, and a record past the end has kind 0.
  // Each record is decoded when its turn comes, not the whole file at once.
  // Records past the first of an unknown kind are never read.
  const qsizetype nombre = lecture.lisibles;
  qsizetype r = 0;
  const auto type = [&] { return r < nombre ? champs::lit16(contenu, int(r * kLongueurFicheMCD)) : qint16(0); };
  // Room at once for the objects the file holds: lists that grow one
  // object at a time copy themselves at each step.
  {
    qsizetype individus = 0, relations = 0, liens = 0;
    for (; r < nombre; ++r) {
      const qint16 t = type();
      individus += t == FicheIndividu;
      relations += t == FicheRelation;
      liens += t == FicheLien;
    }
    r = 0;
    Texte1.reserve(Texte1.size() + individus);
    NomsIndividus.reserve(NomsIndividus.size() + individus);
    Rel.reserve(Rel.size() + relations);
    NomsRelations.reserve(NomsRelations.size() + relations);
    Cardins.reserve(Cardins.size() + liens);
    trait1.reserve(trait1.size() + liens);
    trait2.reserve(trait2.size() + liens);
  }
  const auto fiche = [&] { return FicheMCD::depuisOctets(contenu.mid(r * kLongueurFicheMCD, kLongueurFicheMCD)); };
  bool ancien = false;
  for (; type() == FicheIndividu; ++r) {
    const FicheMCD objet = fiche();
    if (!versionAcceptee(objet.version)) {
      MsgBox(QStringLiteral("Modèle d'une version antérieure !\n          Vous devez le convertir."), vbCritical);
      ModeleModifie = false;
      ancien = true;
      break;
    }
    PoseIndividu(objet);
  }
  if (!ancien) {
    for (; type() == FicheRelation; ++r) PoseRelation(fiche());
    for (; type() == FicheLien; ++r) {
      FicheMCD lien = fiche();
      if (Trim(lien.nomRelation).isEmpty() || Trim(lien.nomIndividu).isEmpty()) continue;
      CentreIndividuLien(lien);
      if (lien.x2 != 0 || lien.y2 != 0) PoseLien(lien);
    }
    groupeProprietes_ = true;
    for (; type() == FicheProprieteIndividu; ++r) AjouteProprieteIndividu(fiche());
    for (; type() == FicheProprieteRelation; ++r) AjouteProprieteRelation(fiche());
    // A record out of its run ends the reading as an unknown kind does.
    lecture.arreteA(r);
    rangeProprietesEnCours();
    groupeProprietes_ = false;
    auto &f = fenetre;
    f.M4[kOptionsAfficheProprietes].Checked = false;
    for (const ArticleFichier a : kArticlesModele) f.M1[a].Enabled = true;
    for (const BoutonBarre b : kBoutonsModele) f.st[b].Enabled = true;
    NomModeleDepuisChemin();
    f.Caption = QStringLiteral("Zo Case Conception - ") + nomSansDossier(CheminModele);
  }

  fenetre.cadreVisible = true;
  vue_->RedessineRelations(*this);
  SourisNormale();
  if (!lu) {
    MsgBox(QStringLiteral("Modèle inexistant !"), vbExclamation, titreErreur());
    return false;
  }
  if (ancien) return false;
  fichierEndommage_ = lecture.endommage();
  if (fichierEndommage_) signaleModeleEndommage(chemin, lecture);
  signaleProprietesNonReprises();
  return true;
}

// A short name is padded to 12 characters; a longer one is kept whole.
void ModeleConceptuel::NomModeleDepuisChemin() { NomModele = nomModeleDepuisChemin(CheminModele).leftJustified(12); }

QString ModeleConceptuel::nomModeleDepuisChemin(const QString &chemin) {
  return nomModeleFichier(chemin, QStringLiteral(".mcd"));
}

// ---- One record, one object ------------------------------------------------------

bool ModeleConceptuel::PoseIndividu(const FicheMCD &f) {
  if (!ControleMaxObjets()) return false;
  const int n = chargeIndividu();
  Controle &c = Texte1[n];
  NomsIndividus[n] = aLargeur(Trim(f.nom), kLargeurNom);
  c.Top = f.haut;
  c.Left = f.gauche;
  c.Height = 675;
  c.Width = 1335;
  c.Visible = true;
  c.BackColor = f.couleurFond;
  c.ForeColor = f.couleurTexte;
  appliquePolice(c, f);
  c.Caption = NomsIndividus[n];
  setDescriptionIndividu(n, Trim(f.description));
  return true;
}

bool ModeleConceptuel::PoseRelation(const FicheMCD &f) {
  if (!ControleMaxObjets()) return false;
  const int n = chargeRelation();
  Controle &c = Rel[n];
  c.Top = f.haut;
  c.Left = f.gauche;
  // A relation takes its 50 characters as they stand (an individu's are trimmed).
  setDescriptionRelation(n, f.description);
  NomsRelations[n] = aLargeur(Trim(f.nom), kLargeurNom);
  c.FillColor = f.couleurFond;
  c.ForeColor = f.couleurTexte;
  appliquePolice(c, f);
  c.Visible = true;
  vue_->relationPosee(*this, n);
  return true;
}

int ModeleConceptuel::CentreIndividuLien(FicheMCD &f) {
  const int i = premierNomme(true, Trim(f.nomIndividu), true);
  if (i == 0) {
    f.x2 = f.y2 = 0;
    return 0;
  }
  const QPoint p = centre(Texte1[i]);
  f.x2 = borne16(p.x());
  f.y2 = borne16(p.y());
  return i;
}

bool ModeleConceptuel::PoseLien(const FicheMCD &f) {
  if (!ControleMaxObjets()) return false;
  const int n = chargeLien();
  Lien l;
  l.relation = aLargeur(f.nomRelation, kLargeurNom);
  l.individu = aLargeur(f.nomIndividu, kLargeurNom);
  l.pointRelation = {f.x1, f.y1};
  l.pointIndividu = {f.x2, f.y2};
  const auto milieu = [](int a, int b) { return static_cast<int>(arrondi((a + b) / 2.0)); };
  l.coude = {f.x3 != 0 ? f.x3 : milieu(f.x1, f.x2),
             f.y3 != 0 ? f.y3 : milieu(f.y1, f.y2)};
  EcritLien(n, l);

  Controle &etiquette = Cardins[n];
  etiquette.Caption = f.cardinalite;
  const qint32 couleur = couleurTraits(f.couleurFond);
  trait1[n].BorderColor = trait2[n].BorderColor = couleur;
  etiquette.BackColor = f.couleurFond;
  etiquette.ForeColor = f.couleurTexte;
  appliquePolice(etiquette, f);
  ajusteTaille(etiquette);
  centreEtiquette(n, l);
  placeTraits(n, l);
  trait1[n].Visible = trait2[n].Visible = etiquette.Visible = true;
  return true;
}

bool ModeleConceptuel::ajoutePropriete(bool individu, const FicheMCD &f) {
  const QString proprietaire = Trim(f.proprietaire);
  const int i = premierNomme(individu, proprietaire);
  if (i == 0) return false;
  if (!individu && Trim(f.nomPropriete).isEmpty()) return false;

  EntreePropriete e;
  e.nom = f.nomPropriete;
  e.format = f.format;
  e.longueur = QString::number(f.longueur);
  e.identifiant = individu ? f.identifiant : QStringLiteral(" ");
  e.description = f.description;

  Controle &c = individu ? Texte1[i] : Rel[i];
  // The object's string is in its Tag while its run goes on; else it is read.
  const bool enCours = proprietesEnCours_ == i && proprietesIndividu_ == individu;
  if (!enCours) {
    rangeProprietesEnCours();
    if (individu)
      ChargeProprietesIndividu(i);
    else
      ChargeProprietesRelation(i);
  }
  if (c.Tag.size() / kLongueurEntree >= kEntreesParObjet) {
    // The record holds 99 entries: say what is left out rather than cut it.
    ProprietesNonReprises << proprietaire + QLatin1Char('.') + Trim(e.nom);
    if (!enCours) c.Tag.clear();
    return false;
  }
  c.Tag += e.texte();
  proprietesEnCours_ = i;
  proprietesIndividu_ = individu;
  if (!groupeProprietes_) rangeProprietesEnCours();
  return true;
}

void ModeleConceptuel::rangeProprietesEnCours() {
  const int i = proprietesEnCours_;
  if (i == 0) return;
  proprietesEnCours_ = 0;
  if (proprietesIndividu_)
    RangeProprietesIndividu(i);
  else
    RangeProprietesRelation(i);
}

bool ModeleConceptuel::AjouteProprieteIndividu(const FicheMCD &f) { return ajoutePropriete(true, f); }
bool ModeleConceptuel::AjouteProprieteRelation(const FicheMCD &f) { return ajoutePropriete(false, f); }

void ModeleConceptuel::signaleProprietesNonReprises() {
  if (ProprietesNonReprises.isEmpty()) return;
  constexpr int kMontrees = 20;
  QString texte = QStringLiteral("Un objet ne peut avoir plus de 99 propriétés.\rPropriétés non reprises :");
  for (qsizetype k = 0; k < std::min<qsizetype>(kMontrees, ProprietesNonReprises.size()); ++k)
    texte += QLatin1Char('\r') + ProprietesNonReprises[k];
  if (ProprietesNonReprises.size() > kMontrees)
    texte += QStringLiteral("\r... (%1 en tout)").arg(ProprietesNonReprises.size());
  MsgBox(texte, vbExclamation, QStringLiteral("ATTENTION !"));
}

}  // namespace zo::mcd
