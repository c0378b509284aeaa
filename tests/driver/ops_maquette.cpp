// Driver operations of the mock-up: the column lines of a table, the record
// screen laid out headless, one record created in mode C, and a visit of the
// selection screen.

#include <QDate>

#include "controlessaisie.h"
#include "driver.h"
#include "ecrangestion.h"
#include "etatmaquette.h"
#include "jeuessai.h"
#include "selection.h"
#include "texte.h"

namespace {

using namespace zo::maq;

// The model's table `table` read as the table list's Valider does, with
// `dossier` (when given) as the folder of the test data files, as the test
// data dialog sets it.
// What ZoMaq tells of the model (a damaged one) goes to `err`.
EtatMaquette ouvre(QTextStream &err, const QString &modele, const QString &table, const QString &dossier = QString()) {
  EtatMaquette etat;
  etat.ouvreModele(modele);
  etat.ChargeTablesMLD();
  zo::driver::afficheMessages(err);
  etat.ChargeColonnesTable(table);
  if (!dossier.isEmpty()) etat.choisitDossierJeux(dossier);
  etat.FichierJeu = assureFichier(etat.cheminJeu(nomFichierJeu(etat.NomTable)));
  return etat;
}

QString rect(const QRect &r) {
  return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

[[maybe_unused]] const bool infos = zo::driver::enregistre(
    "maq-infos", "MODEL.mld TABLE  (prints info|LigneInfo|display length, then cle|each identifier of the other tables)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() != 2) {
        err << "usage: driver maq-infos MODEL.mld TABLE\n";
        return 2;
      }
      EtatMaquette etat;
      etat.CheminModele = EtatMaquette::cheminDepuisArgument(a[0]);
      etat.ChargeTablesMLD();
      zo::driver::afficheMessages(err);
      etat.ChargeColonnesTable(a[1]);
      for (const QString &l : etat.infos) out << "info|" << l << '|' << LongueurAffichage(l) << '\n';
      for (const QString &l : etat.cles) out << "cle|" << l << '\n';
      return 0;
    });

[[maybe_unused]] const bool ecran = zo::driver::enregistre(
    "maq-ecran",
    "MODEL.mld TABLE MODE DIR  (the record screen in mode C, M, I or S, DIR the test data folder, on the "
    "selection's first "
    "record: NAME(i) LEFT TOP WIDTH HEIGHT TEXT per control, ref(i)+ENTRY per combo entry, then gestion LEFT TOP "
    "WIDTH HEIGHT CAPTION and barre MAX when shown)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() != 4 || a[2].size() != 1 || !QStringLiteral("CMIS").contains(a[2])) {
        err << "usage: driver maq-ecran MODEL.mld TABLE C|M|I|S DIR\n";
        return 2;
      }
      const QChar mode = a[2][0];
      EtatMaquette etat = ouvre(err, a[0], a[1], a[3]);
      QString ligne;
      if (mode != QLatin1Char('C')) {
        SelectionFiches selection;
        selection.charge(etat.infos, etat.FichierJeu);
        if (selection.nombre() == 0) {
          err << "Aucun enregistrement dans " << etat.FichierJeu << '\n';
          return 1;
        }
        ligne = selection.fichier(0);
      }
      EcranGestion e = disposeEcran(etat.infos, mode, etat.NomTable);
      remplitEcran(e, etat.infos, etat.cles, etat.dossierJeux(), mode, ligne, QDate::currentDate());
      for (const ControleColonne &c : e.controles) {
        out << "Etiquette(" << c.index << ") " << rect(c.rectEtiquette) << ' ' << c.etiquette << '\n';
        const QString texte = c.type == TypeControle::Coche ? QString(c.coche ? QLatin1Char('1') : QLatin1Char('0')) : c.texte;
        out << nomControle(c.type) << '(' << c.index << ") " << rect(c.rect) << ' ' << texte << '\n';
        for (const QString &entree : c.entrees) out << "ref(" << c.index << ")+" << entree << '\n';
      }
      out << "gestion " << rect(e.rectForme) << ' ' << e.caption << '\n';
      if (e.barreVisible) out << "barre " << e.barreMax << '\n';
      return 0;
    });

[[maybe_unused]] const bool cree = zo::driver::enregistre(
    "maq-cree",
    "MODEL.mld TABLE DIR VALUE...  (one record created in mode C, one typed value per column, 1/0 for BOOL; a "
    "refusal prints its message and exits 1)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() < 3) {
        err << "usage: driver maq-cree MODEL.mld TABLE DIR VALUE...\n";
        return 2;
      }
      EtatMaquette etat = ouvre(err, a[0], a[1], a[2]);
      const QStringList tapees = a.mid(3);
      if (tapees.size() != etat.infos.size()) {
        err << "attendu " << etat.infos.size() << " valeurs, reçu " << tapees.size() << '\n';
        return 2;
      }
      EcranGestion e = disposeEcran(etat.infos, QLatin1Char('C'), etat.NomTable);
      remplitEcran(e, etat.infos, etat.cles, etat.dossierJeux(), QLatin1Char('C'), QString(), QDate::currentDate());
      QList<ValeurColonne> valeurs;
      for (ControleColonne &c : e.controles) {
        const QString &info = etat.infos[c.index - 1];
        const QString &tapee = tapees[c.index - 1];
        ValeurColonne v;
        if (c.type == TypeControle::Coche) {
          v.coche = tapee == QLatin1String("1");
        } else if (c.type == TypeControle::Memo) {
          v.texte = tapee;
        } else {
          const auto refus = tapeValeur(info, c.texte, tapee, c.type == TypeControle::Ref, c.entrees);
          if (refus) {
            out << *refus << '\n';
            return 1;
          }
          v.texte = c.texte;
        }
        valeurs << v;
      }
      const QString ligne = ligneFiche(etat.infos, valeurs);
      QString erreur;
      if (!ajouteFiche(etat.FichierJeu, ligne, &erreur)) {
        out << erreur << '\n';
        return 1;
      }
      out << ligne << '\n';
      return 0;
    });

[[maybe_unused]] const bool selection = zo::driver::enregistre(
    "maq-selection", "MODEL.mld TABLE DIR  (loads and unloads the selection screen, printing its values)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() != 3) {
        err << "usage: driver maq-selection MODEL.mld TABLE DIR\n";
        return 2;
      }
      EtatMaquette etat = ouvre(err, a[0], a[1], a[2]);
      SelectionFiches s;
      s.charge(etat.infos, etat.FichierJeu);
      for (const QString &v : s.valeurs()) out << v << '\n';
      QString erreur;
      if (!s.reecrit(&erreur)) {
        out << erreur << '\n';
        return 1;
      }
      return 0;
    });

}  // namespace
