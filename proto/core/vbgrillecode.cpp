// The code section of the grid management screen, from the template
// codegrille: the button and form procedures, the grid's load and update,
// the procedures of each field, then the routines every management screen
// shares and the user's specific code.

#include <QStringList>

#include "lignesvb.h"
#include "modeletexte.h"
#include "texte.h"
#include "vbgrille.h"
#include "zo_proto_modeles.h"

namespace zo::proto {

namespace {

// A field of champs or an added field, as the code names it.
struct Colonne {
  QString n;        // position in champs (numbers the controls); empty for an added field
  QString nom;      // attribute or added field's name, trimmed, case kept
  TypeChamp type = TypeChamp::Autre;
  bool cle = false;        // a foreign-key field
  bool identifiant = false;  // an identifier field
  bool etrangere = false;    // a foreign key of the model, with or without a list
  QString TableLiee;       // its linked table
  QString DataLiee;        // that table's Data control in the form
  QString RefLiee;         // the sub that fills its list
  QString affiche;         // the linked table's shown field, or empty
  QString libelle;         // the label that shows it
  QString col;             // its grid column
  bool ajout() const { return n.isEmpty(); }
  bool booleen() const { return type == TypeChamp::Bool; }
  QString controle;         // an added field's control
  // The input control: texte<n>, or the added field's control.
  QString saisie() const { return ajout() ? controle : QStringLiteral("texte") + n; }
};

struct Code {
  ChampsEcran &ecran;
  const DonneesGrille &g;
  ContexteGeneration &ctx;
  Colonne cle;                // the key field
  QList<Colonne> champs;      // every field of champs, in list order
  QList<Colonne> colonnes;    // the grid's columns: non-key fields, then added fields
  QList<ReferenceComposee> references;  // the table's references of several fields
  QHash<int, QList<int>> relances;      // their further fields -> the fields looking them up

  QString k() const { return cle.n; }
  // The control that bears the key's caption: its label (a 3-D row's
  // panel), or a flat check box, which bears its own.
  QString libelleCle() const {
    return (cle.booleen() && !g.troisD ? QStringLiteral("Texte") : QStringLiteral("Etiquette")) + k();
  }
  const QString &tab() const { return g.table; }
  QString data() const { return ctx.dataPrincipale(); }
  QString cherche() const {
    return ctx.nomsForme.nom(QStringLiteral("cherche:") + tab(), QStringLiteral("Cherche_") + tab());
  }
  QList<Colonne> nonCles() const { return colonnes.mid(0, g.champs.size()); }
  QList<Colonne> ajouts() const { return colonnes.mid(g.champs.size()); }

