#include "indexnoms.h"

#include "texte.h"

namespace zo {

void IndexNoms::vide() { slots_.clear(); }

QString IndexNoms::cle(const QString &nom) const { return casse_ == Casse::Ignoree ? majuscules(nom) : nom; }

void IndexNoms::ajoute(const QString &nom, int numero) {
  Slots &s = slots_[cle(nom)];
  if (s.premier == 0)
    s.premier = numero;
  else if (s.second == 0)
    s.second = numero;
}

int IndexNoms::premier(const QString &nom) const {
  const auto it = slots_.constFind(cle(nom));
  return it == slots_.constEnd() ? 0 : it->premier;
}

bool IndexNoms::autreQue(const QString &nom, int sauf) const {
  const auto it = slots_.constFind(cle(nom));
  if (it == slots_.constEnd()) return false;
  return it->premier != sauf || it->second != 0;
}

RepertoireNoms::RepertoireNoms(Casse casse, Nombre nombre, Nom nom)
    : index_(casse), nombre_(std::move(nombre)), nom_(std::move(nom)) {}

void RepertoireNoms::suit() {
  index_.vide();
  vus_ = 0;
  suivi_ = true;
}

void RepertoireNoms::lache() {
  index_.vide();
  vus_ = 0;
  suivi_ = false;
}

const IndexNoms &RepertoireNoms::aJour() {
  if (!suivi_) {
    index_.vide();
    vus_ = 0;
  }
  for (const int n = nombre_(); vus_ < n;) {
    ++vus_;
    if (const std::optional<QString> nom = nom_(vus_)) index_.ajoute(*nom, vus_);
  }
  return index_;
}

int RepertoireNoms::premier(const QString &nom) { return aJour().premier(nom); }

bool RepertoireNoms::autreQue(const QString &nom, int sauf) { return aJour().autreQue(nom, sauf); }

SuiviNoms::SuiviNoms(std::initializer_list<RepertoireNoms *> repertoires) : repertoires_(repertoires) {
  for (RepertoireNoms *r : repertoires_) r->suit();
}

SuiviNoms::~SuiviNoms() {
  for (RepertoireNoms *r : repertoires_) r->lache();
}

}  // namespace zo
