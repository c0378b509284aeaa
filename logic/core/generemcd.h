#pragma once
// The export of the logical model as a conceptual text file (dialog Genere,
// "Génération d'un modèle conceptuel"): the name rules of the file, the
// lines written in five steps, and the dialog's state with its handlers.
// Records that other records point to, isolated records and records with an
// identifier of their own become individus; a record that only points to
// others and has no identifier becomes a relation; every set between two
// individus becomes a relation "1,N" / "1,1". The form mirrors the state;
// tests run the handlers without a display.

#include <QString>
#include <QStringList>

#include "modelemld.h"

namespace zo::logique {

extern const QString kMessageNomModeleIncorrect;  // "Nom de modèle incorrect"

// The typed name checked and given its extension: "ventes" gives
// ventes.TXT, "a.b" a.TXT, "x.TxT" stays. Empty when refused (a leading
// dot, a dot after the ninth character, nine characters or more without a
// dot) or when nothing was typed.
QString nomFichierTexteMCD(const QString &saisi);

// The lines of the conceptual text of the model's visible records and sets,
// each ending with its own CR (the file then ends every line with CR LF).
// The model's attribute lines are read through the swap file; nothing of
// the model changes.
QStringList lignesTexteMCD(ModeleMLD &m);

// Reads one record's attribute lines (90 characters each) through the swap
// file, leaving the record's Tag as it was.
QStringList lignesAttributs(ModeleMLD &m, int i);

class EtatGenereMCD {
 public:
  explicit EtatGenereMCD(ModeleMLD &modele) : m(modele) {}

  // Form load: the lists show `dossier`; the name proposed is the model's
  // file name with the extension "txt".
  void charge(const QString &dossier);

  // Controls.
  QString NomGenere;
  QString Repertoire;    // the folder of ListeRep
  QStringList ListeFic;  // the *.txt files of that folder

  // Outcome.
  bool ferme = false;
  bool focusNomGenere = false;
  QString fichierEcrit;  // full path of the file written, or empty

  // Handlers.
  void ListeRep_Change(const QString &dossier);
  void ListeFic_Click(const QString &nom);
  void ListeFic_DblClick(const QString &nom);
  void Cmd_Annuler_Click();
  void GenereMCD();  // "&Générer"

 private:
  ModeleMLD &m;
};

}  // namespace zo::logique
