#pragma once
// The one way the programs find an object by its name: a hash from each name
// to the first two slots bearing it, compared exactly or without regard to
// case through majuscules(), the suite's one case mapping.
//
// RepertoireNoms keeps such an index over a control array. While a load or
// an import runs, slots are only added and no name changes: the index then
// follows the array, taking the new slots at each look-up. Otherwise names
// may have changed since the last look-up, and it is made afresh first.

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>

namespace zo {

enum class Casse { Exacte, Ignoree };

class IndexNoms {
 public:
  explicit IndexNoms(Casse casse = Casse::Exacte) : casse_(casse) {}
  void vide();
  // Adds slot `numero` under `nom`; slots come in increasing order.
  void ajoute(const QString &nom, int numero);
  // The first slot bearing `nom`, or 0.
  int premier(const QString &nom) const;
  bool contient(const QString &nom) const { return premier(nom) != 0; }
  // Whether a slot other than `sauf` bears `nom`.
  bool autreQue(const QString &nom, int sauf) const;

 private:
  struct Slots {
    int premier = 0, second = 0;
  };
  QString cle(const QString &nom) const;
  Casse casse_;
  QHash<QString, Slots> slots_;
};

class RepertoireNoms {
 public:
  // `nombre`: the highest slot in use. `nom`: the name under which slot i is
  // found, or nothing when the slot is not to be found at all.
  using Nombre = std::function<int()>;
  using Nom = std::function<std::optional<QString>(int i)>;
  RepertoireNoms(Casse casse, Nombre nombre, Nom nom);

  // From `suit` to `lache`, names are only added to the array.
  void suit();
  void lache();
  bool suivi() const { return suivi_; }

  int premier(const QString &nom);
  bool contient(const QString &nom) { return premier(nom) != 0; }
  bool autreQue(const QString &nom, int sauf);

 private:
  const IndexNoms &aJour();
  IndexNoms index_;
  Nombre nombre_;
  Nom nom_;
  int vus_ = 0;  // slots already indexed
  bool suivi_ = false;
};

// Follows the array for its lifetime (a load or an import).
class SuiviNoms {
 public:
  explicit SuiviNoms(std::initializer_list<RepertoireNoms *> repertoires);
  ~SuiviNoms();
  SuiviNoms(const SuiviNoms &) = delete;
  SuiviNoms &operator=(const SuiviNoms &) = delete;

 private:
  QList<RepertoireNoms *> repertoires_;
};

}  // namespace zo
