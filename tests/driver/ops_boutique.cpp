// Driver operations of the shop generator: the model as the shop dialog
// reads it, and the dialog's "&Génère" on a model and an output folder.

#include <QDir>
#include <functional>

#include "driver.h"
#include "etatgenbout.h"
#include "generationboutique.h"
#include "preferencesweb.h"

namespace {

using namespace zo::web;

void ecritBoite(QTextStream &out, const char *nom, const BoiteCombo &b) {
  for (const QString &item : b.items) out << nom << '|' << item << '\n';
  out << nom << '=' << b.texte << '\n';
}

[[maybe_unused]] const bool modele = zo::driver::enregistre(
    "shop-model", "MODEL.mld  (the lists and the product boxes of the shop dialog after it reads MODEL)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() != 1) {
        err << "usage: driver shop-model MODEL.mld\n";
        return 2;
      }
      EtatGenerateur g;
      EtatGenBOUT d(g);
      d.Charge(QString(), QDir::currentPath(), LitPreferencesWeb());
      d.MLD_Change(a[0]);
      for (const QString &l : d.listes.Liste.lignes()) out << "Liste|" << l << '\n';
      for (const QString &l : d.listes.Libels.lignes()) out << "Libels|" << l << '\n';
      for (const QString &l : d.listes.tables) out << "tables|" << l << '\n';
      ecritBoite(out, "TabProd", d.TabProd);
      ecritBoite(out, "TabRef", d.TabRef);
      ecritBoite(out, "TabInt", d.TabInt);
      ecritBoite(out, "TabPrx", d.TabPrx);
      ecritBoite(out, "TabPrt", d.TabPrt);
      return 0;
    });

[[maybe_unused]] const bool boutique = zo::driver::enregistre(
    "shop",
    "MODEL.mld OUTDIR [--produits=T] [--reference=R] [--descriptif=D] [--prix=P] [--port=X] [--taux|--montant] "
    "[--caddy|--panier|--paquet]  (writes the shop; prints the files written, in order)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() < 2) {
        err << "usage: driver shop MODEL.mld OUTDIR [options]\n";
        return 2;
      }
      EtatGenerateur g;
      EtatGenBOUT d(g);
      d.Charge(a[0], QDir::currentPath(), LitPreferencesWeb());
      g.Dir1_Change(QDir(a[1]).absolutePath());
      g.Repertoire = QDir(a[1]).absolutePath();  // a missing folder is the run's to refuse
      // The boxes take the typed texts, the product box first: its change
      // refills the column boxes.
      using Saisie = std::function<void(const QString &)>;
      const QList<QPair<QString, Saisie>> boites = {
          {QStringLiteral("--produits="), [&d](const QString &x) { d.TabProd_Change(x); }},
          {QStringLiteral("--reference="), [&d](const QString &x) { d.TabRef.texte = x; }},
          {QStringLiteral("--descriptif="), [&d](const QString &x) { d.TabInt.texte = x; }},
          {QStringLiteral("--prix="), [&d](const QString &x) { d.TabPrx.texte = x; }},
          {QStringLiteral("--port="), [&d](const QString &x) { d.TabPrt_Change(x); }},
      };
      const QList<QPair<QString, std::function<void()>>> choix = {
          {QStringLiteral("--taux"), [&d] { d.TypPort = 0; }},
          {QStringLiteral("--montant"), [&d] { d.TypPort = 1; }},
          {QStringLiteral("--caddy"), [&d] { d.Imag = ImageBoutique::Caddy; }},
          {QStringLiteral("--panier"), [&d] { d.Imag = ImageBoutique::Panier; }},
          {QStringLiteral("--paquet"), [&d] { d.Imag = ImageBoutique::Paquet; }},
      };
      const QStringList options = a.mid(2);
      for (const QString &x : options) {
        bool connue = false;
        for (const auto &c : choix) connue = connue || x == c.first;
        for (const auto &b : boites) connue = connue || x.startsWith(b.first);
        if (!connue) {
          err << "unknown option " << x << '\n';
          return 2;
        }
      }
      for (const auto &[prefixe, saisie] : boites)
        for (const QString &x : options)
          if (x.startsWith(prefixe)) saisie(x.mid(prefixe.size()));
      for (const auto &[option, action] : choix)
        if (options.contains(option)) action();
      const ResultatBoutique r = GenereBoutique(d);
      // What the run told (a damaged model), its refusal last.
      zo::driver::afficheMessages(err, r.message);
      if (r.refuse) {
        err << r.message << '\n';
        return 1;
      }
      for (const QString &nom : r.ecrits) out << nom << '\n';
      if (!r.nonEcrits.isEmpty()) {
        err << r.message << '\n';
        return 1;
      }
      return 0;
    });

}  // namespace
