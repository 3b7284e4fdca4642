// Each family of birds of prey, owls and crows shows the outline field guides teach it by, measured on the
// 400 × 400 picture.
#include "Plate.h"
#include "PlateProbe.h"

#include <QTest>

#include <algorithm>
#include <set>

namespace {

QRect Box(const std::vector<QPoint> &points)
{
    QRect box;
    for (const QPoint &p : points)
        box |= QRect(p, QSize(1, 1));
    return box;
}

// How far short of the tail's tip the folded wing's tip ends, as a share of the tail that shows below the
// body: 0 where the wing reaches the tip.
double WingShortOfTailTip(const BirdMarks &bird)
{
    const QImage picture =
        PaintPlate(Tagged(Tagged(bird, {"tail", "tailband"}, Magenta), {"primaries"}, Blue));
    const Profile tail = ProfileOf(Pixels(picture, IsMagenta)); // starts at the tip, lower left
    double reach = 1e9;
    for (const QPoint &p : Pixels(picture, IsPureBlue)) {
        const QPointF d = QPointF(p) - tail.centre;
        reach = std::min(reach, d.x() * tail.axis.x() + d.y() * tail.axis.y());
    }
    return std::max(0.0, reach) / tail.length;
}

} // namespace

class SilhouettesTest : public QObject
{
    Q_OBJECT

private slots:
    // A falcon's long pointed wings and a buzzard's reach near the tail's tip; a hawk's short rounded
    // wings end high on its long tail.
    void wingTipsReachAsFarDownTheTailAsTheFamilysDo_data()
    {
        QTest::addColumn<QString>("bird");
        QTest::addColumn<double>("least");
        QTest::addColumn<double>("most");
        QTest::newRow("peregrine") << "Wanderfalke" << 0.0 << 0.2;
        QTest::newRow("kestrel") << "Turmfalke" << 0.0 << 0.35;
        QTest::newRow("buzzard") << "Mäusebussard" << 0.0 << 0.3;
        QTest::newRow("goshawk") << "Habicht" << 0.5 << 1.0;
        QTest::newRow("sparrowhawk") << "Sperber" << 0.5 << 1.0;
    }

    void wingTipsReachAsFarDownTheTailAsTheFamilysDo()
    {
        QFETCH(QString, bird);
        QFETCH(double, least);
        QFETCH(double, most);
        const double short_ = WingShortOfTailTip(SampleBird(bird.toStdString()));
        QVERIFY2(short_ >= least && short_ <= most, qPrintable(QString::number(short_)));
    }

    // The willow warbler's long wing tip reaches far down its tail; the chiffchaff's short one stops high.
    void willowWarblerHasTheLongerPrimaryProjection()
    {
        const double willow = WingShortOfTailTip(SampleBird("Fitis"));
        const double chiff = WingShortOfTailTip(SampleBird("Zilpzalp"));
        QVERIFY2(chiff > willow + 0.15, qPrintable(Numbers(chiff, willow)));
    }

