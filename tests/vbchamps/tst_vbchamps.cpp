// The field list and the field controls of the generated management
// screens: the selection and numbering of a table's fields, the column
// layout (single-record form), the grid's input row, added fields and the
// linked tables' Data controls and lookup labels. Expected blocks are
// written by hand from the form-file rules, not taken from the program.

#include <QTemporaryDir>
#include <QTest>

#include "attachements.h"
#include "environnement.h"
#include "outilsvbchamps.h"
#include "vbchamps.h"

using namespace zo;
using namespace zo::proto;
using namespace zo::test;

namespace {

QStringList noms(const ModeleTraitement &m) {
  QStringList l;
  for (int i = 0; i < m.champs.nombre(); ++i) l << Trim(Champ(m.champs.at(i), 21, 16));
  return l;
}

// The sales model: ARTICLE (identifier, a foreign key to FAMILLE, a long
// text, a price), FAMILLE (identifier, label) and CLIENT.
void remplitVentes(ModeleTraitement &m) {
  for (const QString &l : {attribut("CLIENT", "A", "code_cli", "Char", "6"), attribut("CLIENT", "C001", "nom_client", "Char", "30"),
                           attribut("FAMILLE", "A", "code_fam", "Char", "4"), attribut("FAMILLE", "C002", "libelle", "Char", "20"),
                           attribut("ARTICLE", "A", "ref", "Char", "8"), attribut("ARTICLE", "B", "code_fam", "Char", "4"),
                           attribut("ARTICLE", "C003", "designation", "Char", "256"),
                           attribut("ARTICLE", "C004", "prix", "Dbl ", "")})
    m.attrs.ajoute(l);
  m.id.ajoute(identifiant("CLIENT", "code_cli"));
  m.id.ajoute(identifiant("FAMILLE", "code_fam"));
  m.id.ajoute(identifiant("ARTICLE", "ref"));
}

// The controls of the ARTICLE rows, flat look, Visual Basic 3.
QStringList articlePlatVb3() {
  return {L("   Begin Label Etiquette0 "),
          P("AutoSize", "-1  'True"),
          Q("Caption", "Ref :"),
          P("Height", 195),
          P("Left", 240),
          P("TabIndex", 0),
          P("Top", 400),
          P("Width", 2000),
          L("   End"),
          L("   Begin TextBox texte0 "),
          Q("DataField", "ref"),
          Q("DataSource", "ARTICLE"),
          P("Height", 285),
          P("Left", 2240),
          P("TabIndex", 1),
          P("Top", 355),
          P("MaxLength", 8),
          P("Width", 1624),
          L("      Visible         =  False"),
          L("   End"),
          L("   Begin Label Clef0 "),
          P("AutoSize", "0  'False"),
          P("BorderStyle", "1  'Trait fin continu"),
          Q("DataField", "ref"),
          Q("DataSource", "ARTICLE"),
          P("Height", 285),
          P("Left", 2240),
          P("TabIndex", 2),
          P("Top", 355),
          P("Width", 1624),
          L("   End"),
          L("   Begin Label Etiquette1 "),
          P("AutoSize", "-1  'True"),
          Q("Caption", "Code fam :"),
          P("Height", 195),
          P("Left", 240),
          P("TabIndex", 3),
          P("Top", 700),
          P("Width", 2000),
          L("   End"),
          L("   Begin TextBox texte1 "),
          Q("DataField", "code_fam"),
          Q("DataSource", "ARTICLE"),
          P("Height", 285),
          P("Left", 2240),
          P("TabIndex", 4),
          P("Top", 655),
          P("MaxLength", 4),
          P("Width", 812),
          L("      Visible         =  False"),
          L("   End"),
          L("   Begin ComboBox Box1 "),
          P("Height", 285),
          P("Left", 2240),
          P("TabIndex", 5),
          P("Top", 655),
          P("Width", 1172),
          L("   End"),
          L("   Begin Label libelle1 "),
          P("AutoSize", "0  'False"),
          P("BorderStyle", "1  'Trait"),
          Q("Caption", ""),
          Q("DataField", "libelle"),
          Q("DataSource", "FAMILLE"),
          P("Height", 285),
          P("Left", 4860),
          P("Top", 655),
          P("TabIndex", 6),
          P("Width", 2000),
          L("   End"),
          L("   Begin Data FAMILLE"),
          Q("Caption", "FAMILLE"),
          Q("Connect", ""),
          Q("DatabaseName", "C:\\APPLI\\stock.mdb"),
          P("Exclusive", "0   'False"),
          P("Height", 270),
          P("Options", 0),
          P("ReadOnly", "0   'False"),
          Q("RecordSource", "FAMILLE"),
          P("Left", 6860),
          P("Top", 655),
          P("Visible", "0   'False"),
          P("Width", 2115),
          L("   End"),
          L("   Begin Label Etiquette2 "),
          P("AutoSize", "-1  'True"),
          Q("Caption", "Designation :"),
          P("Height", 195),
          P("Left", 240),
          P("TabIndex", 7),
          P("Top", 1000),
          P("Width", 2000),
          L("   End"),
          L("   Begin TextBox texte2 "),
          Q("DataField", "designation"),
          Q("DataSource", "ARTICLE"),
          P("Height", 705),
          L("      MultiLine       = -1          'True"),
          L("      ScrollBars      = 2         'Verticale"),
          P("Left", 2240),
          P("TabIndex", 8),
          P("Top", 955),
          P("Width", 5000),
          L("   End"),
          // The multi-line input above moved this row down by 380.
          L("   Begin Label Etiquette3 "),
          P("AutoSize", "-1  'True"),
          Q("Caption", "Prix :"),
          P("Height", 195),
          P("Left", 240),
          P("TabIndex", 9),
          P("Top", 1680),
          P("Width", 2000),
          L("   End"),
          L("   Begin MaskEdBox texte3 "),
          L("      Format         =    \"#,##0.00;-#,##0.00\""),
          Q("DataField", "prix"),
          Q("DataSource", "ARTICLE"),
          P("Height", 285),
          P("Left", 2240),
          P("TabIndex", 10),
          P("Top", 1635),
          P("MaxLength", 18),
          P("Width", 3654),
          L("   End")};
}

QStringList panneau(const char *nom, const char *legende, int tab, int haut, int hauteur, int extenty) {
  return {QStringLiteral("   Begin Threed.SSPanel %1 ").arg(QString::fromUtf8(nom)),
          P("Alignment", "1   'Left Justify - MIDDLE"),
          P("Font3D", "1   'Raided w/light shading"),
          P("BackColor", "&H00C0C0C0&"),
          Q("Caption", legende),
          P("TabIndex", tab),
          P("Left", 240),
          P("Height", hauteur),
          P("Top", haut),
          P("Width", 7155),
          P("_version", 65536),
          P("_extentx", 12621),
          P("_extenty", extenty),
          P("_stockprops", 15)};
}

// The same rows, 3-D look, Visual Basic 4: every row's controls inside its
// panel, at fixed places in it.
QStringList articleTroisDVb4() {
  QStringList l = panneau("Etiquette0", "Ref :", 0, 465, 365, 635);
  l << L("   Begin VB.TextBox texte0 ") << Q("DataField", "ref") << Q("DataSource", "ARTICLE") << P("Height", 285)
    << P("Left", 2000) << P("TabIndex", 1) << P("Top", 40) << P("MaxLength", 8) << P("Width", 1624)
    << L("      Visible         =  False") << L("   End") << L("   Begin VB.Label Clef0 ") << P("AutoSize", "0  'False")
    << P("BorderStyle", "1  'Trait fin continu") << Q("DataField", "ref") << Q("DataSource", "ARTICLE")
    << P("Height", 285) << P("Left", 2000) << P("TabIndex", 2) << P("Top", 40) << P("Width", 1624) << L("   End")
    << L("   End");
  l << panneau("Etiquette1", "Code fam :", 3, 830, 365, 635);
  l << L("   Begin VB.TextBox texte1 ") << Q("DataField", "code_fam") << Q("DataSource", "ARTICLE") << P("Height", 285)
    << P("Left", 2000) << P("TabIndex", 4) << P("Top", 40) << P("MaxLength", 4) << P("Width", 812)
    << L("      Visible         =  False") << L("   End") << L("   Begin VB.ComboBox Box1 ") << P("Height", 285)
    << P("Left", 2000) << P("TabIndex", 5) << P("Top", 40) << P("Width", 1172) << L("   End")
    << L("   Begin VB.Label libelle1 ") << P("AutoSize", "0  'False") << P("BorderStyle", "1  'Trait")
    << Q("Caption", "") << Q("DataField", "libelle") << Q("DataSource", "FAMILLE") << P("Height", 285)
    << P("Left", 4620) << P("Top", 40) << P("TabIndex", 6) << P("Width", 2000) << L("   End")
    << L("   Begin VB.Data FAMILLE") << Q("Caption", "FAMILLE") << Q("Connect", "")
    << Q("DatabaseName", "C:\\APPLI\\stock.mdb") << P("Exclusive", "0   'False") << P("Height", 270)
    << P("Options", 0) << P("ReadOnly", "0   'False") << Q("RecordSource", "FAMILLE") << P("Left", 6620)
    << P("Top", 40) << P("Visible", "0   'False") << P("Width", 2115) << L("   End") << L("   End");
  l << panneau("Etiquette2", "Designation :", 7, 1195, 785, 1376);
  l << L("   Begin VB.TextBox texte2 ") << Q("DataField", "designation") << Q("DataSource", "ARTICLE")
    << P("Height", 705) << L("      MultiLine       = -1          'True")
    << L("      ScrollBars      = 2         'Verticale") << P("Left", 2000) << P("TabIndex", 8) << P("Top", 40)
    << P("Width", 5000) << L("   End") << L("   End");
  // The multi-line panel above added 420.
  l << panneau("Etiquette3", "Prix :", 9, 1615 + 365, 365, 635);
  l << L("   Begin MsMask.MaskEdBox texte3 ") << L("      BackColor = -2147483643") << P("BorderStyle", 1)
    << L("      Format         =    \"#,##0.00;-#,##0.00\"") << Q("DataField", "prix") << Q("DataSource", "ARTICLE")
    << P("Height", 285) << P("Left", 2000) << P("TabIndex", 10) << P("Top", 40) << P("MaxLength", 18)
    << P("_version", 65536) << P("_extentx", 2646) << P("_extenty", 503) << P("_stockprops", 109)
    << P("Width", 3654) << L("   End") << L("   End");
  return l;
}

// The lines of the control block that opens with `debut`, up to its End.
QStringList bloc(const QStringList &lignes, const QString &debut) {
  const qsizetype i = lignes.indexOf(debut);
  if (i < 0) return {};
  QStringList b;
  for (qsizetype k = i; k < lignes.size(); ++k) {
    b << lignes.at(k);
    if (lignes.at(k).trimmed() == QLatin1String("End")) break;
  }
  return b;
}

QString valeur(const QStringList &bloc, const char *nom) {
  const QString tete = QString(6, QLatin1Char(' ')) + QString::fromUtf8(nom).leftJustified(16) + QLatin1Char('=');
  for (const QString &l : bloc)
    if (l.startsWith(tete)) return l.mid(tete.size()).trimmed();
  return QStringLiteral("<none>");
}

}  // namespace

