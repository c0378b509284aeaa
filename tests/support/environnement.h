#pragma once
// Test environment: ZOCASE_CONFIG, TEMP and WINDIR point at a fresh
// temporary directory, and a scripted platform of its own answers the
// dialogs until it ends (the platform it replaced is installed again).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "plateformescriptee.h"

namespace zo {

class EnvironnementTest {
 public:
  EnvironnementTest();
  ~EnvironnementTest();

  // The scripted platform, emptied of messages and answers.
  PlateformeScriptee &plateforme() { return *plateforme_; }
  QString dossier() const { return dir_.path(); }
  QString chemin(const QString &nom) const { return dir_.filePath(nom); }
  // The fixtures folder of the source tree.
  static QString fixture(const QString &nom);
  static QByteArray litOctets(const QString &chemin);
  static bool ecritOctets(const QString &chemin, const QByteArray &octets);
  // Dates the file a minute back, so that a twin written after it is the
  // newer.
  static bool vieillit(const QString &chemin);
  // The folder `nom` of the test folder, empty (emptied when it exists).
  QString dossierNeuf(const QString &nom) const;

  // Runs tests/driver as an outside check does (its path in ZO_DRIVER).
  struct ResultatDriver {
    int code = -1;  // -1: did not start, crashed or timed out
    QString sortie;
    QString erreurs;
  };
  static ResultatDriver lanceDriver(const QStringList &arguments);
  // Runs a program of this machine (pdftoppm...): true when it ran and
  // exited with 0; its standard output in `sortie` when given.
  static bool lanceProgramme(const QString &programme, const QStringList &arguments, QString *sortie = nullptr);
  // Makes a folder refuse new files, or take them again (chattr +i for
  // root, whom rights do not stop); false when this machine cannot.
  static bool verrouilleDossier(const QString &dossier, bool verrou);

 private:
  QTemporaryDir dir_;
  std::unique_ptr<PlateformeScriptee> plateforme_;
  Plateforme *precedente_ = nullptr;
};

}  // namespace zo
