/*
 * Runs the fit command. It parses the arguments, lists the candidate files and creates the output
 * folder. Then, for each candidate, it reports why it is not made, keeps an existing picture, or
 * decodes the photograph, fits it into a square, encodes it as a baseline JPEG and writes it. Each
 * outcome is counted in a Tally, and the summary and exit status come from those counts. A failure
 * on one file is reported, and the loop goes on to the next.
 */
#include "FitCommand.h"

#include "CatalogueTexts.h"
#include "ExitStatus.h"
#include "FitCandidates.h"
#include "JpegWriter.h"
#include "PhotoError.h"
#include "PhotoReader.h"
#include "QtPictureReader.h"
#include "SquareFitting.h"
#include "ToolText.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

// In English; said in the user's language.
const char *const FitHelp =
    QT_TRANSLATE_NOOP("FitCommand",
                      R"(Usage: tirilo-catalog fit PHOTO... -o DIR [--crop | --crop-at X,Y | --pad] [--force]

Makes a picture of 400 × 400 pixels, the size the quiz shows in full, of every photograph PHOTO and writes
it into DIR as a plain (baseline) JPEG: a JPEG under the same file name, a picture in another format under
its name with ".jpg" ("Amsel.png" makes "Amsel.jpg"). A folder as PHOTO stands for every file in it.
JPEG photographs as cameras and phones write them are read: baseline and progressive, colour, greyscale and
CMYK, of any size up to 300 megapixels, turned upright as the camera noted. Other formats are read as far as
the installed Qt reads them: PNG, BMP, GIF, TIFF and, with Debian's qt6-image-formats-plugins, WebP among
them. HEIC, as phones save it, is not: convert it with "heif-convert" (package libheif-examples) or set the
phone to save JPEG. Name each picture after its bird as the quiz expects, "pics/NAME.jpg" ("tirilo-catalog
check" tells).

  --crop        cut the largest square from the middle of the photograph (the default)
  --crop-at X,Y cut the square centred at X per cent of the width and Y per cent of the height, for
                example on the bird: "--crop-at 30,60"; near an edge the square stays in the photograph
  --pad         fit the whole photograph into the square, on a neutral grey background
  --force       make again pictures that already exist in DIR (without it they are kept as they are)

Every file of a folder that is not made is named with the reason, and so is a photograph that cannot be
read; the others are still made. Files that would make the same picture ("Amsel.jpg" and "Amsel.png") are
none of them made. A picture that exists is kept ("exists, kept") unless --force; that is no failure. Exit
status 0 unless a file was not made.
)");

namespace {

// What the command line asked for; fit holds the crop or pad choice and the crop centre, and keeps
// SquareFit's own defaults when no option is given.
struct FitArguments
{
    std::vector<fs::path> photos;
    fs::path output;
    SquareFit fit;
    bool force = false;
    bool help = false;
};

// Accepts exactly "X,Y" with optional trailing whitespace: "30,60" gives 30 and 60, while "30;60",
// "30,60x" and "130,60" are refused.
bool ParsePercentPair(const std::string &text, SquareFit &fit)
{
    std::istringstream in(text);
    char comma = 0;
    if (!(in >> fit.centreX >> comma >> fit.centreY) || comma != ',' || !(in >> std::ws).eof())
        return false;
    return fit.centreX >= 0 && fit.centreX <= 100 && fit.centreY >= 0 && fit.centreY <= 100;
}

// Reads the arguments of fit into parsed; returns what is wrong with them, empty when nothing is.
QString ParseFit(const std::vector<std::string> &args, FitArguments &parsed)
{
    bool cropChosen = false;
    bool hasOutput = false;
    // args[0] is the command name "fit", so reading starts at 1.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // An option that needs a value but comes last falls through to the unknown-option branch,
        // so a trailing "-o" is reported as an unknown option.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--help" || arg == "-h")
            parsed.help = true;
        else if (arg == "-o" && hasValue)
            parsed.output = args[++i], hasOutput = true;
        else if (arg == "--crop")
            cropChosen = true;
        else if (arg == "--crop-at" && hasValue) {
            if (!ParsePercentPair(args[++i], parsed.fit))
                return QCoreApplication::translate("FitCommand",
                                                   "--crop-at takes two per cents from 0 to 100, such as "
                                                   "\"--crop-at 30,60\", not \"%1\"")
                    .arg(Arg(args[i]));
            cropChosen = true;
        } else if (arg == "--pad")
            parsed.fit.pad = true;
        else if (arg == "--force")
            parsed.force = true;
        else if (!arg.empty() && arg[0] == '-')
            return QCoreApplication::translate("FitCommand", "unknown option \"%1\"").arg(Arg(arg));
        else
            parsed.photos.emplace_back(arg);
    }
    // Help needs neither -o nor a photo, but an unknown option or a bad --crop-at still returned
    // an error before this point.
    if (parsed.help)
        return {};
    if (!hasOutput)
        return QCoreApplication::translate(
            "FitCommand", "-o DIR is missing: the folder the pictures go to, such as \"-o myquiz/pics\"");
    if (parsed.photos.empty())
        return QCoreApplication::translate("FitCommand", "no PHOTO: name the photographs or their folder");
    // The crop and pad choices are compared only once all arguments are read, so the pair is
    // refused in either order.
    if (cropChosen && parsed.fit.pad)
        return QCoreApplication::translate("FitCommand",
                                           "--pad keeps the whole photograph, --crop and --crop-at cut it: "
                                           "choose one of them");
    return {};
}

// What became of the files: made, kept because the picture exists, or not made.
struct Tally
{
    int made = 0;
    int kept = 0;
    int notMade = 0;
};

// "2 of 5 pictures made, 1 kept as it was, 2 not made": the parts that are not zero.
std::string Summary(const Tally &tally)
{
    // all is the count that picks the plural: 2 made, 1 kept and 2 not made give "2 of 5 pictures
    // made, 1 kept as it was, 2 not made".
    const int all = tally.made + tally.kept + tally.notMade;
    QString text =
        QCoreApplication::translate("FitCommand", "%1 of %n pictures made", nullptr, all).arg(tally.made);
    if (tally.kept > 0)
        text += QCoreApplication::translate("FitCommand", ", %n kept as it was", nullptr, tally.kept);
    if (tally.notMade > 0)
        text += QCoreApplication::translate("FitCommand", ", %n not made", nullptr, tally.notMade);
    return Utf8(text) + '\n';
}

// Why the picture target is not there: it could not be written.
std::string NotWritten(const fs::path &target)
{
    return Utf8(
        QCoreApplication::translate("FitCommand", "cannot be written to %1").arg(Arg(target.string())));
}

// Writes bytes as target; without force only where no file of that name exists, even one made meanwhile.
void WritePicture(const fs::path &target, const std::vector<unsigned char> &bytes, bool force)
{
    // With force, the bytes go first to "NAME.jpg.part" and replace the target only when they are
    // complete, so a failed write leaves an existing picture as it was.
    const fs::path written = force ? fs::path(target.string() + ".part") : target;
    // The "x" mode opens exclusively: the open fails when the target exists, even one made after
    // FitCommand checked, so nothing is overwritten without force.
    std::FILE *file = std::fopen(written.c_str(), force ? "wb" : "wbx");
    if (!file)
        throw PhotoError(PhotoError::Kind::Unreadable, NotWritten(target));
    const bool complete = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose is checked as well, since buffered bytes are written there; on any failure the
    // partial file is removed.
    if (std::fclose(file) != 0 || !complete) {
        std::error_code ignored;
        fs::remove(written, ignored);
        throw PhotoError(PhotoError::Kind::Unreadable, NotWritten(target));
    }
    // A failing rename throws std::filesystem::filesystem_error, which FitCommand catches as a
    // std::exception.
    if (force)
        fs::rename(written, target);
}

// Makes the picture of one photograph; returns how it was read, for the report. Throws PhotoError.
std::string MakePicture(const fs::path &photo, const fs::path &target, const FitArguments &arguments)
{
    std::error_code error;
    // Refuses when the photograph is itself the target, as when -o names the folder of a JPEG that
    // keeps its name. With the error code, this is false while the target does not exist yet.
    if (fs::equivalent(photo, target, error))
        throw PhotoError(
            PhotoError::Kind::Unreadable,
            Utf8(QCoreApplication::translate(
                "FitCommand", "is in the folder the pictures go to; choose another folder with -o")));
    // Padding fits the long side into the square and cropping covers it with the short side, so
    // that side is the one the decoder must keep large.
    const CoveredSide covered = arguments.fit.pad ? CoveredSide::Long : CoveredSide::Short;
    // libjpeg's scaled decoding averages blocks of pixels, which blurs; decoded at twice the square's size
    // or more, the rest of the way is left to the sharper filter of FitIntoSquare.
    const DecodedPhoto photoRead = ReadAnyPhoto(photo, covered, 2 * PictureSize);
    // A null image is taken as a failed allocation.
    if (photoRead.upright.isNull())
        throw OutOfMemoryError();
    WritePicture(target, EncodeBaselineJpeg(FitIntoSquare(photoRead.upright, arguments.fit)),
                 arguments.force);
    // Builds the report, such as "6000 × 4000, read at 2/8, turned upright"; the format part is
    // left out when format is empty.
    QString how = (photoRead.format.empty() ? QString() : Arg(photoRead.format) + QStringLiteral(", ")) +
                  QStringLiteral("%1 × %2").arg(photoRead.header.width).arg(photoRead.header.height);
    if (photoRead.scaleEighths != 8)
        how += QCoreApplication::translate("FitCommand", ", read at %1/8").arg(photoRead.scaleEighths);
    if (photoRead.readAt.isValid())
        how += QCoreApplication::translate("FitCommand", ", read at %1 × %2")
                   .arg(photoRead.readAt.width())
                   .arg(photoRead.readAt.height());
    if (photoRead.header.orientation != 1)
        how += QCoreApplication::translate("FitCommand", ", turned upright");
    return Utf8(how);
}

} // namespace

int FitCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    FitArguments arguments;
    // A usage error gives one line and ExitUsage before anything is read or written.
    const QString wrong = ParseFit(args, arguments);
    if (!wrong.isEmpty()) {
        // The whole help would bury the one thing to mend.
        err << Utf8(QCoreApplication::translate(
                        "FitCommand", "tirilo-catalog fit: %1; \"tirilo-catalog fit --help\" tells more")
                        .arg(wrong))
            << '\n';
        return ExitUsage;
    }
    if (arguments.help) {
        out << Utf8(QCoreApplication::translate("FitCommand", FitHelp)) << '\n'
            << Utf8(QCoreApplication::translate("FitCommand", "Formats read here: JPEG, %1.")
                        .arg(Arg(QtReadableFormats())))
            << '\n';
        return ExitOk;
    }
    bool allFound = true;
    // Candidates are listed before the output folder is made, so an empty folder is reported even
    // when making the output folder then fails.
    const std::vector<FitCandidate> candidates = FitCandidates(arguments.photos, err, allFound);
    std::error_code error;
    fs::create_directories(arguments.output, error);
    if (error) {
        err << Utf8(QCoreApplication::translate("FitCommand", "%1: cannot be made: %2")
                        .arg(Arg(arguments.output.string()), SystemErrorText(error.value())))
            << '\n';
        // Without the output folder no picture can be made, so none is tried.
        return ExitFindings;
    }
    Tally tally;
    for (const FitCandidate &candidate : candidates) {
        const fs::path &photo = candidate.path;
        const fs::path target = arguments.output / candidate.picture;
        if (!candidate.notMade.empty()) {
            err << photo.string() << ": " << candidate.notMade << '\n';
            ++tally.notMade;
            continue;
        }
        try {
            // A picture made before, perhaps with a chosen crop, is the user's own: no failure.
            if (!arguments.force && fs::exists(target, error) && !fs::equivalent(photo, target, error)) {
                out << Utf8(QCoreApplication::translate("FitCommand",
                                                        "%1: exists, kept; --force to make it again")
                                .arg(Arg(target.string())))
                    << '\n';
                ++tally.kept;
                continue;
            }
            const std::string how = MakePicture(photo, target, arguments);
            out << Utf8(QCoreApplication::translate("FitCommand", "made %1 from %2 (%3)")
                            .arg(Arg(target.string()), Arg(photo.string()), Arg(how)))
                << '\n';
            ++tally.made;
        } catch (const PhotoError &failure) {
            // Only NotJpeg failures get the hint to save the photograph as JPEG.
            err << photo.string() << ": " << failure.what()
                << (failure.kind == PhotoError::Kind::NotJpeg
                        ? Utf8(QCoreApplication::translate("FitCommand", "; save it as JPEG"))
                        : std::string())
                << '\n';
            ++tally.notMade;
        } catch (const std::exception &failure) {
            err << photo.string() << ": " << failure.what() << '\n';
            ++tally.notMade;
        }
    }
    // An empty folder counts as a finding even when every file was made; the summary then goes to
    // err.
    if (tally.notMade > 0 || !allFound) {
        err << Summary(tally);
        return ExitFindings;
    }
    // When every picture was made and none was kept, the per-file lines are the whole report and
    // no summary follows.
    if (tally.kept > 0)
        out << Summary(tally);
    return ExitOk;
}
