// The marks that split the classic look-alike pairs read without zooming: each is at least 6 pixels
// across on the 400 × 400 picture.
#include "Plate.h"
#include "PlateProbe.h"

#include <QTest>

#include <algorithm>
#include <set>

namespace {

// The middle length of the unbroken runs of mark's pixels along rows (across) or columns (down).
double MedianRun(const std::vector<QPoint> &mark, bool across)
{
    std::set<std::pair<int, int>> at;
    for (const QPoint &p : mark)
        at.insert(across ? std::pair{p.y(), p.x()} : std::pair{p.x(), p.y()});
    std::vector<int> runs;
    for (auto it = at.begin(); it != at.end();) {
        int length = 1;
        auto next = std::next(it);
        while (next != at.end() && next->first == it->first && next->second == it->second + length)
            ++length, ++next;
        runs.push_back(length);
        it = next;
    }
    if (runs.empty())
        return 0;
    std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
    return runs[runs.size() / 2];
}

// How wide a mark is: the shorter of its middle runs along rows and columns, so that a standing leg is
// measured across and a lying brow from top to bottom.
double Across(const std::vector<QPoint> &mark)
{
    return std::min(MedianRun(mark, true), MedianRun(mark, false));
}

} // namespace

class HardPairsTest : public QObject
{
    Q_OBJECT

private slots:
    void firstMarkIsSixPixelsAcross_data()
    {
        QTest::addColumn<QString>("bird");
        QTest::addColumn<QString>("mark");
        QTest::newRow("willow_warbler_legs") << "Fitis"
                                             << "legs";
        QTest::newRow("chiffchaff_legs") << "Zilpzalp"
                                         << "legs";
        QTest::newRow("willow_warbler_brow") << "Fitis"
                                             << "brow";
        QTest::newRow("chiffchaff_brow") << "Zilpzalp"
                                         << "brow";
        QTest::newRow("short-toed_treecreeper_brow") << "Gartenbaumläufer"
                                                     << "brow";
        QTest::newRow("treecreeper_brow") << "Waldbaumläufer"
                                          << "brow";
        QTest::newRow("short-toed_treecreeper_flank") << "Gartenbaumläufer"
                                                      << "flank";
        QTest::newRow("marsh_tit_bib") << "Sumpfmeise"
                                       << "bib";
        QTest::newRow("willow_tit_bib") << "Weidenmeise"
                                        << "bib";
        QTest::newRow("willow_tit_wing_panel") << "Weidenmeise"
                                               << "wingedges";
        QTest::newRow("firecrest_brow") << "Sommergoldhähnchen"
                                        << "brow";
        QTest::newRow("firecrest_eye_stripe") << "Sommergoldhähnchen"
                                              << "mask";
        QTest::newRow("goldcrest_crown_stripe") << "Wintergoldhähnchen"
                                                << "crownstripe";
        QTest::newRow("rook_bare_face") << "Saatkrähe"
                                        << "billbase";
        QTest::newRow("skylark_crest") << "Feldlerche"
                                       << "crest";
        QTest::newRow("skylark_outer_tail") << "Feldlerche"
                                            << "tailside";
        QTest::newRow("crossbill_bill") << "Fichtenkreuzschnabel"
                                        << "bill";
        QTest::newRow("goshawk_brow") << "Habicht"
                                      << "brow";
        QTest::newRow("sparrowhawk_orange_cheek") << "Sperber"
                                                  << "face";
        QTest::newRow("long-eared_owl_tufts") << "Waldohreule"
                                              << "crest";
        QTest::newRow("long-eared_owl_brows") << "Waldohreule"
                                              << "brow";
        QTest::newRow("eagle_owl_white_throat") << "Uhu"
                                                << "throat";
        QTest::newRow("mistle_thrush_tail_corners") << "Misteldrossel"
                                                    << "tailcorners";
        QTest::newRow("marsh_tit_cap_gloss") << "Sumpfmeise"
                                             << "sheen";
        QTest::newRow("lesser_spotted_ladder_back") << "Kleinspecht"
                                                    << "backbands";
        QTest::newRow("serin_yellow_forehead") << "Girlitz"
                                               << "forehead";
        QTest::newRow("chiffchaff_eye_crescent") << "Zilpzalp"
                                                 << "eyecrescent";
        QTest::newRow("short-toed_treecreeper_wing_bar") << "Gartenbaumläufer"
                                                         << "stepbar";
    }

