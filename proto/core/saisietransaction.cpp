#include "saisietransaction.h"

#include <algorithm>

#include "texte.h"

namespace zo::proto {

const QString kMessageTableAChoisir = QStringLiteral("Un nom de table doit être choisi");
const QString kMessageProgrammeAChoisir = QStringLiteral("Un programme appelé doit être choisi");
const QString kMessageCleAChoisir = QStringLiteral("Une clé doit être choisie pour \"Multi lignes par ...\"");

const std::array<OptionType, 4> kTypesTransaction = {{
    {QStringLiteral("Gestion"), QStringLiteral("Gestion")},
    {QStringLiteral("Requête"), QStringLiteral("Requête")},
    {QStringLiteral("Spécifique"), QStringLiteral("Spécif.")},
    {QStringLiteral("Edition"), QStringLiteral("Edition")},
}};

void remplitTables(SaisieTransaction &s, const ModeleTraitement &m) {
  s.tables.clear();
  for (const QString &t : m.Liste.lignes()) s.tables << Trim(t);
  std::stable_sort(s.tables.begin(), s.tables.end(),
                   [](const QString &a, const QString &b) { return compareTexte(a, b) < 0; });
}

void metMulti(SaisieTransaction &s, bool coche) {
  if (s.multi == coche) return;
  s.multi = coche;
  s.listclesVisible = coche;
  s.cadreEnchainementsVisible = !coche;
}

void metMaitre(SaisieTransaction &s, bool coche) {
  if (s.maitre == coche) return;
  s.maitre = coche;
  s.sousprogEnabled = coche;
}

void ChoixTableTransaction(SaisieTransaction &s, ModeleTraitement &m) {
  if (s.type != Gestion) return;
  m.champs.vide();
  const QString table = majuscules(Trim(s.table));
  for (const QString &l : m.attrs.lignes())
    if (majuscules(Trim(LigneAttribut::depuisTexte(l).table)) == table) m.champs.ajoute(l);
  QStringList cles;
  for (const QString &l : m.champs.lignes()) {
    const LigneAttribut a = LigneAttribut::depuisTexte(l);
    if (a.lettreGenre() == QLatin1Char('B')) cles << a.nom;
  }
  if (!cles.isEmpty()) {
    s.multiVisible = s.esclaveVisible = true;
    s.listclesVisible = s.multi;
    s.listclesEntrees = cles;
    s.listcles.clear();
  } else {
    metMulti(s, false);
    s.multiVisible = s.esclaveVisible = s.listclesVisible = false;
  }
  s.cadreEnchainementsVisible = true;
  s.Cde_ChpsEnabled = true;
}

void choisitType(SaisieTransaction &s, int type, ModeleTraitement &m) {
  s.type = type;
  if (type == Gestion) {
    s.cadreOptionsVisible = true;
    s.Cde_ChpsEnabled = true;
    ChoixTableTransaction(s, m);
    return;
  }
  if (type < Gestion || type > Edition) return;
  s.cadreOptionsVisible = true;
  metMulti(s, false);
  s.esclave = false;
  metMaitre(s, false);
  s.sousprog.clear();
  s.multiVisible = s.esclaveVisible = s.listclesVisible = s.cadreEnchainementsVisible = false;
  s.Cde_ChpsEnabled = false;
  if (type == Specifique) {
    s.table.clear();
    s.cadreOptionsVisible = false;
  }
}

void chargeTransaction(SaisieTransaction &s, const FicheTransaction &f, ModeleTraitement &m) {
  s.TitMenu = s.TitreSauve = s.TitreSelectionne = Trim(f.titre);
  s.IntMenu = s.IntituleSauve = Trim(f.intitule);
  s.table = Trim(f.table);
  ChoixTableTransaction(s, m);
  const QString type = Trim(f.typeEcran);
  for (int i = 0; i < int(kTypesTransaction.size()); ++i)
    if (type == kTypesTransaction[size_t(i)].type) {
      choisitType(s, i, m);
      s.Cde_ChpsEnabled = i == Gestion;
      break;
    }
  if (std::none_of(kTypesTransaction.begin(), kTypesTransaction.end(),
                   [&type](const OptionType &o) { return o.type == type; }))
    s.type = AucunType;
  s.TroisD = f.ergonomie3D;
  s.esclave = f.sousProgramme;
  metMulti(s, f.multiLignes);
  s.listcles = f.multiLignes ? f.listeCles : QString();
  s.listclesVisible = f.multiLignes;
  // A multi-line screen calls no other; otherwise the frame stays as the
  // type left it.
  if (f.multiLignes) s.cadreEnchainementsVisible = false;
  metMaitre(s, f.appelant);
  s.sousprog = f.appelant ? f.programmeAppele : QString();
  s.sousprogEnabled = f.appelant;
}

void TitMenu_Change(SaisieTransaction &s) {
  if (refuseTropLong(s.TitMenu, kLimiteTitre, kRegleTitreMenu, s.TitreSauve)) s.suite.selection = Saisie::TitMenu;
}

void IntMenu_Change(SaisieTransaction &s) {
  if (refuseTropLong(s.IntMenu, kLimiteIntitule, kRegleIntituleMenu, s.IntituleSauve))
    s.suite.selection = Saisie::IntMenu;
}

bool testeTitre(SaisieTransaction &s, const QStringList &autresTitres, bool gardeSelection) {
  s.TitMenu = blancsEnSoulignes(s.TitMenu);
  if (!(gardeSelection && egalSansCasse(s.TitMenu, s.TitreSelectionne))) {
    for (const QString &t : autresTitres)
      if (memeTitre(t, s.TitMenu)) {
        messageErreur(kMessageTitreSousMenuUtilise);
        s.TitMenu = s.TitreSauve;
        s.suite.focusEtSelection(Saisie::TitMenu);
        return false;
      }
  }
  if (s.TitMenu.isEmpty() || s.TitMenu.size() > kLimiteTitre) {
    messageLimite(kRegleTitreMenu, kLimiteTitre);
    s.TitMenu = s.TitreSauve;
    s.suite.focus = Saisie::TitMenu;
    return false;
  }
  return true;
}

bool testeTable(SaisieTransaction &s) {
  if (s.type == Specifique || s.tables.contains(Trim(s.table))) return true;
  messageErreur(kMessageTableAChoisir);
  s.suite.focus = Saisie::table;
  return false;
}

bool testeProgrammeAppele(SaisieTransaction &s) {
  if (!s.maitre || s.sousprogEntrees.contains(Trim(s.sousprog))) return true;
  messageErreur(kMessageProgrammeAChoisir);
  s.suite.focus = Saisie::sousprog;
  return false;
}

bool testeCle(SaisieTransaction &s) {
  if (s.type != Gestion || !s.multi || !Trim(s.listcles).isEmpty()) return true;
  messageErreur(kMessageCleAChoisir);
  s.suite.focus = Saisie::listcles;
  return false;
}

FicheTransaction ConstruitFicheTransaction(SaisieTransaction &s) {
  FicheTransaction f;
  f.titre = Left(s.TitMenu, kLargeurTitre);
  f.intitule = Left(s.IntMenu, kLargeurIntitule);
  if (s.type == Gestion) {
    f.typeEcran = kTypesTransaction[Gestion].type;
  } else {
    metMulti(s, false);
    s.esclave = false;
    if (s.type == Requete || s.type == Edition) {
      f.typeEcran = kTypesTransaction[size_t(s.type)].type;
    } else {
      f.typeEcran = kTypesTransaction[Specifique].type;
      s.TroisD = false;
    }
  }
  f.table = Left(s.table, 16);
  f.ergonomie3D = s.TroisD;
  f.multiLignes = s.multi;
  if (s.multi) f.listeCles = Left(s.listcles, 16);
  f.sousProgramme = s.esclave;
  f.appelant = s.maitre;
  if (s.maitre) f.programmeAppele = Left(s.sousprog, 16);
  return f;
}

}  // namespace zo::proto
