/*
 * Reads the generator's settings from profile files into one PreferencesWeb, writes that struct
 * back out as text lines, and derives and checks the database name taken from a model path.
 * LitPreferencesWeb cleans each [Web] and [Boutique] value through cle and turns some into flags
 * or a fixed set of words, so lignesPreferences shows the interpreted values, not the file's text.
 * The name follows its own path: NomModeleWeb extracts it, refusNomBase words the refusal if there
 * is one, and verifieNomBase shows that refusal to the user.
 */
#include "preferencesweb.h"

#include "litteral.h"
#include "plateforme.h"
#include "profil.h"
#include "texte.h"

namespace zo::web {

namespace {

// One key: the value up to its first NUL, blanks removed, at most 254
// characters.
QString cle(const QString &section, const char *nom, const QString &defaut = QString()) {
  // The key name is converted with utf8 because one of them, CotéPhoto, has an accented letter.
  QString v = LitProfil(cheminPreferences(), section, utf8(nom), defaut);
  // Cut before Trim, so blanks that stood just before the NUL go too.
  const auto nul = v.indexOf(QChar(0));
  if (nul >= 0) v.truncate(nul);
  return Trim(v);
}

QString grasOuNormal(const QString &valeur) { return estOui(valeur) ? QStringLiteral("Bold") : QStringLiteral("Normal"); }

// Case is ignored, and anything unknown or empty falls back to "gauche": "Droite" gives "droite",
// "haut" gives "gauche".
QString cotePhoto(const QString &valeur) {
  const QString v = majuscules(valeur);
  if (v == QLatin1String("DROITE")) return QStringLiteral("droite");
  if (v == QLatin1String("ALTERNE") || v == utf8("ALTERNÉ")) return QStringLiteral("alterne");
  return QStringLiteral("gauche");
}

QString oui(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace

PreferencesWeb LitPreferencesWeb() {
  PreferencesWeb p;
  const QString web = QStringLiteral("Web");
  // Compared as it stands, without estOui or upper-casing: "OUI" leaves the bar off.
  p.Barre = cle(web, "Barre") == QLatin1String("Oui");
  p.Editeur = cle(web, "Editeur");
  p.LongTotal = cle(web, "LongTotal");
  p.NbItems = cle(web, "NbItems");
  p.mysql_connect = cle(web, "mysql_connect");
  p.mysql_base = cle(web, "mysql_base");
  p.mysql_pwd = cle(web, "mysql_pwd");
  // The field's own initial value serves as the default, so the fallback is written only in the
  // struct.
  p.mysql_local_user = cle(web, "mysql_local_user", p.mysql_local_user);
  p.mysql_local_pwd = cle(web, "mysql_local_pwd", p.mysql_local_pwd);
  p.Utilisateurs = cle(web, "Utilisateurs");
  p.Photo = cle(web, "Photo");
  p.TypePhoto = majuscules(cle(web, "TypePhoto")) == QLatin1String("PAGE");
  p.CotePhoto = cotePhoto(cle(web, "CotéPhoto"));
  p.Couleur = cle(web, "Couleur");
  p.CouleurMenu = cle(web, "CouleurMenu");
  p.CouleurFond = cle(web, "CouleurFond");
  p.CouleurTextes = cle(web, "CouleurTextes");
  p.Sens = cle(web, "Sens");
  p.Police = cle(web, "Police");
  p.PoliceTitres = cle(web, "PoliceTitres");
  p.PoliceGras = grasOuNormal(cle(web, "PoliceGras"));
  p.TitresGras = grasOuNormal(cle(web, "TitresGras"));
  p.Labels = cle(web, "Labels");
  p.Compteurs = estOui(cle(web, "Compteurs"));
  // Here an empty value counts as missing and leaves the struct's default in place.
  if (const QString u = cle(web, "UtilisateurInitial"); !u.isEmpty()) p.UtilisateurInitial = u;
  if (const QString m = cle(web, "MotPasseInitial"); !m.isEmpty()) p.MotPasseInitial = m;

  const QString btq = QStringLiteral("Boutique");
  p.Image = cle(btq, "Image");
  p.Table = cle(btq, "Table");
  p.Reference = cle(btq, "Reference");
  p.Libelle = cle(btq, "Libelle");
  p.Prix = cle(btq, "Prix");
  p.MultiLibel = estOui(cle(btq, "MultiLibel"));
  p.Port = cle(btq, "Port");
  p.TypePort = cle(btq, "TypePort");
  p.Livraison = estOui(cle(btq, "Livraison"));
  p.Conditions = majuscules(cle(btq, "Conditions"));
  // The order matters: lignesPreferences reads these four back by index.
  p.vendeur = {cle(btq, "societe"), cle(btq, "adresse1"), cle(btq, "adresse2"), cle(btq, "email")};

  // Read from another file and without cle: the command is cut at its NUL but not trimmed here.
  QString commande = LitProfil(cheminModules(), QStringLiteral("Modules"), QStringLiteral("Preference"));
  const auto nul = commande.indexOf(QChar(0));
  if (nul >= 0) commande.truncate(nul);
  p.Preference = commande;
  return p;
}

QStringList lignesPreferences(const PreferencesWeb &p) {
  QStringList l;
  const auto ajoute = [&l](const char *nom, const QString &valeur) { l << utf8(nom) + QLatin1Char('=') + valeur; };
  // Flags come out as true or false, which the reader above would not take back: "true" is not
  // "Oui".
  ajoute("Barre", oui(p.Barre));
  ajoute("Editeur", p.Editeur);
  ajoute("LongTotal", p.LongTotal);
  ajoute("NbItems", p.NbItems);
  ajoute("mysql_connect", p.mysql_connect);
  ajoute("mysql_base", p.mysql_base);
  ajoute("mysql_pwd", p.mysql_pwd);
  ajoute("Utilisateurs", p.Utilisateurs);
  ajoute("Photo", p.Photo);
  ajoute("TypePhoto", oui(p.TypePhoto));
  ajoute("CotéPhoto", p.CotePhoto);
  ajoute("Couleur", p.Couleur);
  ajoute("CouleurMenu", p.CouleurMenu);
  ajoute("CouleurFond", p.CouleurFond);
  ajoute("CouleurTextes", p.CouleurTextes);
  ajoute("Sens", p.Sens);
  ajoute("Police", p.Police);
  ajoute("PoliceTitres", p.PoliceTitres);
  ajoute("PoliceGras", p.PoliceGras);
  ajoute("TitresGras", p.TitresGras);
  ajoute("Labels", p.Labels);
  ajoute("Compteurs", oui(p.Compteurs));
  ajoute("Image", p.Image);
  ajoute("Table", p.Table);
  ajoute("Reference", p.Reference);
  ajoute("Libelle", p.Libelle);
  ajoute("Prix", p.Prix);
  ajoute("MultiLibel", oui(p.MultiLibel));
  ajoute("Port", p.Port);
  ajoute("TypePort", p.TypePort);
  ajoute("Livraison", oui(p.Livraison));
  ajoute("Conditions", p.Conditions);
  ajoute("societe", p.vendeur[0]);
  ajoute("adresse1", p.vendeur[1]);
  ajoute("adresse2", p.vendeur[2]);
  ajoute("email", p.vendeur[3]);
  ajoute("Preference", p.commandePreference());
  return l;
}

QString NomModeleWeb(const QString &cheminModele) {
  QString nom = cheminModele;
  // lastIndexOf gives -1 for an absent separator, so the larger index is the last one of either
  // kind. In "C:\modeles/Stock.v2.mod" they are 2 and 10, and "Stock.v2.mod" remains.
  const auto separateur = std::max(nom.lastIndexOf(QLatin1Char('\\')), nom.lastIndexOf(QLatin1Char('/')));
  if (separateur >= 0) nom = nom.mid(separateur + 1);
  // Searched only after the folders are removed, so their dots don't count. "Stock.v2.mod" gives
  // "stock"; ".mod" gives an empty name, which refusNomBase refuses.
  const auto point = nom.indexOf(QLatin1Char('.'));
  if (point < 0) return QStringLiteral("zocase");
  return minuscules(nom.left(point));
}

QString messageNomIncorrect() { return utf8("Nom de modèle incorrect"); }

QString refusNomBase(const QString &nomBase) {
  if (nomBase.isEmpty()) return messageNomIncorrect();
  // MariaDB refuses a database name of more than 64 characters, or one
  // that ends with a blank.
  if (nomBase.size() > kLongueurNomBase || nomBase.endsWith(QLatin1Char(' ')))
    return utf8("Nom de modèle incorrect : la base de données « %1 » doit avoir %2 caractères au plus "
                "et ne pas finir par un blanc.")
        .arg(nomBase)
        .arg(kLongueurNomBase);
  // An empty text means the name is accepted: 64 characters pass, 65 do not.
  return {};
}

// Shows a message box on refusal; call refusNomBase to test a name without one.
bool verifieNomBase(const QString &nomBase) {
  const QString refus = refusNomBase(nomBase);
  if (refus.isEmpty()) return true;
  MsgBox(refus, vbExclamation, QStringLiteral("Erreur !"));
  return false;
}

}  // namespace zo::web
