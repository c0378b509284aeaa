// Driver operations of the workbench's definition dialogs: each loads a
// .mpt (its .mld beside it), drives the dialogs' handlers as a user would,
// then saves the result. A refusal prints the dialog's message and exits 1.

#include <QFileInfo>

#include "driver.h"
#include "etatacmen1.h"
#include "etatacmen2.h"
#include "etatacmen3.h"
#include "plateformescriptee.h"
#include "texte.h"

namespace {

using namespace zo::proto;

int nombreMessages() {
  auto *p = zo::driver::plateforme();
  return p ? int(p->messages.size()) : 0;
}

// The messages shown since `depuis`, one line each (the carriage return
// between a message's two lines becomes a line end).
bool refuse(int depuis, QTextStream &out) {
  auto *p = zo::driver::plateforme();
  if (!p || p->messages.size() <= depuis) return false;
  for (int i = depuis; i < p->messages.size(); ++i) {
    QString texte = p->messages[i].texte;
    texte.replace(QChar(13), QLatin1Char('\n'));
    out << texte << '\n';
  }
  return true;
}

// Reads IN.mpt as "&Ouvrir MPT..." does; OUT.mpt's absolute path first,
// since reading changes the current folder.
bool ouvre(ModeleTraitement &m, const QString &entree, const QString &sortie, QString &cheminSortie,
           QTextStream &out) {
  cheminSortie = QFileInfo(sortie).absoluteFilePath();
  const int avant = nombreMessages();
  m.CheminMPT = m.entreDansDossier(entree);
  if (m.ChargeMPT()) return true;
  refuse(avant, out);
  return false;
}

int enregistre(ModeleTraitement &m, const QString &chemin, QTextStream &out) {
  const int avant = nombreMessages();
  m.CheminMPT = chemin;
  if (m.SauveMPT()) return 0;
  refuse(avant, out);
  return 1;
}

// A menu by its number, or by its title (letter case aside).
int chercheMenu(const EtatAcMen1 &e, const QString &menu) {
  bool nombre = false;
  const int n = menu.toInt(&nombre);
  if (nombre) return n >= 0 && n < e.Menu.size() ? n : -1;
  for (int i = 0; i < e.Menu.size(); ++i)
    if (memeTitre(LigneMenu::depuisTexte(e.Menu[i]).titre, menu)) return i;
  return -1;
}

// A type by its option's caption or its stored form, letter case aside;
// "Requete" and "Specifique" written without accents are taken too.
int chercheType(const QString &texte) {
  for (int i = 0; i < int(kTypesTransaction.size()); ++i) {
    const OptionType &o = kTypesTransaction[size_t(i)];
    if (zo::egalSansCasse(texte, o.libelle) || zo::egalSansCasse(texte, o.type)) return i;
  }
  if (zo::egalSansCasse(texte, QStringLiteral("Requete"))) return Requete;
  if (zo::egalSansCasse(texte, QStringLiteral("Specifique"))) return Specifique;
  return AucunType;
}

[[maybe_unused]] const bool supprimeMenu = zo::driver::enregistre(
    "mpt-supprime-menu", "IN.mpt N OUT.mpt  (menu bar dialog: menu N selected, Supprimer, Valider)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() != 3) {
        err << "usage: driver mpt-supprime-menu IN.mpt N OUT.mpt\n";
        return 2;
      }
      ModeleTraitement m;
      QString sortie;
      if (!ouvre(m, a[0], a[2], sortie, out)) return 1;
      EtatAcMen1 e(m);
      const int n = chercheMenu(e, a[1]);
      if (n < 0) {
        err << "Menu inconnu : " << a[1] << '\n';
        return 2;
      }
      e.Menu_Click(n);
      e.Cde_Sup_Click();
      e.Cde_OK_Click();
      return enregistre(m, sortie, out);
    });

