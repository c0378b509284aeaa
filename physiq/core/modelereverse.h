#pragma once
// The reverse engineering dialog Reverse, "Zo Case Reverse Engineering",
// as plain data: the source and output boxes, the family and its option
// boxes, the file lists' state, and ReverseSchema, which checks the names,
// runs the family's reader and writes the output. The form mirrors this
// model; questions and messages go through the platform layer.

#include <QString>
#include <QStringList>
#include <functional>

#include "reversecontexte.h"

namespace zo::physiq {

// The output name as the dialog corrects it: the file name (after the last
// "/" or "\"), its trailing blanks and dots dropped, gets the extension
// ".TXT". `incorrect` for a name that ends with a folder separator, begins
// with "." or is blanks and dots alone.
struct NomSortie {
  QString nom;
  bool incorrect = false;
};
NomSortie nomSortieReverse(const QString &texte);

class ModeleReverse {
 public:
  enum class Controle { Aucun, Fichier, MLD, sgbd };
  struct Case {
    QString caption;
    bool visible = false;
    bool valeur = false;
    int left = 0, top = 0, width = 0;  // twips, inside the frame Cadre1
  };
  // How the last ReverseSchema ended.
  enum class Issue { Aucune, Refus, Echec, Abandon, Genere };

  // Controls, as the form shows them.
  QString Fichier;
  QString MLD = QStringLiteral("Reverse.txt");
  QString Repertoire;
  QString Etiquette5;
  QString motifListeFic = QStringLiteral("*.s*;*.lgc");
  QString sgbd;
  QStringList listeSgbd;
  Case Coche1, Coche2, Coche3;
  Case Option1, Option2;
  bool infoVisible = false;
  QString info;

  Controle focus = Controle::Aucun;
  bool ferme = false;
  Issue issue = Issue::Aucune;
  QString cheminSortie;  // the file written by the last complete run
  // Called when `info` changes during a run, so that the form repaints.
  std::function<void()> rafraichit;

  ModeleReverse();

  // Loading: the program's default target and the current folder.
  void Charge(const QString &cibleSGBD, const QString &dossier);
  void OptionsReverse();
  physiq::OptionsReverse options() const;

  // Handlers.
  void sgbd_Click(const QString &texte);  // a change or a choice in the family box
  void Option1_Click();
  void Option2_Click();
  void Fichier_GotFocus();
  void MLD_GotFocus();
  void ListeFic_Click(const QString &nomFichier);
  void ListeFic_DblClick(const QString &nomFichier);
  void ListeRep_Change(const QString &dossier);
  void Cmd_Annuler_Click() { ferme = true; }
  void ReverseSchema();

  // A path typed in a box, relative to the current folder, "\" read as "/".
  QString chemin(const QString &texte) const;

 private:
  void montreSchemas();
  void refuse(const QString &texte, const QString &titre, Controle controle);
};

}  // namespace zo::physiq
