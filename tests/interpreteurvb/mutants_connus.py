# The mutants mutants.py does not count as missed: those equivalent to the
# generated program (no user can tell them from it), each with why, and
# those that wait for a story still to be written. Each row names its
# mutants by their operator ("*" for any), a pattern of their file's name,
# a pattern of their routine (None for any), a pattern the generated
# line's text matches (searched, blanks at its ends left out) and, when
# only some changes of that line are meant, a pattern of the change; so a
# row outlives a regeneration that moves the line.

import fnmatch
import re
from dataclasses import dataclass


@dataclass(frozen=True)
class Connu:
    operateur: str
    fichiers: str
    routine: str | None
    texte: str
    changement: str | None
    pourquoi: str

    def couvre(self, m):
        return (self.operateur in ("*", m.operateur) and fnmatch.fnmatch(m.fichier.lower(), self.fichiers.lower())
                and (self.routine is None or re.fullmatch(self.routine, m.routine, re.I) is not None)
                and re.search(self.texte, m.avant.strip()) is not None
                and (self.changement is None or re.search(self.changement, m.quoi) is not None))


EQUIVALENTS = [
]

# Survivors that a story still to be written will catch: the story named in
# the reason. A row whose mutants a story catches must go.
ATTENDUS = [
]


def equivalent(m):
    return next((c for c in EQUIVALENTS if c.couvre(m)), None)


def attendu(m):
    return next((c for c in ATTENDUS if c.couvre(m)), None)
