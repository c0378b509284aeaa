#!/usr/bin/env python3
"""Checks that every source and header of the libraries includes, itself or
through the headers it includes, what declares the names it uses: the rule a
unity build cannot check, where a source that forgets an #include still
compiles when another source of its library supplies it.

Usage: inclusions.py SOURCE_DIR QT_INCLUDE_DIR LIBRARIES [--essais]

LIBRARIES is the file the build writes (tests/inclusions/CMakeLists.txt):
for each library, the folders of its sources and the folders its compiler
is given, so which library may include which comes from the build itself.
With --essais, the check also proves itself: each include of the table
ESSAIS, taken out of its file (in memory), must be reported by file and
name. Qt's headers are walked once for all the runs.

Names checked: the Qt classes that have a header of their own (<QFile>...),
and the types, functions and variables the suite's headers declare at
namespace scope. A name is covered when a header that defines it (or, for a
project header, declares it) is among the file's includes, followed
transitively; the includes under a condition known to be false here (Qt's
compatibility includes, other systems) are not followed, the others are,
whatever their #if. A header may name a Qt class through a pointer or a
reference with only its declaration in sight (class QFoo;); a source must
include its definition, even where a declaration would do. A name that also names a
member of a class the file sees, or that the file declares itself, is left
alone, so the check may miss a fault. `cmake --build build --target
verification` compiles each source alone, the exact check, in some 1,000
seconds of CPU.
"""

import functools
import os
import re
import sys

RACINE, QT = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
MODULES_QT = ["QtCore", "QtGui", "QtWidgets", "QtPrintSupport", "QtSql", "QtTest"]


def lit_bibliotheques(chemin):
    """{folder of sources: the project folders its library's compiler is
    given}, from the build's file: a line "racine<TAB>SOURCE_DIR", then per
    library "name<TAB>folders of its sources<TAB>include folders", lists
    separated by "|"."""
    racine, visibles = RACINE, {}
    with open(chemin, encoding="utf-8") as f:
        for ligne in f.read().splitlines():
            champs = ligne.split("\t")
            if champs[0] == "racine":
                racine = champs[1]
                continue
            if len(champs) < 3:
                continue
            inclus = set()
            for d in champs[2].split("|"):
                r = os.path.relpath(d, racine) if d else ".."
                if not r.startswith(".."):
                    inclus.add(r)
            for d in champs[1].split("|"):
                if d:
                    visibles.setdefault(d, set()).update(inclus | {d})
    return visibles


# The folders of the libraries' sources, and the folders a file of each may
# include from: its own, and those its library's compiler is given (its
# own and those of the libraries it links).
VISIBLES = lit_bibliotheques(sys.argv[3])
UNITES = sorted(VISIBLES)
DOSSIERS_PROJET = [os.path.join(RACINE, d) for d in UNITES]
DOSSIERS_QT = [QT] + [os.path.join(QT, m) for m in MODULES_QT]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
IDENT = re.compile(r"[A-Za-z_]\w*")
MOTS_CLES = {"return", "else", "case", "throw", "new", "delete", "sizeof", "co_return", "goto", "typename",
             "operator", "using", "namespace", "class", "struct", "enum", "union", "typedef", "template",
             "friend", "static_assert", "decltype", "if", "while", "for", "switch", "do"}


# Texts that stand for files of the tree in a run of the self-test.
REMPLACES = {}


def lit(chemin):
    return REMPLACES[chemin] if chemin in REMPLACES else lit_disque(chemin)


@functools.cache
def lit_disque(chemin):
    with open(chemin, encoding="utf-8", errors="replace") as f:
        return f.read()


@functools.cache
def nettoie(texte):
    """The text without comments, string and character literals, nor
    preprocessor lines, continued ones whole (their length kept, so positions
    stay)."""
    motif = re.compile(r'//[^\n]*|/\*.*?\*/|R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|^[ \t]*#(?:\\.|[^\n\\])*',
                       re.S | re.M)
    return motif.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), texte)


inclusions_directes = {}
ANCIENS_REMPLACES = {}
RAPPORTS = {}  # (file, its text, the headers' texts) -> its report


def resout(nom, guillemets, dossier):
    cherche = ([dossier] + DOSSIERS_PROJET if guillemets else []) + DOSSIERS_QT
    for d in cherche:
        c = os.path.normpath(os.path.join(d, nom))
        if os.path.isfile(c):
            return c
    return None  # the standard library, a generated header: not followed


