#pragma once
// What the definition dialogs of the workbench share (AcDeb, AcMen1, AcMen2,
// AcMen3 and the preview's transaction dialog): their messages, the check of
// a text over its limit while it is typed, the comparison of titles, and
// what a handler asks of its form afterwards.
//
// A refused text is put back straight into the state's box; the forms copy
// it into the widget without a change signal, so the check never runs on
// the text it put back.

#include <QString>

namespace zo::proto {

extern const QString kTitreErreur;                  // "Erreur !"
extern const QString kRegleTitreMenu;               // "Un titre de menu doit être sur"
extern const QString kRegleIntituleMenu;            // "L'intitulé du menu doit être sur"
extern const QString kMessageTitreMenuUtilise;      // "Titre de menu déjà utilisé !"
extern const QString kMessageTitreSousMenuUtilise;  // "Titre de sous menu déjà utilisé !"

constexpr int kLimiteTitre = 16;
constexpr int kLimiteIntitule = 30;

// The controls a handler sends the focus to or whose text it selects.
enum class Saisie { Aucune, nomapp, titapp, TitMenu, IntMenu, table, listcles, sousprog, NomChp, typchp, lg };

// What the form does once a handler has run.
struct SuiteForme {
  Saisie focus = Saisie::Aucune;      // give this control the focus
  Saisie selection = Saisie::Aucune;  // select this control's text
  bool ferme = false;                 // close the dialog
  bool valide = false;                // closed by Valider

  void focusEtSelection(Saisie s) { focus = selection = s; }
};

// Exclamation icon, OK button, "Erreur !".
void messageErreur(const QString &texte);
// The two-line limit message: the rule, a carriage return, "N caractères
// Maximum".
void messageLimite(const QString &regle, int limite);
QString texteLimite(const QString &regle, int limite);

// Longer than `limite` once the blanks at both ends are left out.
bool depasseLimite(const QString &texte, int limite);
// The check of a box while it is typed: over its limit, the message is shown
// and `remplacement` put in the box. True when refused.
bool refuseTropLong(QString &boite, int limite, const QString &regle, const QString &remplacement);

// Two titles or names, trimmed, without regard to letter case.
bool memeTitre(const QString &a, const QString &b);

}  // namespace zo::proto
