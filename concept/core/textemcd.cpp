// The conceptual text exchange file: one fixed-column line per object,
// tagged IND, REL, ROL, PRI or PRR, each line ending CR CR LF.

#include <QScopeGuard>
#include <cmath>

#include "ecritureansi.h"
#include "fichiers.h"
#include "lignesechange.h"
#include "modeleconceptuel.h"
#include "texte.h"
#include "menufichiermcd.h"

namespace zo::mcd {

namespace {

// Every line of the file: the record, a CR, then the ordinary line end.
constexpr const char *kFinLigne = "\r\r\n";

}  // namespace

QString ModeleConceptuel::textePosition(float valeur) { return Left(nombreCourt(valeur), 6); }

// ---- Export -----------------------------------------------------------------------

bool ModeleConceptuel::ExporteTexteMCD() {
  SourisSablier();
  QByteArray sortie;
  // A line of about 100 characters an object, link and property.
  sortie.reserve(qsizetype(NbIndividus + NbRelations + NbLiens) * 100 + 4096);
  const auto ecrit = [&sortie](const QString &ligne) {
    ajouteAnsi(sortie, ligne);
    sortie += kFinLigne;
  };
  const auto position = [this](double montree) {
    return aLargeur(textePosition(static_cast<float>(montree) * Echelle), 6);
  };

  for (int i = 1; i <= NbIndividus; ++i)
    if (Texte1[i].Visible)
      ecrit(LigneObjetEchange{QStringLiteral("IND"), Trim(NomsIndividus[i]), descriptionIndividu(i),
                              position(Texte1[i].Top), position(Texte1[i].Left), {}, {}}
                .texte());
  for (int i = 1; i <= NbRelations; ++i)
    if (Rel[i].Visible)
      ecrit(LigneObjetEchange{QStringLiteral("REL"), Trim(NomsRelations[i]), descriptionRelation(i),
                              position(Rel[i].Top), position(Rel[i].Left), {}, {}}
                .texte());
  for (int i = 1; i <= NbLiens; ++i) {
    if (lienSupprime(i)) continue;
    const Lien l = lien(i);
    ecrit(LigneRoleEchange{l.relation, l.individu, Cardins[i].Caption}.texte());
  }
  for (const bool individus : {true, false}) {
    // The conceptual editor's PRI line ends with the identifier flag; its
    // PRR line has no flag.
    LigneProprieteEchange ligne;
    ligne.etiquette = individus ? QStringLiteral("PRI") : QStringLiteral("PRR");
    ligne.fanions = individus ? LigneProprieteEchange::kIdentifiant : LigneProprieteEchange::kSansFanion;
    parcourtProprietes(individus, [&](int i, const QList<QStringView> &entrees) {
      ligne.proprietaire = Trim(individus ? NomsIndividus[i] : NomsRelations[i]);
      for (const QStringView entree : entrees) {
        const EntreePropriete e = EntreePropriete::depuisTexte(entree);
        ligne.nom = e.nom;
        ligne.description = e.description;
        ligne.format = e.format;
        ligne.taille = e.longueur;
        ligne.cle = e.identifiant;
        ecrit(ligne.texte());
      }
    });
  }

  QString erreur;
  const bool ecrit_ = ecritFichierSur(CheminModele, sortie, &erreur);
  SourisNormale();
  if (!ecrit_) {
    MsgBox(avecRaison(QStringLiteral("Impossible d'exporter le modèle dans le fichier\r%1").arg(CheminModele), erreur),
           vbExclamation, QStringLiteral("Erreur !"));
    return false;
  }
  return true;
}

// ---- Import -----------------------------------------------------------------------

namespace {

// A position field: its leading number, rounded; false when it does not fit
// a 16-bit field.
bool litPosition(const QString &texte, qint16 &position) {
  const double v = Val(texte);
  if (!std::isfinite(v)) return false;
  const long long r = arrondi(v);
  if (r < -32768 || r > 32767) return false;
  position = static_cast<qint16>(r);
  return true;
}

}  // namespace

bool ModeleConceptuel::ImporteTexteMCD() {
  SourisSablier();
  XPlacement = 100;
  YPlacement = 100;
  ModeleModifie = true;
  fenetre.cadreVisible = false;
  AfficheProprietes = false;
  fenetre.M4[kOptionsAfficheProprietes].Checked = false;
  ProprietesNonReprises.clear();

  NumeroLigneImport = 0;
  SuiviNoms suivi{&individus_, &individusCasse_, &relations_, &relationsCasse_};
  index_ = std::make_unique<IndexLiens>();
  index_->limite = NbLiens;
  auto finIndex = qScopeGuard([this] { index_.reset(); });
  LotEcritures lot{&fichierIndividus_, &fichierRelations_, &fichierLiens_};
  QByteArray contenu;
  // A path spelt in another case than its file's, with twins: the user is
  // told which file is imported.
  bool ok = litFichierTrouve(fichierAOuvrir(CheminModele), contenu);
  if (ok) {
    for (const QString &ligne : decoupeLignes(contenu)) {
      LigneImport = ligne;
      ++NumeroLigneImport;
      LongueurLigne = static_cast<int>(Trim(LigneImport).size());
      if (LongueurLigne < 3) continue;
      const QString etiquette = Left(LigneImport, 3);
      if (etiquette == QLatin1String("IND"))
        ok = LitLigneIND();
      else if (etiquette == QLatin1String("REL"))
        ok = LitLigneREL();
      else if (etiquette == QLatin1String("ROL"))
        LitLigneROL();
      else if (etiquette == QLatin1String("PRI"))
        LitLignePRI();
      else if (etiquette == QLatin1String("PRR"))
        LitLignePRR();
      if (!ok) break;
    }
  }
  if (!ok) {
    SourisNormale();
    MsgBox(QStringLiteral("Erreur durant l'import à la ligne #  %1").arg(NumeroLigneImport), vbCritical,
           QStringLiteral("Incident !"));
  }

  // After an error the import stops at the faulty line, but what was read
  // and the model it was merged into stay, marked modified and ready to be
  // saved: ending the program here would lose the user's unsaved work.
  vue_->RedessineRelations(*this);
  auto &f = fenetre;
  for (const ArticleFichier a : kArticlesModele) f.M1[a].Enabled = true;
  for (const BoutonBarre b : kBoutonsModele) f.st[b].Enabled = true;
  if (!ok) return false;
  NomModeleDepuisChemin();
  f.Caption = QStringLiteral("Zo Case Conception - ") + Trim(NomModele);
  signaleProprietesNonReprises();
  SourisNormale();
  return true;
}

bool ModeleConceptuel::LitLigneIND() { return litLigneObjet(true); }
bool ModeleConceptuel::LitLigneREL() { return litLigneObjet(false); }

bool ModeleConceptuel::litLigneObjet(bool individu) {
  const LigneObjetEchange ligne = LigneObjetEchange::depuisTexte(LigneImport);
  const QString &nom = ligne.nom;
  TypeObjetCourant = 0;
  if (ControleNomUnique(nom) != 0) return true;

  FicheMCD objet;
  objet.type = individu ? FicheIndividu : FicheRelation;
  objet.nom = nom;
  objet.version = versionZoCase();
  // A field the line's text does not reach is blank: the description from
  // column 20, a position only past its own columns' start.
  if (LongueurLigne >= 20) objet.description = ligne.description;
  if (LongueurLigne > 74 && !litPosition(ligne.haut, objet.haut)) return false;
  // The left position runs from its column to the end of the line.
  if (LongueurLigne > 76 && !litPosition(ligne.gaucheJusquAuBout, objet.gauche)) return false;

  // New objects take the presentation of their template.
  const Controle &modele = individu ? Texte1[0] : Rel[0];
  presentationDepuis(objet, modele, individu ? modele.BackColor : modele.FillColor);

  PlaceObjetImporte(objet);
  if (individu)
    PoseIndividu(objet);
  else
    PoseRelation(objet);
  return true;
}

void ModeleConceptuel::PlaceObjetImporte(FicheMCD &objet) {
  if (objet.haut != 0 || objet.gauche != 0) return;
  XPlacement += 300;
  if (XPlacement > 8000) {
    XPlacement = 100;
    YPlacement += 300;
  }
  objet.gauche = borne16(arrondi(XPlacement));
  objet.haut = borne16(arrondi(YPlacement));
}

void ModeleConceptuel::LitLigneROL() {
  const LigneRoleEchange ligne = LigneRoleEchange::depuisTexte(LigneImport);
  const QString &relation = ligne.relation;
  const QString &individu = ligne.individu;
  // Each ROL line is a link of its own: a reflexive relation has two lines
  // of one relation and one individu. A merge skips as many lines of a pair
  // as the model had links of it.
  const QString paire = relation + individu;
  const int lues = index_ ? ++index_->lus[paire] : 1;
  if (lues <= liensContenant(paire)) return;  // the link exists already
  const int j = premierNomme(false, Trim(relation));
  if (j == 0) return;

  FicheMCD ficheLien;
  ficheLien.type = FicheLien;
  ficheLien.nomRelation = relation;
  ficheLien.nomIndividu = individu;
  const int i = CentreIndividuLien(ficheLien);
  if (i == 0) return;
  ficheLien.nomIndividu = NomsIndividus[i];
  const QPoint c = centre(Rel[j]);
  ficheLien.x1 = borne16(c.x());
  ficheLien.y1 = borne16(c.y());
  ficheLien.x3 = ficheLien.y3 = 0;

  const QString &cardinalite = ligne.cardinalite;
  static const QStringList valides = {QStringLiteral("0,1"), QStringLiteral("0,N"), QStringLiteral("1,1"),
                                      QStringLiteral("1,N"), QStringLiteral("(1)")};
  ficheLien.cardinalite = valides.contains(cardinalite) ? cardinalite : QStringLiteral("0,N");

  presentationDepuis(ficheLien, Cardins[0], Cardins[0].BackColor);
  PoseLien(ficheLien);
}

void ModeleConceptuel::LitLignePRI() { litLignePropriete(true); }
void ModeleConceptuel::LitLignePRR() { litLignePropriete(false); }

void ModeleConceptuel::litLignePropriete(bool individu) {
  const LigneProprieteEchange ligne = LigneProprieteEchange::depuisTexte(LigneImport);
  const QString &proprietaire = ligne.proprietaire;
  const QString &nom = ligne.nom;
  if (Trim(nom).isEmpty()) return;

  const int i = premierNomme(individu, Trim(proprietaire));
  if (i == 0) return;

  // Already present: an entry whose name columns 1-16 are this name.
  Controle &c = individu ? Texte1[i] : Rel[i];
  if (individu)
    ChargeProprietesIndividu(i);
  else
    ChargeProprietesRelation(i);
  // The name of each entry (its first columns), the last one blank-padded,
  // seen in place.
  bool present = false;
  for (qsizetype o = 0; o < c.Tag.size() && !present; o += kLongueurEntree) {
    const QStringView debut = QStringView(c.Tag).mid(o, kLargeurNom);
    present = debut.size() == kLargeurNom ? debut == nom : aLargeur(debut.toString(), kLargeurNom) == nom;
  }
  if (present) {
    if (individu)
      RangeProprietesIndividu(i);
    else
      RangeProprietesRelation(i);
    return;
  }
  c.Tag.clear();

  FicheMCD propriete;
  propriete.type = individu ? FicheProprieteIndividu : FicheProprieteRelation;
  propriete.proprietaire = proprietaire;
  propriete.nomPropriete = nom;
  propriete.description = ligne.description;
  const QString format = majuscules(ligne.format);
  propriete.format = format == QLatin1String("NUM ") ? QStringLiteral("Num ") : QStringLiteral("Char");
  long long longueur = arrondi(Val(ligne.taille));
  if (longueur <= 0 || longueur >= 1000) longueur = 8;
  propriete.longueur = static_cast<qint16>(longueur);
  propriete.identifiant = individu ? ligne.cle : QStringLiteral(" ");
  if (individu)
    AjouteProprieteIndividu(propriete);
  else
    AjouteProprieteRelation(propriete);
}

}  // namespace zo::mcd
