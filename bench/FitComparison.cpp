/*
 * Runs each fitting program as a child process on enlarged copies of the sample pictures, several
 * rounds each, and reports its processor time, peak memory and picture quality. RunMeasured forks,
 * executes one command line and collects the child's resource use with wait4. CompareFit sums
 * those costs over the one or more command lines a Fitter yields per round, takes the median of
 * the rounds, and scores each result with Psnr against the unenlarged sample.
 */
#include "FitComparison.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What one run of a program cost.
struct Cost
{
    bool ok = false;
    double cpuMs = 0;
    double maxRssKiB = 0;
};

Cost RunMeasured(const QStringList &command)
{
    // The encoded arguments must live until execvp, since argv points into them.
    std::vector<QByteArray> bytes;
    for (const QString &arg : command)
        bytes.push_back(QFile::encodeName(arg));
    std::vector<char *> argv;
    for (QByteArray &arg : bytes)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    // If execvp fails the child exits with 127, which the parent counts as a failed run.
    const pid_t child = ::fork();
    if (child == 0) {
        // Quiet: only the figures matter here.
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    // Retried when a signal interrupts the wait; wait4 also fills usage with the resources of this
    // child alone.
    while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    // A run counts only if the child exited by itself with status 0; one ended by a signal fails.
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, ms(usage.ru_utime) + ms(usage.ru_stime),
            double(usage.ru_maxrss)};
}

// Peak signal-to-noise ratio of two pictures of the same size over their red, green and blue values.
double Psnr(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 0;
    double squares = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                squares += double(d) * d;
        }
    const double mse = squares / (3.0 * a.width() * a.height());
    // Identical pictures score 99 instead of an infinite ratio; a mean squared error of 65.025
    // gives 10 × log10(1000) = 30 dB.
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

// A fitting program: how it is called on the photographs, and where it puts the picture of one.
struct Fitter
{
    QString name;
    QString program;
    std::function<std::vector<QStringList>(const QStringList &photos, const QString &out)> commands;
};

} // namespace

std::vector<FitFigures> CompareFit(const QString &catalogTool, const QStringList &samplePictures,
                                   const QString &workFolder, int rounds, const FitSource &source)
{
    const QDir work(workFolder);
    work.mkpath("large");
    QStringList photos;
    std::vector<QImage> originals;
    const QString suffix = QString(source.format) == "JPEG" ? ".jpg" : "." + QString(source.format).toLower();
    for (const QString &sample : samplePictures) {
        const QImage original = QImage(sample).convertToFormat(QImage::Format_RGB32);
        const QString photo = work.filePath("large/" + QFileInfo(sample).completeBaseName() + suffix);
        original.scaled(source.side, source.side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .save(photo, source.format, QString(source.format) == "JPEG" ? 95 : -1);
        photos << photo;
        originals.push_back(original);
    }
    const std::vector<Fitter> fitters = {
        {"tirilo-catalog fit", catalogTool,
         [&](const QStringList &in, const QString &out) {
             return std::vector<QStringList>{QStringList{catalogTool, "fit", "--force"} + in +
                                             QStringList{"-o", out}};
         }},
        {"vipsthumbnail", "vipsthumbnail",
         [](const QStringList &in, const QString &out) {
             return std::vector<QStringList>{
                 QStringList{"vipsthumbnail", "-s", "400x400", "-o", out + "/%s.jpg[Q=90]"} + in};
         }},
        {"ImageMagick convert -thumbnail", "convert",
         [](const QStringList &in, const QString &out) {
             // convert takes one photo per process, so its round costs the sum of these processes
             // and its memory is the largest of any one.
             std::vector<QStringList> each;
             for (const QString &photo : in)
                 each.push_back({"convert", photo, "-thumbnail", "400x400", "-quality", "90",
                                 out + "/" + QFileInfo(photo).completeBaseName() + ".jpg"});
             return each;
         }},
    };
    std::vector<FitFigures> results;
    for (const Fitter &fitter : fitters) {
        FitFigures figures;
        figures.name = fitter.name;
        // The program counts as present if found on the search path or if it is itself an
        // executable file, as a path to catalogTool is.
        figures.found = !QStandardPaths::findExecutable(fitter.program).isEmpty() ||
                        QFileInfo(fitter.program).isExecutable();
        if (!figures.found) {
            results.push_back(figures);
            continue;
        }
        // Each fitter writes to its own folder out0, out1, out2, numbered by its place in the list
        // whether or not the earlier ones were found.
        const QString out = work.filePath(QString("out%1").arg(results.size()));
        work.mkpath(out);
        std::vector<double> cpu;
        for (int round = 0; round < rounds; ++round) {
            Cost total{true, 0, 0};
            for (const QStringList &command : fitter.commands(photos, out)) {
                const Cost cost = RunMeasured(command);
                total.ok = total.ok && cost.ok;
                total.cpuMs += cost.cpuMs;
                total.maxRssKiB = std::max(total.maxRssKiB, cost.maxRssKiB);
            }
            // One failed process fails the whole fitter: its remaining rounds are dropped and it
            // is reported as not found, with no time or quality.
            if (!total.ok) {
                std::fprintf(stderr, "%s failed\n", qPrintable(fitter.name));
                figures.found = false;
                break;
            }
            cpu.push_back(total.cpuMs);
            figures.maxRssKiB = std::max(figures.maxRssKiB, total.maxRssKiB);
        }
        if (figures.found) {
            // The median as the element at index size / 2: of 5 rounds the third smallest, of 4
            // the upper of the two middle ones.
            std::nth_element(cpu.begin(), cpu.begin() + long(cpu.size() / 2), cpu.end());
            figures.cpuMs = cpu[cpu.size() / 2];
            // Each fitter's output is looked for as the photo's base name with .jpg in its folder,
            // which all three command forms produce.
            for (std::size_t i = 0; i < originals.size(); ++i)
                figures.psnr.push_back(
                    Psnr(QImage(out + "/" + QFileInfo(photos[int(i)]).completeBaseName() + ".jpg")
                             .convertToFormat(QImage::Format_RGB32),
                         originals[i]));
        }
        results.push_back(figures);
    }
    return results;
}