  Colonne champ(int position) {
    const LigneAttribut a = LigneAttribut::depuisTexte(ctx.modele.champs.at(position));
    Colonne c;
    c.n = QString::number(position);
    c.nom = Trim(a.nom);
    c.type = typeChamp(a.format);
    const QChar genre = a.genreEcran(ctx.references);
    c.cle = genre == QLatin1Char('B');
    c.identifiant = genre == QLatin1Char('A');
    c.etrangere = a.lettreGenre() == QLatin1Char('B');
    if (c.cle) {
      ctx.IndexChamp = position;
      ecran.ChercheTableLiee();
      c.TableLiee = ecran.MiseEnPage.TableLiee;
      c.DataLiee = ecran.MiseEnPage.DataLiee;
      c.RefLiee = ecran.MiseEnPage.RefLiee;
      c.affiche = champAfficheTable(ctx, c.TableLiee);
      // The label the form's lookup emitters named: the key's numbered.
      c.libelle = ctx.nomsForme.nom(QStringLiteral("lib:%1:").arg(position) + c.affiche,
                                    c.affiche + (position == g.cle ? QStringLiteral("1") : QString()));
    }
    return c;
  }
  Colonne ajoutee(int position) {
    const LigneChamp l = LigneChamp::depuisTexte(ctx.modele.adds.at(position));
    Colonne c;
    c.nom = Trim(l.nom);
    c.type = typeChamp(l.type);
    c.controle = controleAjoute(ctx, position, c.nom);
    return c;
  }
};

// The lines a writer of the shared routines appends to the file being
// built, taken back as a template's value.
QStringList attachesGrille(ContexteGeneration &ctx, const QString &evenement) {
  const qsizetype avant = ctx.forme.lignes.size();
  EcritAttachements(ctx, evenement);
  const QStringList lignes = ctx.forme.lignes.mid(avant);
  ctx.forme.lignes.resize(avant);
  return lignes;
}

// The first line of a one-line template, to stand within a line.
QString texteModeleGrille(QStringView modele, const ValeursModele &valeurs = {}) {
  return lignesModele(modele, valeurs).value(0);
}

// The key a slave gets from the single-record screen that opens it: the
// parts of that master's whole key, handed over in Param, that name this
// table's columns, the key field's among them. With no such master, or a
// master whose key does not hold the key field, the key field takes Param
// whole.
struct CleMaitre {
  struct Partie {
    Colonne colonne;
    int rang;  // from 1, in the master's key
  };
  int taille = 1;           // parts of the master's key
  int rangCle = 1;          // the key field's
  QList<Partie> autres;     // the other columns of this table it names
  // The expression of part `rang`: Param itself for a key of one part,
  // else its part of the copy the form keeps.
  QString partie(int rang) const {
    return taille == 1 ? QStringLiteral("Param") : partieCleVB(QStringLiteral("CleMaitre$"), rang, taille);
  }
};

CleMaitre cleMaitre(const Code &c) {
  CleMaitre m;
  const std::optional<FicheTransaction> maitre = c.g.esclave ? transactionMaitre(c.ctx) : std::nullopt;
  if (!maitre) return m;
  const QList<ColonneCle> cle = cleEntiere(c.ctx, maitre->table);
  int rangCle = 0;
  QList<CleMaitre::Partie> autres;
  for (qsizetype i = 0; i < cle.size(); ++i)
    for (const Colonne &f : c.champs)
      if (egalSansCasse(f.nom, cle[i].nom)) {
        if (f.n == c.k())
          rangCle = int(i) + 1;
        else
          autres << CleMaitre::Partie{f, int(i) + 1};
        break;
      }
  if (rangCle == 0) return m;
  m.taille = int(cle.size());
  m.rangCle = rangCle;
  m.autres = autres;
  return m;
}

// The selection of the key's rows: the key's value `valeurCle` and the
// master's parts.
QString conditionCleGrille(const Code &c, const CleMaitre &m, const QString &valeurCle) {
  QList<ColonneCle> colonnes{ColonneCle{c.cle.nom, c.cle.type}};
  QStringList valeurs{valeurCle};
  for (const CleMaitre::Partie &p : m.autres) {
    colonnes << ColonneCle{p.colonne.nom, p.colonne.type};
    valeurs << m.partie(p.rang);
  }
  return conditionCleVB(colonnes, valeurs, QStringLiteral(" & "));
}

// The key's input shows, so the focus can go back to it: a list, or a
// typed input other than an identifier's (hidden behind its label); a
// slave hides its key.
bool cleSaisissable(const Code &c) {
  return !c.g.esclave && (c.cle.cle || !c.cle.identifiant || c.cle.booleen());
}

// Back to the key's choice: key cleared, its caption enabled, frames off.
QStringList reinitialiseCleGrille(const Code &c) {
  namespace m = modeles::codegrille;
  const ValeursModele cle{{u"k", c.k()}, {u"afficheControle", c.cle.libelle}};
  QStringList vide;
  if (c.cle.booleen()) {
    // A check box keeps its value: setting it would click it.
  } else if (c.cle.cle) {
    vide << lignesModele(m::vide_cle_liste, cle);
    if (!c.cle.affiche.isEmpty()) vide << lignesModele(m::vide_cle_affiche, cle);
  } else {
    vide << lignesModele(m::vide_cle_texte, cle);
  }
  const ValeursModele focus{{u"k", c.k()},
                            {u"controleCle", c.cle.cle ? QStringLiteral("Box") : QStringLiteral("Texte")}};
  return lignesModele(m::reinitialise_cle, ValeursModele{{u"k", c.k()}, {u"libelleCle", c.libelleCle()}}
                                               .lignes(u"vide_cle", vide)
                                               .lignes(u"focus_cle", cleSaisissable(c) ? lignesModele(m::focus_cle, focus)
                                                                                       : QStringList()));
}

// The focus on the first non-key field's input, when there is one.
QStringList focusPremierGrille(const Code &c) {
  const QList<Colonne> champs = c.nonCles();
  if (champs.isEmpty()) return {};
  const Colonne &p = champs.first();
  return lignesModele(modeles::codegrille::focus_premier,
                      {{u"controle", p.cle ? QStringLiteral("Box") : QStringLiteral("Texte")}, {u"n", p.n}});
}

// One cell of a loaded row: the value's text, then a tab unless it is the
// last column. A Bool is written "0" or "1", what the row selection reads.
QStringList celluleGrille(const Code &c, const Colonne &col, bool derniere) {
  namespace m = modeles::codegrille;
  ValeursModele v{{u"table", c.data()}, {u"nomChaine", dansChaineVB(col.nom)}, {u"NOM", majuscules(col.nom)}};
  v.texte(u"separateur", derniere ? QString() : texteModeleGrille(m::separateur_cellule));
  // A Real or a Double with the digits that read back as the value stored.
  const QString affichage = affichageChiffres(col.type);
  v.texte(u"affichage", affichage);
  const QStringView lue = col.type == TypeChamp::Char ? m::lue_texte
                          : col.booleen()               ? m::lue_booleen
                          : !affichage.isEmpty()        ? m::lue_reel
                                                        : m::lue_autre;
  v.texte(u"valeurLue", texteModeleGrille(lue, v));
  return lignesModele(m::cellule, v);
}

// The procedures of a field: its input's change and, for a foreign key, its
// list, the list's filling, the linked record's lookup (the value quoted by
// type) and its Data control's validation.
QStringList champGrille(Code &c, const Colonne &f) {
  namespace m = modeles::codegrille;
  ValeursModele v{{u"n", f.n},
                  {u"cherche", c.cherche()},
                  {u"tableLiee", f.DataLiee},
                  {u"refLiee", f.RefLiee},
                  {u"tableLieeChaine", dansChaineVB(f.TableLiee)},
                  {u"tableLieeSql", dansChaineVB(nomSqlJet(f.TableLiee))},
                  {u"NOMChaine", dansChaineVB(majuscules(f.nom))},
                  {u"afficheControle", f.libelle},
                  {u"afficheChaine", dansChaineVB(f.affiche)},
                  {u"libelleCle", c.libelleCle()}};
  v.lignes(u"selection_lookup",
           selectionVB(QStringLiteral("    "), QStringLiteral("Sql$"), QStringLiteral("Select * From"),
                       dansChaineVB(nomSqlJet(f.TableLiee)),
                       conditionLookupVB(c.references, f.n.toInt(), majuscules(f.nom), f.type, f.TableLiee)));
  v.texte(u"affichage", affichageChiffres(f.type));
  v.texte(u"valeurListe",
          texteModeleGrille(affichageChiffres(f.type).isEmpty() ? m::valeur_liste : m::valeur_liste_reel, v));
  v.lignes(u"texte_vers_liste", f.cle ? lignesModele(m::texte_vers_liste, v) : QStringList());
  // A further field of a reference of several fields looks the whole key
  // up again.
  QStringList relance;
  for (int premier : c.relances.value(f.n.toInt()))
    relance << lignesModele(m::relance, {{u"premier", QString::number(premier)}});
  // A check box has no Change event: the subs attached to its change are
  // called from its Click (after the procedures of the field).
  QStringList clicCase;
  if (f.booleen()) {
    const bool relief = f.n == c.k() && c.g.troisD;  // the key is in the 3-D column layout
    // A Bool key is chosen by its Click.
    const QStringList choix = f.n == c.k() ? lignesModele(m::choix_cle, v) : QStringList();
    clicCase =
        EcritChangementChamp(c.ctx, f.n.toInt(), relief ? SaisieChangee::Case3D : SaisieChangee::Case, choix + relance);
    v.lignes(u"attaches_Texte_Change", {});
    v.lignes(u"relance", {});
  } else {
    v.lignes(u"attaches_Texte_Change", attachesGrille(c.ctx, QStringLiteral("Texte") + f.n + QStringLiteral("_Change")));
    v.lignes(u"relance", relance);
  }
  // A key the dialog offered as a foreign key, written with no list (a
  // further part of a reference of several fields, or one naming no
  // table), is typed: each change loads the rows of the key typed.
  const bool cleTapee = f.n == c.k() && f.etrangere && !f.cle && !f.booleen() && !c.g.esclave;
  v.lignes(u"choix_cle_tapee", cleTapee ? lignesModele(m::choix_cle_tapee, v) : QStringList());
  QStringList cle;
  if (f.cle) {
    v.lignes(u"choix_cle", f.n == c.k() ? lignesModele(m::choix_cle, v) : QStringList());
    v.lignes(u"attaches_Box_Click", attachesGrille(c.ctx, QStringLiteral("Box") + f.n + QStringLiteral("_Click")));
    v.lignes(u"affiche_lie", f.affiche.isEmpty() ? QStringList() : lignesModele(m::affiche_lie, v));
    v.lignes(u"efface_lie", f.affiche.isEmpty() ? QStringList() : lignesModele(m::efface_lie, v));
    // A key of several fields is looked up once every part is typed (a
    // check box always holds a value).
    QStringList partiesVides;
    if (const ReferenceComposee *r = referenceDeLookup(c.references, f.n.toInt(), f.TableLiee))
      for (qsizetype i = 1; i < r->champs.size(); ++i)
        if (r->cle[i].type != TypeChamp::Bool)
          partiesVides << lignesModele(m::partie_vide, {{u"m", QString::number(r->champs[i])}});
    v.lignes(u"parties_vides", partiesVides);
    cle = lignesModele(m::cle, v);
  }
  v.lignes(u"cle", cle);
  return lignesModele(m::champ, v) + clicCase;
}

}  // namespace

void GenereCodeGrille(ChampsEcran &ecran, const DonneesGrille &g) {
  namespace m = modeles::codegrille;
  ContexteGeneration &ctx = ecran.ctx;
  ecran.MiseEnPage.TableLiee.clear();
  Code c{ecran, g, ctx, {}, {}, {}, referencesComposees(ctx), {}};
  c.relances = champsRelancantLookup(ctx, c.references);
  for (int i = 0; i < ctx.modele.champs.nombre(); ++i) c.champs << c.champ(i);
  c.cle = c.champs.value(g.cle);
  for (int i : g.champs) c.colonnes << c.champs.at(i);
  for (int a : g.ajouts) c.colonnes << c.ajoutee(a);
  for (qsizetype i = 0; i < c.colonnes.size(); ++i) c.colonnes[i].col = QString::number(i);

  const QString k = c.k();
  const CleMaitre maitre = cleMaitre(c);
  // The key as typed (a text as it stands, as the master stored it; any
  // other trimmed), or a check box's value, 1 or 0 (True or False for a
  // 3-D one), as Jet stores a Bool: -1 or 0.
  const QString valeurCle = c.cle.booleen()               ? QStringLiteral("-Abs(texte") + k + QStringLiteral(".Value)")
                            : c.cle.type == TypeChamp::Char ? QStringLiteral("texte") + k + QStringLiteral(".Text")
                                                            : QStringLiteral("Trim$(texte") + k + QStringLiteral(".Text)");
  ValeursModele v{
      {u"banniere", kBanniere},
      {u"table", c.data()},
      {u"tableChaine", dansChaineVB(c.tab())},
      {u"tableSql", dansChaineVB(nomSqlJet(c.tab()))},
      {u"cherche", c.cherche()},
      {u"forme", g.nom},
      {u"k", k},
      {u"cleChaine", dansChaineVB(c.cle.nom)},
      {u"cleSql", dansChaineVB(nomSqlJet(c.cle.nom))},
      {u"valeurCleEcrite", valeurCle}};
  v.lignes(u"selection_cle", selectionVB(QStringLiteral("    "), QStringLiteral("sql$"), QStringLiteral("select * from"),
                                         dansChaineVB(nomSqlJet(c.tab())), conditionCleGrille(c, maitre, valeurCle)));
  v.lignes(u"cle_vide_zero", c.cle.booleen() ? QStringList() : lignesModele(m::cle_vide_zero, v));
  v.lignes(u"cle_maitre_dim", maitre.taille > 1 ? lignesModele(m::cle_maitre_dim) : QStringList());
  // A yes/no part of the master's key comes as -1 or 0: written as the
  // yes/no it stands for.
  QStringList clesMaitreMaj;
  for (const CleMaitre::Partie &p : maitre.autres)
    clesMaitreMaj << lignesModele(m::cle_maitre_maj,
                                  {{u"table", c.data()},
                                   {u"nomChaine", dansChaineVB(p.colonne.nom)},
                                   {u"valeur", p.colonne.booleen() ? OuiNon(maitre.partie(p.rang)) : maitre.partie(p.rang)}});
  v.lignes(u"cles_maitre_maj", clesMaitreMaj);
  const QStringList esclave = g.esclave ? lignesModele(m::quitte_esclave) : QStringList();
  v.lignes(u"vide_grille", lignesModele(m::vide_grille));
  v.lignes(u"reinitialise_cle", reinitialiseCleGrille(c));
  v.lignes(u"quitte_esclave", esclave);

  // An added row: the inputs' texts joined by tabs; a grid of no column
  // (the key is the table's only field) still adds a row, an empty text, as
  // AddItem needs its argument.
  QStringList saisies;
  for (const Colonne &col : c.colonnes) saisies << col.saisie();
  // Built in buf$ when one line would be longer than Visual Basic reads.
  v.lignes(u"ajout_ligne",
           instructionVB(QStringLiteral("    "), QStringLiteral("grille.AddItem "),
                         saisies.isEmpty() ? QStringLiteral("\"\"") : saisies.join(texteModeleGrille(m::separateur_ajout)),
                         QString(), QStringLiteral("buf$")));

  QStringList colonnesMaj, colonnesMod, cellules, entetes, colonnesLues, initColonnes, largeurs;
  const QList<Colonne> nonCles = c.nonCles();
  for (const Colonne &col : nonCles)
    colonnesMaj << lignesModele(m::colonne_maj,
                                {{u"col", col.col}, {u"table", c.data()}, {u"nomChaine", dansChaineVB(col.nom)}});
  for (qsizetype i = 0; i < nonCles.size(); ++i) cellules << celluleGrille(c, nonCles.at(i), i == nonCles.size() - 1);
  for (const Colonne &col : c.colonnes) {
    const QString saisieTexte = col.ajout() ? col.controle : QStringLiteral("Texte") + col.n;
    colonnesMod << lignesModele(m::colonne_mod, {{u"col", col.col}, {u"saisie", saisieTexte}});
    QStringList alignement;
    if (estNumerique(col.type))
      alignement = lignesModele(m::alignement_droite, {{u"col", col.col}});
    else if (col.type == TypeChamp::Char)
      alignement = lignesModele(m::alignement_gauche, {{u"col", col.col}});
    entetes << lignesModele(m::entete, ValeursModele{{u"col", col.col}, {u"nomChaine", dansChaineVB(col.nom)}}.lignes(
                                           u"alignement", alignement));
    // A Bool input takes 0 for any cell other than "0" or "1".
    colonnesLues << lignesModele(
        m::colonne_lue,
        ValeursModele{{u"col", col.col}}
            .lignes(u"copie",
                    lignesModele(col.booleen() ? m::copie_booleen : m::copie_texte, {{u"saisie", saisieTexte}}))
            .lignes(u"cherche_code", col.cle ? lignesModele(m::cherche_code, {{u"n", col.n}}) : QStringList()));
    // A column of the master's key starts with its part of the key (a
    // yes/no as the row's check box takes it).
    QString vide = col.booleen() ? QStringLiteral("0") : QStringLiteral("\"\"");
    for (const CleMaitre::Partie &p : maitre.autres)
      if (p.colonne.n == col.n && !col.ajout())
        vide = col.booleen() ? valeurCase(maitre.partie(p.rang), false) : maitre.partie(p.rang);
    initColonnes << lignesModele(
        m::init_colonne, ValeursModele{{u"saisie", col.saisie()}, {u"vide", vide}}
                             .lignes(u"vide_affiche", col.cle && !col.affiche.isEmpty()
                                                          ? lignesModele(m::init_affiche, {{u"afficheControle", col.libelle}})
                                                          : QStringList()));
    largeurs << lignesModele(
        m::largeur,
        {{u"col", col.col},
         {u"controle", col.ajout() ? col.controle : (col.cle ? QStringLiteral("box") : QStringLiteral("texte")) + col.n}});
  }
  QStringList activations, chargements;
  for (const Colonne &f : c.champs) {
    if (!f.cle) continue;
    activations << lignesModele(m::activation_cle, {{u"refLiee", f.RefLiee}});
    chargements << lignesModele(m::chargement_cle, {{u"tableLiee", f.DataLiee}});
  }
  v.lignes(u"colonnes_maj", colonnesMaj).lignes(u"colonnes_mod", colonnesMod).lignes(u"cellules", cellules);
  v.lignes(u"entetes", entetes).lignes(u"colonnes_lues", colonnesLues).lignes(u"init_colonnes", initColonnes);
  v.lignes(u"largeurs", largeurs).lignes(u"activation_cles", activations).lignes(u"chargement_cles", chargements);
  v.lignes(u"focus_premier", focusPremierGrille(c));
  v.lignes(u"defaut_ajout", g.troisD ? QStringList() : lignesModele(m::defaut_ajout));
  v.lignes(u"defaut_mod", g.troisD ? QStringList() : lignesModele(m::defaut_mod));
  // A slave hides its key (its caption, the list or the input the form
  // has, and an identifier's label; a flat check box is its own caption)
  // and takes it from its master.
  QStringList cacheCle{c.cle.cle ? QStringLiteral("Box") + k : QStringLiteral("Texte") + k};
  if (!c.cle.cle && c.cle.identifiant && !c.cle.booleen()) cacheCle << etiquetteClef(ctx, 0);
  QStringList cache;
  for (const QString &controle : cacheCle)
    if (controle != c.libelleCle()) cache << lignesModele(m::cache_controle, {{u"controle", controle}});
  ValeursModele valeursEsclave = v;
  valeursEsclave.lignes(u"cache_cle", cache);
  // A yes/no key as its check box takes it: 1 or 0, True or False in 3-D.
  valeursEsclave.texte(u"valeurMaitre", c.cle.booleen() ? valeurCase(maitre.partie(maitre.rangCle), g.troisD)
                                                        : maitre.partie(maitre.rangCle));
  valeursEsclave.texte(u"propriete", c.cle.booleen() ? QStringLiteral("Value") : QStringLiteral("text"));
  valeursEsclave.lignes(u"cle_maitre", maitre.taille > 1 ? lignesModele(m::cle_maitre) : QStringList());
  valeursEsclave.texte(u"libelleCle", c.libelleCle());
  valeursEsclave.lignes(u"choix_cle",
                        lignesModele(m::choix_cle, {{u"libelleCle", c.libelleCle()}, {u"cherche", c.cherche()}}));
  v.lignes(u"esclave_chargement", g.esclave ? lignesModele(m::esclave_chargement, valeursEsclave) : QStringList());
  v.lignes(u"esclave_param",
           g.esclave ? lignesModele(c.cle.cle ? m::esclave_param : m::esclave_param_saisie, valeursEsclave) : QStringList());
  for (const QString &evenement :
       {QStringLiteral("Cde_Aban_Click"), QStringLiteral("Cde_Ajout_Click"), QStringLiteral("Cde_Maj_Click"),
        QStringLiteral("Cde_Mod_Click"), QStringLiteral("Cde_Nouv_Click"), QStringLiteral("Cde_Quit_Click"),
        QStringLiteral("Cde_Supp_Click"), QStringLiteral("Form_Activate"), QStringLiteral("Form_Load")})
    v.lignes(QStringLiteral("attaches_") + evenement, attachesGrille(ctx, evenement));
  QStringList champs;
  for (const Colonne &f : c.champs) champs << champGrille(c, f);
  v.lignes(u"champs", champs);

  ctx.forme.ajoute(lignesModele(m::code, v));
  ctx.IndexChamp = g.cle;
  EcritCtrlSaisie(ctx, cleSaisissable(c) ? -1 : g.cle);
  CopieFichierSpec(ctx);
  ctx.ferme();
}

}  // namespace zo::proto
