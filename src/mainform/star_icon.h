#pragma once

#include <QIcon>
#include <QImage>

namespace darvelio {

// Darvelio's icon: a green five-pointed star, point up, on a white square with a
// green border two pixels wide.
QImage StarImage(int size);
QIcon StarIcon(int size);

}  // namespace darvelio
