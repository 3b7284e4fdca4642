// tirilo-birdart: draws the pictures of the sample birds from their field marks.
#include "BirdFiles.h"
#include "PictureSet.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>

namespace {

// Prints the usage text to the given stream and hands back status, so each caller can return it
// directly: 0 on stdout for --help, 2 on stderr for wrong usage.
int Usage(FILE *to, int status)
{
    std::fputs(
        "usage: tirilo-birdart MARKS FOLDER\n"
        "       tirilo-birdart MARKS --contact-sheet OUT.jpg\n"
        "Draws a picture of every bird in FOLDER's tirilo.dat from the field marks in MARKS and writes it\n"
        "at the bird's picture path below FOLDER; or draws all birds of MARKS on one contact sheet.\n",
        to);
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0)
        return Usage(stdout, 0);
    // The contact-sheet form needs exactly MARKS, the option and the output file; any other call
    // must have exactly two arguments, MARKS and FOLDER.
    const bool sheet = argc == 4 && std::strcmp(argv[2], "--contact-sheet") == 0;
    if (argc != 3 && !sheet)
        return Usage(stderr, 2);
    // Set before QGuiApplication is made, so the tool runs without a display; a platform the
    // caller chose is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv); // text on the contact sheet needs the font database
    try {
        const std::vector<BirdMarks> marks = ReadMarksFile(argv[1]);
        if (sheet) {
            SaveJpeg(ContactSheet(marks, 10, 150), argv[3], 82);
            return 0;
        }
        const auto written = WritePictures(marks, argv[2]);
        std::printf("%zu pictures in %s\n", written.size(), argv[2]);
        return 0;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "tirilo-birdart: %s\n", error.what());
        return 1;
    }
}