# Macros never defined here (Linux, Qt 6 without its compatibility
# includes): the includes under them are left out of a file's closure.
JAMAIS_DEFINIES = {"QT_INCLUDE_COMPAT", "Q_OS_VXWORKS", "Q_OS_WIN", "Q_OS_WIN32", "Q_OS_WINDOWS", "Q_OS_MACOS",
                   "Q_OS_DARWIN", "Q_OS_MAC", "Q_OS_IOS", "Q_OS_WASM", "Q_OS_ANDROID", "Q_OS_INTEGRITY", "Q_QDOC",
                   "Q_CLANG_QDOC", "QT_NO_QOBJECT", "QT_NO_OPENGL", "QT_BOOTSTRAPPED"}
CONDITION = re.compile(r"^\s*#\s*(if|ifdef|ifndef|elif|else|endif)\b(.*)$")


def valeur(directive, condition):
    """True or False when the condition is known, None otherwise."""
    condition = condition.strip()
    if directive == "ifdef":
        return False if condition in JAMAIS_DEFINIES else None
    if directive == "ifndef":
        return True if condition in JAMAIS_DEFINIES else None
    if condition == "0":
        return False
    m = re.fullmatch(r"(!)?\s*defined\s*\(?\s*(\w+)\s*\)?", condition)
    if m and m.group(2) in JAMAIS_DEFINIES:
        return bool(m.group(1))
    return None


def directes(chemin):
    """The files `chemin` includes, but for those under a condition known
    to be false."""
    if chemin not in inclusions_directes:
        dossier, trouvees = os.path.dirname(chemin), []
        pile = []  # (live, value of the condition) per open #if
        for ligne in lit(chemin).splitlines():
            c = CONDITION.match(ligne)
            if c:
                directive, reste = c.groups()
                vivant = all(v for v, _ in pile)
                if directive in ("if", "ifdef", "ifndef"):
                    v = valeur(directive, reste)
                    pile.append((v is not False, v))
                elif directive == "elif" and pile:
                    pile[-1] = (pile[-1][1] is not True, None)
                elif directive == "else" and pile:
                    pile[-1] = (pile[-1][1] is not True, None)
                elif directive == "endif" and pile:
                    pile.pop()
                continue
            i = INCLUDE.match(ligne)
            if i and all(v for v, _ in pile):
                c = resout(i.group(2), i.group(1) == '"', dossier)
                if c:
                    trouvees.append(c)
        inclusions_directes[chemin] = trouvees
    return inclusions_directes[chemin]


def fermeture(chemin):
    vus, pile = {chemin}, [chemin]
    while pile:
        for c in directes(pile.pop()):
            if c not in vus:
                vus.add(c)
                pile.append(c)
    return vus


def portee_espaces(texte):
    """Yields (statement, in_namespace_scope, class_depth) for each statement
    or block head of a cleaned text, tracking which braces open a namespace."""
    pile, debut = [], 0
    for i, ch in enumerate(texte):
        if ch in ";{}":
            instruction = texte[debut:i].strip()
            hors_classe = all(p == "ns" for p in pile)
            if ch == "{":
                tete = re.sub(r"\s+", " ", instruction)
                if re.match(r"(inline )?namespace\b|extern \"C\"", tete) or tete.startswith("namespace"):
                    pile.append("ns")
                elif re.search(r"\b(class|struct|union|enum)\b[^()]*$", tete):
                    yield instruction, hors_classe, True
                    pile.append("cls")
                else:
                    yield instruction, hors_classe, False
                    pile.append("bloc")
            elif ch == ";":
                yield instruction, hors_classe, False
            else:
                if pile:
                    pile.pop()
            debut = i + 1


