#pragma once
// The fixed pictures of the Web page, drawn rather than stored: the two
// presentation pictures PicPres(0) (menu across the top) and PicPres(1) (menu
// down the left), 30 x 27 pixels, and the shop's cart, basket and parcel.

#include <QPixmap>

namespace zo::prefer {

QPixmap PicPres(int index);
// 0 the cart (37 x 35), 1 the basket (67 x 43), 2 the parcel (38 x 38).
QPixmap imageBoutique(int index);

}  // namespace zo::prefer
