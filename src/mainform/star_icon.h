// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

#include <array>

namespace darvelio {

// Darvelio's icon: a green five-pointed star, point up, on a white square with a
// green border two pixels wide, its edges smoothed.
QImage StarImage(int size);

// The sizes in pixels that desktops ask for, in panels, menus, launchers and
// window lists, at scale factors up to 2 and beyond.
inline constexpr std::array<int, 9> kStarIconSizes = {16, 22, 24, 32, 48, 64, 96, 128, 256};

// The icon in every one of those sizes, for the window, the tray and the program;
// drawn on the first call, after the application has been created.
QIcon StarIcon();

// The same star as a scalable image, for the icon theme.
QString StarSvg();

}  // namespace darvelio
