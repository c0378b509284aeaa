#!/usr/bin/env bash
# The include check: the sources as they stand pass it, and each include of
# the table below, taken out of a copy of the sources, is reported by file
# and name (a Qt class, a project function, a project type, from a source and
# from a header), as the file would then fail to compile alone.
# Usage: essai.sh PYTHON SOURCE_DIR QT_INCLUDE_DIR
set -uo pipefail
python=$1 racine=$2 qt=$3
verifie="$python $racine/tests/inclusions/inclusions.py"

if ! $verifie "$racine" "$qt"; then
  echo "FAIL: the sources miss includes (above)"
  exit 1
fi

copie=$(mktemp -d)
trap 'rm -rf "$copie"' EXIT
# file | include line taken out | what the report must say
cas=(
  'web/core/pagetable.cpp|#include <QRegularExpression>|web/core/pagetable.cpp:[0-9]*: uses QRegularExpression,'
  'common/tamponcopie.cpp|#include <QDir>|common/tamponcopie.cpp:[0-9]*: uses QDir,'
  'common/indexnoms.cpp|#include "texte.h"|common/indexnoms.cpp:[0-9]*: uses majuscules, declared in common/texte.h'
  'concept/ui/dessinmenus.cpp|#include "aide.h"|concept/ui/dessinmenus.cpp:[0-9]*: uses Aide, declared in concept/ui/aide.h'
  'logic/core/modelemld.h|#include "fichemld.h"|logic/core/modelemld.h:[0-9]*: uses FicheMLD, declared in common/fichemld.h'
)
echec=0
for c in "${cas[@]}"; do
  IFS='|' read -r fichier ligne attendu <<<"$c"
  rm -rf "${copie:?}"/*
  mkdir -p "$copie/tests"
  for d in common concept logic physiq maquette proto web prefer launcher; do cp -r "$racine/$d" "$copie/"; done
  cp -r "$racine/tests/driver" "$copie/tests/"
  if ! grep -qxF "$ligne" "$racine/$fichier"; then
    echo "FAIL: $fichier no longer has the line $ligne: update the table"
    echec=1
    continue
  fi
  grep -vxF "$ligne" "$racine/$fichier" >"$copie/$fichier"
  sortie=$($verifie "$copie" "$qt")
  if [ $? -ne 1 ] || ! grep -q "^$attendu" <<<"$sortie"; then
    echo "FAIL: without $ligne in $fichier, expected \"$attendu\", got:"
    echo "$sortie"
    echec=1
  fi
done
exit $echec
