// fit's filter reducing a photograph many times: detail finer than the new pixels turns into its even
// average instead of beating into stripes (moiré), and an edge stays as sharp as the new pixels allow.
#include "SharpScaling.h"

#include <QImage>
#include <QTest>

#include <functional>

using Pattern = std::function<int(int x, int y)>;
Q_DECLARE_METATYPE(Pattern)

namespace {

// 2930 to 400 pixels: 7.325 to one, a reduction whose taps fall on every phase of a fine pattern, as those
// of a photograph do.
constexpr int Source = 2930;
constexpr int Result = 400;

QImage Drawn(const Pattern &grey)
{
    QImage picture(Source, Source, QImage::Format_RGB32);
    for (int y = 0; y < Source; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < Source; ++x)
            line[x] = qRgb(grey(x, y), grey(x, y), grey(x, y));
    }
    return picture;
}

QImage Reduced(const Pattern &grey)
{
    const QImage picture = Drawn(grey);
    return ScaledSharply(picture, picture.rect(), Result, Result);
}

} // namespace

class TestSharpScaling : public QObject
{
    Q_OBJECT

private slots:
    void fineDetailBecomesEvenGrey_data()
    {
        QTest::addColumn<Pattern>("pattern");
        QTest::addColumn<int>("grey");
        QTest::newRow("checkerboard of single pixels")
            << Pattern([](int x, int y) { return (x + y) % 2 * 255; }) << 128;
        QTest::newRow("upright stripes one pixel wide")
            << Pattern([](int x, int) { return x % 2 * 255; }) << 128;
        // A white line in every third row: a third of white.
        QTest::newRow("level lines every third row")
            << Pattern([](int, int y) { return y % 3 == 0 ? 255 : 0; }) << 85;
    }
    // Every pixel of the result, away from the picture's edges, is the pattern's average grey within 2.
    void fineDetailBecomesEvenGrey()
    {
        QFETCH(Pattern, pattern);
        QFETCH(int, grey);
        const QImage reduced = Reduced(pattern);
        int lightest = 0;
        int darkest = 255;
        for (int y = 3; y < Result - 3; ++y)
            for (int x = 3; x < Result - 3; ++x) {
                lightest = std::max(lightest, qGray(reduced.pixel(x, y)));
                darkest = std::min(darkest, qGray(reduced.pixel(x, y)));
            }
        QVERIFY2(darkest >= grey - 2 && lightest <= grey + 2,
                 qPrintable(QString("greys from %1 to %2, not %3").arg(darkest).arg(lightest).arg(grey)));
    }

    // Black left of the middle, white right of it: the edge falls between the two middle columns of the
    // result, and each of them stays within an eighth of its side's value, on every row.
    void edgeStaysSharp()
    {
        const QImage reduced = Reduced([](int x, int) { return x < Source / 2 ? 0 : 255; });
        for (int y = 0; y < Result; ++y)
            for (int x = 0; x < Result; ++x) {
                const int grey = qGray(reduced.pixel(x, y));
                const bool black = x < Result / 2;
                QVERIFY2(black ? grey <= 32 : grey >= 223,
                         qPrintable(QString("grey %1 at column %2, row %3").arg(grey).arg(x).arg(y)));
            }
    }
};

QTEST_GUILESS_MAIN(TestSharpScaling)
#include "tst_sharpscaling.moc"