class TstVbChamps : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void fieldListIsTheTablesLinesInTheirSortedOrder() {
    Generation g;
    ModeleTraitement &m = g.modele;
    // Plain attributes are numbered over the whole model; the identifiers
    // of COMMANDE are compound.
    for (const QString &l : {attribut("CLIENT", "A", "code_cli", "Char", "6"), attribut("CLIENT", "C001", "nom", "Char", "30"),
                             attribut("COMMANDE", "A", "numero", "Long"), attribut("COMMANDE", "A", "ligne", "Int "),
                             attribut("COMMANDE", "C002", "qte", "Int "), attribut("COMMANDE", "B", "ref_art", "Char", "8"),
                             attribut("COMMANDE", "C003", "date_cde", "Date"), attribut("COMMANDE", "B", "code_cli", "Char", "6"),
                             attribut("COMMANDE", "C004", "avoir", "Bool")})
      m.attrs.ajoute(l);
    m.sousmenus.ajoute(transaction("CDE1", " commande "));
    m.sousmenus.ajoute(transaction("CDE2", "Commande", "M"));
    m.sousmenus.ajoute(transaction("VIDE", ""));
    m.sousmenus.ajoute(transaction("ZZ", "TABLE_X"));
    const QStringList attendu = {QStringLiteral("ligne"), QStringLiteral("numero"), QStringLiteral("code_cli"),
                                 QStringLiteral("ref_art"), QStringLiteral("qte"), QStringLiteral("date_cde"),
                                 QStringLiteral("avoir")};
    for (int t : {0, 1}) {
      g.ctx->IndexTransaction = t;
      SelectChampsTable(*g.ctx);
      QCOMPARE(noms(m), attendu);
      QCOMPARE(g.ctx->IndexChamp, m.attrs.nombre());
      QCOMPARE(g.ctx->IndexTransaction, t);
    }
    // Each line is an unchanged copy of its attrs line.
    QCOMPARE(m.champs.at(0), attribut("COMMANDE", "A", "ligne", "Int "));
    for (int t : {2, 3}) {
      g.ctx->IndexTransaction = t;
      SelectChampsTable(*g.ctx);
      QCOMPARE(m.champs.nombre(), 0);
    }
  }

  // The field numbers name the same fields as the events the attachment
  // window offers for the table, and a sub attached to an offered event is
  // called from the handler of that field alone.
  void fieldNumbersAgreeWithOfferedEvents() {
    Generation g;
    ModeleTraitement &m = g.modele;
    for (const QString &l : {attribut("Client", "C003", "nom", "Char", "30"), attribut("AGENCE", "A", "code_ag", "Char", "4"),
                             attribut("Client", "A", "num", "Long"), attribut("Client", "B", "code_ag", "Char", "4"),
                             attribut("CLIENTELE", "C001", "x", "Char", "4"), attribut("Client", "C004", "ville", "Char", "20"),
                             attribut("Client", "B", "agent", "Int ")})
      m.attrs.ajoute(l);
    m.sousmenus.ajoute(transaction("CLIENTS", " CLIENT"));
    m.TitreTransactionCourante = QStringLiteral("CLIENTS");
    const QStringList offerts = EvenementsChamps(m);
    SelectChampsTable(*g.ctx);
    QStringList attendus;
    for (int n = 0; n < m.champs.nombre(); ++n) {
      const QString attr = QStringLiteral(" (") + Trim(Champ(m.champs.at(n), 21, 16)) + QLatin1Char(')');
      if (Champ(m.champs.at(n), 17, 1) == QLatin1String("B")) attendus << QStringLiteral("Box%1_Click").arg(n) + attr;
      attendus << QStringLiteral("Texte%1_Change").arg(n) + attr;
    }
    QCOMPARE(offerts, attendus);
    QCOMPARE(noms(m), (QStringList{L("num"), L("agent"), L("code_ag"), L("nom"), L("ville")}));
    for (int i = 0; i < offerts.size(); ++i)
      m.att.ajoute(attache("CLIENTS", qPrintable(QStringLiteral("Sub%1").arg(i)), qPrintable(offerts.at(i))));
    for (int i = 0; i < offerts.size(); ++i) {
      EcritAttachements(*g.ctx, offerts.at(i).section(QLatin1Char(' '), 0, 0));
      QCOMPARE(g.prend(), QStringList{QStringLiteral("    Sub%1").arg(i)});
    }
  }

  void captions_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("legende");
    QTest::newRow("underscore") << "nom_client      " << "Nom client :";
    QTest::newRow("leading underscore") << "_code" << " code :";
    QTest::newRow("accented first letter") << "état_stock" << "État stock :";
    QTest::newRow("upper case kept") << "CODE_CLI" << "CODE CLI :";
    QTest::newRow("one letter") << "x" << "X :";
  }
  void captions() {
    QFETCH(QString, nom);
    QFETCH(QString, legende);
    QCOMPARE(legendeChamp(nom), legende);
  }

  // The column layout of one table, whole, in the two looks.
  void columnLayoutGolden_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("drapeaux");
    QTest::addColumn<QStringList>("attendu");
    QTest::newRow("flat VB3") << "300" << "" << articlePlatVb3();
    QTest::newRow("3-D VB4") << "432" << "3" << articleTroisDVb4();
  }
  void columnLayoutGolden() {
    QFETCH(QString, version);
    QFETCH(QString, drapeaux);
    QFETCH(QStringList, attendu);
    Generation g(qPrintable(version));
    remplitVentes(g.modele);
    g.modele.sousmenus.ajoute(transaction("ARTICLES", "article", qPrintable(drapeaux)));
    SelectChampsTable(*g.ctx);
    ChampsEcran e(*g.ctx);
    e.MiseEnPage.HautCourant = 9999;  // reset by EcritChampsTable
    e.MiseEnPage.OrdreTab = 50;
    e.EcritChampsTable();
    COMPARE_LIGNES(g.prend(), attendu);
    QCOMPARE(e.MiseEnPage.CompteurLiens, 1);
  }

  // The input of one field by type, in both looks and versions, for an
  // identifier, a foreign key and a plain attribute: the values of the
  // type table (Format, MaxLength, Width, Height).
  void columnInputByType_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("taille");
    QTest::addColumn<bool>("masque");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("maxLength");
    QTest::addColumn<QString>("largeur");
    QTest::addColumn<bool>("multiLigne");
    const QString aucun = QStringLiteral("<none>");
    struct Cas {
      const char *nom, *type, *taille;
      bool masque;
      const char *format, *maxLength, *largeur;
      bool multi;
    };
    const Cas cas[] = {{"Char 30", "Char", "30", false, "", "30", "5000", false},
                       {"Char 10", "Char", "10", false, "", "10", "2030", false},
                       {"Char 255", "Char", "255", false, "", "", "5000", false},
                       {"Char 256", "CHAR", "256", false, "", "", "5000", true},
                       {"Num 5", "Num ", "5", false, "", "5", "1015", false},
                       {"Int", "Int ", "", true, "\"#,##0;-#,##0\"", "6", "1218", false},
                       {"Long", "long", "", true, "\"#,##0;-#,##0\"", "10", "2030", false},
                       {"Real", "Real", "", true, "\"#,##0.00;-#,##0.00\"", "12", "2436", false},
                       {"Dbl", "DBL ", "", true, "\"#,##0.00;-#,##0.00\"", "18", "3654", false},
                       {"Date", "Date", "", true, "\"dd/mm/yyyy\"", "", "1624", false},
                       {"unknown type", "Memo", "", false, "", "", "", false}};
    for (const Cas &c : cas)
      QTest::newRow(c.nom) << c.type << c.taille << c.masque << QString::fromUtf8(c.format)
                           << (*c.maxLength ? QString::fromUtf8(c.maxLength) : aucun)
                           << (*c.largeur ? QString::fromUtf8(c.largeur) : aucun) << c.multi;
  }
  void columnInputByType() {
    QFETCH(QString, type);
    QFETCH(QString, taille);
    QFETCH(bool, masque);
    QFETCH(QString, format);
    QFETCH(QString, maxLength);
    QFETCH(QString, largeur);
    QFETCH(bool, multiLigne);
    for (const char *version : {"300", "416"})
      for (const char *drapeaux : {"", "3"})
        for (const char *genre : {"A", "B", "C001"}) {
          const QString cas = QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(version), QString::fromUtf8(drapeaux),
                                                              QString::fromUtf8(genre));
          const bool vb4 = *version == '4';
          const bool relief = *drapeaux == '3';
          Generation g(version);
          ModeleTraitement &m = g.modele;
          m.attrs.ajoute(attribut("FICHE", genre, "champ", qPrintable(type), qPrintable(taille)));
          m.attrs.ajoute(attribut("REF", "A", "champ", "Char", "4"));
          m.attrs.ajoute(attribut("REF", "C001", "libelle", "Char", "20"));
          m.id.ajoute(identifiant("REF", "champ"));
          m.sousmenus.ajoute(transaction("FICHES", "FICHE", drapeaux));
          SelectChampsTable(*g.ctx);
          ChampsEcran e(*g.ctx);
          e.EcritChampsTable();
          const QStringList lignes = g.prend();
          const QString classe = masque ? (vb4 ? QStringLiteral("MsMask.MaskEdBox") : QStringLiteral("MaskEdBox"))
                                        : (vb4 ? QStringLiteral("VB.TextBox") : QStringLiteral("TextBox"));
          const QStringList saisie = bloc(lignes, QStringLiteral("   Begin %1 texte0 ").arg(classe));
          QVERIFY2(!saisie.isEmpty(), qPrintable(cas));
          QCOMPARE(saisie.contains(QStringLiteral("      Format         =    ") + format), masque);
          QCOMPARE(valeur(saisie, "MaxLength"), maxLength);
          QCOMPARE(valeur(saisie, "Width"), largeur);
          QCOMPARE(valeur(saisie, "Height"), multiLigne ? QStringLiteral("705") : QStringLiteral("285"));
          QCOMPARE(saisie.contains(QStringLiteral("      MultiLine       = -1          'True")), multiLigne);
          QCOMPARE(valeur(saisie, "Left"), relief ? QStringLiteral("2000") : QStringLiteral("2240"));
          // The Visual Basic 4 masked edit box's own lines.
          QCOMPARE(saisie.contains(QStringLiteral("      BackColor = -2147483643")), masque && vb4);
          QCOMPARE(valeur(saisie, "_extenty"), masque && vb4 ? QStringLiteral("503") : QStringLiteral("<none>"));
          // The kind's controls: the key label or the combo box, as wide as
          // the input (the combo 360 more).
          const QString label = vb4 ? QStringLiteral("VB.Label") : QStringLiteral("Label");
          const QString combo = vb4 ? QStringLiteral("VB.ComboBox") : QStringLiteral("ComboBox");
          const QStringList clef = bloc(lignes, QStringLiteral("   Begin %1 Clef0 ").arg(label));
          const QStringList box = bloc(lignes, QStringLiteral("   Begin %1 Box0 ").arg(combo));
          QCOMPARE(!clef.isEmpty(), *genre == 'A');
          QCOMPARE(!box.isEmpty(), *genre == 'B');
          QCOMPARE(saisie.contains(QStringLiteral("      Visible         =  False")), *genre != 'C');
          if (*genre == 'A') QCOMPARE(valeur(clef, "Width"), largeur);
          if (*genre == 'B')
            QCOMPARE(valeur(box, "Width"), QString::number((largeur == QLatin1String("<none>") ? 0 : largeur.toInt()) + 360));
          // Begin and End lines balance, so nothing is left open.
          int profondeur = 0;
          for (const QString &l : lignes) {
            if (l.trimmed().startsWith(QLatin1String("Begin "))) ++profondeur;
            if (l.trimmed() == QLatin1String("End")) --profondeur;
            QVERIFY2(profondeur >= 0, qPrintable(cas));
          }
          QVERIFY2(profondeur == 0, qPrintable(cas));
        }
  }

  // A Bool field is a check box whatever the letter case of its type.
  void checkBoxes_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("drapeaux");
    QTest::addColumn<QStringList>("attendu");
    const QStringList plat = {L("   Begin CheckBox Texte0 "), Q("DataField", "actif"), Q("DataSource", "CLIENT"),
                              P("Alignment", "1  'Justifié à droite"), Q("Caption", "Actif :"), P("Height", 255),
                              P("Left", 240), P("TabIndex", 0), P("Top", 400), P("Value", "0  'Non coché"),
                              P("Width", 2200), L("   End")};
    QStringList relief = {L("   Begin Threed.SSPanel Etiquette0 "),
                          P("Alignment", "1   'Left Justify - MIDDLE"),
                          P("Font3D", "1   'Raided w/light shading"),
                          P("BackColor", "&H00C0C0C0&"),
                          Q("Caption", "Actif :"),
                          P("Height", 365),
                          P("Left", 240),
                          P("TabIndex", 0),
                          P("Top", 465),
                          P("Width", 7155),
                          P("_version", 65536),
                          P("_extentx", 12621),
                          P("_extenty", 635),
                          P("_stockprops", 15),
                          L("      Begin Threed.SSCheck Texte0 "),
                          P("Font3D", "1   'Raided w/light shading", 9),
                          Q("DataField", "actif", 9),
                          Q("DataSource", "CLIENT", 9),
                          P("Alignment", "0  'Justifié à gauche", 9),
                          Q("Caption", "", 9),
                          P("Height", 255, 9),
                          P("Left", 2000, 9),
                          P("TabIndex", 1, 9),
                          P("Top", 40, 9),
                          P("Value", "0  'Non coché", 9),
                          P("Width", 300, 9),
                          P("_version", 65536),
                          P("_extentx", 2646),
                          P("_extenty", 397),
                          P("_stockprops", 78),
                          L("      End"),
                          L("   End")};
    QStringList reliefVb3 = relief;
    reliefVb3[0] = L("   Begin SSPanel Etiquette0 ");
    reliefVb3[14] = L("      Begin SSCheck Texte0 ");
    for (int i = 0; i < 4; ++i) reliefVb3.removeAt(26);  // no extent lines
    reliefVb3.removeAt(10);
    reliefVb3.removeAt(10);
    reliefVb3.removeAt(10);
    reliefVb3.removeAt(10);
    QTest::newRow("Bool flat VB3") << "Bool" << "300" << "" << plat;
    QStringList platVb4 = plat;
    platVb4[0] = L("   Begin VB.CheckBox Texte0 ");
    QTest::newRow("BOOL flat VB4") << "BOOL" << "432" << "" << platVb4;
    QTest::newRow("bool 3-D VB4") << "bool" << "416" << "3" << relief;
    QTest::newRow("Bool 3-D VB3") << "Bool" << "300" << "3" << reliefVb3;
  }
  void checkBoxes() {
    QFETCH(QString, type);
    QFETCH(QString, version);
    QFETCH(QString, drapeaux);
    QFETCH(QStringList, attendu);
    Generation g(qPrintable(version));
    g.modele.attrs.ajoute(attribut("CLIENT", "C001", "actif", qPrintable(type)));
    g.modele.sousmenus.ajoute(transaction("CLIENTS", "CLIENT", qPrintable(drapeaux)));
    SelectChampsTable(*g.ctx);
    ChampsEcran e(*g.ctx);
    e.EcritChampsTable();
    COMPARE_LIGNES(g.prend(), attendu);
  }

  // The accented lines reach the form file in Windows-1252, CR LF.
  void checkBoxLinesReachTheFileInWindows1252() {
    QTemporaryDir dossier;
    Generation g("300");
    g.ctx->dossierSortie = dossier.path();
    g.modele.attrs.ajoute(attribut("CLIENT", "C001", "actif", "Bool"));
    g.modele.sousmenus.ajoute(transaction("CLIENTS", "CLIENT"));
    QVERIFY(g.ctx->ouvre(QStringLiteral("Gclients.frm")));
    SelectChampsTable(*g.ctx);
    ChampsEcran(*g.ctx).EcritChampsTable();
    QVERIFY(g.ctx->ferme());
    const QByteArray octets = EnvironnementTest::litOctets(dossier.filePath(QStringLiteral("Gclients.frm")));
    QVERIFY(octets.contains("      Alignment       =   1  'Justifi\xe9 \xe0 droite\r\n"));
    QVERIFY(octets.contains("      Value           =   0  'Non coch\xe9\r\n"));
  }

  // Added fields continue the column; SpEti<a> counts over the whole list.
  void addedFieldsInTheColumn_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("drapeaux");
    QTest::addColumn<QStringList>("attendu");
    QTest::newRow("flat VB3") << "300" << ""
                              << QStringList{L("   Begin Label SpEti1 "),
                                             P("AutoSize", "-1  'True"),
                                             Q("Caption", "Qte :"),
                                             P("Height", 195),
                                             P("Left", 240),
                                             P("TabIndex", 2),
                                             P("Top", 700),
                                             P("Width", 2000),
                                             L("   End"),
                                             L("   Begin TextBox qte "),
                                             P("Height", 285),
                                             P("Left", 2240),
                                             P("TabIndex", 3),
                                             P("Top", 655),
                                             P("MaxLength", 4),
                                             P("Width", 812),
                                             L("   End"),
                                             L("   Begin CheckBox vu_ok "),
                                             P("Alignment", "1  'Justifié à droite"),
                                             Q("Caption", "Vu ok :"),
                                             P("Height", 255),
                                             P("Left", 240),
                                             P("TabIndex", 4),
                                             P("Top", 1000),
                                             P("Value", "0  'Non coché"),
                                             P("Width", 2200),
                                             L("   End")};
    QTest::newRow("3-D VB4") << "432" << "3"
                             << (panneau("SpEti1", "Qte :", 2, 830, 365, 635)
                                 << L("   Begin VB.TextBox qte ") << P("Height", 285) << P("Left", 2000)
                                 << P("TabIndex", 3) << P("Top", 40) << P("MaxLength", 4) << P("Width", 812)
                                 << L("   End") << L("   End") << L("   Begin Threed.SSPanel SpEti2 ")
                                 << P("Alignment", "1   'Left Justify - MIDDLE")
                                 << P("Font3D", "1   'Raided w/light shading") << P("BackColor", "&H00C0C0C0&")
                                 << Q("Caption", "Vu ok :") << P("Height", 365) << P("Left", 240) << P("TabIndex", 4)
                                 << P("Top", 1195) << P("Width", 7155) << L("      Begin Threed.SSCheck vu_ok ")
                                 << P("Font3D", "1   'Raided w/light shading", 9)
                                 << P("Alignment", "0  'Justifié à gauche", 9) << Q("Caption", "", 9)
                                 << P("Height", 255, 9) << P("Left", 2000, 9) << P("TabIndex", 5, 9)
                                 << P("Top", 40, 9) << P("Value", "0  'Non coché", 9) << P("Width", 300, 9)
                                 << L("      End") << L("   End"));
  }
  void addedFieldsInTheColumn() {
    QFETCH(QString, version);
    QFETCH(QString, drapeaux);
    QFETCH(QStringList, attendu);
    Generation g(qPrintable(version));
    ModeleTraitement &m = g.modele;
    m.attrs.ajoute(attribut("FICHE", "C001", "nom", "Char", "10"));
    m.sousmenus.ajoute(transaction("FICHES", "FICHE", qPrintable(drapeaux)));
    // Position 0 belongs to another transaction; "fiches" differs in case.
    m.adds.ajoute(ajout("AUTRE", "x", "Char", "3"));
    m.adds.ajoute(ajout("FICHES", "qte", "Num ", "4"));
    m.adds.ajoute(ajout("FICHES", "vu_ok", "Bool"));
    m.adds.ajoute(ajout("fiches", "zzz", "Char", "3"));
    SelectChampsTable(*g.ctx);
    ChampsEcran e(*g.ctx);
    e.EcritChampsTable();
    g.prend();
    e.EcritChampSpEti();
    COMPARE_LIGNES(g.prend(), attendu);
  }

  // The grid: its input row (key left out), the added fields after it with
  // TabIndex from 0 again, and the key field at the top of the form.
  void gridRow() {
    Generation g("432");
    ModeleTraitement &m = g.modele;
    for (const QString &l : {attribut("LIGNE", "A", "num", "Long"), attribut("LIGNE", "B", "code_fam", "Char", "4"),
                             attribut("LIGNE", "C001", "note", "Char", "10"), attribut("LIGNE", "C002", "texte", "Char", "254"),
                             attribut("LIGNE", "C003", "ok", "Bool"), attribut("LIGNE", "C004", "mt", "Dbl "),
                             attribut("FAMILLE", "A", "code_fam", "Char", "4"),
                             attribut("FAMILLE", "C005", "libelle", "Char", "20")})
      m.attrs.ajoute(l);
    m.id.ajoute(identifiant("FAMILLE", "code_fam"));
    m.sousmenus.ajoute(transaction("GRILLE", "LIGNE", "M", "Gestion", "", "NUM"));
    m.adds.ajoute(ajout("GRILLE", "comment", "Char", "5"));
    m.adds.ajoute(ajout("GRILLE", "remise", "Int "));
    m.adds.ajoute(ajout("GRILLE", "valide", "Bool"));
    SelectChampsTable(*g.ctx);
    ChampsEcran e(*g.ctx);
    e.EcritSaisieChamps();
    const QStringList rangee = {L("   Begin VB.TextBox texte1 "),
                                P("Height", 285),
                                P("Left", 150),
                                P("TabIndex", 0),
                                P("Top", 1780),
                                P("MaxLength", 4),
                                P("Width", 520),
                                L("      Visible         =  False"),
                                L("   End"),
                                L("   Begin VB.ComboBox Box1 "),
                                P("Height", 285),
                                P("Left", 150),
                                P("TabIndex", 1),
                                P("Top", 1780),
                                P("Width", 880),
                                L("   End"),
                                L("   Begin VB.Label libelle "),
                                P("AutoSize", "0  'False"),
                                P("BorderStyle", "1  'Trait"),
                                Q("Caption", ""),
                                P("Height", 285),
                                P("Left", 150),
                                P("Top", 2160),
                                P("TabIndex", 2),
                                P("Width", 2000),
                                L("   End"),
                                L("   Begin VB.TextBox texte2 "),
                                P("Height", 285),
                                P("Left", 1040),
                                P("TabIndex", 3),
                                P("Top", 1780),
                                P("MaxLength", 10),
                                P("Width", 1300),
                                L("   End"),
                                L("   Begin VB.TextBox texte3 "),
                                P("Height", 285),
                                P("Left", 2350),
                                P("TabIndex", 4),
                                P("Top", 1780),
                                P("Width", 2000),
                                L("   End"),
                                L("   Begin VB.CheckBox Texte4 "),
                                P("Alignment", "1  'Justifié à droite"),
                                Q("Caption", ""),
                                P("Height", 255),
                                P("Left", 4360),
                                P("TabIndex", 5),
                                P("Top", 1780),
                                P("Value", "0  'Non coché"),
                                P("Width", 230),
                                L("   End"),
                                L("   Begin MsMask.MaskEdBox texte5 "),
                                L("      Format         =    \"#,##0.00;-#,##0.00\""),
                                P("Height", 285),
                                P("Left", 6570),
                                P("TabIndex", 6),
                                P("Top", 1780),
                                P("MaxLength", 18),
                                P("Width", 1700),
                                L("   End")};
    COMPARE_LIGNES(g.prend(), rangee);
    QCOMPARE(e.MiseEnPage.GaucheCourante, 8280);
    e.EcritSaisieAjouts();
    const QStringList ajouts = {L("   Begin VB.TextBox comment "),
                                P("Height", 285),
                                P("Left", 8280),
                                P("TabIndex", 0),
                                P("Top", 1780),
                                P("MaxLength", 5),
                                P("Width", 1015),
                                L("   End"),
                                L("   Begin MsMask.MaskEdBox remise "),
                                L("      BackColor = -2147483643"),
                                P("BorderStyle", 1),
                                L("      Format         =    \"#,##0;-#,##0\""),
                                P("Height", 285),
                                P("Left", 9305),
                                P("TabIndex", 1),
                                P("Top", 1780),
                                P("MaxLength", 6),
                                P("_version", 65536),
                                P("_extentx", 2646),
                                P("_extenty", 503),
                                P("_stockprops", 109),
                                P("Width", 1000),
                                L("   End"),
                                L("   Begin VB.CheckBox valide "),
                                P("Alignment", "1  'Justifié à droite"),
                                Q("Caption", ""),
                                P("Height", 255),
                                P("Left", 10315),
                                P("TabIndex", 2),
                                P("Top", 1780),
                                P("Value", "0  'Non coché"),
                                P("Width", 230),
                                L("   End")};
    COMPARE_LIGNES(g.prend(), ajouts);

    // The key field at the top of the grid form: flat caption Top 305 and
    // input Top 260, never bound.
    e.MiseEnPage.HautCourant = 5;
    e.MiseEnPage.OrdreTab = -1;
    g.ctx->IndexChamp = 0;
    e.EcritChampEtiquette();
    const QStringList cle = g.prend();
    QCOMPARE(valeur(bloc(cle, QStringLiteral("   Begin VB.Label Etiquette0 ")), "Top"), QStringLiteral("305"));
    const QStringList saisie = bloc(cle, QStringLiteral("   Begin MsMask.MaskEdBox texte0 "));
    QCOMPARE(valeur(saisie, "Top"), QStringLiteral("260"));
    QCOMPARE(valeur(saisie, "DataField"), QStringLiteral("<none>"));
    // The key label Clef0 stays bound.
    QCOMPARE(valeur(bloc(cle, QStringLiteral("   Begin VB.Label Clef0 ")), "DataField"), QStringLiteral("\"num\""));
  }

  void gridKeyFieldIn3D() {
    Generation g("300");
    g.modele.attrs.ajoute(attribut("LIGNE", "A", "num", "Char", "300"));
    g.modele.sousmenus.ajoute(transaction("GRILLE", "LIGNE", "3M", "Gestion", "", "num"));
    SelectChampsTable(*g.ctx);
    ChampsEcran e(*g.ctx);
    e.MiseEnPage.HautCourant = 5;
    g.ctx->IndexChamp = 0;
    e.EcritChampEtiquette();
    const QStringList panneau = bloc(g.prend(), QStringLiteral("   Begin SSPanel Etiquette0 "));
    QCOMPARE(valeur(panneau, "Top"), QStringLiteral("120"));
    QCOMPARE(valeur(panneau, "Left"), QStringLiteral("180"));
    QCOMPARE(valeur(panneau, "Height"), QStringLiteral("400"));
    QCOMPARE(e.MiseEnPage.HautCourant, 540);
  }

  // Linked tables: found by the first identifier's name in model order,
  // named upper-cased; lookup labels numbered over those that have a plain
  // field; the grid's Data controls in a row.
  void linkedTables() {
    Generation g("300");
    ModeleTraitement &m = g.modele;
    for (const QString &l : {attribut("client", "A", "code_cli", "Char", "6"), attribut("client", "C001", "nom", "Char", "30"),
                             attribut("PROSPECT", "A", "CODE_CLI", "Char", "6"),
                             attribut("PROSPECT", "C002", "raison", "Char", "30"),
                             attribut("DEVISE", "A", "code_dev", "Char", "3"), attribut("PAYS", "A", "code_iso", "Char", "2"),
                             attribut("PAYS", "C003", "nom_pays", "Char", "30"), attribut("FACTURE", "A", "num", "Long"),
                             attribut("FACTURE", "B", "code_cli", "Char", "6"), attribut("FACTURE", "B", "code_dev", "Char", "3"),
                             attribut("FACTURE", "B", "code_iso", "Char", "2"), attribut("AVOIR", "A", "num", "Long"),
                             attribut("AVOIR", "B", "ref_ext", "Char", "6")})
      m.attrs.ajoute(l);
    m.id.ajoute(identifiant("client", "code_cli"));
    m.id.ajoute(identifiant("PROSPECT", "CODE_CLI"));
    m.id.ajoute(identifiant("DEVISE", "code_dev"));
    m.id.ajoute(identifiant("PAYS", "code_iso"));
    m.id.ajoute(identifiant("FACTURE", "num"));
    m.id.ajoute(identifiant("AVOIR", "num"));
    m.sousmenus.ajoute(transaction("AVOIRS", "AVOIR"));
    m.sousmenus.ajoute(transaction("FACTURES", "FACTURE", "E"));
    m.sousmenus.ajoute(transaction("GRILLE", "FACTURE", "M", "Gestion", "", "num"));

    g.ctx->IndexTransaction = 1;
    SelectChampsTable(*g.ctx);
    ChampsEcran e(*g.ctx);
    e.EcritChampsTable();
    QStringList l = g.prend();
    QStringList data;
    for (const QString &ligne : l)
      if (ligne.startsWith(QLatin1String("   Begin Data "))) data << ligne;
    QCOMPARE(data, (QStringList{L("   Begin Data CLIENT"), L("   Begin Data DEVISE"), L("   Begin Data PAYS")}));
    const QStringList client = bloc(l, L("   Begin Data CLIENT"));
    QCOMPARE(valeur(client, "Caption"), QStringLiteral("\"CLIENT\""));
    QCOMPARE(valeur(client, "RecordSource"), QStringLiteral("\"CLIENT\""));
    // DEVISE has no plain field: no label, and PAYS's label takes number 2.
    QVERIFY(!bloc(l, L("   Begin Label nom1 ")).isEmpty());
    const QStringList pays = bloc(l, L("   Begin Label nom_pays2 "));
    QVERIFY(!pays.isEmpty());
    QCOMPARE(e.MiseEnPage.CompteurLiens, 2);
    QCOMPARE(valeur(pays, "DataSource"), QStringLiteral("\"PAYS\""));
    // A slave form hides its lookup labels.
    QVERIFY(pays.contains(L("      Visible         =   0 'False")));
    QCOMPARE(valeur(pays, "Width"), QStringLiteral("2000"));

    // The grid form's row of Data controls, key left out; its lookup label
    // in the key field's block is unbound.
    g.ctx->IndexTransaction = 2;
    SelectChampsTable(*g.ctx);
    ChampsEcran grille(*g.ctx);
    grille.EcritControlesData();
    l = g.prend();
    QStringList places;
    for (const char *t : {"CLIENT", "DEVISE", "PAYS"}) {
      const QStringList b = bloc(l, QStringLiteral("   Begin Data ") + QString::fromUtf8(t));
      places << valeur(b, "Left") + QLatin1Char(',') + valeur(b, "Top");
    }
    QCOMPARE(places, (QStringList{L("2300,6510"), L("4500,6510"), L("6700,6510")}));
    QCOMPARE(grille.MiseEnPage.GaucheCourante, 6700);
    g.ctx->IndexChamp = 1;
    grille.EcritChampEtiquette();
    const QStringList nonLie = bloc(g.prend(), L("   Begin Label nom1 "));
    QCOMPARE(valeur(nonLie, "DataField"), QStringLiteral("<none>"));

    // A foreign key that matches no first identifier: in a new form it
    // names no earlier form's table.
    g.ctx->IndexTransaction = 0;
    SelectChampsTable(*g.ctx);
    ChampsEcran avoir(*g.ctx);
    avoir.EcritChampsTable();
    l = g.prend();
    QVERIFY(l.contains(L("   Begin Data ")));
    QVERIFY(!l.contains(L("   Begin Data PAYS")));
    QVERIFY(!l.contains(L("   Begin Data CLIENT")));
  }

  // Within one form, an unmatched foreign key keeps the table found last.
  void unmatchedForeignKeyKeepsTheFormsLastTable() {
    Generation g("300");
    ModeleTraitement &m = g.modele;
    for (const QString &l : {attribut("CLIENT", "A", "code_cli", "Char", "6"), attribut("CDE", "A", "num", "Long"),
                             attribut("CDE", "B", "code_cli", "Char", "6"), attribut("CDE", "B", "zz_ref", "Char", "6")})
      m.attrs.ajoute(l);
    m.id.ajoute(identifiant("CLIENT", "code_cli"));
    m.sousmenus.ajoute(transaction("CDES", "CDE"));
    SelectChampsTable(*g.ctx);
    ChampsEcran e(*g.ctx);
    e.EcritChampsTable();
    QCOMPARE(g.prend().count(L("   Begin Data CLIENT")), 2);
  }

  // An output folder at the root of a drive.
  void databaseNameAtTheRoot() {
    Generation g("300");
    g.ctx->texteRepertoire = QStringLiteral("C:\\");
    ChampsEcran e(*g.ctx);
    e.MiseEnPage.TableLiee = QStringLiteral("CLIENT");
    e.EcritDataLiee(100, 200);
    QCOMPARE(valeur(g.prend(), "DatabaseName"), QStringLiteral("\"C:\\\\stock.mdb\""));
  }
};

QTEST_GUILESS_MAIN(TstVbChamps)
#include "tst_vbchamps.moc"
