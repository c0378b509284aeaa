// Driver operation on the shop pictures: writes one picture through its
// writers, head then tail where it is written in two halves.

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "driver.h"
#include "fichiers.h"
#include "imagesboutique.h"

namespace {

using namespace zo::web;

struct Ecrivains {
  const char *nom;
  std::function<bool(const QString &, Fichier2 &)> tete;  // or the single writer
  std::function<bool(Fichier2 &)> queue;                  // null for a single writer
};

const Ecrivains kEcrivains[] = {
    {"caddy", [](const QString &d, Fichier2 &) { return GenereGifCaddy(d); }, nullptr},
    {"panier", GenereGifPanier1, GenereGifPanier2},
    {"paquet", GenereGifPaquet1, GenereGifPaquet2},
    {"devise", [](const QString &d, Fichier2 &) { return GenereGifDevise(d); }, nullptr},
    {"photo", [](const QString &d, Fichier2 &) { return GenereGifPhoto(d); }, nullptr},
    {"nophoto", [](const QString &d, Fichier2 &) { return GenereGifNoPhoto(d); }, nullptr},
    {"commande", GenereGifCommande1, GenereGifCommande2},
    {"commanden", GenereGifCommandeN1, GenereGifCommandeN2},
    {"select-v", GenereGifSelectV1, GenereGifSelectV2},
    {"selectn-v", GenereGifSelectNV1, GenereGifSelectNV2},
    {"select-h", GenereGifSelectH1, GenereGifSelectH2},
    {"selectn-h", GenereGifSelectNH1, GenereGifSelectNH2},
};

// The writers name the file themselves: when OUT.gif has that name they
// write into its folder, otherwise into a private folder whose picture is
// then copied to OUT.gif.
const bool enregistree = zo::driver::enregistre(
    "shop-picture", "NAME OUT.gif", [](const QStringList &a, QTextStream &, QTextStream &err) {
      if (a.size() != 2) {
        err << "usage : shop-picture NOM SORTIE.gif\n";
        return 2;
      }
      const Ecrivains *e = nullptr;
      for (const Ecrivains &x : kEcrivains)
        if (a[0] == QLatin1String(x.nom)) e = &x;
      if (!e) {
        err << "Image inconnue : " << a[0] << " (" << nomsImages().join(QLatin1Char(' ')) << ")\n";
        return 2;
      }
      const QFileInfo sortie(a[1]);
      QTemporaryDir prive;
      const bool direct = sortie.fileName() == fichierImage(a[0]);
      const QString dossier = direct ? sortie.absolutePath() : prive.path();
      Fichier2 fichier2;
      bool ecrit = e->tete(dossier, fichier2);
      if (e->queue) ecrit = e->queue(fichier2) && ecrit;
      QByteArray octets;
      if (ecrit && !direct)
        ecrit = zo::litFichier(QDir(dossier).filePath(fichierImage(a[0])), octets) && zo::ecritFichierSur(a[1], octets);
      if (!ecrit) {
        err << "Écriture impossible : " << a[1] << "\n";
        return 1;
      }
      return 0;
    });

}  // namespace
