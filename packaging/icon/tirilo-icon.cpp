// Build tool: writes the program's icon in the sizes given, as DIR/SIZE/tirilo.png.
#include "IconPainter.h"

#include <QDir>
#include <QString>

#include <cstdio>

// Exit code 2 means wrong usage and 1 means an icon could not be written, so a build script can
// tell the two apart.
int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: tirilo-icon DIR SIZE...\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        // Text that is not a number gives 0 here, which the size check below reports as a failure.
        const int size = QString::fromLatin1(argv[i]).toInt();
        const QString folder = dir + '/' + QString::number(size);
        if (size <= 0 || !QDir().mkpath(folder) || !PaintIcon(size).save(folder + "/tirilo.png", "PNG")) {
            std::fprintf(stderr, "tirilo-icon: cannot write the %s pixel icon into %s\n", argv[i], argv[1]);
            return 1;
        }
    }
    return 0;
}
