#include "lecturefiches.h"

#include "champsbinaires.h"
#include "plateforme.h"

namespace zo {

LectureFiches lectureFiches(const QByteArray &octets, int longueurFiche, qint16 typeMax) {
  LectureFiches l;
  l.entieres = octets.size() / longueurFiche;
  l.coupe = octets.size() % longueurFiche != 0;
  while (l.lisibles < l.entieres) {
    // Every record begins with its kind, an int16.
    const qint16 type = champs::lit16(octets, l.lisibles * longueurFiche);
    if (type < 1 || type > typeMax) break;
    ++l.lisibles;
  }
  l.sansFiche = !octets.isEmpty() && l.lisibles == 0;
  return l;
}

QString messageModeleEndommage(const QString &chemin, const LectureFiches &lecture) {
  if (lecture.sansFiche)
    return QStringLiteral("Le fichier %1 ne contient aucun enregistrement de modèle valide.\r"
                          "Il a été ouvert comme un modèle vide.")
        .arg(chemin);
  // The first fault in the file is the one named.
  if (lecture.horsPlace >= 0)
    return QStringLiteral("Le modèle %1 est endommagé : l'enregistrement n° %2, inattendu à cette place, "
                          "nomme une table dont l'enregistrement ne le précède pas.\r"
                          "Les enregistrements dans ce cas n'ont pas été chargés.")
        .arg(chemin)
        .arg(lecture.horsPlace + 1);
  if (lecture.arretee())
    return QStringLiteral("Le modèle %1 est endommagé : sa lecture s'arrête à l'enregistrement n° %2, "
                          "inattendu à cette place.\r"
                          "Cet enregistrement et ceux qui le suivent n'ont pas été chargés.")
        .arg(chemin)
        .arg(lecture.lisibles + 1);
  return QStringLiteral("Le modèle %1 est endommagé : le fichier s'arrête au milieu de l'enregistrement n° %2.\r"
                        "Seuls les enregistrements complets ont été chargés.")
      .arg(chemin)
      .arg(lecture.entieres + 1);
}

void signaleModeleEndommage(const QString &chemin, const LectureFiches &lecture) {
  MsgBox(messageModeleEndommage(chemin, lecture), vbExclamation, QStringLiteral("ATTENTION !"));
}

QString messageFichierIllisible(const QString &chemin) { return QStringLiteral("Fichier illisible : %1").arg(chemin); }

void signaleFichierIllisible(const QString &chemin) {
  MsgBox(messageFichierIllisible(chemin), vbExclamation, QStringLiteral("Erreur !"));
}

bool signaleLectureModele(const QString &chemin, const LectureFiches &lecture) {
  if (!lecture.estModele()) {
    signaleFichierIllisible(chemin);
    return false;
  }
  if (lecture.endommage()) signaleModeleEndommage(chemin, lecture);
  return true;
}

QString questionFichierEndommage(const QString &chemin) {
  return QStringLiteral("Le fichier %1 était endommagé à son ouverture : ce qui n'a pas pu en être lu sera perdu. "
                        "Le remplacer ?")
      .arg(chemin);
}

}  // namespace zo