    // A climber props itself on its stiff tail: the tail's tip touches the bark of the trunk its feet grip.
    void climbersBraceTheTailAgainstTheTrunk_data()
    {
        QTest::addColumn<QString>("bird");
        for (const char *name : {"Buntspecht", "Kleinspecht", "Mittelspecht", "Grünspecht", "Schwarzspecht",
                                 "Waldbaumläufer", "Gartenbaumläufer"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }

    void climbersBraceTheTailAgainstTheTrunk()
    {
        QFETCH(QString, bird);
        // The bird in magenta, its tail green: what is left is backdrop, where bark is brown and the leaves
        // behind it green.
        const QImage picture = PaintPlate(Tagged(Silhouette(SampleBird(bird.toStdString())), {"tail"}, Green));
        const std::vector<QPoint> tail = Pixels(picture, IsPureGreen);
        QVERIFY(!tail.empty());
        const QPoint tip = *std::max_element(tail.begin(), tail.end(),
                                             [](QPoint a, QPoint b) { return a.x() < b.x(); });
        const auto bark = [](QRgb p) {
            return !IsMagenta(p) && !IsPureGreen(p) && qRed(p) > qGreen(p) + 6 && qGray(p) < 140;
        };
        bool touches = false;
        for (int dx = 1; dx <= 4; ++dx)
            for (int dy = -3; dy <= 3; ++dy)
                if (picture.rect().contains(tip + QPoint(dx, dy)) && bark(picture.pixel(tip + QPoint(dx, dy))))
                    touches = true;
        QVERIFY2(touches, qPrintable(QString("tail tip at %1, %2").arg(tip.x()).arg(tip.y())));
    }

    // Of each pair the first is the broader for its height: the compact buzzard against the slim falcon
    // and the long-tailed hawk, the massive eagle owl against the slim long-eared owl.
    void broadAgainstSlimBuilds_data()
    {
        QTest::addColumn<QString>("broad");
        QTest::addColumn<QString>("slim");
        QTest::addColumn<double>("factor");
        QTest::newRow("buzzard_peregrine") << "Mäusebussard"
                                           << "Wanderfalke" << 1.3;
        QTest::newRow("buzzard_goshawk") << "Mäusebussard"
                                         << "Habicht" << 1.2;
        QTest::newRow("eagle_owl_long-eared_owl") << "Uhu"
                                                  << "Waldohreule" << 1.4;
        QTest::newRow("tawny_owl_long-eared_owl") << "Waldkauz"
                                                  << "Waldohreule" << 1.3;
    }

    void broadAgainstSlimBuilds()
    {
        QFETCH(QString, broad);
        QFETCH(QString, slim);
        QFETCH(double, factor);
        const auto breadth = [](const QString &name) { // of the body and wings, without tail and ear tufts
            const QRect box =
                Box(PartPixels(SampleBird(name.toStdString()), {"back", "breast", "belly", "wings"}));
            return double(box.width()) / box.height();
        };
        QVERIFY2(breadth(broad) > breadth(slim) * factor, qPrintable(Numbers(breadth(broad), breadth(slim))));
    }

    // The goshawk is the heavier hawk: for their length its legs are thicker and its tail broader than the
    // sparrowhawk's, and fluffy white undertail coverts show beside its tail's root.
    void goshawkIsTheHeavierHawk()
    {
        const auto thickness = [](const std::string &name) { // the median run of leg pixels along a row
            std::set<std::pair<int, int>> legs;
            for (const QPoint &p : PartPixels(name, {"legs"}))
                legs.insert({p.y(), p.x()});
            std::vector<int> runs;
            for (const auto &[y, x] : legs)
                if (!legs.count({y, x - 1})) {
                    int run = 1;
                    while (legs.count({y, x + run}))
                        ++run;
                    runs.push_back(run);
                }
            std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
            return runs.empty() ? 0.0 : double(runs[runs.size() / 2]);
        };
        const auto breadth = [](const std::string &name) {
            const Profile tail = ProfileOf(PartPixels(name, {"tail", "tailband", "tailbars"}));
            return tail.widthAt(0.5) / tail.length;
        };
        QVERIFY2(thickness("Habicht") >= thickness("Sperber") * 1.4,
                 qPrintable(Numbers(thickness("Habicht"), thickness("Sperber"))));
        QVERIFY2(breadth("Habicht") > breadth("Sperber") * 1.15,
                 qPrintable(Numbers(breadth("Habicht"), breadth("Sperber"))));
        QVERIFY(SampleBird("Habicht").has("undertail"));
        QVERIFY2(PartPixels("Habicht", {"undertail"}).size() >= 250,
                 qPrintable(QString::number(PartPixels("Habicht", {"undertail"}).size())));
    }

    // The tawny owl's round head has no ear tufts and is nearly as broad as its body.
    void tawnyOwlHasABigRoundHead()
    {
        const BirdMarks owl = SampleBird("Waldkauz");
        const QRect head = Box(PartPixels(owl, {"crown", "face", "mask"}));
        const QRect body = Box(Pixels(PaintPlate(Silhouette(owl)), IsMagenta));
        QVERIFY2(head.width() > body.width() * 0.8, qPrintable(Numbers(head.width(), body.width())));
        QVERIFY(!owl.has("crest"));
    }

    // The barn owl's face is a heart: notched in the middle of its top, narrowing to a point at the chin.
    void barnOwlHasAHeartShapedFace()
    {
        const std::vector<QPoint> face = PartPixels(SampleBird("Schleiereule"), {"face"});
        const QRect box = Box(face);
        const int middle = box.center().x(), quarter = box.width() / 4;
        const auto topAt = [&](int x) {
            int top = 400;
            for (const QPoint &p : face)
                if (std::abs(p.x() - x) <= 1)
                    top = std::min(top, p.y());
            return top;
        };
        QVERIFY2(topAt(middle) - topAt(middle - quarter) > box.height() * 0.12,
                 qPrintable(Numbers(topAt(middle), topAt(middle - quarter))));
        int chin = 0;
        for (const QPoint &p : face)
            chin += p.y() > box.bottom() - box.height() * 0.1;
        const double chinWidth = double(chin) / (box.height() * 0.1);
        QVERIFY2(chinWidth < box.width() * 0.3, qPrintable(Numbers(chinWidth, box.width())));
    }

    // The kite's long tail is deeply forked: near its end it splits into two prongs.
    void kiteTailIsDeeplyForked()
    {
        const Profile tail = ProfileOf(PartPixels(SampleBird("Rotmilan"), {"tail"}));
        std::vector<QPoint> end;
        for (const QPoint &p : tail.points) {
            const QPointF d = QPointF(p) - tail.centre;
            if (d.x() * tail.axis.x() + d.y() * tail.axis.y() < tail.length * 0.3)
                end.push_back(p);
        }
        QCOMPARE(Blobs(end), 2);
    }

    // A flying house martin's and swift's tail is short and shallowly forked: measured along the picture's
    // rows, as the tail points straight back, the tail shows beyond the body for a share of the body's
    // length, and its fork cuts a share of that.
    void flyingBirdsShowShortShallowForks_data()
    {
        QTest::addColumn<QString>("bird");
        QTest::addColumn<double>("longest");
        QTest::addColumn<double>("leastFork");
        QTest::addColumn<double>("mostFork");
        QTest::newRow("house_martin") << "Mehlschwalbe" << 0.4 << 0.1 << 0.28;
        QTest::newRow("swift") << "Mauersegler" << 0.5 << 0.1 << 0.35;
    }

    void flyingBirdsShowShortShallowForks()
    {
        QFETCH(QString, bird);
        QFETCH(double, longest);
        QFETCH(double, leastFork);
        QFETCH(double, mostFork);
        const QImage picture = PaintPlate(Tagged(Tagged(SampleBird(bird.toStdString()), {"tail"}, Magenta),
                                                 {"back", "breast", "belly", "rump", "throat"}, Green));
        const std::vector<QPoint> tail = Pixels(picture, IsMagenta);
        const QRect body = Box(Pixels(picture, IsPureGreen)), box = Box(tail);
        QVERIFY(!tail.empty() && body.width() > 50);
        const double shown = body.left() - box.left(); // the tail points left, from under the body's rear
        const double middle = Centroid(tail).y();
        int notch = 9999; // the end of the tail's middle line
        for (const QPoint &p : tail)
            if (std::abs(p.y() - middle) <= 1.5)
                notch = std::min(notch, p.x());
        const double fork = (notch - box.left()) / shown;
        QVERIFY2(shown <= body.width() * longest, qPrintable(Numbers(shown, body.width())));
        QVERIFY2(fork >= leastFork && fork <= mostFork, qPrintable(QString::number(fork)));
    }

    // The swift's wings are long narrow scythes, the house martin's broader: for their length, the spread
    // wings cover a small area, and they reach far behind the body.
    void swiftWingsAreLongNarrowSickles()
    {
        const auto wings = [](const std::string &name) {
            const QImage picture = PaintPlate(Tagged(Tagged(SampleBird(name), {"wings", "primaries"}, Magenta),
                                                     {"back", "breast", "belly", "rump", "throat"}, Green));
            return std::pair{Pixels(picture, IsMagenta), Box(Pixels(picture, IsPureGreen))};
        };
        const auto breadth = [](const std::vector<QPoint> &wing) {
            const double length = ProfileOf(wing).length;
            return double(wing.size()) / (length * length);
        };
        const auto [swift, swiftBody] = wings("Mauersegler");
        const auto [martin, martinBody] = wings("Mehlschwalbe");
        QVERIFY2(breadth(swift) < 0.2 && breadth(swift) < breadth(martin) * 0.65,
                 qPrintable(Numbers(breadth(swift), breadth(martin))));
        QVERIFY2(ProfileOf(swift).length > swiftBody.width() * 1.2,
                 qPrintable(Numbers(ProfileOf(swift).length, swiftBody.width())));
        QVERIFY2(Box(swift).left() < swiftBody.left() - swiftBody.width() * 0.4,
                 qPrintable(Numbers(Box(swift).left(), swiftBody.left())));
    }

    // Eagles and vultures spread their primaries apart at the wing tips in flight; a falcon's tip is one
    // point.
    void broadWingsAreFingered_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<int>("fingers");
        QTest::newRow("eagle") << "eagle" << 4;
        QTest::newRow("vulture") << "vulture" << 4;
        QTest::newRow("falcon") << "falcon" << 1;
    }

    void broadWingsAreFingered()
    {
        QFETCH(QString, plan);
        QFETCH(int, fingers);
        const BirdMarks bird = OneBird(
            ("  length=80 setting=sky posture=flight wings=#f0f primaries=#f0f plan=" + plan).toStdString());
        const std::vector<QPoint> wing = Pixels(PaintPlate(bird), IsMagenta);
        const QRect box = Box(wing);
        std::vector<QPoint> ends; // the wing tips, swept back behind the body
        for (const QPoint &p : wing)
            if (p.x() < box.left() + box.width() * 0.1)
                ends.push_back(p);
        if (fingers > 1)
            QVERIFY2(Blobs(ends) >= fingers, qPrintable(QString::number(Blobs(ends))));
        else
            QVERIFY2(Blobs(ends) <= 2, qPrintable(QString::number(Blobs(ends))));
    }

    // The jackdaw is the compact crow with the short bill; the raven's bill is the longest for its head.
    void crowsDifferInBuild()
    {
        const auto billForHead = [](const std::string &name) {
            const BirdMarks bird = SampleBird(name);
            return ProfileOf(PartPixels(bird, {"bill"})).length /
                   double(Box(PartPixels(bird, {"crown", "face", "neck", "throat"})).height());
        };
        QVERIFY2(billForHead("Dohle") < billForHead("Rabenkrähe") * 0.75,
                 qPrintable(Numbers(billForHead("Dohle"), billForHead("Rabenkrähe"))));
        QVERIFY2(billForHead("Kolkrabe") > billForHead("Rabenkrähe") * 1.1,
                 qPrintable(Numbers(billForHead("Kolkrabe"), billForHead("Rabenkrähe"))));
    }
};

QTEST_MAIN(SilhouettesTest)
#include "tst_silhouettes.moc"