@functools.cache
def declarations_projet(texte):
    """Names a project header declares at namespace scope, and the names of
    the members of its classes."""
    noms, annonces, membres = set(), set(), set()
    for instr, hors_classe, ouvre_classe in portee_espaces(texte):
        instr = re.sub(r"\s+", " ", instr)
        while re.search(r"<[^<>]*>", instr):
            instr = re.sub(r"<[^<>]*>", "", instr)
        instr = re.sub(r"^template ?", "", instr)
        if not hors_classe:
            m = re.search(r"(\w+) ?\(", instr)
            if m:
                membres.add(m.group(1))
            else:
                # Every declarator of a list: "std::function<...> a, b, c".
                for morceau in instr.split(","):
                    m = re.search(r"(\w+) ?(=.*|\[.*\]|\{.*)?$", morceau)
                    if m:
                        membres.add(m.group(1))
            continue
        m = re.match(r"(?:enum (?:class |struct )?|class |struct |union )(?:\w+ )*?(\w+) ?(?:final ?)?(?::.*)?$", instr)
        if m:
            (noms if ouvre_classe or instr.startswith("enum") else annonces).add(m.group(1))
            continue
        m = re.match(r"using (\w+) ?=", instr) or re.match(r"typedef .*\b(\w+)$", instr)
        if m:
            noms.add(m.group(1))
            continue
        if re.match(r"(using|namespace|static_assert|friend|return)\b", instr) or instr.startswith("Q_"):
            continue
        m = re.match(r"[^=(]*?\b(\w+) ?\(", instr)
        if m and not re.search(r"\boperator\b", instr):
            noms.add(m.group(1))
            continue
        m = re.match(r"(?:extern |inline |constexpr |const |static )+[^=(]*?\b(\w+) ?(?:=.*|\{.*)?$", instr)
        if m:
            noms.add(m.group(1))
    return {n for n in noms if not re.fullmatch(r"[A-Z0-9_]+", n)}, annonces, membres


def index_qt():
    """Each Qt class with a header of its own, the Qt headers that define it,
    and those that only declare it (class QFoo;): enough for a header that
    uses it through a pointer or a reference."""
    classes, annonces = {}, {}
    for module in MODULES_QT:
        dossier = os.path.join(QT, module)
        for nom in os.listdir(dossier):
            if re.fullmatch(r"Q[A-Z]\w*", nom):
                cible = INCLUDE.findall(lit(os.path.join(dossier, nom)))
                if cible:
                    c = resout(cible[0][1], True, dossier)
                    if c:
                        classes.setdefault(nom, set()).add(c)
    definition = re.compile(r"^\s*(?:class|struct|using|typedef)\b[^;{]*?\b(Q[A-Z]\w*)\b\s*(?:final\s*)?[:{=]", re.M)
    annonce = re.compile(r"^\s*class\s+(Q[A-Z]\w*)\s*;", re.M)
    for module in MODULES_QT:
        dossier = os.path.join(QT, module)
        for nom in os.listdir(dossier):
            if nom.endswith(".h"):
                chemin = os.path.join(dossier, nom)
                texte = lit(chemin)
                for n in definition.findall(texte):
                    if n in classes:
                        classes[n].add(chemin)
                for n in annonce.findall(texte):
                    if n in classes:
                        annonces.setdefault(n, set()).add(chemin)
    return classes, annonces


def fichiers_projet():
    """The sources and headers checked, and the folder of each."""
    fichiers, unite_de = [], {}
    for u in UNITES:
        d = os.path.join(RACINE, u)
        for nom in sorted(os.listdir(d)):
            if nom.endswith((".h", ".cpp")):
                fichiers.append(os.path.join(d, nom))
                unite_de[fichiers[-1]] = u
    return fichiers, unite_de


