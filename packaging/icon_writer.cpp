// SPDX-License-Identifier: GPL-3.0-or-later
// darvelio_icon_writer OUTPUT_DIRECTORY
// Writes Darvelio's icon in the layout of an icon theme: one PNG per size the program
// draws, OUTPUT_DIRECTORY/<SIZE>x<SIZE>/apps/darvelio.png, and the scalable
// OUTPUT_DIRECTORY/scalable/apps/darvelio.svg.

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>

#include "mainform/star_icon.h"

namespace {

bool WriteSvg(const QDir& output)
{
    if (!output.mkpath("scalable/apps"))
        return false;
    QFile file(output.filePath("scalable/apps/darvelio.svg"));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(darvelio::StarSvg().toUtf8()) > 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    for (const int size : darvelio::kStarIconSizes) {
        const QString directory = QString("%1x%1/apps").arg(size);
        const QString file = output.filePath(directory + "/darvelio.png");
        // Painting into a QImage needs no QGuiApplication, nor a display.
        if (!output.mkpath(directory) || !darvelio::StarImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    if (!WriteSvg(output)) {
        std::fprintf(stderr, "%s: cannot write the scalable icon in %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
