/*
 * Fills text templates with the values of a run and writes the project file, the globals and
 * routines modules and the settings file, then calls the writer of each screen. GenereProjet sets
 * the order of the project's files and chooses by version. The writers share one context: each
 * opens its output, logs it, appends lines to ctx.forme and closes it, except the settings file,
 * which is written in one go. Loops over transactions move ctx.IndexTransaction itself, so its
 * value on entry is lost.
 */
#include "squelettevb.h"

#include <QDir>

#include "ecransvb.h"
#include "fichiers.h"
#include "modeletexte.h"
#include "plateforme.h"
#include "profil.h"
#include "texte.h"
#include "vbgrille.h"
#include "zo_proto_modeles.h"

namespace zo::proto {

namespace {

const QString kTitreQuestion = QStringLiteral("Génération programmes");

// Upper-cases the root before the suffix, so a root "abc" passes "ABCEXPR.FRM" to composantSur.
QString nomDialogue(const QString &racine) { return composantSur(majuscules(racine) + QStringLiteral("EXPR.FRM")); }

// The values of the project file's two templates: its name, the dialogs',
// and each custom control and screen through its one-line sub-template.
ValeursModele valeursFichierProjet(ContexteGeneration &ctx, QStringView controle, QStringView ecran) {
  // The two names that go through dansChaineVB land inside quoted Visual Basic strings of the
  // template; the others are inserted as they come.
  ValeursModele v{{u"base", ctx.BASE()},
                  {u"nomChaine", dansChaineVB(ctx.NomProjet())},
                  {u"formeDepart", ctx.formeDepart()},
                  {u"module1", ctx.moduleVB(1)},
                  {u"module2", ctx.moduleVB(2)},
                  {u"projet", ctx.nomProjetVB()},
                  {u"dialogueGestion", nomDialogue(ctx.Racine(1))},
                  {u"dialogueRequete", nomDialogue(ctx.Racine(2))},
                  {u"societeChaine", dansChaineVB(ctx.societe)}};
  QStringList controles;
  for (const QString &c : controlesProjet(ctx.VersionCible))
    controles << lignesModele(controle, {{u"windir", ctx.texteWindir}, {u"controle", c}});
  v.lignes(u"controles", controles);
  // Every screen, but a form this run will not write and no earlier run
  // left (a grid whose table no longer holds its key): Visual Basic loads
  // no project that names a missing form.
  QStringList ecrans;
  // The context's own index is the counter because grilleSansCle and nomEcran take the current
  // transaction from ctx, not from an argument. It ends at the number of transactions.
  for (ctx.IndexTransaction = 0; ctx.IndexTransaction < ctx.modele.sousmenus.nombre(); ++ctx.IndexTransaction)
    if (!grilleSansCle(ctx) || ctx.existe(ctx.nomEcran() + QStringLiteral(".frm")))
      ecrans << lignesModele(ecran, {{u"ecran", ctx.nomEcran()}});
  v.lignes(u"ecrans", ecrans);
  return v;
}

}  // namespace

QStringList controlesProjet(const QString &versionCible) {
  struct Controle {
    const char *cle, *vb3, *vb4;
  };
  // The result keeps this order, and with it the control lines of the project file.
  static const Controle controles[] = {
      {"Dialog", "CMDIALOG.VBX", "COMDLG"}, {"Crystal", "CRYSTAL.VBX", "CRYSTL"}, {"ThreeD", "THREED.VBX", "THREED"},
      {"Masked", "MSMASKED.VBX", "MSMASK"}, {"Grid", "GRID.VBX", "GRID"},
  };
  const bool vb4 = versionCible.startsWith(QLatin1Char('4'));
  const QString bits = Mid(Left(versionCible, 3), 2);  // "16" or "32" of "416", "432"
  const QString section = vb4 ? QStringLiteral("VB4-") + bits : QStringLiteral("Visual");
  const QString fichier = cheminPreferences();
  QStringList valeurs;
  for (const Controle &c : controles) {
    QString v = LitProfil(fichier, section, QString::fromLatin1(c.cle));
    // A stored value is cut at its first null character, then trimmed, and only then tested: one
    // that starts with a null or holds only blanks counts as empty and gets the default.
    const int nul = v.indexOf(QChar(0));
    if (nul >= 0) v.truncate(nul);
    v = Trim(v);
    // For Grid, "416" gives "GRID" + "16" + ".OCX", so GRID16.OCX, while a version that does not
    // start with 4 gives GRID.VBX.
    if (v.isEmpty())
      v = vb4 ? QString::fromLatin1(c.vb4) + bits + QStringLiteral(".OCX") : QString::fromLatin1(c.vb3);
    valeurs << v;
  }
  return valeurs;
}

void GenereProjetMak(ContexteGeneration &ctx) {
  namespace m = modeles::projet;
  // When ouvre answers false nothing is logged, appended or closed; the other writers that use
  // ouvre follow the same rule.
  if (!ctx.ouvre(ctx.NomProjet() + QStringLiteral(".mak"))) return;
  ctx.entree(ctx.BASE() + QStringLiteral(".MAK   : Projet Visual Basic"));
  // Computing the values walks all the transactions, so ctx.IndexTransaction no longer points at
  // one afterwards.
  ctx.forme.ajoute(lignesModele(m::mak, valeursFichierProjet(ctx, m::controle_mak, m::ecran_mak)));
  ctx.ferme();
}

void GenereProjetVbp(ContexteGeneration &ctx) {
  namespace m = modeles::projet;
  if (!ctx.ouvre(ctx.NomProjet() + QStringLiteral(".vbp"))) return;
  ctx.entree(ctx.BASE() + QStringLiteral(".VBP   : Projet Visual Basic"));
  ctx.forme.ajoute(lignesModele(m::vbp, valeursFichierProjet(ctx, m::controle_vbp, m::ecran_vbp)));
  ctx.ferme();
}

void GenereGlobales(ContexteGeneration &ctx) {
  namespace m = modeles::globales;
  if (!ctx.ouvre(ctx.NomProjet() + QStringLiteral(".gbl"))) return;
  ctx.entree(ctx.BASE() + QStringLiteral(".GBL   : Globales de l'application"));
  ctx.forme.ajoute(lignesModele(m::entete, {{u"banniere", kBanniere}}));
  // Set before CopieFichierSpec, which is given no file name. The call stands between the banner
  // and the declarations, so moving it could change the order of the module's lines.
  ctx.CheminSpec = QStringLiteral("globales.spc");
  ctx.CopieFichierSpec();
  ctx.forme.ajoute(lignesModele(
      m::globales,
      ValeursModele().lignes(u"declarations", lignesModele(ctx.vb4() ? m::declarations_vb4 : m::declarations_vb3))));
  ctx.ferme();
}

namespace {

// The reserved words of Jet SQL as NomSql$ gathers them: a few to a line
// (a line of VB holds 1,023 characters at most), each followed by a blank.
QStringList lignesMotsJet() {
  constexpr qsizetype kMotsParLigne = 12;
  const QStringList mots = motsSqlJet();
  QStringList lignes;
  // mid() returns what is left when fewer than twelve words remain: 30 words make lines of 12, 12
  // and 6. The blank added after join keeps the last word of a line apart from the first of the
  // next.
  for (qsizetype i = 0; i < mots.size(); i += kMotsParLigne)
    lignes << lignesModele(modeles::routines::mots_jet, {{u"mots", mots.mid(i, kMotsParLigne).join(u' ') + u' '}});
  return lignes;
}

}  // namespace

void GenereRoutines(ContexteGeneration &ctx) {
  if (!ctx.ouvre(ctx.NomProjet() + QStringLiteral(".bas"))) return;
  ctx.entree(ctx.BASE() + QStringLiteral(".BAS   : Routines de l'application"));
  ctx.forme.ajoute(lignesModele(modeles::routines::routines,
                                ValeursModele{{u"banniere", kBanniere}}.lignes(u"mots_jet", lignesMotsJet())));
  ctx.ferme();
}

void GenereIniAppli(ContexteGeneration &ctx) {
  const QString nom = ctx.NomProjet(), base = ctx.BASE();
  const QString fichier = nom + QStringLiteral(".ini");
  // This writer does not go through ouvre, so it must check the name itself. A refused name is
  // logged and added to nonEcrits, and the user is asked nothing.
  if (stemRefuse(nom)) {
    ctx.entree(fichier + QStringLiteral("  : nom de fichier refusé"));
    ctx.nonEcrits << fichier;
    return;
  }
  const QString chemin = trouveFichier(QDir(ctx.dossierIni).filePath(fichier));
  QFile existant(chemin);
  // Opened only to learn whether a file is already there, and closed at once so that no handle is
  // held during the question or the later write.
  if (existant.open(QIODevice::ReadOnly)) {
    existant.close();
    // The second button, No, is the default: pressing Enter keeps the existing settings.
    const int reponse = Plateforme::instance().message(
        QStringLiteral("Voulez-vous regénérer\n") + base + QStringLiteral(".INI  ?"),
        vbYesNo + vbQuestion + vbDefaultButton2, kTitreQuestion);
    ctx.rafraichis();
    // Any answer but Yes leaves the file as it is, with no log entry.
    if (reponse != vbYes) return;
  }
  QStringList editions;
  const ListeLignes &sousmenus = ctx.modele.sousmenus;
  for (ctx.IndexTransaction = 0; ctx.IndexTransaction < sousmenus.nombre(); ++ctx.IndexTransaction) {
    const FicheTransaction t = LigneSousMenu::depuisTexte(sousmenus.at(ctx.IndexTransaction)).transaction;
    // Only report transactions get a line, whatever the case of their type. The table field
    // supplies the report's name, cut to eight characters before trimming: "FACTURES01" gives
    // "FACTURES".
    if (majuscules(t.typeEcran) == QLatin1String("EDITION"))
      editions << lignesModele(modeles::parametres::edition,
                               {{u"titre", Trim(t.titre)}, {u"etat", Trim(Left(t.table, 8))}});
  }
  const QStringList lignes = lignesModele(
      modeles::parametres::ini,
      ValeursModele{{u"baseAccess", ctx.texteRepertoire + QLatin1Char('\\') + ctx.modele.NomBaseAccess}}.lignes(
          u"editions", editions));
  // A write that fails starts again from the log entry, three times at most.
  constexpr int kEssais = 3;
  // The lines are built once, before the loop, so each try writes the same content; each one also
  // adds its own log entry.
  for (int essai = 1; essai <= kEssais; ++essai) {
    ctx.entree(base + QStringLiteral(".INI   : Paramêtres de l'application"));
    if (ctx.ecritEnLot(chemin, lignesAnsi(lignes), fichier)) return;
  }
  // Reached only after the third failure, with the reason held in the context at that point.
  ctx.echec(fichier, ctx.raisonEcriture);
}

void GenereProjet(ContexteGeneration &ctx) {
  const QString &v = ctx.VersionCible;
  // Whole versions are compared here, not just the first digit. Any other value still gets the
  // four files common to all versions, but neither project file nor dialogs.
  const bool vb3 = v == QLatin1String("300"), vb4 = v == QLatin1String("416") || v == QLatin1String("432");
  if (vb3) GenereProjetMak(ctx);
  if (vb4) GenereProjetVbp(ctx);
  GenereFeuilleMDI(ctx);
  GenereGlobales(ctx);
  GenereRoutines(ctx);
  GenereIniAppli(ctx);
  if (vb3) {
    GenereExprGestionVB3(ctx);
    GenereExprRequeteVB3(ctx);
  } else if (vb4) {
    GenereExprGestionVB4(ctx);
    GenereExprRequeteVB4(ctx);
  }
}

void GenereTransactions(ContexteGeneration &ctx) {
  // Counted once, before any writer runs, so the loop's bound stays fixed whatever the writers do
  // to the context.
  const int n = ctx.modele.sousmenus.nombre();
  const auto &ecrivains = ecrivainsEcrans();
  for (ctx.IndexTransaction = 0; ctx.IndexTransaction < n; ++ctx.IndexTransaction) {
    // The genre depends on the target version as well as on the line, so one transaction can go to
    // different writers in different versions.
    const GenreEcran genre = genreEcran(ctx.ligneTransaction(), ctx.VersionCible);
    // Raised only while a screen's writer runs, so code called from it can tell a screen from a
    // project file.
    ctx.ecranEnCours = true;
    // The genre's value is used directly as a position: the table of writers must keep the order
    // of GenreEcran and hold an entry for each value that genreEcran returns.
    ecrivains[size_t(genre)](ctx);
    ctx.ecranEnCours = false;
  }
  // Leaves the index just past the last line, even if the last writer moved it.
  ctx.IndexTransaction = n;
}

}  // namespace zo::proto
