#include "rangscolonnes.h"

#include "litteral.h"
#include "texte.h"

namespace zo {

QString RangsColonnes::suivant(QStringView table) {
  // The name as the sorted list compares it: each character upper-cased
  // and taken as its Windows-1252 byte.
  QByteArray cle(table.size(), '\0');
  for (qsizetype i = 0; i < table.size(); ++i) cle[i] = versAnsi(majuscule(table[i]));
  int &rang = rangs_[cle];
  if (rang >= kMaxColonnesTable) {
    if (tropLarge_.isEmpty()) tropLarge_ = Trim(table.toString());
    return {};
  }
  ++rang;
  QString texte = QString::number(rang);
  return QString(4 - texte.size(), QLatin1Char('0')) + texte;
}

QString RangsColonnes::messageTropLarge(const QString &table) {
  return utf8("La table ") + table + utf8(" a plus de ") + QString::number(kMaxColonnesTable) +
         utf8(" colonnes : une table en compte au plus ") + QString::number(kMaxColonnesTable) + u'.';
}

}  // namespace zo
