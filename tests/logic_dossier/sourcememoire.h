/*
 * Answers the dossier writer's questions about a model from two lists that a test fills first
 * through ajouteRecord and ajouteSet. Records and sets are numbered from 1 in the order they were
 * added, so number i reads element i - 1. Nothing checks the range: a caller must stay within 1 to
 * nbRecords() or nbSets().
 */
#pragma once
// A logical dossier source held in plain lists, for models of any size in a
// few lines.

#include <QList>

#include "dossiermld.h"
#include "lignesmld.h"
#include "texte.h"

struct SourceMemoireMLD : zo::logique::SourceDossierMLD {
  struct Record {
    QString caption;  // the box caption ("<" first once deleted)
    QString description;
    QString attributs;
    bool visible = true;
  };
  struct Set {
    QString proprietaire, membre, nom, description;
    bool visible = true;
  };

  QString fichier = QStringLiteral("CLIENTS.MLD ");
  bool codasyl = true;
  QList<Record> records;
  QList<Set> sets;
  // Goes up at each attributsRecord call, whichever record is asked for, so a test can prove that
  // 24 records cost 24 fetches.
  int chargements = 0;

  void ajouteRecord(const QString &caption, const QString &description = {}, const QString &attributs = {},
                    bool visible = true) {
    records << Record{caption, description, attributs, visible};
  }
  // The names are not checked against the records, which lets a test add a set whose owner
  // "client" matches no record "CLIENT".
  void ajouteSet(const QString &proprietaire, const QString &membre, const QString &nom, bool visible = true) {
    sets << Set{proprietaire, membre, nom, QString(), visible};
  }

  QString nomFichier() const override { return fichier; }
  bool modeCodasyl() const override { return codasyl; }
  int nbRecords() const override { return int(records.size()); }
  int nbSets() const override { return int(sets.size()); }
  bool recordVisible(int i) const override { return records[i - 1].visible; }
  // The name is the caption up to its first CR: "FACTURE\r____\r*NUMFAC" gives "FACTURE", and a
  // deleted record keeps its "<".
  QString nomRecord(int i) const override { return records[i - 1].caption.section(QLatin1Char('\r'), 0, 0); }
  QString descriptionRecord(int i) const override { return zo::aLargeur(records[i - 1].description, 50); }
  QString attributsRecord(int i) override {
    ++chargements;
    return records[i - 1].attributs;
  }
  bool setVisible(int k) const override { return sets[k - 1].visible; }
  QString ligneSet(int k) const override {
    zo::logique::Set t;
    t.proprietaire = zo::aLargeur(sets[k - 1].proprietaire, 16);
    t.membre = zo::aLargeur(sets[k - 1].membre, 16);
    t.nom = sets[k - 1].nom;
    return zo::logique::EncodeSet(t);
  }
  QString descriptionSet(int k) const override { return zo::aLargeur(sets[k - 1].description, 50); }
};
