// The linked table of a foreign key: its hidden Data control and the label
// that shows the linked table's first plain field.

#include "lignestraitement.h"
#include "tablesmodele.h"
#include "texte.h"
#include "vbchamps.h"

namespace zo::proto {

namespace {
const QString kTrait = QStringLiteral("1  'Trait");
const QString kLienCache = QStringLiteral("      Visible         =   0 'False");
// The grid form's row of Data controls.
constexpr int kPasData = 2200;
constexpr int kHautData = 6510;
// Places of the lookup labels: column layout (flat, 3-D) and the grid row.
constexpr int kGaucheLienPlat = 4860;
constexpr int kGaucheLienTroisD = 4620;
constexpr int kHautLienLigne = 2160;
}  // namespace

void ChampsEcran::ChercheTableLiee() {
  const QString ligne =
      ctx.IndexChamp >= 0 && ctx.IndexChamp < ctx.modele.champs.nombre() ? ctx.modele.champs.at(ctx.IndexChamp) : QString();
  // The first table whose first identifier bears the key's name, else the
  // first with an identifier column of that name (a compound key's part).
  const QString attribut = LigneAttribut::depuisTexte(ligne).nom;
  if (ctx.references.nommeUneTable(attribut)) MiseEnPage.TableLiee = majuscules(Trim(ctx.references.table(attribut)));
  // Each key has its own Data control and sub, even two keys of one table.
  const QString n = QString::number(ctx.IndexChamp) + QLatin1Char(':') + MiseEnPage.TableLiee;
  MiseEnPage.DataLiee = ctx.nomsForme.nom(QStringLiteral("lien:") + n, MiseEnPage.TableLiee);
  MiseEnPage.RefLiee = ctx.nomsForme.nom(QStringLiteral("ref:") + n, QStringLiteral("Ref_") + MiseEnPage.TableLiee);
}

QString ChampsEcran::sourceDonnees(const QString &table) {
  const QString data = ctx.dataPrincipale();
  return majuscules(data) == majuscules(table) ? table : data;
}

QString champAfficheTable(const ContexteGeneration &ctx, const QString &table) {
  const TableModele *t = ctx.tablesModele().table(table);
  return t ? t->affiche : QString();
}

TypeChamp typeChampAffiche(const ContexteGeneration &ctx, const QString &table) {
  const TableModele *t = ctx.tablesModele().table(table);
  if (!t) return TypeChamp::Autre;
  for (const QString &l : t->lignes)
    if (const LigneAttribut a = LigneAttribut::depuisTexte(l); Trim(a.nom) == t->affiche) return typeChamp(a.format);
  return TypeChamp::Autre;
}

QString ChampsEcran::champAffiche() const { return champAfficheTable(ctx, MiseEnPage.TableLiee); }

void ChampsEcran::EcritDataLiee(int left, int top) {
  const QString &table = MiseEnPage.TableLiee;
  debut(ClasseControle::Data, MiseEnPage.DataLiee, 3, false);
  propTexte(QStringLiteral("Caption"), table);
  propTexte(QStringLiteral("Connect"), QString());
  propTexte(QStringLiteral("DatabaseName"), ctx.texteRepertoire + QLatin1Char('\\') + ctx.modele.NomBaseAccess);
  prop(QStringLiteral("Exclusive"), kFaux);
  prop(QStringLiteral("Height"), 270);
  prop(QStringLiteral("Options"), 0);
  prop(QStringLiteral("ReadOnly"), kFaux);
  propTexte(QStringLiteral("RecordSource"), table);
  prop(QStringLiteral("Left"), left);
  prop(QStringLiteral("Top"), top);
  prop(QStringLiteral("Visible"), kFaux);
  prop(QStringLiteral("Width"), 2115);
  fin();
}

void ChampsEcran::EcritLabelLienNomme() {
  const QString affiche = champAffiche();
  if (affiche.isEmpty()) return;
  EtatMiseEnPage &p = MiseEnPage;
  ++p.CompteurLiens;
  debut(ClasseControle::Label, ctx.nomsForme.nom(QStringLiteral("lib:%1:").arg(ctx.IndexChamp) + affiche,
                                                  affiche + QString::number(p.CompteurLiens)));
  prop(QStringLiteral("AutoSize"), QStringLiteral("0  'False"));
  prop(QStringLiteral("BorderStyle"), kTrait);
  propTexte(QStringLiteral("Caption"), QString());
  if (!multiLignes()) {
    propTexte(QStringLiteral("DataField"), affiche);
    propTexte(QStringLiteral("DataSource"), p.DataLiee);
  }
  prop(QStringLiteral("Height"), 285);
  if (troisD()) {
    prop(QStringLiteral("Left"), kGaucheLienTroisD);
    prop(QStringLiteral("Top"), 40);
  } else {
    prop(QStringLiteral("Left"), kGaucheLienPlat);
    prop(QStringLiteral("Top"), p.HautCourant - 45);
  }
  prop(QStringLiteral("TabIndex"), ++p.OrdreTab);
  if (esclave()) ligne(kLienCache);
  prop(QStringLiteral("Width"), 2000);
  fin();
}

void ChampsEcran::EcritLabelLien() {
  const QString affiche = champAffiche();
  if (affiche.isEmpty()) return;
  EtatMiseEnPage &p = MiseEnPage;
  debut(ClasseControle::Label, ctx.nomsForme.nom(QStringLiteral("lib:%1:").arg(ctx.IndexChamp) + affiche, affiche));
  prop(QStringLiteral("AutoSize"), QStringLiteral("0  'False"));
  prop(QStringLiteral("BorderStyle"), kTrait);
  propTexte(QStringLiteral("Caption"), QString());
  prop(QStringLiteral("Height"), 285);
  prop(QStringLiteral("Left"), p.GaucheCourante);
  prop(QStringLiteral("Top"), kHautLienLigne);
  prop(QStringLiteral("TabIndex"), ++p.OrdreTab);
  prop(QStringLiteral("Width"), 2000);
  fin();
}

void ChampsEcran::EcritControlesData() {
  EtatMiseEnPage &p = MiseEnPage;
  p.GaucheCourante = 100;
  for (ctx.IndexChamp = 0; ctx.IndexChamp < ctx.modele.champs.nombre(); ++ctx.IndexChamp) {
    const LigneAttribut a = LigneAttribut::depuisTexte(ctx.modele.champs.at(ctx.IndexChamp));
    if (estCleGrille(a.nom) || a.genreEcran(ctx.references) != QLatin1Char('B')) continue;
    ChercheTableLiee();
    p.GaucheCourante += kPasData;
    EcritDataLiee(p.GaucheCourante, kHautData);
  }
}

}  // namespace zo::proto
