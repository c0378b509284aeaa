// The placeholder screen of a transaction of any other type: a small form
// that names its own file, for the developer to adapt or replace by hand.
// An existing placeholder is never overwritten, whatever the regenerate flag.

#include "ecransvb.h"
#include "texte.h"
#include "vbrequete.h"

namespace zo::proto {

namespace {

// Writes one complete label block, from debut to fin. Position, width and height are fixed except
// for the top, so the caller must space the labels: tops of 390 and 890 with a height of 450 leave
// 50 twips between them.
void ecritEtiquette(ContexteGeneration &ctx, const QString &nom, const QString &legende, bool centree, int tab,
                    int top) {
  FormeVB &f = ctx.forme;
  f.debut(3, ctx.vb4() ? QStringLiteral("VB.Label") : QStringLiteral("Label"), nom);
  // Only the Visual Basic 4 form gets these two properties; the version 3 label is written without
  // them.
  if (ctx.vb4()) {
    f.propriete(6, QStringLiteral("Appearance"), QStringLiteral("1  '3D"));
    f.propriete(6, QStringLiteral("BorderStyle"), QStringLiteral("1  'Trait simple fixe"));
  }
  if (centree) f.propriete(6, QStringLiteral("Alignment"), QStringLiteral("2  'Centré"));
  f.proprieteTexte(6, QStringLiteral("Caption"), legendeVB(legende));
  LignesForme{f, ctx.vb4()}.police(6, QStringLiteral("13.5"));
  f.propriete(6, QStringLiteral("Height"), 450);
  f.propriete(6, QStringLiteral("Left"), 200);
  f.propriete(6, QStringLiteral("TabIndex"), tab);
  f.propriete(6, QStringLiteral("Top"), top);
  f.propriete(6, QStringLiteral("Width"), 5185);
  f.fin(3);
}

}  // namespace

void GenereFeuilleSpecif(ContexteGeneration &ctx) {
  const QString fichier = ctx.nomEcran();
  // Left before the log entry when the file is not opened, so a placeholder that is kept leaves no
  // trace here.
  if (!ctx.ouvre(fichier + QStringLiteral(".frm"), true)) return;
  // This name serves twice, in the form's header and in the Unload of its button; the two must
  // agree or the generated code would name another form.
  const QString F = ctx.formeEcran();
  ctx.entreeEcran();
  FormeVB &f = ctx.forme;
  const bool vb4 = ctx.vb4();
  f.enteteForme(vb4, F);
  if (vb4) f.propriete(3, QStringLiteral("Appearance"), QStringLiteral("1  '3D"));
  f.proprieteTexte(3, QStringLiteral("Caption"), ctx.libelleTransaction());
  // The sizes are split into two lists because LinkTopic, a text property, is written between
  // them, which keeps the properties in alphabetical order.
  const std::pair<const char *, int> tailles[] = {{"ClientHeight", 2655}, {"ClientLeft", 1650},
                                                  {"ClientTop", 2070},    {"ClientWidth", 5625},
                                                  {"Height", 3060},       {"Left", 1590}};
  for (const auto &[nom, valeur] : tailles) f.propriete(3, QString::fromUtf8(nom), valeur);
  f.proprieteTexte(3, QStringLiteral("LinkTopic"), QStringLiteral("Feuille1"));
  const std::pair<const char *, int> echelle[] = {{"ScaleHeight", 2655}, {"ScaleWidth", 5625}, {"Top", 1725},
                                                  {"Width", 5745}};
  for (const auto &[nom, valeur] : echelle) f.propriete(3, QString::fromUtf8(nom), valeur);

  // The button takes tab position 1, between the labels' 0 and 2. Its top of 1590 clears the
  // second label, which ends at 890 + 450 = 1340.
  f.debut(3, vb4 ? QStringLiteral("VB.CommandButton") : QStringLiteral("CommandButton"), QStringLiteral("Commande1"));
  f.proprieteTexte(6, QStringLiteral("Caption"), QStringLiteral("&OK"));
  f.propriete(6, QStringLiteral("Height"), 495);
  f.propriete(6, QStringLiteral("Left"), 2070);
  f.propriete(6, QStringLiteral("TabIndex"), 1);
  f.propriete(6, QStringLiteral("Top"), 1590);
  f.propriete(6, QStringLiteral("Width"), 1545);
  f.fin(3);
  ecritEtiquette(ctx, QStringLiteral("Etiquette1"), QStringLiteral("Spécifique à adapter ou remplacer..."), false, 0,
                 390);
  ecritEtiquette(ctx, QStringLiteral("Etiquette2"), QStringLiteral("(") + fichier + QStringLiteral(".frm)"), true, 2, 890);
  // Closes the form block that enteteForme opened. Controls must come before this line and code
  // after it.
  f.ligne(QStringLiteral("End"));

  f.ligne(QString());
  // Form_Load calls Fleche, which this form does not define, so the generated project must supply
  // it. The OK button only unloads the form.
  f.ajoute({QStringLiteral("Sub Form_Load ()"), QStringLiteral("    Fleche"), QStringLiteral("End Sub"),
            QStringLiteral("Sub Commande1_Click ()"), QStringLiteral("    Unload ") + F + QLatin1Char(' '),
            QStringLiteral("End Sub"), QString()});
  ctx.ferme();
}

}  // namespace zo::proto
