#!/usr/bin/env bash
# Measures the speed of every batch path of the driver on models of about 2,
# 100 and 1000 objects. Builds the Release driver in build-bench/, writes the
# models with the driver's own bench-model, then times each path RUNS times
# (9 by default) per size, whole process, and prints one line per path:
#   the median wall time at each size (ms), the time beyond the two-object
#   run at 1000 objects, and the ratio of the times beyond the two-object run
#   at 1000 and at 100 objects (about 10 when the path grows linearly).
# A measurement, not a test: it asserts nothing.
#   scripts/bench.sh [PATTERN]   only the paths whose name holds PATTERN
#   DRIVER=path/to/driver scripts/bench.sh ...   measures that driver
# Then the shapes that once cost more than their input at two sizes each
# (named "shape <name>" for PATTERN; their CPU time, which other work on the
# machine disturbs less than the wall time), and a "canvas" block times the
# ZoConcept canvas on the 1000-object model (its lines are named
# "canvas <step>" for PATTERN).
set -euo pipefail
export LC_NUMERIC=C
cd "$(dirname "$0")/.."
racine=$PWD
runs=${RUNS:-9}
filtre=${1:-}

lanceur=()
command -v ccache >/dev/null && lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release "${lanceur[@]}" >/dev/null
if [[ -n ${DRIVER:-} ]]; then
  # A driver built elsewhere (an older one, to compare), measured as it is.
  driver=$(realpath "$DRIVER")
else
  cmake --build build-bench -j"${JOBS:-3}" --target driver >/dev/null
  driver=$racine/build-bench/tests/driver/driver
fi

export QT_QPA_PLATFORM=offscreen
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
export TEMP=$travail/tmp
mkdir -p "$TEMP"
tailles=(2 100 1000)
cibles=(Image Oracle HpSql Paradox dBase4 SuperNOVA PowerHouse Informix MySql)
inverses=(Image Oracle Paradox SuperNOVA)

# Inputs of each size, made once with the driver: the model, its .mld, their
# text files, a processing model and the scripts the reverse paths read.
for n in "${tailles[@]}"; do
  d=$travail/$n
  mkdir -p "$d"
  "$driver" bench-model "$n" "$d/model.mcd"
  "$driver" mcd2mld "$d/model.mcd" BASE >/dev/null
  mv "$d/BASE.MLD" "$d/base.mld"
  "$driver" mcd2txt "$d/model.mcd" "$d/model.txt"
  "$driver" mld2txt "$d/base.mld" "$d/base.txt"
  "$driver" mld2mpt "$d/base.mld" "$d/base.mpt" >/dev/null
  for c in "${inverses[@]}"; do "$driver" script "$c" "$d/base.mld" "$d/script.$c" >/dev/null; done
  mkdir -p "$d/site" "$d/shop"
done 2>/dev/null

# name|arguments, run in the folder of each size.
chemins=(
  "mcd2mld|mcd2mld model.mcd SORTIE"
  "mcd2txt|mcd2txt model.mcd out.txt"
  "txt2mcd|txt2mcd model.txt out.mcd"
  "mcd-resave|mcd-resave model.mcd out.mcd"
  "dossier|dossier model.mcd out.txt --date 01-01-2026"
  "mld2txt|mld2txt base.mld out.txt"
  "txt2mld|txt2mld base.txt out.mld"
  "mld-resave|mld-resave base.mld out.mld"
  "mld-dump|mld-dump base.mld"
  "mld-set|mld-set base.mld IND0001 IND0002 out.mld"
  "mld-traitement|mld-traitement base.mld"
  "mld2mpt|mld2mpt base.mld out.mpt"
  "mpt-resave|mpt-resave base.mpt out.mpt"
  "mpt-dictionnaire|mpt-dictionnaire base.mpt out.txt --date 01/01/2026"
)
for c in "${cibles[@]}"; do chemins+=("script $c|script $c base.mld out.$c"); done
for c in "${inverses[@]}"; do chemins+=("reverse $c|reverse $c script.$c out.txt"); done
chemins+=("web-site|web-site base.mld site")
chemins+=("web-query|web-query base.mld site")
chemins+=("web-mysql|web-mysql base.mld out.sql")
# The shop on the first individu of the model, which every size has.
chemins+=("shop|shop base.mld shop --produits=ind0001 --reference=i0001_p1 --descriptif=i0001_p2 --prix=i0001_p3 --port=i0001_p5 --taux --caddy")

