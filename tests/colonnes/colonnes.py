#!/usr/bin/env python3
"""A fixed-width line is read and written through its record type: a
literal column number appears only in a record type's depuisTexte (reading)
and texte (writing). This check lists every call outside those functions
that takes a field by a literal column:
  - Champ(ligne, <column>, ...) and placeColonnes(ligne, <column>, ...)
    where the column starts with a number (33 + 16 * i included);
  - Mid(ligne, <column>, <width>) where both start with a number;
  - ligne.mid(<start>, <width>) with both numbers.
An offset from a position found in the text (k + 1) is not a column.
Left() and Right() take a length, not a column, and stay free (cutting a
name to 8 characters, an extension).

A layout is also defined once: the columns a record type's depuisTexte
reads by literal number (the first column of each field) are its layout,
and so are the columns a field list gives, a function that lists a line's
fields as calls on a visitor (`Visiteur &v`): v(width, field) a field,
v.etiquette(QStringLiteral("TAG")) and v.blanc(width) columns skipped, up
to a loop or a width that is no number. Two record types whose layouts are
the same (three columns at least), or one the other's with fields more
(four columns at least in common), define one line twice.

colonnes.py <source root> <folder>...: checks the .cpp and .h files of the
folders (relative to the root) and prints one line per call found and per
layout defined twice; the exit status is 1 when there is one."""

import pathlib
import re
import sys

APPEL = re.compile(r'(?<![\w.])(Champ|placeColonnes|Mid)\s*\(|\.(mid)\s*\(')
NOMBRE = re.compile(r'\s*\d+\b')  # an argument that starts with a number
SEUL = re.compile(r'\s*\d+\s*$')  # an argument that is a number
AUTORISEES = {'depuisTexte', 'texte'}
MOTS_CLES = {'if', 'for', 'while', 'switch', 'catch', 'return', 'sizeof', 'decltype'}
FONCTION = re.compile(r'(~?\w+)\s*\([^{};]*\)\s*(?:const\s*)?(?:noexcept\s*)?(?:->\s*[\w:<>,\s&*]+)?'
                      r'(?::[^{};]*)?$', re.S)


