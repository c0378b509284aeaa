#include "controlessaisie.h"

#include "etatmaquette.h"
#include "texte.h"

#include <algorithm>

namespace zo::maq {

const QString kTitreControle = QStringLiteral("Erreur !");

namespace {

QString nom(const QString &ligneInfo) { return Trim(nomColonne(ligneInfo)); }

constexpr int kRetourArriere = 8;

bool chiffre(int code) { return code >= '0' && code <= '9'; }

bool formatNumerique(const QString &format) {
  return format == QLatin1String("NUM") || format == QLatin1String("INT") || format == QLatin1String("LONG");
}
bool formatReel(const QString &format) { return format == QLatin1String("REAL") || format == QLatin1String("DBL"); }

}  // namespace

QString messageNumerique(const QString &ligneInfo) {
  return QStringLiteral("Le champ ") + nom(ligneInfo) + QStringLiteral(" doit être numérique !");
}

QString messageTropLong(const QString &ligneInfo) {
  return QStringLiteral("La longueur de ") + nom(ligneInfo) + QStringLiteral(" est\nde ") +
         entier(LongueurAffichage(ligneInfo)) + QStringLiteral(" caractères maximum !");
}

QString messageDate(const QString &ligneInfo) {
  return QStringLiteral("La date ") + nom(ligneInfo) + QStringLiteral("\ndoit être au format jj/mm/aaaa !");
}

QString messageReference(const QString &ligneInfo) {
  return QStringLiteral("Valeur de ") + nom(ligneInfo) + QStringLiteral(" inconnue !");
}

bool toucheRefusee(const QString &ligneInfo, int code, bool reference) {
  if (code == kRetourArriere) return false;
  const QString format = formatColonne(ligneInfo);
  const bool date = format == QLatin1String("DATE");
  if (reference) {
    if (formatNumerique(format) || formatReel(format) || date) return !chiffre(code);
    return false;
  }
  if (formatNumerique(format)) return !chiffre(code);
  if (date) return !(code >= 47 && code <= 57);
  if (formatReel(format)) return !(chiffre(code) || code == 46);
  return false;
}

ResultatChangement ControleSaisie(const QString &ligneInfo, const QString &texte, const QString &texteAvant,
                                  bool &saisieInvalide, bool reference, int curseurAvant) {
  ResultatChangement r;
  r.texte = texte;
  const bool texteCle = formatColonne(ligneInfo) == QLatin1String("CHAR") && (reference || estIdentifiant(ligneInfo));
  if (texteCle) {
    r.texte = majuscules(r.texte);
    r.curseur = static_cast<int>(Trim(r.texte).size());
  }
  // A refused change is undone: the text and the caret before it come
  // back, ready for the correction (the caret at the end when unknown).
  const int curseurRendu =
      curseurAvant >= 0 ? std::min(curseurAvant, static_cast<int>(texteAvant.size())) : static_cast<int>(texteAvant.size());
  const auto refuse = [&](const QString &message) {
    if (!r.message) r.message = message;
    r.texte = texteAvant;
    r.curseur = curseurRendu;
  };
  if (saisieInvalide) {
    saisieInvalide = false;
    refuse(messageNumerique(ligneInfo));
  }
  if (Trim(r.texte).size() > LongueurAffichage(ligneInfo)) refuse(messageTropLong(ligneInfo));
  return r;
}

namespace {

// A typed date, "jj/mm/...": the day in columns 1-2, "/" in 3, the month
// in 4-5, "/" in 6; what follows is not checked.
struct DateTapee {
  double jour = 0;
  double mois = 0;
  bool barres = false;  // both "/" where they belong

  static DateTapee depuisTexte(const QString &texte) {
    return {Val(Mid(texte, 1, 2)), Val(Mid(texte, 4, 2)),
            Mid(texte, 3, 1) == QLatin1String("/") && Mid(texte, 6, 1) == QLatin1String("/")};
  }
};

}  // namespace

std::optional<QString> ControleChamp(const QString &ligneInfo, const QString &texte) {
  if (formatColonne(ligneInfo) != QLatin1String("DATE")) return std::nullopt;
  const DateTapee date = DateTapee::depuisTexte(texte);
  const bool refusee = !date.barres || date.jour < 1 || date.jour > 31 || date.mois < 1 || date.mois > 12;
  if (refusee) return messageDate(ligneInfo);
  return std::nullopt;
}

std::optional<QString> ControleReference(const QString &ligneInfo, const QString &texte, const QStringList &entrees) {
  // A reference left empty comes back from the test data file as blanks,
  // which stand for the same empty value.
  if (Trim(texte).isEmpty() || entrees.contains(texte)) return std::nullopt;
  return messageReference(ligneInfo);
}

std::optional<QString> ControleSortie(const QString &ligneInfo, const QString &texte, bool reference,
                                      const QStringList &entrees) {
  return reference ? ControleReference(ligneInfo, texte, entrees) : ControleChamp(ligneInfo, texte);
}

std::optional<QString> tapeValeur(const QString &ligneInfo, QString &texte, const QString &valeur, bool reference,
                                  const QStringList &entrees) {
  // Nothing typed: the control is not visited and keeps its text.
  if (valeur.isEmpty()) return std::nullopt;
  // GotFocus: the text is selected; the first key replaces it.
  // A refused first key leaves the text as it was.
  bool saisieInvalide = false;
  QString courant;
  for (const QChar c : valeur) {
    if (toucheRefusee(ligneInfo, c.unicode(), reference)) saisieInvalide = true;
    const ResultatChangement r = ControleSaisie(ligneInfo, courant + c, texte, saisieInvalide, reference);
    if (r.message) {
      texte = r.texte;
      return r.message;
    }
    courant = texte = r.texte;
  }
  // LostFocus: a refused value stays for the user to correct.
  return ControleSortie(ligneInfo, texte, reference, entrees);
}

}  // namespace zo::maq