# Wall time in microseconds of one run of the driver with the given arguments.
duree() {
  local debut fin
  debut=$(date +%s%N)
  "$driver" "$@" >/dev/null 2>&1 || true
  fin=$(date +%s%N)
  echo $(((fin - debut) / 1000))
}
# Median in ms of the microsecond times given, one per line.
mediane() {
  sort -n | awk '{t[NR] = $1} END {
    m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2; printf "%.1f", m / 1000 }'
}

# Each path runs once at each size unmeasured (warm caches), then RUNS times
# at each size in turn, so that a passing disturbance of the machine weighs on
# the three sizes alike rather than on one of them.
printf '%-20s %9s %9s %9s %11s %10s\n' path "2 (ms)" "100 (ms)" "1000 (ms)" "1000-2 (ms)" "ratio"
for entree in "${chemins[@]}"; do
  nom=${entree%%|*}
  [[ -z $filtre || $nom == *"$filtre"* ]] || continue
  read -r -a args <<<"${entree#*|}"
  declare -A temps=()
  for n in "${tailles[@]}"; do (cd "$travail/$n" && duree "${args[@]}" >/dev/null); done
  for ((k = 0; k < runs; ++k)); do
    for n in "${tailles[@]}"; do temps[$n]+="$(cd "$travail/$n" && duree "${args[@]}") "; done
  done
  mesures=()
  for n in "${tailles[@]}"; do mesures+=("$(tr ' ' '\n' <<<"${temps[$n]}" | grep . | mediane)"); done
  unset temps
  awk -v nom="$nom" -v a="${mesures[0]}" -v b="${mesures[1]}" -v c="${mesures[2]}" 'BEGIN {
    r = (b - a >= 1) ? sprintf("%.1f", (c - a) / (b - a)) : "-"
    printf "%-20s %9.1f %9.1f %9.1f %11.1f %10s\n", nom, a, b, c, c - a, r }'
done