[[maybe_unused]] const bool ajouteTransaction = zo::driver::enregistre(
    "mpt-ajoute-transaction",
    "IN.mpt MENU OUT.mpt TITLE LABEL TYPE TABLE [--3d] [--multi=KEY] [--esclave] [--appelle=TITLE]"
    "  (SousMenu on MENU, a transaction added, Retour, Valider)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      QStringList positionnels;
      bool troisD = false, esclave = false, multi = false, appelle = false;
      QString cle, appele;
      for (const QString &x : a) {
        if (x == QLatin1String("--3d")) {
          troisD = true;
        } else if (x == QLatin1String("--esclave")) {
          esclave = true;
        } else if (x.startsWith(QLatin1String("--multi="))) {
          multi = true;
          cle = x.mid(8);
        } else if (x.startsWith(QLatin1String("--appelle="))) {
          appelle = true;
          appele = x.mid(10);
        } else if (x.startsWith(QLatin1String("--"))) {
          err << "Option inconnue : " << x << '\n';
          return 2;
        } else {
          positionnels << x;
        }
      }
      if (positionnels.size() != 7) {
        err << "usage: driver mpt-ajoute-transaction IN.mpt MENU OUT.mpt TITLE LABEL TYPE TABLE"
               " [--3d] [--multi=KEY] [--esclave] [--appelle=TITLE]\n";
        return 2;
      }
      const int type = chercheType(positionnels[5]);
      if (type == AucunType) {
        err << "Type inconnu (Gestion, Requête, Spécifique, Edition) : " << positionnels[5] << '\n';
        return 2;
      }
      ModeleTraitement m;
      QString sortie;
      if (!ouvre(m, positionnels[0], positionnels[2], sortie, out)) return 1;
      EtatAcMen1 e1(m);
      const int menu = chercheMenu(e1, positionnels[1]);
      if (menu < 0) {
        err << "Menu inconnu : " << positionnels[1] << '\n';
        return 2;
      }
      const int avant = nombreMessages();
      e1.Menu_Click(menu);
      e1.Cde_Men_Click();
      EtatAcMen2 e2(m, e1);
      SaisieTransaction &s = e2.saisie;
      e2.Option_Click(type);
      if (type != Specifique) {
        s.table = positionnels[6];
        e2.table_Change();
      }
      // A box the dialog hides or disables cannot be ticked.
      auto indisponible = [&err](const char *boite) {
        err << "Case indisponible pour cette transaction : " << boite << '\n';
        return 2;
      };
      // A specific transaction keeps the 3D box out of sight; whatever it
      // holds, the transaction is stored with a blank 3D flag.
      if (troisD) {
        if (!s.cadreOptionsVisible && type != Specifique) return indisponible("Ergonomie 3D");
        s.TroisD = true;
      }
      if (multi) {
        if (!s.cadreOptionsVisible || !s.multiVisible) return indisponible("Multi lignes par ...");
        s.multi = true;
        e2.multi_Click();
        s.listcles = cle;
      }
      if (esclave) {
        if (!s.cadreOptionsVisible || !s.esclaveVisible) return indisponible("Sous programmes");
        s.esclave = true;
      }
      if (appelle) {
        if (!s.cadreEnchainementsVisible) return indisponible("Programme appelant");
        s.maitre = true;
        e2.maitre_Click();
        s.sousprog = appele;
      }
      e2.TitMenu_GotFocus();
      s.TitMenu = positionnels[3];
      e2.TitMenu_Change();
      if (refuse(avant, out)) return 1;
      s.IntMenu = positionnels[4];
      e2.IntMenu_Change();
      if (refuse(avant, out)) return 1;
      e2.Cde_Ajout_Click();
      if (refuse(avant, out)) return 1;
      e2.Cde_OK_Click();
      e1.Cde_OK_Click();
      return enregistre(m, sortie, out);
    });

[[maybe_unused]] const bool ajouteChamp = zo::driver::enregistre(
    "mpt-ajoute-champ", "IN.mpt TITLE OUT.mpt NAME TYPE [LENGTH]  (added fields dialog: a field added, Valider)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() != 5 && a.size() != 6) {
        err << "usage: driver mpt-ajoute-champ IN.mpt TITLE OUT.mpt NAME TYPE [LENGTH]\n";
        return 2;
      }
      ModeleTraitement m;
      QString sortie;
      if (!ouvre(m, a[0], a[2], sortie, out)) return 1;
      // Opened on a transaction, the dialog gets its title and label as the
      // transaction dialog holds them.
      const int position = m.chercheTransaction(a[1]);
      m.TitreAjoutChamps = position >= 0 ? zo::Trim(m.sousMenu(position).transaction.titre) : a[1];
      m.LibelleAjoutChamps = position >= 0 ? zo::Trim(m.sousMenu(position).transaction.intitule) : QString();
      const int avant = nombreMessages();
      EtatAcMen3 e(m);
      e.NomChp_GotFocus();
      e.NomChp = zo::Left(a[3], 16);  // the box takes 16 characters
      if (a.size() == 6) e.lg = zo::Left(a[5], 3);  // the box takes 3 characters
      // A type of the list is chosen from it (the length box follows the
      // choice); another is typed.
      e.typchp = a[4];
      for (const QString &t : EtatAcMen3::kTypes)
        if (zo::RTrim(t) == zo::RTrim(a[4])) {
          e.typchp = t;
          e.typchp_Click();
        }
      e.Cde_Ajout_Click();
      if (refuse(avant, out)) return 1;
      e.Cde_OK_Click();
      return enregistre(m, sortie, out);
    });

}  // namespace
