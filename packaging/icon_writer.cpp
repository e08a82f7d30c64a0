// darvelio_icon_writer OUTPUT_DIRECTORY SIZE...
// Writes Darvelio's icon, one PNG per size, in the layout of an icon theme:
// OUTPUT_DIRECTORY/<SIZE>x<SIZE>/apps/darvelio.png.

#include <QDir>
#include <QString>

#include <cstdio>

#include "mainform/star_icon.h"

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY SIZE...\n", argv[0]);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        bool isNumber = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&isNumber);
        if (!isNumber || size <= 0) {
            std::fprintf(stderr, "%s: not a size in pixels: %s\n", argv[0], argv[i]);
            return 2;
        }
        const QString directory = QString("%1x%1/apps").arg(size);
        const QString file = output.filePath(directory + "/darvelio.png");
        // Painting into a QImage needs no QGuiApplication, nor a display.
        if (!output.mkpath(directory) || !darvelio::StarImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
