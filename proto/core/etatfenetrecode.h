#pragma once
// The specific-code windows of ZoProto as plain data:
// - acspecif ("Spécification des traitements"): the combo `trans` of
//   "Déclarations générales" and the maintenance transactions, and the
//   buttons that open the editor and the attachments;
// - acimpl ("Implémentation de code"): the file's whole text (`ficspc`),
//   the combo `subs`, the body being edited (`Texte`, lines ending in
//   CR LF). A sub opened is cut out of the text and appended again, with
//   its new body, when the user leaves it; an emptied body deletes the sub
//   and its attachments. "&Quitter" writes the file whole.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "modeletraitement.h"

namespace zo::proto {

extern const QString kNouveau;        // "<Nouveau>"
extern const QString kDeclarations;   // "<Déclarations>"
extern const QString kPasImplementation;  // "Pas d'implémentation pour ce traitement !"

class EtatAcSpecif {
 public:
  // Loading: the combo's entries.
  explicit EtatAcSpecif(ModeleTraitement &modele);

  QStringList trans;
  int transIndex = -1;
  bool Cde_SpecEnabled = false;
  bool Cde_AttachEnabled = false;

  // An entry chosen: the current transaction and its file.
  void trans_Click(int position);
  // "&Implémentation...": the file of the entry, made when missing; true
  // when the editor is to open (the caller runs trans_Click again after it).
  // A transaction's file needs usable screen prefixes (chargeRacinesSpec).
  bool Cde_Spec_Click();
  // "&Attachements...": true when the attachment window is to open;
  // otherwise "Pas d'implémentation pour ce traitement !". Refused, as
  // "&Implémentation...", when the screen prefixes cannot name the file.
  bool Cde_Attach_Click();

 private:
  bool estDeclarations() const;
  // TitreTransactionCourante and FichierSpecCourant for the entry.
  void choisitTransaction();
  ModeleTraitement &m;
};

// acModule's check of a new sub's name, trimmed: the refusal to show, or
// empty when Visual Basic can load it.
QString refusNomModule(const QString &nom);

class EtatAcImpl {
 public:
  explicit EtatAcImpl(ModeleTraitement &modele);

  // Loading on FichierSpecCourant: false (told) when the file exists but
  // cannot be read, and the editor does not open.
  bool Form_Load();

  // ---- Controls --------------------------------------------------------------
  QString ficspc;        // the file's text
  QStringList subs;      // the combo's entries
  QString subsTexte;     // the combo's text
  bool subsEnabled = true;
  QString Texte;         // the body (or the declarations), CR LF line ends
  bool declarations = false;
  // The sub being edited.
  bool enEdition = false;
  QString subEnCours;

  // acModule: asks the name of a new sub; nullopt or blank creates none,
  // and a name Visual Basic cannot load is refused.
  std::function<std::optional<QString>()> acModule;

  // ---- Handlers ----------------------------------------------------------------
  // An entry of `subs` chosen (by its text).
  void subs_Click(const QString &entree);
  // "&Quitter": writes the file; false when the write failed (told) and the
  // editor stays open.
  bool Cde_Quit_Click();
  // Closing the window any other way (its close box, Escape): when code was
  // typed, asks "Enregistrer maintenant ?" (Yes, No, Cancel). Yes writes as
  // "&Quitter" does, No drops the edits (the attachments of a sub emptied
  // come back), Cancel keeps the window. True when the window may close.
  bool Form_QueryUnload();
  // Whether the file or a body differs from what the editor opened.
  bool modifie() const;

 private:
  // Leaves the sub being edited: its block appended, or deleted when its
  // body is blank.
  void quitteSub(bool retireEntree);
  ModeleTraitement &m;
  // The body (or declarations) as opened, a change left behind, and the
  // model's attachments at loading, given back when the edits are dropped.
  QString corpsOuvert_;
  bool change_ = false;
  QStringList attOuverts_;
};

}  // namespace zo::proto
