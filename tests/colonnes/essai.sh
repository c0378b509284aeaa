#!/usr/bin/env bash
# The literal-column check: the folders given pass it, and a small source
# of every kind of call is reported exactly where a column is read or
# written outside a record type's depuisTexte and texte, or where two record
# types read one layout.
# Usage: essai.sh PYTHON SOURCE_DIR FOLDER...
set -uo pipefail
python=$1 racine=$2
shift 2
verifie() { "$python" "$racine/tests/colonnes/colonnes.py" "$@"; }

if ! verifie "$racine" "$@"; then
  echo "FAIL: literal columns outside a record type (above)"
  exit 1
fi

copie=$(mktemp -d)
trap 'rm -rf "$copie"' EXIT
mkdir "$copie/cas"
cat > "$copie/cas/ligne.cpp" <<'CPP'
// Champ(ligne, 1, 16) in a comment is no call.
Ligne Ligne::depuisTexte(const QString &ligne) {
  auto lu = [&](int i) { return Champ(ligne, 17 + i, 4); };
  return {Champ(ligne, 1, 16), lu(0)};
}
QString Ligne::texte() const {
  QString ligne = Space(20);
  placeColonnes(ligne, 1, 16, nom);
  return ligne;
}
QString nom(const QString &ligne) { return Champ(ligne, 1, 16); }
void marque(QString &ligne) {
  if (ligne.size() > 3) {
    placeColonnes(ligne, 17, 4, QStringLiteral("Champ(l, 2, 3)"));
  }
}
QString reste(const QString &ligne, int k) {
  return Mid(ligne, 2) + Mid(ligne, k, 2) + ligne.mid(k + 1, 2) + Mid(ligne, 33 + 16 * k, 16) + ligne.mid(3, 4);
}
CPP
# One layout read by two record types, the second with a field more, is
# reported; two lines that share three columns only are not. A field list
# on a visitor gives its layout up to a loop: one equal to a record type's
# is reported.
cat > "$copie/cas/autres.cpp" <<'CPP'
Objet Objet::depuisTexte(const QString &ligne) {
  return {Champ(ligne, 4, 16), Champ(ligne, 20, 50), Mid(ligne, 70, 6), Mid(ligne, 76, 6)};
}
Recu Recu::depuisTexte(const QString &l) {
  return {l.mid(3, 16).toString(), Champ(l, 20, 50), Champ(l, 70, 6), Champ(l, 76, 6), Champ(l, 82, 1)};
}
Role Role::depuisTexte(const QString &ligne) { return {Champ(ligne, 4, 16), Champ(ligne, 20, 16), Champ(ligne, 36, 3)}; }
Set Set::depuisTexte(const QString &ligne) {
  return {Champ(ligne, 4, 16), Champ(ligne, 20, 16), Champ(ligne, 36, 16), Champ(ligne, 52, 50)};
}
template <class Ligne, class Visiteur>
void champsLien(Ligne &l, Visiteur &v, bool fin) {
  v.etiquette(QStringLiteral("LNK"));
  v(16, l.relation);
  v(16, l.individu);
  v(3, l.cardinalite);
  for (auto &c : l.autres) v(16, c);
  v(50, l.description);
}
CPP
attendu="cas/ligne.cpp:11: literal column outside a record type: QString nom(const QString &ligne) { return Champ(ligne, 1, 16); }
cas/ligne.cpp:14: literal column outside a record type: placeColonnes(ligne, 17, 4, QStringLiteral(\"Champ(l, 2, 3)\"));
cas/ligne.cpp:18: literal column outside a record type: return Mid(ligne, 2) + Mid(ligne, k, 2) + ligne.mid(k + 1, 2) + Mid(ligne, 33 + 16 * k, 16) + ligne.mid(3, 4);
cas/ligne.cpp:18: literal column outside a record type: return Mid(ligne, 2) + Mid(ligne, k, 2) + ligne.mid(k + 1, 2) + Mid(ligne, 33 + 16 * k, 16) + ligne.mid(3, 4);
cas/autres.cpp:1: Objet: one layout with cas/autres.cpp:4: Recu
cas/autres.cpp:7: Role: one layout with cas/autres.cpp:12: champsLien"
obtenu=$(verifie "$copie" cas)
statut=$?
if [ "$obtenu" != "$attendu" ] || [ $statut -ne 1 ]; then
  echo "FAIL: the check reported (status $statut):"
  echo "$obtenu"
  echo "instead of:"
  echo "$attendu"
  exit 1
fi
echo "PASS"
