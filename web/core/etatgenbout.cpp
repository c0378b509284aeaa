#include "etatgenbout.h"

#include "clesetrangeres.h"
#include "fichemld.h"
#include "lignesweb.h"
#include "motdepasse.h"
#include "rangscolonnes.h"
#include "texte.h"

namespace zo::web {

namespace {


bool numerique(const QString &type) {
  static const QStringList types = {QStringLiteral("Num "), QStringLiteral("Int "), QStringLiteral("Long"),
                                    QStringLiteral("Real"), QStringLiteral("Dbl ")};
  return types.contains(type);
}

// The column line of Liste for a column record: the type code as stored,
// compared exactly later ("CHAR" is neither text nor number).
// Empty when the table has no rank left.
QString ligneColonne(const FicheMLD &f, RangsColonnes &rangs) {
  const LigneColonneWeb l = ligneColonneDeFiche(f, rangs);
  return l.numero.isEmpty() ? QString() : l.texte();
}

}  // namespace

EtatGenBOUT::EtatGenBOUT(EtatGenerateur &generateur) : gen(generateur) {
  gen.modeleChange = [this] { LitModeleBoutique(); };
}

EtatGenBOUT::~EtatGenBOUT() { gen.modeleChange = nullptr; }

void EtatGenBOUT::Charge(const QString &CheminModele, const QString &dossierCourant, const PreferencesWeb &p) {
  preferences = p;
  gen.Charge(CheminModele, dossierCourant);
  const QString image = majuscules(p.Image);
  Imag = image == QLatin1String("PANIER")   ? ImageBoutique::Panier
         : image == QLatin1String("PAQUET") ? ImageBoutique::Paquet
                                            : ImageBoutique::Caddy;
  TypPort = majuscules(p.TypePort) == QLatin1String("MONTANT") ? 1 : 0;
  TabProd_Change(p.Table);
  TabRef.texte = p.Reference;
  TabInt.texte = p.Libelle;
  TabPrx.texte = p.Prix;
  TabPrt_Change(p.Port);
  Multi = p.MultiLibel;
}

void EtatGenBOUT::changeProduit(const QString &texte) {
  TabProd.texte = texte;
  RemplitColonnesProduit();
}

void EtatGenBOUT::TabProd_Change(const QString &texte) { changeProduit(texte); }

void EtatGenBOUT::TabProd_Click(int index) {
  if (index >= 0 && index < TabProd.items.size()) changeProduit(TabProd.items.at(index));
}

void EtatGenBOUT::TabPrt_Change(const QString &texte) {
  TabPrt.texte = texte;
  RegleSSPanel14();
}

void EtatGenBOUT::TabPrt_Click(int index) {
  if (index >= 0 && index < TabPrt.items.size()) TabPrt_Change(TabPrt.items.at(index));
}

void EtatGenBOUT::RegleSSPanel14() { SSPanel14Visible = !Trim(TabPrt.texte).isEmpty(); }

void EtatGenBOUT::LitModeleBoutique() {
  listes.Liste.vide();
  listes.Libels.vide();
  listes.tables.clear();
  TabProd.items.clear();
  changeProduit(QString());

  // A blank box, a folder, a missing file or a file that is no model (told
  // when the shop is generated) reads as a model without records.
  ModeleMLDLu lu;
  if (!Trim(gen.MLD).isEmpty()) lu = litModeleMLD(gen.MLD);
  const QList<FicheMLD> fiches = lu.lecture.estModele() ? lu.fiches : QList<FicheMLD>{};
  const QString table = Trim(preferences.Table);
  RangsColonnes rangs;
  listes.refus.clear();
  for (const FicheMLD &f : fiches) {
    // The users table serves the table-management site alone: it is no
    // product table, and no chooser of the shop lists it.
    if ((f.type == FicheRecord || f.type == FicheAttribut) && tableUtilisateurs(f.nomRecord)) continue;
    if (f.type == FicheRecord) {
      listes.Libels.ajoute(LigneLibelleTable{minuscules(aLargeur(f.nomRecord, 16)), f.description}.texte());
      const QString nom = minuscules(Trim(f.nomRecord));
      TabProd.items << nom;
      if (nom == table) changeProduit(nom);
    } else if (f.type == FicheAttribut) {
      const QString ligne = ligneColonne(f, rangs);
      if (ligne.isEmpty()) {
        // The run refuses the model with this message.
        listes.Liste.vide();
        listes.refus = RangsColonnes::messageTropLarge(rangs.tableTropLarge());
        break;
      }
      listes.Liste.ajoute(ligne);
    }
  }
  if (!Trim(TabProd.texte).isEmpty()) RemplitColonnesProduit();
  ClasseClesEtrangeres(listes);
}

void EtatGenBOUT::RemplitColonnesProduit() {
  TabRef.vide();
  TabInt.vide();
  TabPrx.vide();
  TabPrt.vide();
  const QString reference = Trim(preferences.Reference);
  const QString libelle = Trim(preferences.Libelle);
  const QString prix = Trim(preferences.Prix);
  const QString port = Trim(preferences.Port);
  for (const QString &texte : lignesProduit(listes, TabProd.texte)) {
    const LigneColonneWeb ligne = LigneColonneWeb::depuisTexte(texte);
    const QString colonne = Trim(ligne.colonne);
    const QString &type = ligne.format;
    if (type == QLatin1String("Char")) {
      TabRef.items << colonne;
      TabInt.items << colonne;
      if (colonne == reference) TabRef.texte = reference;
      // With several description columns the preference is a prefix.
      const bool description =
          preferences.MultiLibel ? ligne.colonne.startsWith(libelle) : colonne == libelle;
      if (description) TabInt.texte = libelle;
    } else if (numerique(type)) {
      TabPrx.items << colonne;
      TabPrt.items << colonne;
      if (colonne == prix) TabPrx.texte = prix;
      if (colonne == port) TabPrt.texte = port;
    }
  }
  if (Trim(TabRef.texte).isEmpty() && !TabRef.items.isEmpty()) TabRef.texte = TabRef.items.first();
  if (Trim(TabInt.texte).isEmpty() && !TabInt.items.isEmpty())
    TabInt.texte = TabInt.items.size() == 1 ? TabInt.items.first() : TabInt.items.at(1);
  if (Trim(TabPrx.texte).isEmpty() && TabPrx.items.size() == 1) TabPrx.texte = TabPrx.items.first();
  RegleSSPanel14();
}

OptionsBoutique EtatGenBOUT::options() const {
  OptionsBoutique o;
  o.MLD = gen.MLD;
  o.Repertoire = gen.Repertoire;
  o.TabProd = TabProd.texte;
  o.TabRef = TabRef.texte;
  o.TabInt = TabInt.texte;
  o.TabPrx = TabPrx.texte;
  o.TabPrt = TabPrt.texte;
  o.TypPort = TypPort;
  o.Imag = Imag;
  o.preferences = preferences;
  return o;
}

}  // namespace zo::web
