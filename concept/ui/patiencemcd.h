#pragma once
// The suite's wait form as the conceptual editor shows it.

#include "affichagemcd.h"
#include "patience.h"

namespace zo::mcd {

inline void montrePatience(OptionsMCD &options, QWidget *parent) {
  Patience::montre(QStringLiteral("Zo Case Conception"), QSize(2430, 465), [&options] { options.Patience_GotFocus(); },
                   parent);
}

}  // namespace zo::mcd