# The shapes whose cost once grew faster than their input, each at two
# sizes: the median CPU time (user and system) at each (ms) and their ratio,
# about 2 when the cost grows with the input and 4 when it grows with its
# square. Each run starts from the same input, put back before it
# unmeasured, and an empty output folder.
#   spc-ouvre         a specific-code file of N "Sub" headers, one "(" at its end
#   spc-ligne         one line of N "Sub " (a file whose line ends were lost)
#   spc-chaine        N "Sub " in a string, then N in a comment
#   spc-corps         a sub of N lines, opened
#   maq-selection     a test-data file of N keys in random order
#   mpt-resave        a processing model of N S/MENU lines in random order
#   mpt-dictionnaire  a processing model of N MENU and N S/MENU lines
#   vbgen             the Visual Basic project of the model above (N screens)
#   vbgen-champs      one maintenance screen with N added fields of one name
#   vbgen-cles        N tables keyed by two fields, each a set to the one
#                     before (so carrying its whole key), one maintenance
#                     screen each; at three sizes, a ratio per doubling
#   vbgen-tables      the tables of "the others" below, one maintenance
#                     screen each, into an empty folder (each screen reads
#                     its specific code, missing there); at four sizes, a
#                     ratio per doubling
#   mcd2mld-liens     a relation linked N times to one individu, whose
#                     identifier migrates N times under one name
#   reverse-image     an IMAGE schema of the generator's declaring its
#                     datasets N times
#   reverse-paradox   a Paradox script of the generator's declaring its
#                     tables N times
#   the others        a logical model of N tables of four columns (a key, then
#                     Char 20, Num 6, Char 20), each table a set to the one
#                     before, imported with txt2mld: its conceptual text, its
#                     database, the model pasted into itself, its dossier in
#                     both wordings and its PowerHouse script; its
#                     Access database (vbbase) at four sizes, a ratio per
#                     doubling
formes=(
  "spc-ouvre|4000 8000|sub.spc|spc-ouvre sub.spc"
  "spc-ligne|16000 32000|ligne.spc|spc-ouvre ligne.spc"
  "spc-chaine|16000 32000|chaine.spc|spc-ouvre chaine.spc"
  "spc-corps|500000 1000000|corps.spc|spc-ouvre corps.spc S"
  "maq-selection|100000 200000|IND0001.MAQ|maq-selection base.mld IND0001 ."
  "mpt-resave|100000 200000|smenus.mpt|mpt-resave smenus.mpt out.mpt"
  "mpt-dictionnaire|8000 16000|menus.mpt|mpt-dictionnaire menus.mpt out.txt --date 01/01/2026"
  "vbgen|2000 4000|menus.mpt|vbgen menus.mpt vb --regenerer --windir win --reponses n,n"
  "vbgen-champs|2500 5000|champs.mpt|vbgen champs.mpt vb --regenerer --windir win --reponses n,n"
  "vbgen-cles|250 500 1000|cles.mpt|vbgen cles.mpt vb --regenerer --windir win --reponses n,n"
  "vbgen-tables|1000 2000 4000 8000|tables.mpt|vbgen tables.mpt vb --regenerer --windir win --reponses n,n"
  "mcd2mld-liens|480 960|liens.mcd|mcd2mld liens.mcd SORTIE"
  "reverse-image|2000 4000|repete.src|reverse Image repete.src out.txt"
  "reverse-paradox|2000 4000|repete.sc|reverse Paradox repete.sc out.txt"
  "mld2mcd|4000 8000|tables.mld|mld2mcd tables.mld SORTIE"
  "vbbase|500 1000 2000 4000|tables.mld|vbbase tables.mld --dossier vb"
  "mld-colle|4000 8000|tables.mld|mld-colle tables.mld tables.mld out.mld"
  "dossier-mld|4000 8000|tables.mld|dossier-mld tables.mld out.txt --date 01-01-2026"
  "dossier-mld-rel|4000 8000|tables.mld|dossier-mld tables.mld out.txt --date 01-01-2026 --relationnel"
  "script-powerhouse|8000 16000|tables.mld|script PowerHouse tables.mld out.txt"
)
# A logical model NAME.mld of N tables in a chain, each a set to the next,
# of four columns: a Num key and, second, a Char column of the given format
# ("Char 20**" makes the key two fields), written into the current folder.
#   chaine_tables N FORMAT NAME
chaine_tables() {
  awk -v n="$1" -v deuxieme="$2" 'BEGIN {
    for (i = 1; i <= n; ++i) printf "REC%-16s%-50s\r\n", sprintf("T%06d", i), "Table " i
    for (i = 2; i <= n; ++i) printf "SET%-16s%-16s%-16s\r\n", sprintf("T%06d", i - 1), sprintf("T%06d", i), sprintf("S%06d", i)
    split("Num   6**|" deuxieme "|Num   6  |Char 20  ", types, "|")
    for (i = 1; i <= n; ++i)
      for (j = 0; j < 4; ++j) printf "ATT%-16s%-16s%-50s%s\r\n", sprintf("T%06d", i), sprintf("A%06d_%d", i, j), "", types[j + 1] }' >"$3.txt"
  "$driver" txt2mld "$3.txt" "$3.mld" >/dev/null 2>&1
}
# The input of a shape at a size, written into the current folder.
#   entree SHAPE N
entree() {
  local en_tete="MODELE =base.mld\r\nAPPLI  =base            Application BASE\r\nVERSION=432\r\n"
  # A transaction of a random menu, in the columns of an S/MENU line; its
  # title's first seven characters name its own screen.
  local smenu='printf "S/MENU =%-3d%-16s %-32s%-8s\r\n", int(rand() * m), sprintf("T%06d", i), "Transaction " i, "Sp\351cif."'
  case $1 in
  spc-ouvre) awk -v n="$2" 'BEGIN { for (i = 1; i <= n; ++i) printf "Sub S%05d\r\n    x = %d\r\nEnd Sub\r\n", i, i
    printf "(" }' >sub.spc ;;
  spc-ligne) awk -v n="$2" 'BEGIN { for (i = 0; i < n; ++i) printf "Sub "; printf "()\r\n" }' >ligne.spc ;;
  spc-chaine) awk -v n="$2" 'BEGIN { printf "x = \""; for (i = 0; i < n; ++i) printf "Sub "
    printf "\"\r\n'"'"' "; for (i = 0; i < n; ++i) printf "Sub "; printf "\r\n(" }' >chaine.spc ;;
  spc-corps) awk -v n="$2" 'BEGIN { printf "Sub S ()\r\n"; for (i = 0; i < n; ++i) printf "    x = %d\r\n", i
    printf "End Sub\r\n" }' >corps.spc ;;
  vbgen-champs)
    { printf "$en_tete"
      printf "MENU   =Fichiers\r\nS/MENU =0  GCHAMPS          Champs                          Gestion IND0001\r\n"
      awk -v n="$2" 'BEGIN { for (i = 0; i < n; ++i) printf "CHAMP  =GCHAMPS         REMISE           Num  5\r\n" }'; } >champs.mpt ;;
  vbgen-cles | vbgen-tables)
    # cles.mld (keys of two fields) or tables.mld, and its .mpt.
    local modele=cles deuxieme="Char 20**"
    [[ $1 == vbgen-tables ]] && modele=tables deuxieme="Char 20  "
    chaine_tables "$2" "$deuxieme" $modele
    { printf "MODELE =$modele.mld\r\nAPPLI  =base            Application BASE\r\nVERSION=432\r\nMENU   =Fichiers\r\n"
      awk -v n="$2" 'BEGIN { for (i = 1; i <= n; ++i)
        printf "S/MENU =0  %-16s %-32sGestion %-16s\r\n", sprintf("G%06d", i), "Table " i, sprintf("T%06d", i) }'; } >$modele.mpt ;;
  mcd2mld-liens)
    awk -v n="$2" 'BEGIN {
      printf "IND%-16s%-50s%-6s%-6s\r\nREL%-16s%-50s%-6s%-6s\r\n", "CLIENT", "", "1200", "600", "LIEN", "", "1350", "2900"
      for (i = 0; i < n; ++i) printf "ROL%-16s%-16s0,N\r\n", "LIEN", "CLIENT"
      printf "PRI%-16s%-16s%-50sNum 6  *\r\n", "CLIENT", "NUM_CLIENT", "" }' >liens.txt
    "$driver" txt2mcd liens.txt liens.mcd >/dev/null 2>&1 ;;
  reverse-image)
    # The items once, the datasets from "SETS:" to "END." N times.
    LC_ALL=C awk -v n="$2" '/^SETS:/ { dans = 1; print; next } /^END\./ { dans = 0
        for (i = 0; i < n; ++i) printf "%s", sets } dans { sets = sets $0 "\n"; next } { print }' \
      "$racine/tests/fixtures/physiq/lignes/image-base.src" >repete.src ;;
  reverse-paradox)
    for ((i = 0; i < $2; ++i)); do cat "$racine/tests/fixtures/physiq/lignes/paradox-dos.sc"; done >repete.sc ;;
  maq-selection) awk -v n="$2" 'BEGIN { srand(1); for (i = 0; i < n; ++i) printf "%08d\r\n", int(rand() * 1e8) }' >IND0001.MAQ ;;
  mpt-resave) { printf "$en_tete"; awk -v n="$2" "BEGIN { srand(1); m = 1000; for (i = 0; i < n; ++i) $smenu }"; } >smenus.mpt ;;
  mpt-dictionnaire | vbgen)
    { printf "$en_tete"
      awk -v n="$2" 'BEGIN { for (i = 0; i < n; ++i) printf "MENU   =M%-15d Menu %d\r\n", i, i }'
      awk -v n="$2" "BEGIN { srand(1); m = n < 1000 ? n : 1000; for (i = 0; i < n; ++i) $smenu }"; } >menus.mpt ;;
  *)
    chaine_tables "$2" "Char 20  " tables ;;
  esac
}
# CPU time in microseconds (user and system) of one run of the driver with
# the given arguments.
cpu() {
  local TIMEFORMAT='%3U %3S' t
  t=$({ time "$driver" "$@" >/dev/null 2>&1 || true; } 2>&1)
  awk -v t="$t" 'BEGIN { split(t, a, " "); printf "%d", (a[1] + a[2]) * 1e6 }'
}
# The screen prefixes the Visual Basic generation needs, in the settings of
# the shapes' runs.
export ZOCASE_CONFIG=$travail/reglages-formes
mkdir -p "$ZOCASE_CONFIG"
for section in Visual Vb4-16 Vb4-32; do
  printf '[%s]\r\nRacine1=g\r\nRacine2=r\r\nRacine3=s\r\nRacine4=e\r\n' "$section"