    void firstMarkIsSixPixelsAcross()
    {
        QFETCH(QString, bird);
        QFETCH(QString, mark);
        const BirdMarks marks = SampleBird(bird.toStdString());
        QVERIFY2(marks.has(mark.toStdString()), "the entry must give the mark its own colour");
        const QByteArray key = mark.toLatin1();
        const double across =
            Across(Pixels(PaintPlate(Tagged(marks, {key.constData()}, Magenta)), IsMagenta));
        QVERIFY2(across >= 6, qPrintable(QString::number(across)));
    }

    // The willow warbler's brow runs long from the bill to well behind the eye; the chiffchaff's is short.
    void willowWarblerHasTheLongerBrow()
    {
        const double willow = ProfileOf(PartPixels("Fitis", {"brow"})).length;
        const double chiff = ProfileOf(PartPixels("Zilpzalp", {"brow"})).length;
        QVERIFY2(willow > chiff * 1.6, qPrintable(Numbers(willow, chiff)));
    }

    // The short-toed treecreeper's pale wing bar steps back halfway across the wing: its half nearer the
    // wing's lower edge lies further along the wing than the other half.
    void shortToedTreecreeperWingBarSteps()
    {
        const BirdMarks bird = SampleBird("Gartenbaumläufer");
        const Profile wing = ProfileOf(PartPixels(bird, {"wings", "primaries"}));
        const std::vector<QPoint> bar = PartPixels(bird, {"stepbar"});
        QVERIFY(bar.size() > 20);
        const QPointF normal(-wing.axis.y(), wing.axis.x());
        std::vector<std::pair<double, double>> at; // across, along
        for (const QPoint &p : bar) {
            const QPointF d = QPointF(p) - wing.centre;
            at.emplace_back(QPointF::dotProduct(d, normal), QPointF::dotProduct(d, wing.axis));
        }
        std::sort(at.begin(), at.end());
        const auto meanAlong = [&](std::size_t from, std::size_t to) {
            double sum = 0;
            for (std::size_t i = from; i < to; ++i)
                sum += at[i].second;
            return sum / double(to - from);
        };
        const std::size_t half = at.size() / 2;
        const double step = std::abs(meanAlong(0, half) - meanAlong(half, at.size()));
        QVERIFY2(step >= 6, qPrintable(QString::number(step)));
    }

    // The willow tit's black bib spreads wider than the marsh tit's small one.
    void willowTitHasTheLargerBib()
    {
        const auto bib = [](const std::string &name) {
            const BirdMarks bird = SampleBird(name);
            const QColor black = bird.colour("bib", {});
            std::vector<const char *> dark{"bib"};
            if (bird.colour("throat", {}) == black) // a bib that spreads over the whole throat
                dark.push_back("throat");
            BirdMarks tagged = bird;
            for (const char *part : dark)
                tagged.colours[part] = Magenta;
            return double(Pixels(PaintPlate(tagged), IsMagenta).size());
        };
        const double willow = bib("Weidenmeise"), marsh = bib("Sumpfmeise");
        QVERIFY2(willow > marsh * 1.3, qPrintable(QString("%1 against %2").arg(willow).arg(marsh)));
    }

    // The marsh tit's bib is small and neat under the bill: a small share of its head, not a broad crescent.
    void marshTitBibIsSmall()
    {
        const BirdMarks marsh = SampleBird("Sumpfmeise");
        const double bib = PartPixels(marsh, {"bib"}).size();
        const double head = PartPixels(marsh, {"crown", "neck", "face", "throat", "bib"}).size();
        QVERIFY2(bib < head * 0.1, qPrintable(QString("%1 against %2").arg(bib).arg(head)));
    }
};

QTEST_MAIN(HardPairsTest)
#include "tst_hardpairs.moc"
