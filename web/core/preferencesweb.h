#pragma once
// The Web preferences: zoc.ini [Web] and [Boutique] as the web generator
// reads them (never writes them), the command that starts the preferences
// program, and the model's base name NomBase.

#include <QString>
#include <QStringList>
#include <array>

namespace zo::web {

struct PreferencesWeb {
  // [Web], in the order the keys are read.
  bool Barre = false;  // the value is exactly "Oui": show the icon bar
  QString Editeur;
  QString LongTotal;
  QString NbItems;
  QString mysql_connect;
  QString mysql_base;
  QString mysql_pwd;
  // The account of a visitor on this machine ("localhost"): [Web]
  // mysql_local_user and mysql_local_pwd, "root" and "z" when absent.
  QString mysql_local_user = QStringLiteral("root");
  QString mysql_local_pwd = QStringLiteral("z");
  QString Utilisateurs;
  QString Photo;
  bool TypePhoto = false;                     // "PAGE": the photo in the page
  QString CotePhoto = QStringLiteral("gauche");  // CotéPhoto: gauche, droite or alterne
  QString Couleur;
  QString CouleurMenu;
  QString CouleurFond;
  QString CouleurTextes;
  QString Sens;
  QString Police;
  QString PoliceTitres;
  QString PoliceGras = QStringLiteral("Normal");  // "Bold" or "Normal"
  QString TitresGras = QStringLiteral("Normal");
  QString Labels;
  bool Compteurs = false;
  // The first user of a generated site, written into its users table:
  // UtilisateurInitial and MotPasseInitial, "zo" and "lumo" when missing.
  QString UtilisateurInitial = QStringLiteral("zo");
  QString MotPasseInitial = QStringLiteral("lumo");

  // [Boutique]
  QString Image;
  QString Table;
  QString Reference;
  QString Libelle;
  QString Prix;
  bool MultiLibel = false;
  QString Port;
  QString TypePort;
  bool Livraison = false;
  QString Conditions;  // upper-cased
  std::array<QString, 4> vendeur;  // societe, adresse1, adresse2, email

  // zocase.ini [Modules] Preference, cut at its first NUL; empty means the
  // suite's own preferences program.
  QString Preference;

  // The command that starts the preferences program on its Web page: the
  // stored command followed by " 5".
  QString commandePreference() const { return Preference + QStringLiteral(" 5"); }
};

// Reads every key; a missing file, section or key reads as empty.
PreferencesWeb LitPreferencesWeb();

// The values as "key=value" lines, in the order the keys are read, flags as
// true/false, then the preference command.
QStringList lignesPreferences(const PreferencesWeb &p);

// The base name of the model path: the file name after the last "\" or "/",
// up to its first dot, lower-cased; "zocase" when the name has no dot.
QString NomModeleWeb(const QString &cheminModele);

// Every generation run refuses, before it writes anything, an empty NomBase
// (a file name starting with a dot): "Nom de modèle incorrect"; and a name
// the database would refuse (longer than 64 characters, or ending with a
// blank), with a message naming it. Returns true when the name can be used.
bool verifieNomBase(const QString &nomBase);
QString messageNomIncorrect();
inline constexpr int kLongueurNomBase = 64;
// The message verifieNomBase shows for nomBase, or empty.
QString refusNomBase(const QString &nomBase);

}  // namespace zo::web
