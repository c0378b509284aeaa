#pragma once
// The input checks of the record screen as pure functions: the keys a
// column's format lets through, the change check (upper-casing of keys,
// refused keys, too long texts), the date check on leaving a text field and
// the reference check on leaving a combo. The form calls them from its
// events and shows what they return. A refusal keeps what the user typed
// so that it can be corrected: a refused change is undone, leaving the text
// and the caret as they were before it, and a value refused on leaving
// stays as typed.

#include <QString>
#include <QStringList>
#include <optional>

namespace zo::maq {

// The messages, each shown with the exclamation icon, OK and kTitreControle.
extern const QString kTitreControle;  // "Erreur !"
QString messageNumerique(const QString &ligneInfo);
QString messageTropLong(const QString &ligneInfo);
QString messageDate(const QString &ligneInfo);
QString messageReference(const QString &ligneInfo);

// Whether key `code` typed in a text field (reference: a combo) of the
// column is one its format refuses; backspace never is.
bool toucheRefusee(const QString &ligneInfo, int code, bool reference);

// The change check on the text `texte` of a field (or combo) whose text was
// `texteAvant`, its caret at `curseurAvant` (-1: unknown), just before this
// change.
struct ResultatChangement {
  QString texte;                 // the text the control keeps
  std::optional<QString> message;  // a refusal to show
  int curseur = -1;              // caret after the upper-casing or the refusal, or -1
};
ResultatChangement ControleSaisie(const QString &ligneInfo, const QString &texte, const QString &texteAvant,
                                  bool &saisieInvalide, bool reference, int curseurAvant = -1);

// The leaving check of a text field (reference: a combo with `entrees`).
std::optional<QString> ControleSortie(const QString &ligneInfo, const QString &texte, bool reference,
                                      const QStringList &entrees);

// Leaving a text field: the date check of a DATE column; the message when
// the text is refused.
std::optional<QString> ControleChamp(const QString &ligneInfo, const QString &texte);
// Leaving a combo: empty, or one of its entries exactly.
std::optional<QString> ControleReference(const QString &ligneInfo, const QString &texte, const QStringList &entrees);

// Typing `valeur` into a control that holds `texte` and has just taken the
// focus (its text selected, so the first key replaces it), key by key with
// the checks above, then leaving it. Returns the first refusal; `texte` is
// what the control holds afterwards: what was typed up to a refused key, or
// the whole value refused on leaving.
std::optional<QString> tapeValeur(const QString &ligneInfo, QString &texte, const QString &valeur, bool reference,
                                  const QStringList &entrees = {});

}  // namespace zo::maq