# A comment, a string literal or a character literal, in one pass.
LITTERAL_OU_COMMENTAIRE = re.compile(
    r'//[^\n]*|/\*.*?(?:\*/|\Z)|"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'', re.S)


def _blanchi(m):
    s = m.group(0)
    if s[0] in '"\'':
        return s[0] + ' ' * (len(s) - 2) + s[0]
    return re.sub(r'[^\n]', ' ', s)


def sans_commentaires(texte):
    """Comments and the text of literals become blanks (line breaks kept),
    so that braces and commas in them are not counted."""
    return LITTERAL_OU_COMMENTAIRE.sub(_blanchi, texte)


def arguments(texte, debut):
    """The top-level arguments of the call whose '(' is at `debut`."""
    profondeur, args, courant = 0, [], []
    for c in texte[debut:]:
        if c in '([{':
            profondeur += 1
            if profondeur == 1:
                continue
        elif c in ')]}':
            profondeur -= 1
            if profondeur == 0:
                args.append(''.join(courant))
                return args
        if c == ',' and profondeur == 1:
            args.append(''.join(courant))
            courant = []
        else:
            courant.append(c)
    return args


def fonctions_englobantes(texte):
    """For each '{' of the text, the name of the function it opens (None for
    any other block); returns the list of (position of '{', position of the
    matching '}', name)."""
    blocs, pile = [], []
    precedent = 0
    for i, c in enumerate(texte):
        if c == '{':
            entete = texte[precedent:i].strip()
            m = FONCTION.search(entete)
            nom = m.group(1) if m and m.group(1) not in MOTS_CLES else None
            pile.append((i, nom))
            precedent = i + 1
        elif c == '}':
            if pile:
                debut, nom = pile.pop()
                blocs.append((debut, i, nom))
            precedent = i + 1
        elif c == ';':
            precedent = i + 1
    return blocs


def appels_fautifs(chemin):
    texte = sans_commentaires(chemin.read_text(encoding='utf-8'))
    blocs = fonctions_englobantes(texte)
    for m in APPEL.finditer(texte):
        args = arguments(texte, m.end() - 1)
        if m.group(1) in ('Champ', 'placeColonnes'):
            fautif = len(args) >= 2 and NOMBRE.match(args[1])
        elif m.group(1) == 'Mid':
            fautif = len(args) >= 3 and NOMBRE.match(args[1]) and NOMBRE.match(args[2])
        else:
            fautif = len(args) >= 2 and SEUL.match(args[0]) and SEUL.match(args[1])
        if not fautif:
            continue
        englobantes = {nom for debut, fin, nom in blocs if debut < m.start() < fin}
        if englobantes & AUTORISEES:
            continue
        ligne = texte.count('\n', 0, m.start()) + 1
        yield ligne, chemin.read_text(encoding='utf-8').splitlines()[ligne - 1].strip()


MINIMUM_COMMUN = 4
MINIMUM_EGAL = 3
QUALIFIE = re.compile(r'(\w+)\s*::\s*depuisTexte\s*\([^{};]*\)[^{};]*$', re.S)


def dispositions(chemin):
    """The layout of each record type read in the file: (its name, the line
    of its depuisTexte, the set of literal first columns)."""
    texte = sans_commentaires(chemin.read_text(encoding='utf-8'))
    for debut, fin, nom in fonctions_englobantes(texte):
        if nom != 'depuisTexte':
            continue
        entete = texte[:debut]
        q = QUALIFIE.search(entete[-400:])
        if not q:
            continue
        colonnes = set()
        for m in APPEL.finditer(texte, debut, fin):
            args = arguments(texte, m.end() - 1)
            if m.group(1) in ('Champ', 'Mid', 'placeColonnes'):
                if len(args) >= 2 and SEUL.match(args[1]):
                    colonnes.add(int(args[1]))
            elif len(args) >= 2 and SEUL.match(args[0]) and SEUL.match(args[1]):
                colonnes.add(int(args[0]) + 1)  # .mid() counts from 0
        if colonnes:
            yield q.group(1), entete.count('\n') + 1, frozenset(colonnes)


VISITEUR = re.compile(r'\bVisiteur\s*&\s*(\w+)\s*[,)]')


def listes_de_champs(chemin):
    """The layout of each field list of the file: (its name, its line, the
    set of first columns of its fields)."""
    texte = sans_commentaires(chemin.read_text(encoding='utf-8'))
    for debut, fin, nom in fonctions_englobantes(texte):
        if not nom:
            continue
        entete = texte[max(0, debut - 300):debut]
        v = VISITEUR.search(entete[max(entete.rfind('}'), entete.rfind(';')) + 1:])
        if not v:
            continue
        appel = re.compile(r'\bfor\b|(?<![\w.])' + v.group(1) + r'\s*(?:\.\s*(\w+)\s*)?\(')
        colonne, colonnes = 1, set()
        for m in appel.finditer(texte, debut, fin):
            if m.group(0) == 'for':
                break
            args = arguments(texte, m.end() - 1)
            if m.group(1) is None:
                if not args or not SEUL.match(args[0]):
                    break
                colonnes.add(colonne)
                colonne += int(args[0])
            elif m.group(1) == 'blanc':
                if not args or not SEUL.match(args[0]):
                    break
                colonne += int(args[0])
            elif m.group(1) == 'etiquette':
                litteral = re.search(r'"([^"]*)"', args[0] if args else '')
                if not litteral:
                    break
                colonne += len(litteral.group(1))
            elif m.group(1) == 'fin':
                break
        if colonnes:
            yield nom, texte.count('\n', 0, debut) + 1, frozenset(colonnes)


def doubles(trouvees):
    """Pairs of record types whose layouts are one."""
    for i, (a, ca) in enumerate(trouvees):
        for b, cb in trouvees[i + 1:]:
            petite, grande = (ca, cb) if len(ca) <= len(cb) else (cb, ca)
            if (len(petite) >= MINIMUM_COMMUN and petite <= grande) or (len(petite) >= MINIMUM_EGAL and ca == cb):
                yield a, b


def main():
    racine = pathlib.Path(sys.argv[1])
    fautes = 0
    trouvees = []
    for dossier in sys.argv[2:]:
        for chemin in sorted((racine / dossier).rglob('*')):
            if chemin.suffix not in ('.cpp', '.h'):
                continue
            for ligne, code in appels_fautifs(chemin):
                print(f'{chemin.relative_to(racine)}:{ligne}: literal column outside a record type: {code}')
                fautes += 1
            for nom, ligne, colonnes in list(dispositions(chemin)) + list(listes_de_champs(chemin)):
                trouvees.append((f'{chemin.relative_to(racine)}:{ligne}: {nom}', colonnes))
    for a, b in doubles(trouvees):
        print(f'{a}: one layout with {b}')
        fautes += 1
    return 1 if fautes else 0


if __name__ == '__main__':
    sys.exit(main())
