#pragma once
// A private X display for the tests that drive the programs as a user does:
// Xvfb on a free display, the openbox window manager when installed, and the
// X utilities (xdotool, xprop, xwininfo) on it. Every wait is bounded and
// ends as soon as what it waits for is there; Xvfb, openbox and every
// program started on the display end with the test, however it ends.

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

namespace zo::test {

class AffichageX11 {
 public:
  // Bounds of the waits, for a machine as busy as a loaded CI runner: a
  // window shown, framed or gone, and one X utility's answer.
  static constexpr int kAttente = 60000;
  static constexpr int kAttenteCommande = 20000;

  AffichageX11() = default;
  ~AffichageX11();
  AffichageX11(const AffichageX11 &) = delete;
  AffichageX11 &operator=(const AffichageX11 &) = delete;

  // Why the tests cannot run here (Xvfb or xdotool missing), else empty.
  static QString manque();
  // Opens a display of `taille` ("1280x1024") and its window manager when
  // openbox and xprop are installed, ready once it names itself on the root
  // window. `reglages`: the folder of the programs' settings and private
  // files (ZOCASE_CONFIG, TEMP, and Qt's own settings). False when Xvfb
  // opens no display.
  bool ouvre(const QString &taille, const QString &reglages);
  // Stops the window manager and the display.
  void ferme();
  bool gestionnaire() const { return gestionnaire_.state() == QProcess::Running; }
  const QString &nom() const { return affichage_; }

  // The environment of a program on the display: its settings, TEMP and Qt's
  // settings in `reglages`, the xcb platform at 96 dpi.
  QProcessEnvironment environnement() const;
  // Lays a French keyboard on the display, so that xdotool types accented
  // letters with keys of their own (it would otherwise map them to spare
  // keys for the time of a key press, and the program may read the key
  // before or after). False when setxkbmap could not.
  bool clavierFrancais();

  // One xdotool command, bounded; its output.
  QString xdotool(const QStringList &arguments, bool *ok = nullptr) const;
  // One X utility's output, bounded.
  QString utilitaire(const QString &programme, const QStringList &arguments) const;
  // The visible windows whose name matches `motif`.
  QStringList fenetres(const QString &motif) const;
  // The first visible window whose name matches, other than `sauf`, waited
  // for at most `ms`; empty when none came.
  QString attendFenetre(const QString &motif, const QStringList &sauf = {}, int ms = kAttente) const;
  // The first visible window of the process `pid` (of any process when
  // `pid` is 0) whose name is `nom` exactly (a long path, "&" or dots need
  // no escaping), or matches the pattern `motif` when `nom` is empty, other
  // than `sauf`, waited for at most `ms`; empty when none came.
  QString attendFenetreDe(qint64 pid, const QString &nom, const QString &motif = QString(),
                          const QStringList &sauf = {}, int ms = kAttente) const;
  // The process of a window, as the X server knows it.
  qint64 processusDe(const QString &fenetre) const;
  // Whether `fenetre` is gone within `ms`.
  bool attendDisparition(const QString &fenetre, int ms = kAttente) const;
  // Whether `fenetre` becomes the active window within the usual wait: the
  // keys typed next go to it.
  bool devientActive(const QString &fenetre) const;
  // Whether the keyboard's focus reaches `fenetre` within the usual wait,
  // without waiting for the program to have taken it as its active window.
  bool recoitClavier(const QString &fenetre) const;
  // Keys pressed where the focus is, one after the other.
  void touches(const QStringList &cles) const;
  // Text typed where the focus is, `delai` ms between keys.
  void tape(const QString &texte, int delai = 50) const;
  // The window manager's frame round a window, in screen pixels; empty while
  // the window is not framed yet.
  QRect cadre(const QString &fenetre) const;

  // A program of the suite (from ZO_BIN) on the display, started in
  // `dossier`, writing to the test's output; it ends with the test, or with
  // arrete().
  QProcess *lance(const QString &programme, const QStringList &arguments, const QString &dossier);
  static void arrete(QProcess *p);
  static void arreteProcessus(QProcess &p);

 private:
  QString reglages_;
  QString affichage_;
  QProcess xvfb_;
  QProcess gestionnaire_;
  QList<QProcess *> programmes_;
};

}  // namespace zo::test