done >"$ZOCASE_CONFIG/zoc.ini"
entete=1
for forme in "${formes[@]}"; do
  IFS='|' read -r nom tailles_forme fichier ligne <<<"$forme"
  [[ -z $filtre || "shape $nom" == *"$filtre"* ]] || continue
  ((entete)) && printf '\n%-20s %9s %9s %9s %9s %10s\n' shape "size 1" "(cpu ms)" "size 2" "(cpu ms)" ratio
  entete=0
  read -r -a args <<<"$ligne"
  read -r -a ns <<<"$tailles_forme"
  mesures=()
  for n in "${ns[@]}"; do
    d=$travail/formes/$nom/$n
    mkdir -p "$d/vb" "$d/win"
    cp "$travail/2/base.mld" "$d/"
    (cd "$d" && entree "$nom" "$n" && cp "$fichier" "$fichier.entree")
    t=()
    for ((k = 0; k <= runs; ++k)); do
      cp "$d/$fichier.entree" "$d/$fichier"
      rm -rf "$d/vb" && mkdir "$d/vb"
      # The first run is not measured (warm caches).
      m=$(cd "$d" && cpu "${args[@]}")
      ((k)) && t+=("$m")
    done
    mesures+=("$(printf '%s\n' "${t[@]}" | mediane)")
  done
  # One line per pair of sizes that follow each other.
  for ((k = 1; k < ${#ns[@]}; ++k)); do
    awk -v nom="$nom" -v n1="${ns[k - 1]}" -v a="${mesures[k - 1]}" -v n2="${ns[k]}" -v b="${mesures[k]}" 'BEGIN {
      printf "%-20s %9d %9.1f %9d %9.1f %10.1f\n", nom, n1, a, n2, b, (a > 0 ? b / a : 0) }'
  done
done

# The Visual Basic project of the shape vbgen's model generated again into
# the folder that holds it (every file there already, the folder changing
# with each file written), at three sizes: the median CPU time of that
# second run at each (ms), and the ratio at each doubling, about 2 when the
# cost grows with the files written. Named "again vbgen" for PATTERN.
if [[ -z $filtre || "again vbgen" == *"$filtre"* ]]; then
  printf '\n%-20s %9s %9s %9s %9s %9s\n' again "4000 (ms)" "8000 (ms)" "16000 (ms)" ratio ratio
  mesures=()
  for n in 4000 8000 16000; do
    d=$travail/encore/$n
    mkdir -p "$d/vb" "$d/win"
    cp "$travail/2/base.mld" "$d/"
    (cd "$d" && entree vbgen "$n")
    (cd "$d" && cpu vbgen menus.mpt vb --regenerer --windir win --reponses n,n >/dev/null)
    t=()
    for ((k = 0; k <= runs; ++k)); do
      # The first run is not measured (warm caches).
      m=$(cd "$d" && cpu vbgen menus.mpt vb --regenerer --windir win --reponses n,n)
      ((k)) && t+=("$m")
    done
    mesures+=("$(printf '%s\n' "${t[@]}" | mediane)")
  done
  awk -v a="${mesures[0]}" -v b="${mesures[1]}" -v c="${mesures[2]}" 'BEGIN {
    printf "%-20s %9.1f %9.1f %9.1f %9.1f %9.1f\n", "vbgen", a, b, c, (a > 0 ? b / a : 0), (b > 0 ? c / b : 0) }'
fi

# One canvas block: the times a program prints on a model with its CHRONO
# variable set, the median of RUNS runs for each of the steps named.
#   canevas TITLE PROGRAM VARIABLE MODEL STEP...
canevas() {
  local titre=$1 programme=$2 variable=$3 modele=$4 e
  shift 4
  local etapes=()
  for e in "$@"; do [[ -z $filtre || "$titre $e" == *"$filtre"* ]] && etapes+=("$e"); done
  ((${#etapes[@]})) || return 0
  cmake --build build-bench -j"${JOBS:-3}" --target "$programme" >/dev/null
  export ZOCASE_CONFIG=$travail/config
  mkdir -p "$ZOCASE_CONFIG"
  for ((k = 0; k < runs; ++k)); do
    env "$variable=1" timeout 120 "$racine/build-bench/bin/$programme" "$modele" 2>&1 >/dev/null | grep '^chrono ' || true
  done >"$travail/$programme.txt"
  printf '\n%-30s %9s\n' "$titre" "1000 (ms)"
  for e in "${etapes[@]}"; do
    awk -v e="$e" '$2 == e { print $3 }' "$travail/$programme.txt" | sort -n | awk -v e="$titre $e" '{ t[NR] = $1 } END {
      m = !NR ? "-" : sprintf("%.1f", NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2)
      printf "%-30s %9s\n", e, m }'
  done
}

# The canvas of ZoConcept on the 1000-object model, offscreen (see
# concept/ui/chronometre.h): the model shown (from process start), one move
# of a dragged box, a whole drag, "Réafficher", a zoom step in and out, the
# property lines on and off.
canevas canvas zoconcept ZOCONCEPT_CHRONO "$travail/1000/model.mcd" \
  affiche glisse-pas glisse reafficher zoom-avant zoom-arriere proprietes proprietes-off

# The canvas of ZoLogic on the .mld derived from the 1000-object model,
# offscreen (see logic/ui/chronometre.h): the same steps, then the attribute
# lines off and on, "Tendre les liens", the panoramic view entered and left.
canevas "logic canvas" zologic ZOLOGIC_CHRONO "$travail/1000/base.mld" \
  affiche glisse-pas glisse reafficher zoom-avant zoom-arriere attributs attributs-on tendre panoramique \
  panoramique-off
