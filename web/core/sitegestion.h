#pragma once
// The run that writes the table-management site into the output folder of
// the generator dialog: the checks, then the connection include, the login
// and access pages (or the frameset), the menu, the start page when absent,
// one page per table and the site index, in that order.

#include <QString>
#include <QStringList>

#include "etatgenerateur.h"
#include "fichemld.h"
#include "fichiers.h"
#include "marquemodele.h"
#include "pagesphp.h"
#include "preferencesweb.h"

namespace zo::web {

struct ResultatSite {
  bool refuse = false;     // nothing was written; `message` says why
  QString message;         // the refusal, or the files not written
  QString CheminModele;    // set once the model passed its test
  QString nomBase;
  QList<FicheMLD> fiches;  // the model, read once by prepareSite
  QStringList ecrits;      // files written, in order (a kept start page not listed)
  QStringList nonEcrits;   // files that could not be written
};

// The checks every site run makes first: the model box, the model file,
// the output folder and NomBase; a refusal is told and false returned.
// Otherwise the busy state is shown and `r` holds the model path, name
// and records.
bool prepareSite(EtatGenerateur &etat, ResultatSite &r);
// After the model's reading: when it refused the model, tells why, ends the
// busy state and returns true (nothing is written).
bool listesRefusees(EtatGenerateur &etat, ResultatSite &r);
// The files of one run, in the order the run makes them, each page marked
// as the model's. They are kept until the run's end, so that the run asks
// before writing anything whether to replace the pages another model's site
// wrote in the folder (accepteRemplacements): with Non, nothing is written.
// Then every file of the run, its index included, goes through one batch of
// safe writes, made durable together before any takes its place (one disk
// sync a run instead of one a file); `termine` then lists each file written
// or not written, in order, and ends the run.
class FichiersSite {
 public:
  FichiersSite(EtatGenerateur &etat, ResultatSite &r) : etat_(etat), r_(r) {}
  // A page of the run, written into the output folder.
  void ecrit(const QString &nom, const QStringList &lignes);
  // A picture of the catalogue (`image`), written as `nom`.
  void image(const QString &nom, const QString &image);
  // The start page `fichier` with its counter column, written unless the
  // output folder has one to keep: this model's, or one no model marked
  // (comptePresent). A kept page is not listed.
  void demarrage(const QString &fichier, const QString &colonne);
  // The end of a run: the question about other models' pages (the index,
  // which belongs to the folder, never among them), then the files in the
  // batch, the site index page (which lists the sites the folder holds, so
  // it comes last), the files put in place, the busy state hidden, the page
  // list read again, and the files not written told. False, with nothing
  // written, when the user kept the other model's pages.
  bool termine(const PreferencesWeb &p);

 private:
  static constexpr int kNonEcrit = -1;
  enum class Sorte { Page, Image, Demarrage };
  struct Attente {
    QString nom;
    Sorte sorte;
    QByteArray octets;  // a page
    QString source;     // a picture's name in the catalogue, or a start page's counter column
  };
  void finOccupe();
  ModeleSite modele() const;  // the run's model, whose mark its pages carry
  AuteurPages auteur_;  // read once for the pages of the run
  EtatGenerateur &etat_;
  ResultatSite &r_;
  QList<Attente> attentes_;
  LotEcrituresSures lot_;
  QList<std::pair<QString, int>> fichiers_;  // name, number in the batch or kNonEcrit
};

// The run on the dialog's state: the model box `MLD`, the output folder
// `Repertoire`, the lists and the busy state. Messages go through the
// platform layer; the process's current folder is left alone.
ResultatSite GenereSiteGestion(EtatGenerateur &etat, const PreferencesWeb &p);

}  // namespace zo::web
