#pragma once
// The Web page: LitWeb and EcritWeb around the key tables, and the event
// rules that keep the samples, the side options, the shipping options and
// the presentation picture in step with the values.

#include <QStringList>

#include "couleurhexa.h"
#include "pagespreferences.h"

namespace zo::prefer {

// The fonts this machine offers for the screen.
QStringList policesEcran();

// Reads [Web] then [Boutique] into the page, fills both font lists with
// `polices` (kept sorted) and leaves the page as its events would.
void LitWeb(PageWeb &page, const QStringList &polices);
// Writes the 36 keys; "dans une autre fenêtre" first selects "à gauche".
bool EcritWeb(PageWeb &page);

void Combo1_Click(PageWeb &page);
void Combo2_Click(PageWeb &page);
void Gras1_Click(PageWeb &page);
void Gras2_Click(PageWeb &page);
void TypPhoto_Click(PageWeb &page);
void TabPrt_Change(PageWeb &page);
void Present_Click(PageWeb &page);

// The colour a swatch Label<i> (1 to 4) shows, from its colour text.
RVB couleurLabel(const PageWeb &page, int i);
// The samples: Ex1 on CouleurFond in CouleurTextes, Ex2 white on Couleur.
RVB fondEx1(const PageWeb &page);
RVB texteEx1(const PageWeb &page);
RVB fondEx2(const PageWeb &page);
RVB texteEx2(const PageWeb &page);

}  // namespace zo::prefer
