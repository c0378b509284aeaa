// Driver operations on conceptual models: the .mcd file and the conceptual
// text exchange file, through the same routines the editor runs.

#include "driver.h"
#include "modeleconceptuel.h"
#include "plateformescriptee.h"

namespace {

using zo::mcd::ModeleConceptuel;

// What the model said to the user (messages are recorded, not shown).
void rapporte(QTextStream &err) {
  auto *plateforme = dynamic_cast<zo::PlateformeScriptee *>(&zo::Plateforme::instance());
  if (!plateforme) return;
  for (const auto &m : plateforme->messages) {
    QString texte = m.texte;
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    err << texte << '\n';
  }
  plateforme->oublie();
}

bool charge(ModeleConceptuel &modele, const QString &chemin) {
  modele.CheminModele = chemin;
  if (!modele.ChargeModele()) return false;
  modele.ActiveObjets();
  return true;
}

int usage(QTextStream &err, const char *texte) {
  err << "usage: driver " << texte << '\n';
  return 2;
}

[[maybe_unused]] const bool mcd2txt = zo::driver::enregistre(
    "mcd2txt", "MODEL.mcd OUT.txt  (loads the model, exports it as conceptual text)",
    [](const QStringList &a, QTextStream &, QTextStream &err) {
      if (a.size() != 2) return usage(err, "mcd2txt MODEL.mcd OUT.txt");
      ModeleConceptuel modele;
      bool ok = charge(modele, a[0]);
      if (ok) {
        modele.CheminModele = a[1];
        ok = modele.ExporteTexteMCD();
      }
      rapporte(err);
      return ok ? 0 : 1;
    });

[[maybe_unused]] const bool txt2mcd = zo::driver::enregistre(
    "txt2mcd", "IN.txt OUT.mcd  (imports the text into a new model, saves it)",
    [](const QStringList &a, QTextStream &, QTextStream &err) {
      if (a.size() != 2) return usage(err, "txt2mcd IN.txt OUT.mcd");
      ModeleConceptuel modele;
      modele.NouveauModele();
      modele.ModeleModifie = false;
      modele.CheminModele = a[0];
      bool ok = modele.ImporteTexteMCD();
      if (ok) {
        modele.ActiveObjets();
        modele.CheminModele = a[1];
        ok = modele.SauveModele();
      }
      rapporte(err);
      return ok ? 0 : 1;
    });

[[maybe_unused]] const bool mcdResave = zo::driver::enregistre(
    "mcd-resave", "IN.mcd OUT.mcd  (loads the model, saves it)",
    [](const QStringList &a, QTextStream &, QTextStream &err) {
      if (a.size() != 2) return usage(err, "mcd-resave IN.mcd OUT.mcd");
      ModeleConceptuel modele;
      bool ok = charge(modele, a[0]);
      if (ok) {
        modele.CheminModele = a[1];
        ok = modele.SauveModele();
      }
      rapporte(err);
      return ok ? 0 : 1;
    });

}  // namespace
