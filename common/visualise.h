#pragma once
// Opens a generated text file for the user: the text editor that stands for
// "notepad.exe" (the platform layer maps it), else the desktop's opener;
// when neither starts, a message names the program that failed.

#include <QString>

namespace zo {

void visualiseTexte(const QString &chemin);

}  // namespace zo
