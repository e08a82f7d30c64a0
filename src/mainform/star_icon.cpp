// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/star_icon.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace darvelio {

namespace {

constexpr double kBorderPixels = 2;

// The star's corners in a square of the given side, outer and inner in turn, from the
// top point clockwise.
QPolygonF StarCorners(double side)
{
    const double outer = side * 0.42;
    const double inner = outer * 0.382;
    const QPointF centre(side / 2.0, side / 2.0 + side * 0.04);
    QPolygonF star;
    for (int corner = 0; corner < 10; ++corner) {
        const double radius = corner % 2 == 0 ? outer : inner;
        const double angle = -std::numbers::pi / 2 + corner * std::numbers::pi / 5;
        star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return star;
}

}  // namespace

QImage StarImage(int size)
{
    const QColor green(0, 255, 0);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(green);
    painter.drawPolygon(StarCorners(size));
    // The border last, on whole pixels, so that it stays sharp at every size.
    const int border = static_cast<int>(kBorderPixels);
    painter.fillRect(0, 0, size, border, green);
    painter.fillRect(0, size - border, size, border, green);
    painter.fillRect(0, 0, border, size, green);
    painter.fillRect(size - border, 0, border, size, green);
    return image;
}

QIcon StarIcon()
{
    // Drawn once and shared by the program, its window and the tray: drawing every
    // size takes milliseconds of the start. Never destroyed, so that no pixmap is
    // freed after the application has gone.
    static const QIcon* const icon = [] {
        auto* drawn = new QIcon;
        for (const int size : kStarIconSizes)
            drawn->addPixmap(QPixmap::fromImage(StarImage(size)));
        return drawn;
    }();
    return *icon;
}

QString StarSvg()
{
    // Drawn on the 32-pixel grid of the window icon and scaled from there.
    constexpr int side = 32;
    QString points;
    for (const QPointF& corner : StarCorners(side))
        points += QString("%1,%2 ").arg(corner.x(), 0, 'f', 3).arg(corner.y(), 0, 'f', 3);
    const double half = kBorderPixels / 2;
    return QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n"
                   "  <rect width=\"%1\" height=\"%1\" fill=\"#ffffff\"/>\n"
                   "  <polygon points=\"%2\" fill=\"#00ff00\"/>\n"
                   "  <rect x=\"%3\" y=\"%3\" width=\"%4\" height=\"%4\" fill=\"none\" stroke=\"#00ff00\" "
                   "stroke-width=\"%5\"/>\n"
                   "</svg>\n")
        .arg(side)
        .arg(points.trimmed())
        .arg(half)
        .arg(side - kBorderPixels)
        .arg(kBorderPixels);
}

}  // namespace darvelio
