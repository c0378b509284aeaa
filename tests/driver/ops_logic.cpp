// Driver operations on the logical model: .mld to text exchange file and
// back, and a .mld loaded and saved again by the logical editor's store.

#include <QFileInfo>

#include "driver.h"
#include "fichiers.h"
#include "modelemld.h"
#include "plateformescriptee.h"

namespace {

using zo::logique::ModeleMLD;

// What the store told the user (the driver's platform records it).
void afficheMessages(QTextStream &err) {
  if (auto *p = dynamic_cast<zo::PlateformeScriptee *>(&zo::Plateforme::instance())) {
    for (const auto &m : p->messages) err << m.titre << ": " << QString(m.texte).replace(QLatin1Char('\r'), QLatin1Char(' ')) << '\n';
    p->messages.clear();
  }
}

bool existe(const QString &chemin) { return QFileInfo::exists(zo::trouveFichier(chemin)); }

// Loads an existing .mld (ChargeMLD would create a missing one).
bool charge(ModeleMLD &m, const QString &chemin, QTextStream &err) {
  m.CheminModele = chemin;
  if (!existe(chemin) || !m.ChargeMLD()) {
    afficheMessages(err);
    err << "Fichier illisible : " << chemin << '\n';
    return false;
  }
  afficheMessages(err);
  return true;
}

bool sauve(ModeleMLD &m, const QString &chemin, QTextStream &err) {
  m.CheminModele = chemin;
  const bool ok = m.SauveMLD();
  afficheMessages(err);
  return ok;
}

[[maybe_unused]] const bool mld2txt = zo::driver::enregistre(
    "mld2txt", "MODEL.mld OUT.txt  (exports a logical model as its text exchange file)",
    [](const QStringList &a, QTextStream &, QTextStream &err) {
      if (a.size() != 2) {
        err << "usage: driver mld2txt MODEL.mld OUT.txt\n";
        return 2;
      }
      ModeleMLD m;
      if (!charge(m, a[0], err)) return 1;
      m.CheminModele = a[1];
      const bool ok = m.ExporteTexteMLD();
      afficheMessages(err);
      return ok ? 0 : 1;
    });

[[maybe_unused]] const bool txt2mld = zo::driver::enregistre(
    "txt2mld", "IN.txt OUT.mld  (imports a text exchange file into a new logical model and saves it)",
    [](const QStringList &a, QTextStream &, QTextStream &err) {
      if (a.size() != 2) {
        err << "usage: driver txt2mld IN.txt OUT.mld\n";
        return 2;
      }
      ModeleMLD m;
      m.CheminModele = a[0];
      const auto resultat = m.ImporteTexteMLD();
      afficheMessages(err);
      if (resultat != ModeleMLD::ResultatImport::Reussi) return 1;
      return sauve(m, a[1], err) ? 0 : 1;
    });

[[maybe_unused]] const bool mldResave = zo::driver::enregistre(
    "mld-resave", "IN.mld OUT.mld  (loads a logical model and saves it again)",
    [](const QStringList &a, QTextStream &, QTextStream &err) {
      if (a.size() != 2) {
        err << "usage: driver mld-resave IN.mld OUT.mld\n";
        return 2;
      }
      ModeleMLD m;
      if (!charge(m, a[0], err)) return 1;
      return sauve(m, a[1], err) ? 0 : 1;
    });

}  // namespace
