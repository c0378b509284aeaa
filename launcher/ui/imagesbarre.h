#pragma once
// The pictures of the bar's nine buttons, drawn rather than stored.

#include <QIcon>

namespace zo::lanceur {

QIcon imageBouton(int k);

}  // namespace zo::lanceur
