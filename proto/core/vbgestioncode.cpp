// The code section of the single-record management screen, from the
// template codegestion: the routines of its foreign keys, of its navigating
// Data control and of its buttons, then the routines every management screen
// shares and the user's specific code.

#include <QSet>
#include <QStringList>

#include "modeletexte.h"
#include "texte.h"
#include "vbgestion.h"
#include "zo_proto_modeles.h"

namespace zo::proto {

namespace {

// A field of `champs` as the code names it.
struct ChampCode {
  QString n;      // its position, which numbers its controls
  QChar genre;    // 'A' identifier, 'B' foreign key, other plain
  QString ATTR;   // attribute name, trimmed and upper-cased
  TypeChamp type;
};

ChampCode champCode(const ContexteGeneration &ctx, int position) {
  const LigneAttribut a = LigneAttribut::depuisTexte(ctx.modele.champs.at(position));
  return {QString::number(position), a.genreEcran(ctx.references), majuscules(Trim(a.nom)), typeChamp(a.format)};
}

// The control the user types a field in: its list for a foreign key, its
// check box for a yes/no, else its input.
QString controleSaisieGestion(const ChampCode &c) {
  if (c.genre == QLatin1Char('B')) return QStringLiteral("Box") + c.n;
  return (c.type == TypeChamp::Bool ? QStringLiteral("Texte") : QStringLiteral("texte")) + c.n;
}

// The lines a writer of the shared routines appends to the file being
// built, taken back as a template's value.
template <typename F>
QStringList lignesEcritesGestion(ContexteGeneration &ctx, F ecrit) {
  const qsizetype avant = ctx.forme.lignes.size();
  ecrit();
  const QStringList lignes = ctx.forme.lignes.mid(avant);
  ctx.forme.lignes.resize(avant);
  return lignes;
}

// The calls of the user's subs attached to `evenement`.
QStringList attachesGestion(ContexteGeneration &ctx, const QString &evenement) {
  return lignesEcritesGestion(ctx, [&] { EcritAttachements(ctx, evenement); });
}

// Calls `f` for each foreign key of `champs`, in order, with IndexChamp on it
// and its linked table looked up (with its Data control and list sub); the
// lines it returns, end to end.
template <typename F>
QStringList chaqueCleGestion(ChampsEcran &ecran, F f) {
  ContexteGeneration &ctx = ecran.ctx;
  QStringList lignes;
  for (ctx.IndexChamp = 0; ctx.IndexChamp < ctx.modele.champs.nombre(); ++ctx.IndexChamp) {
    const ChampCode c = champCode(ctx, ctx.IndexChamp);
    if (c.genre != QLatin1Char('B')) continue;
    ecran.ChercheTableLiee();
    lignes << f(c, ecran.MiseEnPage);
  }
  return lignes;
}

// The routines of a foreign key: its input and list, the list's filling,
// the linked record's lookup (the value quoted by type) and its Data
// control's validation.
QStringList lignesCleGestion(ContexteGeneration &ctx, const ChampCode &f, const EtatMiseEnPage &p,
                             const QList<ReferenceComposee> &references, const QStringList &relance) {
  namespace m = modeles::codegestion;
  ValeursModele v{{u"n", f.n},
                  {u"tableLiee", p.DataLiee},
                  {u"refLiee", p.RefLiee},
                  {u"tableLieeChaine", dansChaineVB(p.TableLiee)},
                  {u"tableLieeSql", dansChaineVB(nomSqlJet(p.TableLiee))},
                  {u"attributChaine", dansChaineVB(f.ATTR)}};
  v.lignes(u"selection_lookup", selectionVB(QStringLiteral("    "), QStringLiteral("Sql$"), QStringLiteral("Select * From"),
                                            dansChaineVB(nomSqlJet(p.TableLiee)),
                                            conditionLookupVB(references, f.n.toInt(), f.ATTR, f.type, p.TableLiee)));
  v.lignes(u"attaches_Texte_Change", attachesGestion(ctx, QStringLiteral("Texte") + f.n + QStringLiteral("_Change")));
  v.lignes(u"attaches_Box_Click", attachesGestion(ctx, QStringLiteral("Box") + f.n + QStringLiteral("_Click")));
  v.lignes(u"relance", relance);
  v.texte(u"affichage", affichageChiffres(f.type));
  v.texte(u"valeurListe",
          lignesModele(affichageChiffres(f.type).isEmpty() ? m::valeur_liste : m::valeur_liste_reel, v).value(0));
  QStringList lecture;
  if (estNumerique(f.type))
    lecture = lignesModele(m::lecture_code_nombre, v);
  else if (f.type == TypeChamp::Char)
    lecture = lignesModele(m::lecture_code_texte, v);
  else
    lecture = lignesModele(m::lecture_code_autre, v);
  v.lignes(u"lecture_code", lecture);
  // The label of the linked record, bound to the lookup, shows a Real or a
  // Double as the Data control writes it (7 or 15 digits): given it again
  // with the digits that read back as it.
  const QString affiche = champAfficheTable(ctx, p.TableLiee);
  const QString chiffres = affichageChiffres(typeChampAffiche(ctx, p.TableLiee));
  v.lignes(u"reposition_lie",
           affiche.isEmpty() || chiffres.isEmpty()
               ? QStringList()
               : lignesModele(m::reposition_lie,
                              {{u"tableLiee", p.DataLiee},
                               {u"libelle", ctx.nomsForme.nomConnu(QStringLiteral("lib:%1:").arg(ctx.IndexChamp) + affiche,
                                                                   affiche)},
                               {u"afficheChaine", dansChaineVB(affiche)},
                               {u"affichage", chiffres}}));
  return lignesModele(m::cle, v);
}

}  // namespace

void GenereCodeGestion(ChampsEcran &ecran, const DonneesGestion &e) {
  namespace m = modeles::codegestion;
  ContexteGeneration &ctx = ecran.ctx;
  const QList<ReferenceComposee> references = referencesComposees(ctx);
  bool identifiant = false, premiereCle = false;
  if (ctx.modele.champs.nombre() > 0) {
    const ChampCode premier = champCode(ctx, 0);
    // Field 0 is an identifier typed in a text box, which the form upper-cases
    // and hides behind its label; a Bool one is a check box that always
    // shows its value.
    identifiant = premier.genre == QLatin1Char('A') && premier.type != TypeChamp::Bool;
    premiereCle = premier.genre == QLatin1Char('B');  // field 0 is a foreign key
  }
  ValeursModele v{{u"banniere", kBanniere},
                  {u"table", ctx.dataPrincipale()},
                  {u"tableChaine", dansChaineVB(e.table)},
                  {u"tableSql", dansChaineVB(nomSqlJet(e.table))},
                  {u"forme", e.nom},
                  {u"dialogue", ctx.formeDialogue(1)},
                  {u"focus_nouveau", premiereCle ? QStringLiteral("Box0") : QStringLiteral("Texte0")},
                  {u"hauteur", QString::number(e.hauteurMaitre())}};
  // A further field of a reference of several fields looks the whole key
  // up again, the identifier too (a key sharing a column with a reference),
  // and so does the first field of one that is a further field of another
  // (two references sharing a column).
  const QHash<int, QList<int>> relances = champsRelancantLookup(ctx, references);
  const auto relance = [&relances](int n) {
    QStringList l;
    for (int premier : relances.value(n)) l << QStringLiteral("    Cherche_Code%1").arg(premier);
    return l;
  };
  // In the order of the file, as the lookups move IndexChamp.
  v.lignes(u"cles", chaqueCleGestion(
                        ecran, [&](const ChampCode &f, const EtatMiseEnPage &p) {
                          return lignesCleGestion(ctx, f, p, references, relance(f.n.toInt()));
                        }));
  v.lignes(u"identifiant_change",
           identifiant ? lignesModele(m::identifiant_change,
                                      ValeursModele()
                                          .lignes(u"relance", relance(0))
                                          .lignes(u"attaches_Texte0_Change",
                                                  attachesGestion(ctx, QStringLiteral("Texte0_Change"))))
                       : QStringList());
  // Every Real and Double shows the digits that find it again: a part of
  // the key or of a reference finds its row, and any other is written back
  // unchanged by a Valider on the record untouched (a bound text box shows
  // 7 digits of a Single, 15 of a Double: another number than the one
  // stored).
  QStringList repositionReels;
  for (int n = 0, rang = 0; n < ctx.modele.champs.nombre(); ++n) {
    const ChampCode c = champCode(ctx, n);
    // An identifier shows in its label too.
    QString clef;
    if (c.genre == QLatin1Char('A') && c.type != TypeChamp::Bool) {
      clef = rang == 0 ? QStringLiteral("clef0") : etiquetteClef(ctx, rang);
      ++rang;
    }
    const QString affichage = affichageChiffres(c.type);
    if (affichage.isEmpty()) continue;
    const ValeursModele reel{{u"table", ctx.dataPrincipale()},
                             {u"n", c.n},
                             {u"affichage", affichage},
                             {u"nomChaine", dansChaineVB(Trim(LigneAttribut::depuisTexte(ctx.modele.champs.at(n)).nom))}};
    repositionReels << lignesModele(m::reposition_reel, reel);
    if (!clef.isEmpty())
      repositionReels << lignesModele(m::reposition_reel_clef, ValeursModele(reel).texte(u"clef", clef));
  }
  v.lignes(u"reposition_reels", repositionReels);
  v.lignes(u"reposition_cles", chaqueCleGestion(ecran, [&](const ChampCode &f, const EtatMiseEnPage &) {
             return lignesModele(m::reposition_cle, {{u"n", f.n}});
           }));
  v.lignes(u"attaches_Reposition", attachesGestion(ctx, e.table + QStringLiteral("_Reposition")));
  // Every identifier field shown as a label: its input on a new record,
  // its label after any other action. Any other field of the key (a check
  // box, a list or an input of a key taken from a unique index) is enabled
  // on a new record alone: an existing record's key never changes.
  QStringList validate, visible, nouveau, verrous;
  const QList<int> cle = champsCle(ctx);
  for (int n = 0, rang = 0; n < ctx.modele.champs.nombre(); ++n) {
    const ChampCode c = champCode(ctx, n);
    const bool etiquette = c.genre == QLatin1Char('A') && c.type != TypeChamp::Bool;
    if (etiquette) {
      const ValeursModele clef{{u"n", c.n}, {u"clef", rang == 0 ? QStringLiteral("clef0") : etiquetteClef(ctx, rang)}};
      ++rang;
      validate << lignesModele(m::clef_validate, clef);
      visible << lignesModele(m::clef_visible, clef);
      nouveau << lignesModele(m::clef_nouveau, clef);
    } else if (c.genre == QLatin1Char('A') || cle.contains(n)) {
      const ValeursModele saisie{{u"controle", controleSaisieGestion(c)}};
      validate << lignesModele(m::verrou_validate, saisie);
      visible << lignesModele(m::verrou, saisie);
      verrous << lignesModele(m::verrou, saisie);
      nouveau << lignesModele(m::deverrou, saisie);
    }
  }
  v.lignes(u"verrous_chargement", verrous);
  v.lignes(u"identifiant_validate",
           validate.isEmpty() ? QStringList()
                              : lignesModele(m::identifiant_validate, ValeursModele().lignes(u"clefs_validate", validate)));
  v.lignes(u"identifiant_visible", visible);
  v.lignes(u"identifiant_nouveau", nouveau);
  v.lignes(u"suite", e.maitre ? lignesModele(m::suite) : QStringList());
  v.lignes(u"init_champs", lignesEcritesGestion(ctx, [&] { EcritInitChamps(ctx); }));
  v.lignes(u"defaut_maj", e.troisD ? QStringList() : lignesModele(m::defaut_maj));
  v.lignes(u"defaut_nouveau", e.troisD ? QStringList() : lignesModele(m::defaut_nouveau));
  v.lignes(u"focus_initial", lignesEcritesGestion(ctx, [&] { EcritFocusInitial(ctx); }));
  for (const QString &evenement :
       {QStringLiteral("Cde_Nouv_Click"), QStringLiteral("Cde_Maj_Click"), QStringLiteral("Cde_Supp_Click"),
        QStringLiteral("Cde_Actu_Click"), QStringLiteral("Cde_Rech_Click"), QStringLiteral("Cde_Quit_Click"),
        QStringLiteral("Form_Activate"), QStringLiteral("Form_Load")})
    v.lignes(QStringLiteral("attaches_") + evenement, attachesGestion(ctx, evenement));
  v.lignes(u"activation_cles", chaqueCleGestion(ecran, [&](const ChampCode &, const EtatMiseEnPage &p) {
             return lignesModele(m::activation_cle, {{u"refLiee", p.RefLiee}});
           }));
  v.lignes(u"hauteur_maitre", e.maitre ? lignesModele(m::hauteur_maitre, v) : QStringList());
  v.lignes(u"chargement_cles", chaqueCleGestion(ecran, [&](const ChampCode &, const EtatMiseEnPage &p) {
             return lignesModele(m::chargement_cle, {{u"tableLiee", p.DataLiee}});
           }));
  ctx.forme.ajoute(lignesModele(m::code, v));
  // The change of every other field calls the subs attached to it from a
  // handler of its own (a foreign key's and the key's above call them).
  for (int n = 0; n < ctx.modele.champs.nombre(); ++n) {
    const ChampCode c = champCode(ctx, n);
    if (c.genre == QLatin1Char('B') || (n == 0 && identifiant)) continue;
    const SaisieChangee saisie = c.type != TypeChamp::Bool ? SaisieChangee::Texte
                                 : e.troisD                 ? SaisieChangee::Case3D
                                                            : SaisieChangee::Case;
    const QStringList handler = EcritChangementChamp(ctx, n, saisie, relance(n));
    if (!handler.isEmpty()) ctx.forme.ajoute(handler + QStringList{QString()});
  }
  // The key's inputs may be hidden behind their labels, or locked: a
  // refused key gets the focus only when it can take it.
  EcritCtrlSaisie(ctx, -1, cle);
  EcritSubEnchaine(ctx);
  CopieFichierSpec(ctx);
}

}  // namespace zo::proto
