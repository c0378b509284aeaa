#include "refusschema.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>

#include "ciblesschema.h"
#include "clescomposees.h"
#include "colonnesdoubles.h"
#include "ecrivaindbase4.h"
#include "ecrivainparadox.h"
#include "lignesschema.h"
#include "litteral.h"
#include "texte.h"

namespace zo::physiq {

namespace {

// Paradox's tables and every dBase IV name keep their first eight
// characters.
constexpr int kLongueurNomCourt = 8;
// IMAGE's and PowerHouse's master names: a prefix and 14 characters.
constexpr int kLongueurCleMaitre = 14;

bool ecritParDBase4(const DescriptionCible *d) { return d && d->ecrivain == EcrivainCible::DBase4; }

}  // namespace

QString nomsRefusesSchema(const QList<FicheMLD> &fiches, const QString &cible) {
  const DescriptionCible *d = descriptionCible(cible);
  if (!d) return {};
  // A name as the target writes it: cleaned, and cut where the target
  // keeps only its first characters (dBase IV's names, Paradox's tables).
  const auto ecrit = [&](const QString &nom, bool table) {
    const QString n = Trim(nettoieNom(Trim(nom), cible));
    const bool coupe = ecritParDBase4(d) || (table && d->ecrivain == EcrivainCible::Paradox);
    return coupe ? Trim(Left(n, kLongueurNomCourt)) : n;
  };
  QStringList refus;
  QSet<QString> tablesVues;
  const auto refuse = [&](const QString &quoi, const QString &raison) {
    refus << utf8("%1 ne peut pas s'écrire dans un script %2 : %3.").arg(quoi, cible, raison);
  };
  const auto verifie = [&](const QString &quoi, const QString &nom, bool table) {
    if (const QString raison = nomRefuse(ecrit(nom, table), d->noms); !raison.isEmpty()) refuse(quoi, raison);
  };
  for (const FicheMLD &f : fiches) {
    if (f.type < FicheRecord || f.type > FicheIndex) break;
    if (f.type == FicheSet) continue;
    const QString table = Trim(f.nomRecord);
    if (!tablesVues.contains(table)) {
      tablesVues.insert(table);
      verifie(utf8("La table %1").arg(table), table, true);
    }
    if (f.type == FicheAttribut)
      verifie(utf8("La colonne %1 de la table %2").arg(Trim(f.nomAttribut), table), f.nomAttribut, false);
    else if (f.type == FicheIndex) {
      const QString quoi = utf8("L'index %1 de la table %2").arg(Trim(f.nomIndex), table);
      // A name the server keeps for its own indexes is refused even
      // quoted.
      if (const QString raison = nomIndexReserve(ecrit(f.nomIndex, false), d->index); !raison.isEmpty())
        refuse(quoi, raison);
      else
        verifie(quoi, f.nomIndex, false);
    }
  }
  return refus.isEmpty() ? QString() : refus.join(QLatin1Char('\n')) + finRefusNoms();
}

QString colonnesEnDoubleSchema(const QList<FicheMLD> &fiches, const QString &cible, const OptionsSchema &options) {
  ReglesNomsColonnes regles;
  regles.forme = [&cible](const QString &nom) { return nettoieNom(nom, cible); };
  // Paradox's DOS script with "Transformer les '_'" writes a column's "_"
  // as blanks, as its writer does.
  const DescriptionCible *d = descriptionCible(cible);
  if (d && d->ecrivain == EcrivainCible::Paradox && paradoxSoulignesEnEspaces(options))
    regles.colonne = [](const QString &nom) {
      QString n = nom;
      SoulignesEnEspaces(n);
      return n;
    };
  // dBase IV keeps the first eight characters of every name, Paradox of a
  // table's.
  if (ecritParDBase4(d)) regles.longueurColonne = kLongueurNomCourt;
  if (ecritParDBase4(d) || (d && d->ecrivain == EcrivainCible::Paradox)) regles.longueurTable = kLongueurNomCourt;
  if (const QString doubles = verifieNomsUniques(fiches, regles); !doubles.isEmpty()) return doubles;
  return nomsRefusesSchema(fiches, cible);
}

QString clesEnDoubleSchema(const QList<FicheMLD> &fiches, const QString &cible, const OptionsSchema &options) {
  const DescriptionCible *d = descriptionCible(cible);
  if (!d) return {};
  QString prefixe, ensemble;
  // IMAGE upper-cases its set names; PowerHouse keeps the case.
  const bool image = d->ecrivain == EcrivainCible::Image;
  if (image) {
    prefixe = QStringLiteral("A-");
    ensemble = utf8("d'ensemble du schéma Image");
  } else if (d->ecrivain == EcrivainCible::PowerHouse && options.sn != QLatin1String("RMS")) {
    prefixe = QStringLiteral("K-");
    ensemble = utf8("de fichier du dictionnaire PowerHouse");
  } else {
    return {};
  }
  // By written name (upper-cased: neither target tells the case apart):
  // what the model declares under it, each once, in model order, and
  // whether a name of it was cut.
  struct Groupe {
    QString ecrit;
    QStringList quoi;
    QSet<QString> sources;
    bool coupe = false;
  };
  QList<Groupe> groupes;
  QHash<QString, qsizetype> parNom;
  const auto ajoute = [&](const QString &ecrit, bool coupe, const QString &source, const QString &quoi) {
    const QString cle = majuscules(ecrit);
    auto g = parNom.constFind(cle);
    if (g == parNom.cend()) {
      g = parNom.insert(cle, groupes.size());
      groupes.append(Groupe{ecrit, {}, {}, false});
    }
    Groupe &groupe = groupes[*g];
    if (groupe.sources.contains(source)) return;
    groupe.sources.insert(source);
    groupe.quoi << quoi;
    groupe.coupe = groupe.coupe || coupe;
  };
  // A key's master: the prefix and its name's first 14 characters.
  const auto maitre = [&](const QString &nomEcrit, const QString &source, const QString &quoi) {
    const QString n = Trim(nomEcrit);
    const QString coupe = Trim(Left(n, kLongueurCleMaitre));
    ajoute(prefixe + (image ? majuscules(coupe) : coupe), n.size() > kLongueurCleMaitre, source, quoi);
  };
  QSet<QString> tables;
  for (const FicheMLD &f : fiches) {
    if (f.type < FicheRecord || f.type > FicheIndex) break;
    if (f.type == FicheSet) continue;
    const QString table = Trim(f.nomRecord);
    const QString tableEcrite = Trim(nettoieNom(table, cible));
    if (!tables.contains(majuscules(tableEcrite))) {
      tables.insert(majuscules(tableEcrite));
      ajoute(image ? majuscules(tableEcrite) : tableEcrite, false, QStringLiteral("T") + majuscules(tableEcrite),
             utf8("la table %1").arg(table));
    }
    if (f.type == FicheAttribut && aLargeur(f.cle, 1) == QLatin1String("*")) {
      // One master a key name, whatever the tables that hold it.
      const QString nom = Trim(nettoieNom(Trim(f.nomAttribut), cible));
      maitre(nom, QStringLiteral("C") + majuscules(nom), utf8("la colonne %1").arg(Trim(f.nomAttribut)));
    } else if (f.type == FicheIndex) {
      const QString nom = Trim(nettoieNom(Trim(f.nomIndex), cible));
      maitre(nom, QStringLiteral("I") + majuscules(table) + QChar(0xFFFF) + majuscules(nom),
             utf8("l'index %1 de la table %2").arg(Trim(f.nomIndex), table));
    }
  }
  QStringList lignes;
  for (const Groupe &g : std::as_const(groupes)) {
    if (g.quoi.size() < 2) continue;
    QString l = QStringLiteral("- ") + g.quoi.join(utf8(" et "));
    if (g.coupe)
      l += utf8(" (écrits %1 une fois coupés à %2 caractères)").arg(g.ecrit, QString::number(kLongueurCleMaitre));
    else
      l += utf8(" (écrits %1)").arg(g.ecrit);
    lignes << l;
  }
  if (lignes.isEmpty()) return {};
  return utf8("Ces noms seraient écrits sous un même nom %1, qui serait déclaré deux fois :\n").arg(ensemble) +
         lignes.join(QLatin1Char('\n')) + finRefusNoms();
}

QString indexEnDoubleSchema(const QList<FicheMLD> &fiches, const QString &cible, const OptionsSchema &options) {
  const DescriptionCible *d = descriptionCible(cible);
  if (!d || d->index.portee == PorteeIndex::Aucune) return {};
  // MySQL's script names indexes only to create them; the others drop
  // them by name as well.
  const bool mySql = d->ecrivain == EcrivainCible::MySql;
  if (!options.demande(OptionSchema::Index) && (mySql || !options.demande(OptionSchema::Suppressions))) return {};
  const bool dBase4 = ecritParDBase4(d);
  const bool parTable = d->index.portee == PorteeIndex::Table;
  // The indexes as the writer names them (upper-cased, as every one of
  // these targets writes them), then as the target keeps them (cut to its
  // length), in the script's order; each named as the user wrote it.
  const auto garde = [d](const QString &nom) {
    return d->index.longueur > 0 ? Trim(Left(nom, d->index.longueur)) : nom;
  };
  QList<IndexNomme> index;
  ContexteSchema ctx(fiches, cible, OptionsSchema::initiales(cible), QString());
  try {
    ctx.LitColonnesSchema();
  } catch (const EchecEcrivain &) {
    return {};  // a table the lists cannot number: the writer says so itself
  }
  const NomsDuModele noms(fiches, [&cible](const QString &nom) { return nettoieNom(nom, cible); });
  for (const IndexCle &x : indexDesCles(ctx.tables()))
    index.append({parTable ? x.table : QString(), garde(dBase4 ? nomIndexCleDBase4(x) : majuscules(nomIndexCle(x))),
                  noms.descriptionCle(x)});
  ctx.LitIndexSchema();
  const QStringList lignes = ctx.cles.lignes();
  const QStringList quoi =
      descriptionsIndexModele(fiches, lignes, [&cible](const FicheMLD &f) { return ligneIndex(f, cible); });
  for (qsizetype k = 0; k < lignes.size(); ++k) {
    const LigneIndex x = LigneIndex::depuisTexte(lignes[k]);
    // MySQL's script leaves out an index without any column.
    if (mySql && std::all_of(x.colonnes.cbegin(), x.colonnes.cend(), [](const QString &c) { return Trim(c).isEmpty(); }))
      continue;
    index.append({parTable ? Trim(x.table) : QString(), garde(dBase4 ? nomIndexDBase4(x) : majuscules(Trim(x.nom))), quoi[k]});
  }
  const QList<IndexEnDouble> doubles = indexEnDouble(index);
  if (doubles.isEmpty()) return {};
  QString m;
  if (d->index.longueur > 0)
    m = utf8("Ces index porteraient le même nom dans un script %1, qui n'en garde que %2 caractères :")
            .arg(cible, QString::number(d->index.longueur));
  else if (parTable)
    m = utf8("Ces index d'une même table porteraient le même nom dans un script %1 :").arg(cible);
  else
    m = utf8("Ces index porteraient le même nom dans un script %1, où le nom d'un index vaut pour toute la base :").arg(cible);
  for (const IndexEnDouble &x : doubles) m += utf8("\n- %1 (écrits %2)").arg(x.quoi.join(utf8(" et ")), x.nom);
  return m + finRefusNoms();
}

QString largeursRefuseesSchema(const QList<FicheMLD> &fiches, const QString &cible) {
  const DescriptionCible *d = descriptionCible(cible);
  if (!d || d->texte.max <= 0) return {};
  const LargeursTexte &l = d->texte;
  QStringList refus;
  const auto verifie = [&](const QString &quoi, int largeur) {
    if (largeur < l.min || largeur > l.max)
      refus << utf8("%1 aurait %2 caractères : %3 en compte de %4 à %5.")
                   .arg(quoi, QString::number(largeur), l.champ, QString::number(l.min), QString::number(l.max));
  };
  for (const FicheMLD &f : fiches) {
    if (f.type < FicheRecord || f.type > FicheIndex) break;
    if (f.type == FicheAttribut && formatCanonique(f.format) == QLatin1String("Char"))
      verifie(utf8("La colonne %1 de la table %2").arg(Trim(f.nomAttribut), Trim(f.nomRecord)), f.taille);
  }
  // Paradox writes each index as one more alpha key field, as wide as its
  // parts together: measured as its writer measures it.
  if (d->ecrivain == EcrivainCible::Paradox && refus.isEmpty()) {
    ContexteSchema ctx(fiches, cible, OptionsSchema::initiales(cible), QString());
    try {
      ctx.LitColonnesSchema();
      for (const CleComposee &c : AjouteClesComposees(ctx))
        verifie(utf8("La clé composée %1 de la table %2").arg(Trim(c.nom), Trim(c.table)), c.longueur);
    } catch (const EchecEcrivain &) {
      // A table the lists cannot number: the writer says so itself.
    }
  }
  if (refus.isEmpty()) return {};
  return refus.join(QLatin1Char('\n')) + utf8("\nChangez leur longueur dans ZoLogic. Aucun fichier n'a été écrit.");
}

QString nomBaseEcrit(const QString &nomBase, const QString &cible) { return Trim(nettoieNom(Trim(nomBase), cible)); }

QString nomBaseRefuse(const QString &nomBase, const QString &cible) {
  const DescriptionCible *d = descriptionCible(cible);
  if (!d || !d->baseNommee) return {};
  const QString nom = nomBaseEcrit(nomBase, cible);
  const QString raison = nom.isEmpty() ? utf8("le nom du modèle n'en donne aucun") : nomRefuse(nom, d->noms);
  if (raison.isEmpty()) return {};
  const QString quoi = nom.isEmpty() ? utf8("Le nom de la base") : utf8("Le nom de la base %1").arg(Trim(nomBase));
  return utf8("%1, tiré du nom du modèle (ses six premiers caractères), ne peut pas s'écrire dans un script %2 : %3.")
             .arg(quoi, cible, raison) +
         utf8("\nRenommez le fichier du modèle. Aucun fichier n'a été écrit.");
}

QString refusSchema(const QList<FicheMLD> &fiches, const QString &cible, const OptionsSchema &options,
                    const QString &nomBase) {
  // Each check only when those before it pass.
  const std::function<QString()> verifications[] = {
      [&] { return colonnesEnDoubleSchema(fiches, cible, options); }, [&] { return clesEnDoubleSchema(fiches, cible, options); },
      [&] { return indexEnDoubleSchema(fiches, cible, options); }, [&] { return largeursRefuseesSchema(fiches, cible); },
      [&] { return nomBaseRefuse(nomBase, cible); }};
  for (const auto &verifie : verifications)
    if (const QString refus = verifie(); !refus.isEmpty()) return refus;
  return {};
}

}  // namespace zo::physiq
