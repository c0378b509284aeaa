#include "etatfenetrecode.h"

#include "codeutilisateur.h"
#include "nomsvb.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::proto {

const QString kNouveau = QStringLiteral("<Nouveau>");
const QString kDeclarations = QStringLiteral("<Déclarations>");
const QString kPasImplementation = QStringLiteral("Pas d'implémentation pour ce traitement !");

namespace {

// Two texts alike but for their line ends (CR LF, CR or LF).
bool memeTexte(QString a, QString b) {
  for (QString *t : {&a, &b}) {
    t->replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t->replace(QLatin1Char('\r'), QLatin1Char('\n'));
  }
  return a == b;
}

}  // namespace

EtatAcSpecif::EtatAcSpecif(ModeleTraitement &modele) : m(modele) {
  SourisSablier();
  // The prefixes of the settings as they stand, as the next run reads them.
  m.ChargeParametres();
  trans << kDeclarationsGenerales;
  for (const QString &l : m.sousmenus.lignes()) {
    const FicheTransaction t = LigneSousMenu::depuisTexte(l).transaction;
    if (majuscules(t.typeEcran) == QLatin1String("GESTION")) trans << Trim(t.titre + QLatin1Char(' ') + t.intitule);
  }
  SourisNormale();
}

bool EtatAcSpecif::estDeclarations() const {
  return transIndex >= 0 && transIndex < trans.size() && trans[transIndex] == kDeclarationsGenerales;
}

void EtatAcSpecif::choisitTransaction() {
  const QString &entree = trans[transIndex];
  m.TitreTransactionCourante = Trim(Left(entree, kLargeurTitre));
  m.FichierSpecCourant = nomFichierSpec(m.Parametres.Racine1, entree);
}

void EtatAcSpecif::trans_Click(int position) {
  if (position < 0 || position >= trans.size()) return;
  transIndex = position;
  Cde_SpecEnabled = true;
  Cde_AttachEnabled = false;
  if (estDeclarations()) return;
  choisitTransaction();
  QString texte;
  Cde_AttachEnabled = litFichierSpec(m, m.FichierSpecCourant, texte) == LectureSpec::Lu;
}

bool EtatAcSpecif::Cde_Spec_Click() {
  if (transIndex < 0 || transIndex >= trans.size()) return false;
  if (estDeclarations()) {
    m.FichierSpecCourant = kFichierGlobales;
  } else {
    if (!chargeRacinesSpec(m)) return false;
    choisitTransaction();
  }
  return assureFichierSpec(m, m.FichierSpecCourant);
}

bool EtatAcSpecif::Cde_Attach_Click() {
  if (transIndex < 0 || transIndex >= trans.size() || estDeclarations()) return false;
  if (!chargeRacinesSpec(m)) return false;
  choisitTransaction();
  QString texte;
  if (litFichierSpec(m, m.FichierSpecCourant, texte) == LectureSpec::Lu) return true;
  MsgBox(kPasImplementation, vbExclamation);
  return false;
}

QString refusNomModule(const QString &nom) { return refusNomVB(Trim(nom), QStringLiteral("module")); }

EtatAcImpl::EtatAcImpl(ModeleTraitement &modele) : m(modele) {}

bool EtatAcImpl::Form_Load() {
  SourisSablier();
  if (litFichierSpec(m, m.FichierSpecCourant, ficspc) == LectureSpec::Illisible) {
    messageIllisible(m.FichierSpecCourant);
    return false;
  }
  declarations = estFichierDeclarations(m.FichierSpecCourant);
  if (declarations) {
    subs = QStringList{kDeclarations};
    subsTexte = kDeclarations;
    subsEnabled = false;
    Texte = ficspc;
  } else {
    subs = QStringList{kNouveau} + ListeSubsSpec(ficspc);
  }
  corpsOuvert_ = Texte;
  change_ = false;
  attOuverts_ = m.att.lignes();
  enEdition = false;
  SourisNormale();
  return true;
}

void EtatAcImpl::quitteSub(bool retireEntree) {
  if (!enEdition) return;
  if (!memeTexte(Texte, corpsOuvert_)) change_ = true;
  if (!Trim(Texte).isEmpty()) {
    ajouteBlocSub(ficspc, subEnCours, Texte);
  } else {
    if (retireEntree) {
      const QString nom = Trim(subEnCours);
      for (int i = 0; i < subs.size(); ++i)
        if (Trim(subs[i]) == nom) {
          subs.removeAt(i);
          break;
        }
    }
    SupprimeAttachementsSub(m, subEnCours);
  }
  enEdition = false;
}

void EtatAcImpl::subs_Click(const QString &entree) {
  if (declarations) return;
  quitteSub(true);
  if (entree == kNouveau) {
    const std::optional<QString> nom = acModule ? acModule() : std::nullopt;
    if (!nom || Trim(*nom).isEmpty()) return;
    // The name is written as the sub's header and its calls.
    const QString refus = refusNomModule(*nom);
    if (!refus.isEmpty()) {
      MsgBox(refus, vbExclamation, QStringLiteral("Erreur !"));
      return;
    }
    subEnCours = *nom;
    enEdition = true;
    subsTexte = *nom;
    subs << *nom;
    Texte.clear();
    corpsOuvert_.clear();
    return;
  }
  Texte.clear();
  subsTexte = entree;
  const BlocSub bloc = chercheSub(ficspc, entree);
  if (bloc.trouve()) {
    Texte = bloc.corps;
    ficspc.remove(bloc.debut, bloc.fin - bloc.debut);
  }
  corpsOuvert_ = Texte;
  subEnCours = entree;
  enEdition = true;
}

bool EtatAcImpl::modifie() const {
  return change_ || ((enEdition || declarations) && !memeTexte(Texte, corpsOuvert_));
}

bool EtatAcImpl::Form_QueryUnload() {
  if (!modifie()) return true;
  const int reponse =
      MsgBox(QStringLiteral("Enregistrer maintenant ?"), vbYesNoCancel + vbQuestion, QStringLiteral("Implémentation de code"));
  if (reponse == vbYes) return Cde_Quit_Click();
  if (reponse != vbNo) return false;
  // The file stays as it was, and so do the attachments.
  m.att.vide();
  for (const QString &l : attOuverts_) m.att.ajoute(l);
  return true;
}

bool EtatAcImpl::Cde_Quit_Click() {
  // The text is built apart, so that a failed write leaves the editor as it
  // was, with the sub still open.
  QString texte = ficspc;
  const bool garde = enEdition && !Trim(Texte).isEmpty();
  if (garde) ajouteBlocSub(texte, subEnCours, Texte);
  if (declarations) texte = Trim(Texte);
  if (!ecritFichierSpec(m, m.FichierSpecCourant, texte + kFinLigne)) return false;
  if (enEdition && !garde) SupprimeAttachementsSub(m, subEnCours);
  enEdition = false;
  ficspc = texte;
  change_ = false;
  corpsOuvert_ = Texte;
  attOuverts_ = m.att.lignes();
  return true;
}

}  // namespace zo::proto
