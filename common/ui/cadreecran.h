#pragma once
// Every window of a program opens with its frame on the screen, at the same
// place on every run. A window is placed from its own size and its screen's
// available area just before it is mapped, so that nothing depends on when
// the window manager answers: a window the program placed keeps its place,
// a dialog stays centred on its parent, any other window is centred on the
// screen; a window narrower than its title grows to show it whole; each is
// then moved (and shrunk, where its minimum size allows) so that its frame
// lies inside the available area. Until the window manager has framed a
// window, its frame is taken to be the standard one the forms were
// designed with, which is no thinner than the frames of the usual window
// managers. Later moves are the user's and stay as they are; a window
// restored from maximised that would be larger than the available area is
// fitted inside it.

#include <QMargins>
#include <QWidget>

namespace zo {

// Places every top-level window of the application as it is shown;
// executeProgramme installs it once.
void gardeCadresSurEcran();

// The window manager's frame round `fenetre` as the platform knows it now,
// null until the window is framed (QWidget::frameGeometry may still hold
// the margins from before the window was framed).
QMargins margesCadre(const QWidget *fenetre);
// Its frame once framed; before that, under an X window manager, the
// standard frame of a designed form.
QMargins margesPrevues(const QWidget *fenetre);

// Makes `fenetre` a strip across the top of its screen's available area,
// its frame as wide as the area and `hauteurCadre` high (frame included),
// its client area no lower than `hauteurMinimale`, and places it so now.
// It is placed again as it is shown, once the window manager has framed
// it (its real frame then known), and whenever placeBandeau is called.
void metEnBandeau(QWidget *fenetre, int hauteurCadre, int hauteurMinimale);
// Puts a strip back in place (a resize or a state change undone).
void placeBandeau(QWidget *fenetre);
// Makes a strip an ordinary window again, where it stands.
void quitteBandeau(QWidget *fenetre);

// The window a message or dialog of the program belongs to: the modal
// window on top, else the active window, else the window shown last that
// is still visible, else, while the program loads, its strip placed but not
// shown yet. It does not depend on when the window manager gives the
// focus.
QWidget *fenetreParente();

}  // namespace zo