def verifie(qt, fichiers, unite_de, remplacements=None):
    """The missing includes, one line each; `remplacements` gives texts
    that stand for files of the tree."""
    REMPLACES.clear()
    REMPLACES.update(remplacements or {})
    for c in list(inclusions_directes):
        if c in REMPLACES or c in ANCIENS_REMPLACES:
            del inclusions_directes[c]
    ANCIENS_REMPLACES.clear()
    ANCIENS_REMPLACES.update(REMPLACES)
    declarants = {n: set(c) for n, c in qt[0].items()}
    annonces = {n: set(c) for n, c in qt[1].items()}
    membres_de = {}
    for f in fichiers:
        if f.endswith(".h"):
            noms, annoncees, membres = declarations_projet(nettoie(lit(f)))
            membres_de[f] = membres
            for n in noms:
                declarants.setdefault(n, set()).add(f)
            for n in annoncees:
                annonces.setdefault(n, set()).add(f)
    espaces = {"zo", "std", "Qt"}
    for f in fichiers:
        for chemin_espace in re.findall(r"\bnamespace\s+([\w:]+)\s*[{]", nettoie(lit(f))):
            espaces |= set(chemin_espace.split("::"))
    # A file's report depends on its text and on the headers of the tree
    # only: a run that changes a source reuses every other file's report.
    entetes = tuple(lit(f) for f in fichiers if f.endswith(".h"))
    fautes = []
    for f in fichiers:
        cle = (f, lit(f), entetes)
        if cle in RAPPORTS:
            fautes += RAPPORTS[cle]
            continue
        RAPPORTS[cle] = rapport = []
        texte = nettoie(lit(f))
        vus = fermeture(f)
        dossiers = {os.path.join(RACINE, d) for d in VISIBLES[unite_de[f]]}
        membres = set().union(*(membres_de.get(c, set()) for c in vus))
        # What the file declares itself: variables, parameters, functions,
        # types, enumerators.
        propres = set()
        for m in re.finditer(r"(?:\b(\w+)|>)\s*[&*]*\s*([A-Za-z_]\w*)\s*(?:[=;,)\[({]|:(?!:))", texte):
            if m.group(1) not in MOTS_CLES:
                propres.add(m.group(2))
        propres |= set(re.findall(r"\b(?:class|struct|enum|union|using|namespace)\s+(\w+)", texte))
        for corps in re.findall(r"\benum\b[^{;]*\{([^}]*)\}", texte):
            propres |= set(re.findall(r"(?:^|,)\s*(\w+)", corps))
        signales = set()
        for m in IDENT.finditer(texte):
            n = m.group(0)
            if n not in declarants or n in signales:
                continue
            avant = texte[max(0, m.start() - 200):m.start()].rstrip()
            if avant.endswith((".", "->")):
                continue
            qualifie = False
            if avant.endswith("::"):
                q = re.search(r"(\w+)\s*::$", avant)
                if q and q.group(1) not in espaces:
                    continue
                qualifie = True
            # Unqualified, it may be the file's own or a member of the class
            # whose function this is.
            if not qualifie and (n in propres or (not n.startswith("Q") and n in membres)):
                continue
            possibles = {c for c in declarants[n] if not c.startswith(RACINE) or os.path.dirname(c) in dossiers}
            if not possibles or possibles & vus:
                continue
            # A header may name a class through a pointer or a reference
            # with only its declaration in sight; a source, which uses it,
            # needs its definition.
            if f.endswith(".h") and annonces.get(n, set()) & vus and re.match(r"\s*[*&]", texte[m.end():]):
                continue
            signales.add(n)
            ou = " or ".join(sorted(os.path.relpath(c, RACINE) if c.startswith(RACINE) else os.path.basename(c)
                                    for c in possibles))
            ligne = texte.count("\n", 0, m.start()) + 1
            rapport.append(f"{os.path.relpath(f, RACINE)}:{ligne}: uses {n}, declared in {ou}, which it does not include")
        fautes += rapport
    return fautes


# The self-test: file, include line taken out, what the report must say
# (a Qt class, a project function, a project type; from a source and from a
# header), as each file would then fail to compile alone.
ESSAIS = [
    ("web/core/pagetable.cpp", "#include <QRegularExpression>", r"web/core/pagetable\.cpp:\d+: uses QRegularExpression,"),
    ("common/tamponcopie.cpp", "#include <QDir>", r"common/tamponcopie\.cpp:\d+: uses QDir,"),
    ("common/indexnoms.cpp", '#include "texte.h"', r"common/indexnoms\.cpp:\d+: uses majuscules, declared in common/texte\.h"),
    ("concept/ui/dessinmenus.cpp", '#include "aide.h"', r"concept/ui/dessinmenus\.cpp:\d+: uses Aide, declared in concept/ui/aide\.h"),
    ("logic/core/modelemld.h", '#include "fichemld.h"', r"logic/core/modelemld\.h:\d+: uses FicheMLD, declared in common/fichemld\.h"),
]


def main():
    qt = index_qt()
    fichiers, unite_de = fichiers_projet()
    fautes = verifie(qt, fichiers, unite_de)
    for faute in fautes:
        print(faute)
    print(f"{len(fichiers)} files checked, {len(fautes)} missing includes")
    if fautes:
        return 1
    if "--essais" not in sys.argv[4:]:
        return 0
    echec = 0
    for relatif, ligne, attendu in ESSAIS:
        chemin = os.path.join(RACINE, relatif)
        lignes = lit_disque(chemin).split("\n")
        if ligne not in lignes:
            print(f"FAIL: {relatif} no longer has the line {ligne}: update the table")
            echec = 1
            continue
        sans = "\n".join(l for l in lignes if l != ligne)
        sortie = verifie(qt, fichiers, unite_de, {chemin: sans})
        if not any(re.match(attendu, f) for f in sortie):
            print(f"FAIL: without {ligne} in {relatif}, expected \"{attendu}\", got:")
            print("\n".join(sortie))
            echec = 1
    verifie(qt, fichiers, unite_de)
    print(f"{len(ESSAIS)} includes taken out, each reported" if not echec else "FAIL: the check misses includes")
    return echec


if __name__ == "__main__":
    sys.exit(main())
