#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One program that makes 400 × 400 pictures of large photographs, and how it did.
struct FitFigures
{
    QString name;
    bool found = false;       // false when the program is not installed
    std::vector<double> psnr; // dB against the original picture, one per sample bird
    double cpuMs = 0;         // user and system time for all samples, median of the rounds
    double maxRssKiB = 0;     // the largest peak resident memory of one process
};

// The photographs a comparison fits: the sample pictures enlarged to side × side and saved as format
// ("JPEG" at quality 95, or "PNG").
struct FitSource
{
    const char *format;
    int side;
};

// Enlarges each 400 × 400 sample picture as the source says, fits it back to 400 × 400 with tirilo-catalog
// fit, vipsthumbnail and ImageMagick's convert -thumbnail, and measures how far each result is from the
// original (PSNR), and the processor time and memory each needs, median of rounds. Work files go to
// workFolder.
std::vector<FitFigures> CompareFit(const QString &catalogTool, const QStringList &samplePictures,
                                   const QString &workFolder, int rounds, const FitSource &source);
