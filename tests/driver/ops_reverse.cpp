// Driver operation of reverse engineering: reads a schema script of a
// family into a text exchange file, through the dialog's checks, with the
// questions answered from the command line.

#include <QDir>
#include <QQueue>

#include "driver.h"
#include "modelereverse.h"
#include "plateformescriptee.h"

namespace {

using namespace zo;
using namespace zo::physiq;

// Answers the Yes/No questions and the renaming prompts from queues (Yes
// and the proposed name once they are used up) and keeps, in order, what
// was asked and what was only told.
class PlateformeReponses : public PlateformeScriptee {
 public:
  QQueue<int> boutons;
  QQueue<QString> noms;
  QStringList demandes;  // "title: text", one per question or prompt
  QStringList annonces;  // messages with the OK button alone

  int message(const QString &texte, int style, const QString &titre) override {
    const QString ligne = titre + QStringLiteral(": ") + QString(texte).replace(QLatin1Char('\r'), QLatin1Char(' '));
    const int boutonsStyle = style & 7;
    if (boutonsStyle != vbYesNo && boutonsStyle != vbYesNoCancel) {
      annonces << ligne;
      return vbOK;
    }
    demandes << ligne;
    const int r = boutons.isEmpty() ? vbYes : boutons.dequeue();
    return (r == vbCancel && boutonsStyle == vbYesNo) ? vbNo : r;
  }
  std::optional<QString> saisie(const QString &invite, const QString &titre, const QString &defaut) override {
    demandes << titre + QStringLiteral(": ") + QString(invite).replace(QLatin1Char('\r'), QLatin1Char(' '));
    const QString nom = noms.isEmpty() ? QString() : noms.dequeue();
    return nom.isEmpty() ? defaut : nom;
  }
};

[[maybe_unused]] const bool reverse = zo::driver::enregistre(
    "reverse",
    "TARGET SCRIPT OUT.txt [options]  (reads a schema script back into a text exchange file; TARGET one of\n"
    "      Image Oracle Paradox SuperNOVA, compared exactly; options start from the dialog's values for the family:\n"
    "      --preciser/--sans-preciser, --semantique/--sans-semantique, --tous-items/--sans-tous-items,\n"
    "      --dos/--windows; --reponses=ONA... answers the questions in order (O Yes, N No, A Cancel; Yes\n"
    "      once used up); --noms=A,,B answers the renaming prompts in order (empty keeps the name).\n"
    "      Prints each question answered, then the path written)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() < 3) {
        err << "usage: driver reverse TARGET SCRIPT OUT.txt [options]\n";
        return 2;
      }
      ModeleReverse d;
      d.Charge(QString(), QDir::currentPath());
      d.sgbd_Click(a[0]);
      PlateformeReponses plateforme;
      for (const QString &o : a.mid(3)) {
        const auto coche = [&o](const char *nom, ModeleReverse::Case &c) {
          if (o == QLatin1String("--") + QLatin1String(nom)) c.valeur = true;
          else if (o == QLatin1String("--sans-") + QLatin1String(nom)) c.valeur = false;
          else return false;
          return true;
        };
        if (coche("preciser", d.Coche2) || coche("semantique", d.Coche1) || coche("tous-items", d.Coche3)) continue;
        if (o == QLatin1String("--dos")) {
          d.Option1_Click();
        } else if (o == QLatin1String("--windows")) {
          d.Option2_Click();
        } else if (o.startsWith(QLatin1String("--reponses="))) {
          for (const QChar c : o.mid(11)) {
            if (c == QLatin1Char('O')) plateforme.boutons << vbYes;
            else if (c == QLatin1Char('N')) plateforme.boutons << vbNo;
            else if (c == QLatin1Char('A')) plateforme.boutons << vbCancel;
            else {
              err << "réponse inconnue : " << c << " (O, N ou A)\n";
              return 2;
            }
          }
        } else if (o.startsWith(QLatin1String("--noms="))) {
          for (const QString &n : o.mid(7).split(QLatin1Char(','))) plateforme.noms << n;
        } else {
          err << "option inconnue : " << o << '\n';
          return 2;
        }
      }
      d.Fichier = a[1];
      d.MLD = a[2];

      Plateforme &avant = Plateforme::instance();
      Plateforme::installe(&plateforme);
      d.ReverseSchema();
      Plateforme::installe(&avant);

      for (const QString &q : plateforme.demandes) out << q << '\n';
      for (const QString &m : plateforme.annonces) err << m << '\n';
      if (d.issue != ModeleReverse::Issue::Genere) {
        if (d.issue == ModeleReverse::Issue::Aucune) err << "Nom de fichier vide\n";
        return 1;
      }
      out << d.cheminSortie << '\n';
      return 0;
    });

}  // namespace
