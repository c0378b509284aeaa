#include "modelevoirfic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "fichiers.h"
#include "plateforme.h"
#include "texte.h"

namespace zo {

ModeleVoirFic::ModeleVoirFic(QString commandeEditeur) : commandeEditeur_(std::move(commandeEditeur)) {}

const QString &ModeleVoirFic::motif() {
  static const QString m = QStringLiteral("*.txt;*.sql;*.src;*.sc;*.lgc;*.ph;*.prs");
  return m;
}

void ModeleVoirFic::Charge(const QString &dossier) {
  Repertoire = dossier;
  option = Personnel;
}

QStringList ModeleVoirFic::fichiers() const {
  return QDir(Repertoire).entryList(motif().split(QLatin1Char(';')), QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QStringList ModeleVoirFic::dossiers() const {
  const QDir d(Repertoire);
  QStringList l;
  if (!d.isRoot()) l << QStringLiteral("..");
  return l + d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

void ModeleVoirFic::ListeFic_Click(const QString &nom) { Fichier = nom; }

void ModeleVoirFic::ListeFic_DblClick(const QString &nom) {
  ListeFic_Click(nom);
  Cmd_Voir_Click();
}

void ModeleVoirFic::ListeRep_Change(const QString &dossier) { Repertoire = dossier; }

QString ModeleVoirFic::commande() const {
  switch (option) {
    case BlocNote: return QStringLiteral("notepad.exe");
    case EditDos: return QStringLiteral("edit.com");
    case Write: return QStringLiteral("write.exe");
    default: return Trim(commandeEditeur_);
  }
}

void ModeleVoirFic::Cmd_Voir_Click() {
  if (Trim(Fichier).isEmpty()) {
    focusFichier = true;
    return;
  }
  // A name without folder is in the folder shown. The editor gets the full
  // path as its one argument: it opens that file whatever its own folder,
  // and a name that begins with "-" cannot pass for an option.
  const QString chemin = trouveFichier(QDir(Repertoire).absoluteFilePath(Fichier));
  QFile fichier(chemin);
  const bool existe = QFileInfo(chemin).isFile() && fichier.open(QIODevice::ReadOnly);
  fichier.close();
  if (!existe || !lanceCommande(commande(), {QFileInfo(chemin).absoluteFilePath()})) {
    MsgBox(QStringLiteral("Fichier script inexistant !"), vbOKOnly + vbExclamation, QStringLiteral("Erreur !"));
    focusFichier = true;
  }
}

}  // namespace zo
