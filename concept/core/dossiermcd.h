#pragma once
// The conceptual documentation dossier: a framed, page-by-page text layout
// of the model (cover, contents, diagram page, the lists of individus and
// relations, the property tables and the links of each relation).
//
// One line engine writes it for both outputs: the text file (63 CR LF lines
// a page, each page ending in a form feed) and the printer (59 lines a
// page). The two differ only by the values of VarianteDossier and by the
// SortieDossier that receives the lines, so their pages always agree.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPagedPaintDevice>
#include <QString>
#include <QStringList>

#include "sortiedossier.h"

namespace zo::mcd {

using zo::dateDossier;
using zo::nomCourtModele;
using zo::nomDossierParDefaut;
using zo::SortieDossier;
using zo::SortieTexteDossier;

// The parameters that differ between the text file and the printer.
struct VarianteDossier {
  bool fichier;
  int marge;               // left margin of every table
  int margeRelation;       // left margin of the relation property tables
  int largeurCadre;        // W: page frame and header box
  int limite;              // page break on LignesPage
  int lignesPage;          // header, body and footer
  int blancsPied;          // blanks before "Page: "
  int largeurNom;          // name cell of an object table
  int blancsNom;           // blanks each side of a name in that cell
  int largeurDescription;  // descriptions in property and link rows
  int largeurMilieu;       // middle cell of the header box and the links table
  int blancsTitre;         // blanks each side of TitrePage in the header
  int blancsMotObjet;      // blanks each side of "Individu"/"relation"
  int blancsDossierDu;     // cover: before "Dossier du modèle"
  int blancsNomCouverture; // cover: before the model name
  int rangsCouverture;     // cover: spacer rows after the name
  int blancsSommaire;      // contents: before each item
  int rangsSommaire;       // contents: spacer rows after the items
  int rangsSchema;         // diagram page: spacer rows
  int avantDescription;    // property heading: blanks before "Description"
  int apresDescription;    //                   and after
  int avantDescriptionLiens;
  int apresDescriptionLiens;
};

extern const VarianteDossier kDossierFichier;
extern const VarianteDossier kDossierImprimante;

// What the dossier reads of the model. Indexes are the store's slots from 1;
// hidden (deleted) individus and relations are skipped by the dossier.
class SourceDossier {
 public:
  virtual ~SourceDossier() = default;
  virtual QString nomModele() const = 0;  // NomModele
  virtual int nbIndividus() const = 0;
  virtual int nbRelations() const = 0;
  virtual int nbLiens() const = 0;
  virtual QString nomIndividu(int i) const = 0;  // 16 characters
  virtual QString nomRelation(int i) const = 0;
  virtual bool individuVisible(int i) const = 0;
  virtual bool relationVisible(int i) const = 0;
  virtual QString descriptionIndividu(int i) const = 0;  // 50 characters
  virtual QString descriptionRelation(int i) const = 0;
  // The property string (90-character entries), loaded for one table; the
  // source keeps no copy of it in memory afterwards.
  virtual QString proprietesIndividu(int i) = 0;
  virtual QString proprietesRelation(int i) = 0;
  // The link's cardinality label ("XXX" for a deleted link) and its record
  // as read by LitLien (relation name in 1-16, individu name in 17-32).
  virtual QString cardinaliteLien(int i) const = 0;
  virtual QString lienLu(int i) = 0;
};

// The engine: the page routines of the dossier and their run state.
class RedactionDossier {
 public:
  RedactionDossier(const VarianteDossier &variante, SourceDossier &source, SortieDossier &sortie,
                   const QString &auteur = QString());
  RedactionDossier(const RedactionDossier &) = delete;
  RedactionDossier &operator=(const RedactionDossier &) = delete;

  // The whole run: DateDossier, counters from 0, then the six sections.
  void redige(const QString &date);

  // Run state.
  qint16 NumeroPage = 0;
  qint16 LignesPage = 0;
  QString TitrePage;    // 30 characters
  QString DateDossier;  // dd-mm-yyyy

  // Page routines.
  void NouvellePage();
  void EnTeteDossier();
  void PagesTitre();
  void ListeIndividus();
  void ListeRelations();
  void DescriptionIndividus();
  void DescriptionRelations();
  void DescriptionLiens();
  void EnTeteIndividus();
  void EnTeteRelations();
  void EnTeteProprietesIndividu();
  void EnTeteProprietesRelation();
  void RemplitPage();
  void RemplitTableau();
  void RemplitTableauRelation();
  void RemplitLiens();

 private:
  using Tableau = TableauDossier;

  void ecrit(const QString &ligne);
  QString rangee(const Tableau &t, const QStringList &cellules) const;
  QString regleHaute(const Tableau &t) const;
  QString espace(const Tableau &t) const;
  QString trait(const Tableau &t) const;
  QString cadre(const QString &texte) const;
  // The header box's first cell.
  QString premiereCellule() const;
  void piedDePage();
  void fermePage(const Tableau &t);
  void enTeteObjets(const QString &mot);
  void blocObjet(const QString &nom, const QString &description);
  QString rangeeObjet(const QString &nom, const QString &description) const;
  void definitTitre(const QString &titre);
  void listeObjets(bool individus);

  const VarianteDossier &v_;
  SourceDossier &source_;
  SortieDossier &sortie_;
  QString auteur_;
  Tableau cadre_, enTete_, objets_, proprietesIndividu_, proprietesRelation_, liens_;
  // The spacer and rule rows of the six tables above, made once: a page is
  // mostly spacer rows.
  struct LignesTableau {
    const Tableau *tableau;
    QString regle, espace, trait;
  };
  QList<LignesTableau> lignes_;
  // The header lines of the current title and date.
  QString titreEnTete_, dateEnTete_;
  QStringList lignesEnTete_;
  // The rows a long model or author name adds to the header box, and the cover's
  // lines of the name: the fixed title pages give up as many spacer rows.
  int rangsNomEnPlus_ = 0;
  QStringList nomCouverture_;
  const LignesTableau *lignesDe(const Tableau &t) const;
};

// The text-file dossier as bytes.
QByteArray dossierTexte(SourceDossier &source, const QString &date);
// Writes the text-file dossier to `chemin` through a temporary file renamed
// over it, so a failure never leaves the old file deleted or half-written.
bool ecritDossierTexte(const QString &chemin, SourceDossier &source, const QString &date, QString *erreur = nullptr);
// The printer run of the dossier on `appareil`: false when the device
// refused the document or a page.
bool imprimeDossier(QPagedPaintDevice *appareil, SourceDossier &source, const QString &date, const QString &auteur);

}  // namespace zo::mcd
