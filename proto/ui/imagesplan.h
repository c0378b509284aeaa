#pragma once
// The four pictures of the preview's plan, 495 by 268 pixels in the 16
// colours of the standard palette, one per transaction type.

#include <QImage>

#include "apercu.h"

namespace zo::proto {

QImage imagePlan(ImagePlan type);

}  // namespace zo::proto
