// Driver operations of the workbench's specific code and preview: the
// context list and the events of a transaction, the preview's menus, and
// the code editor opening subs in turn.

#include <QFileInfo>

#include "apercu.h"
#include "attachements.h"
#include "chemins.h"
#include "codeutilisateur.h"
#include "contexte.h"
#include "driver.h"
#include "etatfenetrecode.h"
#include "plateformescriptee.h"
#include "texte.h"

namespace {

using namespace zo::proto;
using zo::Left;
using zo::Trim;

// The messages shown, one a line, to `err`.
void ditMessages(QTextStream &err) {
  // Goes through the whole list kept by the platform, not just the last message, and prints
  // nothing when no scripted platform is installed.
  if (auto *p = zo::driver::plateforme())
    for (const auto &message : p->messages) err << message.texte << '\n';
}

// Reads MODEL.mpt as "&Ouvrir MPT..." does (its .mld beside it).
bool chargeMPT(ModeleTraitement &m, const QString &chemin, QTextStream &err) {
  m.CheminMPT = m.entreDansDossier(chemin);
  if (m.ChargeMPT()) return true;
  ditMessages(err);
  return false;
}

// The current transaction and its file, as the specific-code window sets
// them; "globales.spc" names the declarations.
void choisit(ModeleTraitement &m, const QString &titre) {
  // The declarations belong to no transaction, so only the file is set and the current title stays
  // as the model holds it.
  if (estFichierDeclarations(titre)) {
    m.FichierSpecCourant = kFichierGlobales;
    return;
  }
  // Cut first, then trimmed: only the first 16 characters count, and leading blanks are part of
  // them. The file name below is built from the uncut title and from Racine1, so the model has to
  // be loaded before this is called.
  m.TitreTransactionCourante = Trim(Left(titre, 16));
  m.FichierSpecCourant = nomFichierSpec(m.Parametres.Racine1, titre);
}

[[maybe_unused]] const bool contexte = zo::driver::enregistre(
    "proto-contexte", "MODEL.mpt TITLE  (the context list of a transaction; globales.spc: the declarations)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() != 2) {
        err << "usage: driver proto-contexte MODEL.mpt TITLE\n";
        return 2;
      }
      ModeleTraitement m;
      if (!chargeMPT(m, a[0], err)) return 1;
      choisit(m, a[1]);
      // The loop keeps the temporary EtatAContext alive because Liste is read directly as its
      // member. Reaching the list through a function that returns a reference would not extend its
      // life in the same way.
      for (const QString &l : EtatAContext(m).Liste) out << l << '\n';
      return 0;
    });

[[maybe_unused]] const bool evenements = zo::driver::enregistre(
    "proto-evenements", "MODEL.mpt TITLE  (the events offered for a transaction, each |explanation)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() != 2) {
        err << "usage: driver proto-evenements MODEL.mpt TITLE\n";
        return 2;
      }
      ModeleTraitement m;
      if (!chargeMPT(m, a[0], err)) return 1;
      choisit(m, a[1]);
      // The list of events is computed once, before the first explanation. The table passed here
      // is not set by choisit; it is read from the model as it stands after that computation.
      for (const QString &e : EvenementsTransaction(m))
        out << e << '|' << ExpliqueEvenement(e, m.TableTransactionCourante) << '\n';
      return 0;
    });

[[maybe_unused]] const bool menus = zo::driver::enregistre(
    "proto-menus", "MODEL.mpt  (the preview's menus: men(m)|CAPTION, then smM(p)|CAPTION|visible or |hidden)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() != 1) {
        err << "usage: driver proto-menus MODEL.mpt\n";
        return 2;
      }
      ModeleTraitement m;
      if (!chargeMPT(m, a[0], err)) return 1;
      MenusApercu apercu;
      apercu.construit(m);
      // k is the menu's own number, so skipping a hidden menu leaves a gap instead of renumbering
      // the rest. A hidden menu drops its items too, whereas a hidden item of a visible menu is
      // listed and marked.
      for (int k = 0; k < kMenusApercu; ++k) {
        const MenuApercu &menu = apercu.men[size_t(k)];
        if (!menu.visible) continue;
        out << "men(" << k << ")|" << menu.caption << '\n';
        // An explicit iterator is used because the item's number is the key of the container,
        // which the output needs beside the caption.
        for (auto it = menu.items.begin(); it != menu.items.end(); ++it)
          out << "sm" << k << '(' << it.key() << ")|" << it->caption << '|'
              << (it->visible ? "visible" : "hidden") << '\n';
      }
      return 0;
    });

// Nothing is printed on success: the operation is judged by its exit code and by the state of the
// file afterwards.
[[maybe_unused]] const bool spcOuvre = zo::driver::enregistre(
    "spc-ouvre", "FILE.spc SUB...  (opens each sub in turn in the code editor, then quits it)",
    [](const QStringList &a, QTextStream &, QTextStream &err) {
      if (a.isEmpty()) {
        err << "usage: driver spc-ouvre FILE.spc SUB...\n";
        return 2;
      }
      ModeleTraitement m;
      // No .mpt is read here. The editor works on a fresh model in which only the file's path is
      // set, exactly as typed.
      m.FichierSpecCourant = a[0];
      EtatAcImpl e(m);
      if (!e.Form_Load()) {
        ditMessages(err);
        return 1;
      }
      for (const QString &sub : a.mid(1)) {
        // The combo's entry of that name, as a user picks it.
        QString entree = sub;
        // Both sides are trimmed for the comparison, but the entry is passed on with its own
        // blanks: "Calcul" typed finds " Calcul " and sends that. Without a match the typed name
        // goes through unchanged. The list is searched again for each sub, so entries changed by
        // an earlier click are seen.
        for (const QString &s : e.subs)
          if (Trim(s) == Trim(sub)) {
            entree = s;
            break;
          }
        e.subs_Click(entree);
      }
      // Quitting is part of the run, as the handler can refuse. Its messages are then shown, along
      // with those left by the earlier clicks, and the exit code is 1.
      if (!e.Cde_Quit_Click()) {
        ditMessages(err);
        return 1;
      }
      return 0;
    });

}  // namespace
