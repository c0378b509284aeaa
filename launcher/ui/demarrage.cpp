#include "demarrage.h"

#include "cycle.h"

void demarreZocase(const QString &) { zo::lanceur::montreIntro(); }
