#pragma once
// The record screen of a table, headless: which control shows each column
// in a work mode, where it stands (twips), what it shows at the start, the
// form's caption, size and place, and the scroll bar. The form creates what
// this lists; the driver prints it.

#include <QDate>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include "jeuessai.h"

namespace zo::maq {

enum class TypeControle { Champ, Memo, Coche, Ref, Aff };

// The control name of a kind: "champ", "memo", "Coche", "ref", "aff".
QString nomControle(TypeControle type);

struct ControleColonne {
  int index = 0;  // i, from 1; the column is infos[i - 1]
  TypeControle type = TypeControle::Champ;
  QString etiquette;  // the caption of Etiquette(i)
  QRect rectEtiquette;
  QRect rect;
  QString texte;          // champ, memo, ref, aff
  bool coche = false;     // Coche
  QStringList entrees;    // ref: the combo's entries, sorted
};

struct EcranGestion {
  QString caption;
  QString valider;           // the Valider item's caption; empty in mode I
  QRect rectForme;           // left, top, width, height
  int largeurCadre = 0;
  int hauteurCadre = 0;
  bool barreVisible = false;
  int barreMax = 0;
  QList<ControleColonne> controles;
};

// Layout constants of the form as designed.
constexpr int kHauteurEtiquette = 345;
constexpr int kHauteurCadre = 32000;
constexpr int kLargeurForme = 9090;
constexpr int kLargeurCadreBarre = 8880;
constexpr int kHautCadre = -300;

// The kind of control that shows a column in mode `mode` (C, M, I, S).
TypeControle typeControle(const QString &ligneInfo, QChar mode);
// "Nom :" for column NOM... the name trimmed, its first letter upper-cased.
QString captionEtiquette(const QString &ligneInfo);
// The window caption and the Valider item's caption of a mode.
QString captionGestion(QChar mode, const QString &nomTable);
QString captionValider(QChar mode);

// Lays the screen out: one column per row up to 20 columns, two per row
// above; the form centred on 9720 x 7320 twips.
EcranGestion disposeEcran(const QStringList &infos, QChar mode, const QString &nomTable);

// The values the controls show at the start: empty in mode C, where a DATE
// text field gets `aujourdhui` as dd/mm/yyyy; the fields of `ligne` in the
// other modes (text fields of mode M trimmed). Reference combos of modes C
// and M get their entries from `cles` and the test data files of `dossier`.
void remplitEcran(EcranGestion &ecran, const QStringList &infos, const QStringList &cles, const QString &dossier,
                  QChar mode, const QString &ligne, const QDate &aujourdhui);

}  // namespace zo::maq
