#pragma once
// A platform for tests and headless runs: answers come from queues filled in
// advance, and what the program shows or starts is recorded.

#include <QList>
#include <QQueue>

#include "plateforme.h"

namespace zo {

class PlateformeScriptee : public Plateforme {
 public:
  struct Message {
    QString texte;
    int style = 0;
    QString titre;
  };

  // What was shown and started.
  QList<Message> messages;
  QList<Commande> lancements;
  QList<QString> titresImpression;
  // The open and save dialogs shown: title, filter and folder.
  struct Dialogue {
    QString titre;
    QString filtre;
    QString dossier;
  };
  QList<Dialogue> dialogues;
  QList<QString> titresDialogues;   // colour and font dialogs, in turn
  QList<Police> policesProposees;   // what each font dialog opened on
  QList<QString> pdfProposes;       // the PDF file each print dialog offered
  QImage presseParpier;
  QList<QString> textesCopies;  // texts put on the clipboard, in order
  QList<QImage> imagesImprimees;  // window images printed, in order
  int bips = 0;
  bool sablier = false;
  int changementsPointeur = 0;

  // Queued answers. An empty queue gives the first button (OK or Yes), a
  // cancelled dialog, or the initial value.
  QQueue<int> reponses;
  QQueue<std::optional<QString>> saisies;
  QQueue<QString> fichiers;  // open and save dialogs
  QQueue<std::optional<qint32>> couleurs;
  QQueue<std::optional<Police>> polices;
  // When set, the print dialog "chooses" a PDF file of this path.
  QString fichierPdf;
  // Page ranges the print dialog "chooses" (de, a); an empty queue keeps
  // the preset range.
  QQueue<std::pair<int, int>> pagesImpression;
  // When false, lance() reports failure (a program that cannot start).
  bool lancementReussi = true;

  int message(const QString &texte, int style, const QString &titre) override;
  std::optional<QString> saisie(const QString &invite, const QString &titre, const QString &defaut) override;
  // Takes the next queued file as typed and returns what the real dialog
  // opens for it (fichierOuvert), telling as it does which twin it took; a
  // name no file answers comes back as typed, for the program to refuse.
  QString dialogueOuvrir(const QString &titre, const QString &filtre, const QString &dossier) override;
  // Takes the next queued file as typed, and returns what the real dialog
  // returns once its question, if any, is answered Oui: the file found
  // with its extension (no message is recorded for that question).
  QString dialogueEnregistrer(const QString &titre, const QString &filtre, const QString &propose,
                              const QString &extension) override;
  std::optional<qint32> dialogueCouleur(qint32 initiale, const QString &titre = QString()) override;
  std::optional<Police> dialoguePolice(const Police &initiale, const QString &titre = QString()) override;
  // A PDF file at fichierPdf when set (A4 portrait, 1440 dots an inch),
  // put in place once printed as the real one is.
  std::unique_ptr<SortieImpression> dialogueImpression(const QString &titre, const QString &pdfPropose = QString()) override;
  std::unique_ptr<SortieImpression> dialogueImpressionPages(const QString &titre, PagesImpression &pages,
                                                            const QString &pdfPropose = QString()) override;
  void pointeur(bool sablier) override;
  bool lance(const Commande &commande) override;
  void copieImage(const QImage &image) override;
  void copieTexte(const QString &texte) override;
  // Records the image; also prints it to fichierPdf when set (300 dots an
  // inch), as the real one prints it; true when no file is set.
  bool imprimeImage(const QImage &image, const QString &titre, const QString &pdfPropose = QString()) override;
  std::unique_ptr<SortieImpression> sortieImage(const QString &titre, const QString &pdfPropose) override;
  void bip() override { ++bips; }
  // Kept in entreesBureau; written as well when ecritEntreesBureau is set.
  struct EntreeBureau {
    QString fichier;
    QString nom;
    QString programme;
  };
  QList<EntreeBureau> entreesBureau;
  bool ecritEntreesBureau = false;
  bool creeEntreeBureau(const QString &fichier, const QString &nom, const QString &programme) override;

  // The text of the last message, or empty.
  QString dernierMessage() const { return messages.isEmpty() ? QString() : messages.last().texte; }
  void oublie();
};

}  // namespace zo
