#!/bin/sh
# Compiler launcher of the checking targets: checks the source (syntax,
# names, types, warnings) without generating code, and leaves an empty
# object file so the build tool finds the check done until a file it read
# changes (the dependency file is still written).
set -e
sortie=
precedent=
for a in "$@"; do
  [ "$precedent" = "-o" ] && sortie=$a
  precedent=$a
done
"$@" -fsyntax-only
[ -z "$sortie" ] || : >"$sortie"
