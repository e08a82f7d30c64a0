#include "mainform/star_icon.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace darvelio {

QImage StarImage(int size)
{
    const QColor green(0, 255, 0);
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Small icons keep hard edges, as in a 16-colour icon; large ones are smoothed.
    painter.setRenderHint(QPainter::Antialiasing, size > 32);
    painter.fillRect(0, 0, size, 2, green);
    painter.fillRect(0, size - 2, size, 2, green);
    painter.fillRect(0, 0, 2, size, green);
    painter.fillRect(size - 2, 0, 2, size, green);

    const double outer = size * 0.42;
    const double inner = outer * 0.382;
    const QPointF centre(size / 2.0, size / 2.0 + size * 0.04);
    QPolygonF star;
    for (int corner = 0; corner < 10; ++corner) {
        const double radius = corner % 2 == 0 ? outer : inner;
        const double angle = -std::numbers::pi / 2 + corner * std::numbers::pi / 5;
        star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(green);
    painter.drawPolygon(star);
    return image;
}

QIcon StarIcon(int size)
{
    return QIcon(QPixmap::fromImage(StarImage(size)));
}

}  // namespace darvelio
