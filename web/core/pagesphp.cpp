#include "pagesphp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QUrl>

#include <algorithm>

#include "fichiers.h"
#include "fragments.h"
#include "litteral.h"
#include "profil.h"
#include "texte.h"

namespace zo::web {

namespace {

const QString *auteurFixe = nullptr;  // the name of the AuteurPages in use

}  // namespace

QString auteurPages() { return auteurFixe ? *auteurFixe : nomAuteur(); }

AuteurPages::AuteurPages() : nom_(nomAuteur()), precedent_(auteurFixe) { auteurFixe = &nom_; }

AuteurPages::~AuteurPages() { auteurFixe = precedent_; }

QStringList depuis(std::initializer_list<const char *> lignes) {
  QStringList l;
  for (const char *x : lignes) l << utf8(x);
  return l;
}

QString nomFichierConnexion() { return QStringLiteral("zocase_connexion.php"); }

QString banniere() { return utf8("<!-- Page générée par Zo Case Web -->"); }

void ecritNoCache(QStringList &page) {
  page << QStringLiteral("<META HTTP-EQUIV='Pragma' CONTENT='no-cache'>")
       << QStringLiteral("<META HTTP-EQUIV='Cache-Control' CONTENT='no-cache'>");
}

void ecritNoms(QStringList &page) {
  page << QStringLiteral("<META NAME=\"Description\" CONTENT=\"\">") << QStringLiteral("<META NAME=\"Keywords\" CONTENT=\"\">")
       << QStringLiteral("<META NAME=\"Author\" CONTENT=\"") + echappeHtml(auteurPages()) + QStringLiteral("\">")
       << QStringLiteral("<META NAME=\"Generator\" CONTENT=\"Zo Case\">");
}

QString metaCharset() {
  return QStringLiteral("<META HTTP-EQUIV='Content-Type' CONTENT='text/html; charset=windows-1252'>");
}

QString lignePhpEnTete(bool session) {
  if (!session) return ligneEnTeteCharset();
  return QStringLiteral("<?php require_once('") + nomFichierConnexion() +
         QStringLiteral("'); zocase_session(); header('Content-Type: text/html; charset=windows-1252'); ?>");
}

bool utilisateursActifs(const PreferencesWeb &p) { return actifSaufNon(p.Utilisateurs); }
bool sensVertical(const PreferencesWeb &p) { return majuscules(p.Sens) == QLatin1String("VERTICAL"); }
bool titresGras(const PreferencesWeb &p) { return majuscules(p.TitresGras) == QLatin1String("BOLD"); }

QString dq(const QString &texte) {
  const auto special = [](QChar c) {
    return c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('$');
  };
  // Most texts have nothing to escape: they are shared, not copied.
  if (std::none_of(texte.cbegin(), texte.cend(), special)) return texte;
  QString r;
  r.reserve(texte.size() * 2);
  for (const QChar c : texte) {
    if (special(c)) r += QLatin1Char('\\');
    r += c;
  }
  return r;
}

QString litteralPhp(const QString &texte) {
  QString r = texte;
  r.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
  return QLatin1Char('\'') + r + QLatin1Char('\'');
}

QString identifiant(const QString &nom) {
  QString r = nom;
  r.replace(QLatin1Char('`'), QStringLiteral("``"));
  return QLatin1Char('`') + dq(r) + QLatin1Char('`');
}

QString echappeHtml(const QString &texte) {
  QString r;
  r.reserve(texte.size());
  for (const QChar c : texte) {
    switch (c.unicode()) {
      case '&': r += QStringLiteral("&amp;"); break;
      case '<': r += QStringLiteral("&lt;"); break;
      case '>': r += QStringLiteral("&gt;"); break;
      case '"': r += QStringLiteral("&quot;"); break;
      case '\'': r += QStringLiteral("&#39;"); break;
      default: r += c;
    }
  }
  return r;
}

QString url(const QString &texte) { return QString::fromLatin1(QUrl::toPercentEncoding(texte)); }

QString lienHtml(const QString &fichier) { return echappeHtml(url(fichier)); }

QString valeurAttribut(const QString &texte) {
  const bool simple = !texte.isEmpty() && std::all_of(texte.cbegin(), texte.cend(), [](QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') || c == QLatin1Char('-');
  });
  return simple ? texte : QLatin1Char('\'') + echappeHtml(texte) + QLatin1Char('\'');
}

QString codeNomChamp(const QString &nom) {
  QString r;
  r.reserve(nom.size());
  for (const QChar c : nom) {
    if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
        (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_'))
      r += c;
    else
      r += QLatin1Char('-') + QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
  }
  return r;
}

QString champColonne(const QString &colonne) { return QStringLiteral("zc_") + codeNomChamp(colonne); }

QString selecteurColonne(const QString &colonne) { return QStringLiteral("sel") + codeNomChamp(colonne); }

QString nomFichierPhp(const QString &fichier) {
  QString r;
  for (const char c : fichier.toUtf8()) {
    const auto octet = static_cast<unsigned char>(c);
    if (octet >= 0x80)
      r += QStringLiteral("\\x%1").arg(octet, 2, 16, QLatin1Char('0'));
    else
      r += dq(QString(QLatin1Char(c)));
  }
  return r;
}

QString attributCouleur(const char *nom, const QString &valeur) {
  if (valeur.isEmpty()) return QString();
  return QLatin1Char(' ') + utf8(nom) + QStringLiteral("='#") + valeur + QLatin1Char('\'');
}

QString attributCouleurNu(const char *nom, const QString &valeur) {
  if (valeur.isEmpty()) return QString();
  return QLatin1Char(' ') + utf8(nom) + QStringLiteral("=#") + valeur;
}

QString couleursCorps(const QString &fond, const QString &textes) {
  return attributCouleur("BGCOLOR", fond) + attributCouleur("TEXT", textes) + attributCouleur("LINK", textes) +
         attributCouleur("VLINK", textes) + attributCouleur("ALINK", textes);
}

QString surTheme(const PreferencesWeb &p, const QString &texte) { return p.Couleur.isEmpty() ? QString() : texte; }

QString fondBouton(const QString &valeur) {
  return valeur.isEmpty() ? QString() : QStringLiteral("background: #") + valeur + QStringLiteral("; ");
}

QString tailleChamp(const QString &taille) {
  bool ok = false;
  const int n = Trim(taille).toInt(&ok);
  return ok && n > 0 ? QString::number(n) : QStringLiteral("10");
}

void referencesHtml(QStringList &page) {
  for (QString &ligne : page) {
    // Comments stay as written: they are never shown.
    if (ligne.startsWith(QLatin1String("<!--")) && ligne.endsWith(QLatin1String("-->"))) continue;
    if (std::all_of(ligne.cbegin(), ligne.cend(), [](QChar c) { return c.unicode() < 0x80; })) continue;
    QString r;
    for (const char32_t c : ligne.toUcs4())
      r += c < 0x80 ? QString(QChar(static_cast<char16_t>(c))) : QStringLiteral("&#%1;").arg(static_cast<uint>(c));
    ligne = r;
  }
}

QString champJetonHtml() {
  return QStringLiteral("<input type=hidden name=zocase_jeton value='\" . zocase_html(zocase_jeton()) . \"'>");
}

QStringList lignesConnexion(const QString &nomBase, const PreferencesWeb &p) {
  QStringList l;
  l << QStringLiteral("<?php");
  l << utf8("/* Connexion à la base ") + nomBase + utf8(" : écrit par Zo Case, inclus par les pages du site. */");
  l << QStringLiteral("mysqli_report(MYSQLI_REPORT_OFF);") << QString();
  l << QStringLiteral("function zocase_connexion() {")
    << QStringLiteral("  $ip = isset($_SERVER['REMOTE_ADDR']) ? $_SERVER['REMOTE_ADDR'] : '';")
    << QStringLiteral("  if ($ip == '127.0.0.1' || $ip == '::1') {") << QStringLiteral("/*  Local Host */");
  l << QStringLiteral("    $connexion = @mysqli_connect('localhost', ") + litteralPhp(p.mysql_local_user) +
           QStringLiteral(", ") + litteralPhp(p.mysql_local_pwd) + QStringLiteral(", ") + litteralPhp(nomBase) +
           QStringLiteral(");");
  l << QStringLiteral("  } else {") << QStringLiteral("/*  Serveur */");
  l << QStringLiteral("    $connexion = @mysqli_connect(") + litteralPhp(p.mysql_connect) + QStringLiteral(", ") +
           litteralPhp(p.mysql_base) + QStringLiteral(", ") + litteralPhp(p.mysql_pwd) + QStringLiteral(", ") +
           litteralPhp(nomBase) + QStringLiteral(");");
  l << depuis({
      "  }",
      "  if ($connexion) {",
      "    mysqli_set_charset($connexion, 'latin1');",
      "  }",
      "  return $connexion;",
      "}",
      "",
      "function zocase_ferme($connexion) {",
      "  if ($connexion) {",
      "    mysqli_close($connexion);",
      "  }",
      "}",
      "",
      "/* Une requête préparée, chaque valeur liée : le résultat d'un select, true, ou false quand le serveur la refuse. */",
      "function zocase_sql($connexion, $sql, $valeurs = array()) {",
      "  if (!$connexion) {",
      "    return false;",
      "  }",
      "  $requete = @mysqli_prepare($connexion, $sql);",
      "  if (!$requete) {",
      "    return false;",
      "  }",
      "  $ok = @mysqli_stmt_execute($requete, count($valeurs) > 0 ? array_values($valeurs) : null);",
      "  $resultat = $ok ? mysqli_stmt_get_result($requete) : false;",
      "  mysqli_stmt_close($requete);",
      "  if (!$ok) {",
      "    return false;",
      "  }",
      "  return $resultat === false ? true : $resultat;",
      "}",
      "",
      "/* Les valeurs de la requête HTTP, lues explicitement. */",
      "function zocase_requete() {",
      "  $zo = array();",
      "  foreach (array($_GET, $_POST) as $source) {",
      "    foreach ($source as $nom => $valeur) {",
      "      if (is_string($valeur)) {",
      "        $zo[$nom] = $valeur;",
      "      }",
      "    }",
      "  }",
      "  return $zo;",
      "}",
      "",
      "function zocase_valeur($tableau, $nom) {",
      "  return (is_array($tableau) && isset($tableau[$nom])) ? (string)$tableau[$nom] : '';",
      "}",
      "",
      "function zocase_html($texte) {",
      "  return htmlspecialchars((string)$texte, ENT_QUOTES | ENT_SUBSTITUTE, 'Windows-1252');",
      "}",
      "",
      "function zocase_lien($texte) {",
      "  return rawurlencode((string)$texte);",
      "}",
      "",
      "/* Une valeur vide d'une colonne qui n'est pas Char : NULL. */",
      "function zocase_nul($texte) {",
      "  return $texte === '' ? null : $texte;",
      "}",
      "",
      "/* jj/mm/aaaa vers aaaa-mm-jj ; vide ou \"//\" : NULL. */",
      "function zocase_date_base($texte) {",
      "  if ($texte === '' || $texte === '//') {",
      "    return null;",
      "  }",
      "  return substr($texte, 6, 4) . '-' . substr($texte, 3, 2) . '-' . substr($texte, 0, 2);",
      "}",
      "",
      "/* aaaa-mm-jj vers jj/mm/aaaa. */",
      "function zocase_date_page($texte) {",
      "  $texte = (string)$texte;",
      "  return substr($texte, 8, 2) . '/' . substr($texte, 5, 2) . '/' . substr($texte, 0, 4);",
      "}",
      "",
      "function zocase_session() {",
      "  if (session_status() != PHP_SESSION_ACTIVE) {",
      "    session_start(array('cookie_httponly' => true, 'cookie_samesite' => 'Lax'));",
      "  }",
      "}",
      "",
      "/* Le jeton de la session, que porte chaque formulaire qui change les données. */",
      "function zocase_jeton() {",
      "  zocase_session();",
      "  if (!isset($_SESSION['zocase_jeton']) || !is_string($_SESSION['zocase_jeton'])) {",
      "    $_SESSION['zocase_jeton'] = bin2hex(random_bytes(32));",
      "  }",
      "  return $_SESSION['zocase_jeton'];",
      "}",
      "",
      "/* Les valeurs d'un envoi POST qui porte le jeton de la session ; null pour toute autre requête. */",
      "function zocase_envoi() {",
      "  zocase_session();",
      "  if (!isset($_SERVER['REQUEST_METHOD']) || $_SERVER['REQUEST_METHOD'] !== 'POST') {",
      "    return null;",
      "  }",
      "  $jeton = isset($_POST['zocase_jeton']) ? $_POST['zocase_jeton'] : null;",
      "  if (!is_string($jeton) || !isset($_SESSION['zocase_jeton']) || !is_string($_SESSION['zocase_jeton'])",
      "      || !hash_equals($_SESSION['zocase_jeton'], $jeton)) {",
      "    return null;",
      "  }",
      "  $zo = array();",
      "  foreach ($_POST as $nom => $valeur) {",
      "    if (is_string($valeur)) {",
      "      $zo[$nom] = $valeur;",
      "    }",
      "  }",
      "  return $zo;",
      "}",
      "",
      "/* Les valeurs postées seules, jamais celles de l'adresse. */",
      "function zocase_postees() {",
      "  $zo = array();",
      "  if (isset($_SERVER['REQUEST_METHOD']) && $_SERVER['REQUEST_METHOD'] === 'POST') {",
      "    foreach ($_POST as $nom => $valeur) {",
      "      if (is_string($valeur)) {",
      "        $zo[$nom] = $valeur;",
      "      }",
      "    }",
      "  }",
      "  return $zo;",
      "}",
      "",
      "/* 1 quand la table zocase_users a cet utilisateur et que son mot de passe vérifie le hachage, 0 sinon,",
      "   -1 quand la base ne répond pas. Un utilisateur inconnu est vérifié contre un hachage fixe :",
      "   la réponse prend le même temps. */",
      "function zocase_identifie($user, $pwd) {",
      "  $connexion = zocase_connexion();",
      "  if (!$connexion) {",
      "    return -1;",
      "  }",
      "  $resultat_sql = zocase_sql($connexion, \"select * from `zocase_users` where `zocase_user` = ?\", array($user));",
      "  if (!($resultat_sql instanceof mysqli_result)) {",
      "    zocase_ferme($connexion);",
      "    return -1;",
      "  }",
      "  $nbl = 0;",
      "  $trouve = false;",
      "  while ($ligne = mysqli_fetch_assoc($resultat_sql)) {",
      "    $trouve = true;",
      "    if (password_verify($pwd, zocase_valeur($ligne, 'zocase_pwd'))) {",
      "      $nbl = 1;",
      "    }",
      "  }",
      "  if (!$trouve) {",
      "    password_verify($pwd, '$2y$10$dscaByFc6HVosue5EnlMROZF2cYCi.RVgyXb5s8w7Ftu4ZkOx9zmS');",
      "  }",
      "  zocase_ferme($connexion);",
      "  return $nbl;",
      "}",
      "",
      "function zocase_message_connexion() {",
      "  return \"<FONT FACE='Arial Black, Arial' SIZE=+4 COLOR='#FF0000'><B>Connexion à la base de données impossible.</B></FONT>\";",
      "}",
      "",
      "function zocase_refus() {",
      "  echo \"<HTML><BODY><CENTER><BR><BR><FONT FACE='Arial Black, Arial' SIZE=+4 COLOR='#FF0000'><B>Accés refusé !</B></FONT></CENTER></BODY></HTML>\";",
      "}",
      "?>",
  });
  return l;
}

QStringList lignesCompteur(const QString &colonne, const PreferencesWeb &p) {
  QStringList l;
  l << ligneEnTeteCharset() << banniere() << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>")
    << QStringLiteral("<TITLE></TITLE>");
  ecritNoCache(l);
  ecritNoms(l);
  l << QStringLiteral("</HEAD>") << QStringLiteral("<BODY") + attributCouleur("BGCOLOR", p.CouleurFond) + QStringLiteral(">");
  if (p.Compteurs) {
    l << QStringLiteral("<!-- ********** compteur ********** -->") << QStringLiteral("<?php");
    l << QStringLiteral("  require_once('") + nomFichierConnexion() + QStringLiteral("');");
    l << QStringLiteral("  $connexion = zocase_connexion();");
    l << QStringLiteral("  $resultat_sql = zocase_sql($connexion, \"select * from `zocase_cpts`\");");
    l << QStringLiteral("  $cpt = 0;");
    l << utf8("  // affichage du résultat dans une table HTML");
    l << QStringLiteral("  while ($resultat_sql instanceof mysqli_result && ($ligne = mysqli_fetch_assoc($resultat_sql)))")
      << QStringLiteral("    {");
    l << QStringLiteral("    $cpt = zocase_valeur($ligne, \"") + dq(colonne) + QStringLiteral("\");");
    l << QStringLiteral("/*   echo \"$cpt\"; */") << QStringLiteral(" $scpt=sprintf(\"%08s\",$cpt);");
    const char *echos[] = {
        "<BR><BR><BR><BR><BR><BR>\\n", "<BR><BR><BR><BR><BR><BR>\\n", "<BR><BR><BR><BR><BR><BR>\\n",
        "<CENTER>\\n", "<TABLE>\\n", "    <TR>\\n", "      <TD BGCOLOR='#000000' ALIGN='CENTER' VALIGN='MIDDLE'>\\n",
        "     <FONT FACE='Arial' SIZE=2 COLOR='#FFFFFF'><B>"};
    for (const char *e : echos) l << QStringLiteral(" echo \"") + utf8(e) + QStringLiteral("\";");
    l << QStringLiteral(" echo zocase_html($scpt);");
    for (const char *e : {"</B></FONT>\\n", "      </TD>\\n", "    </TR>\\n", "</TABLE>\\n", "</CENTER>\\n"})
      l << QStringLiteral(" echo \"") + utf8(e) + QStringLiteral("\";");
    l << QStringLiteral("    }");
    l << QStringLiteral("  $cpt = (int)$cpt + 1;");
    l << QStringLiteral("  zocase_sql($connexion, \"update `zocase_cpts` set ") + identifiant(colonne) +
             QStringLiteral("=?\", array($cpt));");
    l << QStringLiteral("  zocase_ferme($connexion);") << QStringLiteral("?>")
      << QStringLiteral("<!-- ********** compteur ********** -->");
  }
  l << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
  return l;
}

bool GenereCompteur(const QString &dossier, const QString &fichier, const QString &colonne, const PreferencesWeb &p,
                    bool *ecrit) {
  if (ecrit) *ecrit = false;
  if (comptePresent(dossier, fichier)) return true;
  const QStringList lignes = lignesCompteur(colonne, p);
  // Written whole or not at all; a second try after a failure.
  for (int essai = 0; essai < 2; ++essai)
    if (ecritPage(QDir(dossier).filePath(fichier), lignes)) {
      if (ecrit) *ecrit = true;
      return true;
    }
  return false;
}

bool comptePresent(const QString &dossier, const QString &fichier) {
  QFile existant(trouveFichier(QDir(dossier).filePath(fichier)));
  return QFileInfo(existant).isFile() && existant.open(QIODevice::ReadOnly);
}

int ajouteCompteur(LotEcrituresSures &lot, const QString &dossier, const QString &fichier, const QString &colonne,
                   const PreferencesWeb &p) {
  if (comptePresent(dossier, fichier)) return kComptePresent;
  const QByteArray octets = lignesAnsi(lignesCompteur(colonne, p));
  const QString chemin = QDir(dossier).filePath(fichier);
  int numero = -1;
  for (int essai = 0; essai < 2 && numero < 0; ++essai) numero = lot.ajoute(chemin, octets);
  return numero;
}

}  // namespace zo::web
