// The marks a field guide names first show on the sample birds' pictures, at the quiz's size, where the
// guides put them and large enough to tell a bird from its look-alike.
#include "Plate.h"
#include "PlateProbe.h"

#include <QTest>

#include <array>
#include <cmath>
#include <set>

namespace {

double Lightness(QRgb p)
{
    return QColor(p).lightness();
}

// The mean lightness that the real picture of bird shows at points.
double MeanLightness(const BirdMarks &bird, const std::vector<QPoint> &points)
{
    const QImage picture = PaintPlate(bird);
    double sum = 0;
    for (const QPoint &p : points)
        sum += Lightness(picture.pixel(p));
    return points.empty() ? 0 : sum / double(points.size());
}

// How far the mean colour of points on picture lies from the mean colour of the pixels just around them.
double Contrast(const QImage &picture, const std::vector<QPoint> &points)
{
    std::set<std::pair<int, int>> inside;
    for (const QPoint &p : points)
        inside.insert({p.x(), p.y()});
    std::set<std::pair<int, int>> around;
    for (const QPoint &p : points)
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy)
                if (!inside.count({p.x() + dx, p.y() + dy}) && picture.valid(p.x() + dx, p.y() + dy))
                    around.insert({p.x() + dx, p.y() + dy});
    const auto mean = [&](const auto &pixels) {
        double r = 0, g = 0, b = 0;
        for (const auto &[x, y] : pixels) {
            const QRgb p = picture.pixel(x, y);
            r += qRed(p), g += qGreen(p), b += qBlue(p);
        }
        const double n = std::max<double>(1, pixels.size());
        return std::array{r / n, g / n, b / n};
    };
    const auto a = mean(inside), b = mean(around);
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The mean of measure over the pixels that the real picture of the sample bird name shows of part.
double MeanOver(const std::string &name, const char *part, double (*measure)(QRgb))
{
    const QImage picture = PaintPlate(SampleBird(name));
    const std::vector<QPoint> points = PartPixels(name, {part});
    double sum = 0;
    for (const QPoint &p : points)
        sum += measure(picture.pixel(p));
    return points.empty() ? 0 : sum / double(points.size());
}

// How much redder than blue a part shows: brown and rufous against grey.
double Warmth(const std::string &name, const char *part)
{
    return MeanOver(name, part, [](QRgb p) { return double(qRed(p) - qBlue(p)); });
}

// How vivid a part shows: a redstart's orange against a duller rufous-brown.
double Saturation(const std::string &name, const char *part)
{
    return MeanOver(name, part, [](QRgb p) { return double(QColor(p).hsvSaturation()); });
}

} // namespace

class FieldMarksTest : public QObject
{
    Q_OBJECT

private slots:
    // A duck's, goose's or swan's bill stays broad to its rounded tip; a heron's or stork's tapers to a
    // point.
    void waterfowlBillsEndBroadAndRound_data()
    {
        QTest::addColumn<QString>("bird");
        QTest::addColumn<bool>("round");
        QTest::newRow("mallard") << "Stockente" << true;
        QTest::newRow("tufted_duck") << "Reiherente" << true;
        QTest::newRow("greylag_goose") << "Graugans" << true;
        QTest::newRow("mute_swan") << "Höckerschwan" << true;
        QTest::newRow("grey_heron") << "Graureiher" << false;
        QTest::newRow("white_stork") << "Weißstorch" << false;
    }

    void waterfowlBillsEndBroadAndRound()
    {
        QFETCH(QString, bird);
        QFETCH(bool, round);
        const Profile bill = ProfileOf(PartPixels(bird.toStdString(), {"bill", "billtip"}));
        const double tip = bill.widthAt(0.95), middle = bill.widthAt(0.5);
        QVERIFY2(bill.length > 15, qPrintable(QString::number(bill.length)));
        QVERIFY2(round ? tip >= middle * 0.5 : tip < middle * 0.4, qPrintable(Numbers(tip, middle)));
    }

    // The tufted duck's, the toucan's and the flamingo's bill ends in a dark tip.
    void darkTipsSitAtTheBillsEnd_data()
    {
        QTest::addColumn<QString>("bird");
        QTest::newRow("tufted_duck") << "Reiherente";
        QTest::newRow("toco_toucan") << "Riesentukan";
        QTest::newRow("flamingo") << "Rosaflamingo";
    }

    void darkTipsSitAtTheBillsEnd()
    {
        QFETCH(QString, bird);
        const BirdMarks marks = SampleBird(bird.toStdString());
        QVERIFY(marks.has("billtip") && marks.colour("billtip", {}).lightness() < 60);
        const QImage picture = PaintPlate(Tagged(Tagged(marks, {"bill"}, Magenta), {"billtip"}, Blue));
        const std::vector<QPoint> bill = Pixels(picture, IsMagenta), tip = Pixels(picture, IsPureBlue);
        QVERIFY2(tip.size() >= 15, qPrintable(QString::number(tip.size())));
        QVERIFY(Centroid(tip).x() > Centroid(bill).x());
    }

    // The flamingo's bill is thick and bends sharply down in its middle, where its dark half begins: the
    // line from the base to the bend and the line from the bend to the tip meet at a clear angle.
    void flamingoBillBendsDownInTheMiddle()
    {
        const QImage picture =
            PaintPlate(Tagged(Tagged(SampleBird("Rosaflamingo"), {"bill"}, Magenta), {"billtip"}, Blue));
        const std::vector<QPoint> pink = Pixels(picture, IsMagenta), dark = Pixels(picture, IsPureBlue);
        int left = 400;
        for (const QPoint &p : pink)
            left = std::min(left, p.x());
        std::vector<QPoint> base, bend;
        for (const QPoint &p : pink) {
            if (p.x() <= left + 3)
                base.push_back(p);
            for (const QPoint &q : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                if (IsPureBlue(picture.pixel(p + q))) {
                    bend.push_back(p);
                    break;
                }
        }
        QVERIFY(!base.empty() && !bend.empty() && dark.size() > 30);
        const QPointF from = Centroid(base), at = Centroid(bend);
        QPointF tip = at;
        for (const QPoint &p : dark)
            if (QLineF(at, p).length() > QLineF(at, tip).length())
                tip = p;
        const double angle = QLineF(from, at).angleTo(QLineF(at, tip)); // counter-clockwise, y up
        QVERIFY2(angle > 200 && angle < 330, qPrintable(QString::number(angle)));
        QVERIFY(ProfileOf(pink).widthAt(0.5) >= 6);
    }

    void swanKnobSitsOnTheBillsBase()
    {
        const QImage picture =
            PaintPlate(Tagged(Tagged(SampleBird("Höckerschwan"), {"bill"}, Magenta), {"knob"}, Blue));
        const std::vector<QPoint> bill = Pixels(picture, IsMagenta), knob = Pixels(picture, IsPureBlue);
        QVERIFY2(knob.size() >= 25, qPrintable(QString::number(knob.size())));
        QVERIFY(Centroid(knob).y() < Centroid(bill).y() && Centroid(knob).x() < Centroid(bill).x());
        // It grows out of the bill's base as a mound lying along the ridge into the forehead, not as a ball
        // set on the ridge: much longer than high.
        const Profile mound = ProfileOf(knob);
        QVERIFY2(mound.length >= mound.widthAt(0.5) * 1.5, qPrintable(Numbers(mound.length, mound.widthAt(0.5))));
    }

    // The raven's hackles beard its throat's outline: many of their pixels border the backdrop.
    void ravenHacklesBeardTheThroat()
    {
        const BirdMarks raven = Silhouette(SampleBird("Kolkrabe"));
        BirdMarks shaven = raven;
        shaven.colours.erase("hackles");
        const QImage bare = PaintPlate(shaven);
        int beyond = 0; // hackle pixels where the bird without them shows the backdrop
        for (const QPoint &p : Pixels(PaintPlate(Tagged(raven, {"hackles"}, Blue)), IsPureBlue))
            beyond += !IsMagenta(bare.pixel(p));
        QVERIFY2(beyond >= 20, qPrintable(QString::number(beyond)));
    }

    // The American robin's and the black-headed gull's eye-rings are two crescents, broken before and behind.
    void eyeRingIsBroken_data()
    {
        QTest::addColumn<QString>("bird");
        QTest::newRow("american_robin") << "Wanderdrossel";
        QTest::newRow("black-headed_gull") << "Lachmöwe";
    }

    void eyeRingIsBroken()
    {
        QFETCH(QString, bird);
        const std::vector<QPoint> arcs = PartPixels(bird.toStdString(), {"eyearcs"});
        QVERIFY2(arcs.size() >= 20, qPrintable(QString::number(arcs.size())));
        QCOMPARE(Blobs(arcs), 2);
    }

    // The coal tit's white nape patch lies on the back of its head, inside the head's outline.
    void coalTitNapePatchStaysOnTheHead()
    {
        const BirdMarks tit = SampleBird("Tannenmeise");
        const QImage picture = PaintPlate(Tagged(Tagged(tit, {"crown", "neck"}, Green), {"napepatch"}, Magenta));
        const std::vector<QPoint> patch = Pixels(picture, IsMagenta);
        QVERIFY(patch.size() >= 30);
        int enclosed = 0; // the cap's black lies behind it in the same row
        for (const QPoint &p : patch)
            for (int x = p.x() - 1; x >= std::max(0, p.x() - 40); --x)
                if (IsPureGreen(picture.pixel(x, p.y()))) {
                    ++enclosed;
                    break;
                }
        QVERIFY2(enclosed >= int(patch.size()) * 9 / 10, qPrintable(Numbers(enclosed, patch.size())));
    }

    // The quetzal's streamers hang far below its perch; its short bill hides half in the head's feathers.
    void quetzalShowsStreamersAndAShortBill()
    {
        const BirdMarks quetzal = SampleBird("Quetzal");
        const std::vector<QPoint> streamers = PartPixels(quetzal, {"streamers"});
        const std::vector<QPoint> body = PartPixels(quetzal, {"crown", "back", "breast", "belly", "wings"});
        int low = 0, bodyLow = 0;
        for (const QPoint &p : streamers)
            low = std::max(low, p.y());
        for (const QPoint &p : body)
            bodyLow = std::max(bodyLow, p.y());
        QVERIFY2(low - bodyLow > 100, qPrintable(Numbers(low, bodyLow)));
        const double bill = PartPixels(quetzal, {"bill"}).size();
        const double head = PartPixels(quetzal, {"crown", "face", "crest"}).size();
        QVERIFY2(bill < head * 0.05, qPrintable(Numbers(bill, head)));
    }

    // The peacock's train is longer than its body and carries eye-spots: bronze rings round blue centres.
    void peacockTrainCarriesEyeSpots()
    {
        const BirdMarks peacock = SampleBird("Blauer Pfau");
        const std::vector<QPoint> body = PartPixels(peacock, {"back", "breast", "belly", "wings"});
        const double train = ProfileOf(PartPixels(peacock, {"train"})).length;
        QVERIFY2(train > ProfileOf(body).length * 1.2, qPrintable(Numbers(train, ProfileOf(body).length)));
        int bodyStart = 400;
        for (const QPoint &p : body)
            bodyStart = std::min(bodyStart, p.x());
        const QImage picture = PaintPlate(peacock);
        int rings = 0; // behind the body, where only the train lies
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < bodyStart; ++x) {
                const QRgb p = picture.pixel(x, y);
                rings += std::abs(qRed(p) - 0xc8) < 30 && std::abs(qGreen(p) - 0xa0) < 30 && qBlue(p) < 110;
            }
        QVERIFY2(rings > 250, qPrintable(QString::number(rings)));
    }

    // The eagle stands on a broad rock, not on a wire or a twig.
    void eagleStandsOnARock()
    {
        const BirdMarks eagle = SampleBird("Weißkopfseeadler");
        QPoint foot;
        for (const QPoint &p : PartPixels(eagle, {"legs"}))
            if (p.y() > foot.y())
                foot = p;
        const QImage picture = PaintPlate(eagle);
        int stone = 0;
        for (int y = foot.y() + 3; y < picture.height(); ++y) {
            const QRgb p = picture.pixel(foot.x(), y);
            stone += std::abs(qRed(p) - qGreen(p)) < 14 && std::abs(qGreen(p) - qBlue(p)) < 14 &&
                     qRed(p) > 60 && qRed(p) < 180;
        }
        QVERIFY2(stone > 40, qPrintable(QString::number(stone)));
    }

    // Patches, bands and edges: enough pixels at the quiz's size, standing out in colour from what is
    // around them (a raven's black hackles by their shape alone), and for head marks where the guides put
    // them, measured from the eye (behind it to the left, below it downwards); -999 where it does not matter.
    void marksShowWhereTheyBelong_data()
    {
        QTest::addColumn<QString>("bird");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("behind");
        QTest::addColumn<int>("below");
        QTest::addColumn<int>("contrast");
        QTest::newRow("coal_tit_nape") << "Tannenmeise"
                                       << "napepatch" << 30 << 4 << -999 << 60;
        QTest::newRow("stonechat_half_collar") << "Schwarzkehlchen"
                                               << "neckpatch" << 30 << 1 << 6 << 60;
        QTest::newRow("sand_martin_breast_band") << "Uferschwalbe"
                                                 << "breastband" << 30 << -999 << 8 << 60;
        QTest::newRow("raven_shaggy_throat") << "Kolkrabe"
                                             << "hackles" << 80 << -999 << 8 << 0;
        QTest::newRow("willow_tit_wing_panel") << "Weidenmeise"
                                               << "wingedges" << 30 << -999 << -999 << 50;
        QTest::newRow("whitethroat_rufous_edges") << "Dorngrasmücke"
                                                  << "wingedges" << 30 << -999 << -999 << 50;
        QTest::newRow("whitethroat_white_throat") << "Dorngrasmücke"
                                                  << "throat" << 80 << -999 << 5 << 105;
        QTest::newRow("mistle_thrush_tail_corners") << "Misteldrossel"
                                                    << "tailcorners" << 20 << -999 << -999 << 50;
        // The hooded crow's black runs from the chin down onto the upper breast, well below the eye.
        QTest::newRow("hooded_crow_bib") << "Nebelkrähe"
                                         << "breastbib" << 400 << -999 << 50 << 0;
        // The bluethroat's white spot sits in the middle of its blue throat.
        QTest::newRow("bluethroat_throat_spot") << "Blaukehlchen"
                                                << "throatstar" << 20 << -999 << 12 << 60;
        // The crane's bustle hangs over its tail, far behind the head.
        QTest::newRow("crane_bustle") << "Kranich"
                                      << "bustle" << 400 << 120 << 100 << 30;
        // The garden warbler's grey neck side lies behind and below the eye, a soft wash yet seen.
        QTest::newRow("garden_warbler_neck_wash") << "Gartengrasmücke"
                                                  << "neckwash" << 200 << 8 << 8 << 12;
        // The short-toed treecreeper's stepped wing bar reads across the spotted wing, not hidden by the spots.
        QTest::newRow("short-toed_treecreeper_wing_bar") << "Gartenbaumläufer"
                                                         << "stepbar" << 1000 << -999 << -999 << 180;
        // The great spotted woodpecker's red undertail lies far below the eye, at the tail's root; its white
        // shoulder patch below and behind the eye on the black wing.
        QTest::newRow("great_spotted_undertail") << "Buntspecht"
                                                 << "undertail" << 150 << -999 << 100 << 80;
        QTest::newRow("great_spotted_shoulder") << "Buntspecht"
                                                << "scapulars" << 600 << -999 << 30 << 150;
        // The skylark's ear coverts are edged dark behind, against the pale surround.
        QTest::newRow("skylark_ear_covert_edge") << "Feldlerche"
                                                 << "cheekedge" << 40 << 30 << 3 << 80;
        // Its crown is finely streaked, and its pale brow shows against the streaked crown.
        QTest::newRow("skylark_crown_streaks") << "Feldlerche"
                                               << "crownstreaks" << 40 << -999 << -999 << 40;
        QTest::newRow("skylark_brow") << "Feldlerche"
                                      << "brow" << 60 << -999 << -999 << 40;
        // Its brown-grey crown is streaked pale like its back, the streaks on the cap above the eye.
        QTest::newRow("short-toed_treecreeper_crown_streaks") << "Gartenbaumläufer"
                                                              << "crownstreaks" << 40 << -999 << -999 << 40;
    }

    void marksShowWhereTheyBelong()
    {
        QFETCH(QString, bird);
        QFETCH(QString, key);
        QFETCH(int, pixels);
        QFETCH(int, behind);
        QFETCH(int, below);
        QFETCH(int, contrast);
        const BirdMarks marks = SampleBird(bird.toStdString());
        QVERIFY(marks.has(key.toStdString()));
        const std::vector<QPoint> mark = PartPixels(marks, {key.toLatin1().constData()});
        QVERIFY2(int(mark.size()) >= pixels, qPrintable(QString::number(mark.size())));
        const QPointF eye = EyeOf(marks), at = Centroid(mark);
        QVERIFY2(eye.x() - at.x() >= behind, qPrintable(Numbers(at.x(), eye.x())));
        QVERIFY2(at.y() - eye.y() >= below, qPrintable(Numbers(at.y(), eye.y())));
        const double shown = Contrast(PaintPlate(marks), mark);
        QVERIFY2(shown >= contrast, qPrintable(Numbers(shown, contrast)));
    }

    // A bill's depth, from the ridge to the lowest point of its hook or lower mandible, for its length from
    // the face to its furthest point, and how much of that box it fills: a big parrot's upper mandible is a
    // massive hook as deep as it is long, not a thin one; a cormorant's whole bill long and slender.
    void billsHaveTheirDepthForTheirLength_data()
    {
        QTest::addColumn<QString>("bird");
        QTest::addColumn<bool>("upperOnly");
        QTest::addColumn<double>("least");
        QTest::addColumn<double>("most");
        QTest::addColumn<double>("massive");
        QTest::newRow("scarlet_macaw_upper") << "Hellroter Ara" << true << 0.9 << 2.0 << 0.55;
        QTest::newRow("cockatoo_upper") << "Gelbhaubenkakadu" << true << 0.9 << 2.0 << 0.55;
        QTest::newRow("cormorant") << "Kormoran" << false << 0.0 << 0.3 << 0.0;
    }

    void billsHaveTheirDepthForTheirLength()
    {
        QFETCH(QString, bird);
        QFETCH(bool, upperOnly);
        QFETCH(double, least);
        QFETCH(double, most);
        QFETCH(double, massive);
        const BirdMarks marks = SampleBird(bird.toStdString());
        const QImage picture =
            PaintPlate(Tagged(Tagged(marks, {"bill"}, Magenta), {"lowerbill"}, upperOnly ? Green : Magenta));
        const std::vector<QPoint> bill = Pixels(picture, IsMagenta);
        QRect box;
        for (const QPoint &p : bill)
            box |= QRect(p, QSize(1, 1));
        QVERIFY2(box.width() >= 10, qPrintable(QString::number(box.width())));
        const double depth = double(box.height()) / box.width();
        QVERIFY2(depth >= least && depth <= most, qPrintable(Numbers(box.height(), box.width())));
        const double fill = double(bill.size()) / (box.width() * box.height());
        QVERIFY2(fill >= massive, qPrintable(QString::number(fill)));
    }

    // The cormorant's slender bill ends in a small hook: the upper mandible's tip curls down below its own
    // cutting edge along the middle of the bill.
    void cormorantBillEndsInAHook()
    {
        const QImage picture =
            PaintPlate(Tagged(Tagged(SampleBird("Kormoran"), {"bill"}, Magenta), {"lowerbill"}, Green));
        const std::vector<QPoint> upper = Pixels(picture, IsMagenta);
        QRect box;
        for (const QPoint &p : upper)
            box |= QRect(p, QSize(1, 1));
        int middle = -1, tip = -1; // the lowest pixel at the middle of the bill and in its front tenth
        for (const QPoint &p : upper) {
            if (std::abs(p.x() - box.center().x()) <= 1)
                middle = std::max(middle, p.y());
            if (p.x() >= box.right() - box.width() / 10)
                tip = std::max(tip, p.y());
        }
        QVERIFY2(tip - middle >= 3, qPrintable(Numbers(tip, middle)));
    }

    // The greenfinch's yellow and the linnet's white edge the primaries: a long thin stripe along the folded
    // wing, not a band across it.
    void primaryEdgesRunAlongTheWing_data()
    {
        QTest::addColumn<QString>("bird");
        QTest::newRow("greenfinch") << "Grünfink";
        QTest::newRow("linnet") << "Bluthänfling";
    }

    void primaryEdgesRunAlongTheWing()
    {
        QFETCH(QString, bird);
        const BirdMarks marks = SampleBird(bird.toStdString());
        QVERIFY(marks.has("primaryedges"));
        const Profile edge = ProfileOf(PartPixels(marks, {"primaryedges"}));
        const std::vector<QPoint> wing = PartPixels(marks, {"wings", "primaries", "primaryedges"});
        QVERIFY2(edge.length >= 40 && edge.length >= edge.widthAt(0.5) * 5,
                 qPrintable(Numbers(edge.length, edge.widthAt(0.5))));
        double turn = std::abs(AxisAngle(edge.points) - AxisAngle(wing));
        turn = std::min(turn, 180 - turn);
        QVERIFY2(turn < 30, qPrintable(QString::number(turn)));
    }

    // In flight the house martin's lifted wings bare its broad white rump above the tail, over the dark back,
    // which parts it from the white underparts so that it reads as a rump, not as the belly's white.
    void flyingHouseMartinShowsItsRump()
    {
        const BirdMarks martin = SampleBird("Mehlschwalbe");
        const QImage picture = PaintPlate(Tagged(Tagged(martin, {"rump"}, Magenta), {"back"}, Green));
        const double back = Centroid(Pixels(picture, IsPureGreen)).y();
        const std::vector<QPoint> rump = Pixels(picture, IsMagenta);
        int above = 0;
        for (const QPoint &p : rump)
            above += p.y() < back;
        QVERIFY2(above > 30, qPrintable(QString::number(above)));
        QVERIFY2(rump.size() >= 2000, qPrintable(QString::number(rump.size())));
        const QImage parted = PaintPlate(Tagged(Tagged(martin, {"rump"}, Magenta), {"breast", "belly"}, Green));
        const std::vector<QPoint> rumpShown = Pixels(parted, IsMagenta), under = Pixels(parted, IsPureGreen);
        double gap = 1e9;
        for (const QPoint &p : rumpShown)
            for (const QPoint &q : under)
                gap = std::min(gap, std::hypot(p.x() - q.x(), p.y() - q.y()));
        QVERIFY2(gap >= 3, qPrintable(QString::number(gap)));
    }

    // The willow warbler's wing tip reaches further than the chiffchaff's, and its legs are pale where
    // the chiffchaff's are dark.
    void willowWarblerHasTheLongerWingAndPaleLegs()
    {
        const BirdMarks willow = SampleBird("Fitis"), chiff = SampleBird("Zilpzalp");
        const double longWing = ProfileOf(PartPixels(willow, {"primaries"})).length;
        const double shortWing = ProfileOf(PartPixels(chiff, {"primaries"})).length;
        QVERIFY2(longWing > shortWing * 1.25, qPrintable(Numbers(longWing, shortWing)));
        const double pale = MeanLightness(willow, PartPixels(willow, {"legs"}));
        const double dark = MeanLightness(chiff, PartPixels(chiff, {"legs"}));
        QVERIFY2(pale > dark + 60, qPrintable(Numbers(pale, dark)));
    }

    // The willow warbler is a dull olive above, greener than the chiffchaff's brownish olive yet far from a
    // wood warbler's bright green; a yellow wash covers its throat and breast alike and fades into a paler
    // belly, where a wood warbler's yellow throat ends sharply on a white breast.
    void willowWarblerIsDullOliveWithAFadingYellowWash()
    {
        const double dull = Saturation("Fitis", "back");
        QVERIFY2(dull < 95, qPrintable(QString::number(dull)));
        const auto greenness = [](const std::string &name) {
            return MeanOver(name, "back", [](QRgb p) { return double(qGreen(p) - qRed(p)); });
        };
        QVERIFY2(greenness("Fitis") > greenness("Zilpzalp") + 8,
                 qPrintable(Numbers(greenness("Fitis"), greenness("Zilpzalp"))));
        const auto yellow = [](const char *part) {
            return MeanOver("Fitis", part, [](QRgb p) { return (qRed(p) + qGreen(p)) / 2.0 - qBlue(p); });
        };
        const double throat = yellow("throat"), breast = yellow("breast"), belly = yellow("belly");
        QVERIFY2(throat >= 60, qPrintable(QString::number(throat)));
        QVERIFY2(breast >= throat * 0.75, qPrintable(Numbers(breast, throat)));
        QVERIFY2(belly < breast - 15, qPrintable(Numbers(belly, breast)));
        // Pale, not a lemon throat over a white belly: that contrast is what makes a wood warbler.
        QVERIFY2(throat - belly < 35, qPrintable(Numbers(throat, belly)));
    }

    // The whinchat's throat is orange-buff like its breast, with a white stripe below the dark cheek: a
    // white throat is another bird's.
    void whinchatThroatIsBuffBelowAWhiteStripe()
    {
        const double throat = Warmth("Braunkehlchen", "throat"), stripe = Warmth("Braunkehlchen", "moustache");
        QVERIFY2(throat > 60, qPrintable(QString::number(throat)));
        QVERIFY2(stripe < 25, qPrintable(QString::number(stripe)));
    }

    // Of two look-alikes of one length the first has the longer bill, drawn to the same scale.
    void longerBillOfTwoLookAlikes_data()
    {
        QTest::addColumn<QString>("longer");
        QTest::addColumn<QString>("shorter");
        QTest::addColumn<double>("factor");
        QTest::newRow("treecreepers") << "Gartenbaumläufer"
                                      << "Waldbaumläufer" << 1.3;
        QTest::newRow("reed_warbler_garden_warbler") << "Teichrohrsänger"
                                                     << "Gartengrasmücke" << 1.6;
    }

    void longerBillOfTwoLookAlikes()
    {
        QFETCH(QString, longer);
        QFETCH(QString, shorter);
        QFETCH(double, factor);
        const double a = ProfileOf(PartPixels(longer.toStdString(), {"bill"})).length;
        const double b = ProfileOf(PartPixels(shorter.toStdString(), {"bill"})).length;
        QVERIFY2(a > b * factor, qPrintable(Numbers(a, b)));
    }

    // The raven's bill is heavier for its head than the crow's, and its tail ends in a wedge, not square.
    void ravenHasTheHeavierBillAndAWedgeTail()
    {
        const auto billForHead = [](const std::string &name) {
            return double(PartPixels(name, {"bill"}).size()) / double(PartPixels(name, {"crown"}).size());
        };
        QVERIFY2(billForHead("Kolkrabe") > billForHead("Rabenkrähe") * 1.4,
                 qPrintable(Numbers(billForHead("Kolkrabe"), billForHead("Rabenkrähe"))));
        const auto tipForMiddle = [](const std::string &name) {
            const Profile tail = ProfileOf(PartPixels(name, {"tail"}));
            return tail.widthAt(0.1) / tail.widthAt(0.55); // the tail's tip lies at the small-x end
        };
        QVERIFY2(tipForMiddle("Kolkrabe") < 0.42, qPrintable(QString::number(tipForMiddle("Kolkrabe"))));
        QVERIFY2(tipForMiddle("Rabenkrähe") > 0.7, qPrintable(QString::number(tipForMiddle("Rabenkrähe"))));
    }

    // The mistle thrush's spots are bold and round, the song thrush's small arrowheads.
    void mistleThrushHasTheBolderSpots()
    {
        const auto meanSpot = [](const std::string &name, std::initializer_list<const char *> keys) {
            const std::vector<QPoint> spots = PartPixels(name, keys);
            return double(spots.size()) / std::max(1, Blobs(spots));
        };
        const double bold = meanSpot("Misteldrossel", {"breastblots", "flankblots"});
        const double small = meanSpot("Singdrossel", {"breastarrows", "flankarrows"});
        QVERIFY2(bold >= 12 && bold > small * 4, qPrintable(Numbers(bold, small)));
    }

    // The marsh tit's black cap shines; the willow tit's is matt and larger, on a bull neck.
    void marshTitCapShinesWillowTitCapIsLarger()
    {
        const auto cap = [](const std::string &name) {
            BirdMarks bird = SampleBird(name);
            bird.colours.erase("sheen"); // the cap's pixels whether it shines or not
            return PartPixels(bird, {"crown", "neck"});
        };
        const auto shining = [&](const std::string &name) {
            const QImage picture = PaintPlate(SampleBird(name));
            int bright = 0;
            for (const QPoint &p : cap(name))
                bright += Lightness(picture.pixel(p)) > 120;
            return bright;
        };
        QVERIFY2(shining("Sumpfmeise") >= 15, qPrintable(QString::number(shining("Sumpfmeise"))));
        QVERIFY2(shining("Weidenmeise") <= 2, qPrintable(QString::number(shining("Weidenmeise"))));
        const double willow = cap("Weidenmeise").size(), marsh = cap("Sumpfmeise").size();
        QVERIFY2(willow > marsh * 1.2, qPrintable(Numbers(willow, marsh)));
    }

    // The bullfinch's black cap ends at the eye: behind the eye, at its height, the cheek is red.
    void bullfinchCheekIsRedUpToTheEye()
    {
        const BirdMarks bullfinch = SampleBird("Gimpel");
        const QPointF eye = EyeOf(bullfinch);
        const QImage picture = PaintPlate(bullfinch);
        int level = 0, red = 0;
        for (const QPoint &p : PartPixels(bullfinch, {"face", "crown", "neck"}))
            if (std::abs(p.y() - eye.y()) <= 1.5 && p.x() < eye.x() - 4) {
                ++level;
                const QRgb colour = picture.pixel(p);
                red += qRed(colour) > 150 && qGreen(colour) < 110;
            }
        QVERIFY2(level > 3 && red > level * 0.6, qPrintable(Numbers(red, level)));
    }

    // The garden warbler and the nightingale look out of a large dark eye: for the size of the head it is
    // larger than the reed warbler's.
    void largeEyeOfPlainBirds_data()
    {
        QTest::addColumn<QString>("bird");
        QTest::newRow("garden_warbler") << "Gartengrasmücke";
        QTest::newRow("nightingale") << "Nachtigall";
    }

    void largeEyeOfPlainBirds()
    {
        QFETCH(QString, bird);
        const auto eyeForHead = [](const std::string &name) {
            return double(PartPixels(name, {"eye"}).size()) / double(PartPixels(name, {"crown", "face"}).size());
        };
        const double large = eyeForHead(bird.toStdString()), plain = eyeForHead("Teichrohrsänger");
        QVERIFY2(large > plain * 1.5, qPrintable(Numbers(large, plain)));
    }

    // The short-toed treecreeper's crown is brown-grey, not a plain mouse-grey, and finely streaked like its
    // back: many small streaks over the cap, above the eye.
    void shortToedTreecreeperCrownIsFinelyStreaked()
    {
        QVERIFY2(Warmth("Gartenbaumläufer", "crown") >= 20,
                 qPrintable(QString::number(Warmth("Gartenbaumläufer", "crown"))));
        const BirdMarks bird = SampleBird("Gartenbaumläufer");
        const std::vector<QPoint> streaks = PartPixels(bird, {"crownstreaks"});
        const QPointF eye = EyeOf(bird);
        int above = 0;
        for (const QPoint &p : streaks)
            above += p.y() < eye.y();
        const int marks = Blobs(streaks);
        QVERIFY2(marks >= 8 && double(streaks.size()) / marks <= 25, qPrintable(Numbers(marks, streaks.size())));
        QVERIFY2(above >= int(streaks.size()) * 9 / 10, qPrintable(Numbers(above, streaks.size())));
    }

    // The great spotted woodpecker's vent is a bright crimson, not a pink wash, and reaches the tail's root;
    // its white shoulder patch is a large oval lying along the wing, not a narrow band across it.
    void greatSpottedWoodpeckerHasACrimsonVentAndAnOvalShoulder()
    {
        const BirdMarks bird = SampleBird("Buntspecht");
        const QImage picture = PaintPlate(bird);
        double red = 0, green = 0, blue = 0;
        const std::vector<QPoint> vent = PartPixels(bird, {"undertail"});
        for (const QPoint &p : vent) {
            const QRgb c = picture.pixel(p);
            red += qRed(c), green += qGreen(c), blue += qBlue(c);
        }
        const double n = std::max<double>(1, vent.size());
        QVERIFY2(vent.size() >= 300 && red / n >= 170 && green / n <= 70 && blue / n <= 80,
                 qPrintable(QString("%1 pixels of %2,%3,%4").arg(vent.size()).arg(red / n).arg(green / n).arg(blue / n)));
        const Profile patch = ProfileOf(PartPixels(bird, {"scapulars"}));
        const Profile wing = ProfileOf(PartPixels(bird, {"wings", "primaries"}));
        QVERIFY2(patch.widthAt(0.5) >= 14 && patch.length >= patch.widthAt(0.5) * 1.4,
                 qPrintable(Numbers(patch.length, patch.widthAt(0.5))));
        double turn = std::abs(AxisAngle(patch.points) - AxisAngle(wing.points));
        turn = std::min(turn, 180 - turn);
        QVERIFY2(turn < 30, qPrintable(QString::number(turn)));
    }

    // The great spotted woodpecker's crimson vent is sharply bordered against its clean pale belly: above the
    // vent no pixel of the belly is washed pink, as the Syrian woodpecker's would be.
    void greatSpottedWoodpeckerBellyHasNoPinkWash()
    {
        const BirdMarks bird = SampleBird("Buntspecht");
        const QImage picture = PaintPlate(bird);
        int ventTop = picture.height();
        for (const QPoint &p : PartPixels(bird, {"undertail"}))
            ventTop = std::min(ventTop, p.y());
        const auto pinkish = [](QRgb c) {
            return qRed(c) >= 170 && qGreen(c) >= 80 && qBlue(c) >= 80 && qRed(c) - qGreen(c) >= 30
                   && qRed(c) - qBlue(c) >= 20;
        };
        int pink = 0;
        for (const QPoint &p : PartPixels(bird, {"breast", "belly", "flank", "rump"}))
            pink += p.y() < ventTop - 1 && pinkish(picture.pixel(p));
        QVERIFY2(pink <= 3, qPrintable(Numbers(pink, ventTop)));
    }

    // The garden warbler's grey neck side is a patch of plumage on the side of its neck, bounded by the
    // head's outline and softened only at its inner rim: nothing of it spills over wing or back as a smudge,
    // and most of what it changes shows its full colour.
    void gardenWarblerNeckPatchIsDefined()
    {
        const BirdMarks bird = Tagged(SampleBird("Gartengrasmücke"), {"neckwash"}, Magenta);
        BirdMarks bare = bird;
        bare.colours.erase("neckwash");
        const QImage with = PaintPlate(bird), without = PaintPlate(bare);
        const QImage head = PaintPlate(Tagged(bare, {"crown", "face", "throat", "neck"}, Green));
        int changed = 0, solid = 0, off = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                const QRgb a = with.pixel(x, y), b = without.pixel(x, y), h = head.pixel(x, y);
                if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 12)
                    continue;
                ++changed;
                solid += IsMagenta(a);
                off += qGreen(h) < qRed(h) + 40 || qGreen(h) < qBlue(h) + 40; // not on the head
            }
        QVERIFY2(solid >= 150, qPrintable(QString::number(solid)));
        QVERIFY2(off <= changed / 50, qPrintable(Numbers(off, changed)));
        QVERIFY2(solid >= changed * 0.85, qPrintable(Numbers(solid, changed)));
    }

    // Round the garden warbler's large dark eye runs a thin pale ring: a few pixels wide, no broader for the
    // large eye than a small eye's ring, and clearly paler than the face around it.
    void gardenWarblerEyeRingIsThinAndPale()
    {
        const BirdMarks bird = SampleBird("Gartengrasmücke");
        const std::vector<QPoint> ring = PartPixels(bird, {"eyering"});
        const double iris = PartPixels(bird, {"eye"}).size();
        const QPointF eye = EyeOf(bird);
        double distance = 0;
        for (const QPoint &p : ring)
            distance += QLineF(eye, p).length();
        const double width = ring.size() / (2 * M_PI * distance / std::max<double>(1, ring.size()));
        QVERIFY2(width >= 3 && ring.size() < iris * 2, qPrintable(Numbers(width, ring.size() / iris)));
        const double pale = MeanLightness(bird, ring), face = MeanLightness(bird, PartPixels(bird, {"face"}));
        QVERIFY2(pale > face + 40, qPrintable(Numbers(pale, face)));
    }

    // The nightingale's tail is a warm rufous-brown clearly redder than its brown back, yet duller than a
    // redstart's orange tail; the reed warbler's rump, between back and tail, redder than its back.
    void warmPartRedderThanTheBack_data()
    {
        QTest::addColumn<QString>("bird");
        QTest::addColumn<QString>("part");
        QTest::addColumn<double>("warmer");
        QTest::newRow("nightingale_tail") << "Nachtigall" << "tail" << 30.0;
        QTest::newRow("reed_warbler_rump") << "Teichrohrsänger" << "uppertail" << 30.0;
    }

    void warmPartRedderThanTheBack()
    {
        QFETCH(QString, bird);
        QFETCH(QString, part);
        QFETCH(double, warmer);
        const std::string name = bird.toStdString();
        const QByteArray key = part.toLatin1();
        QVERIFY(SampleBird(name).has(key.toStdString()));
        const std::vector<QPoint> shown = PartPixels(name, {key.constData()});
        QVERIFY2(shown.size() >= 60, qPrintable(QString::number(shown.size())));
        const double partWarmth = Warmth(name, key.constData()), backWarmth = Warmth(name, "back");
        QVERIFY2(partWarmth > backWarmth + warmer, qPrintable(Numbers(partWarmth, backWarmth)));
    }

    void nightingaleTailDullerThanARedstarts()
    {
        for (const char *redstart : {"Gartenrotschwanz", "Hausrotschwanz"}) {
            if (!SampleBird(redstart).has("tail"))
                continue;
            const double nightingale = Saturation("Nachtigall", "tail"), other = Saturation(redstart, "tail");
            QVERIFY2(nightingale < other - 40, qPrintable(Numbers(nightingale, other)));
        }
    }

    // The reed warbler's forehead slopes flat into its bill; the garden warbler's head is round above it.
    void reedWarblerHasAFlatForehead()
    {
        const auto forehead = [](const std::string &name) {
            const BirdMarks bird = SampleBird(name);
            const QPointF eye = EyeOf(bird);
            const std::vector<QPoint> head = PartPixels(bird, {"crown", "face"});
            int front = 0;
            for (const QPoint &p : head)
                front += p.x() > eye.x() + 2 && p.y() < eye.y() - 2;
            return double(front) / double(head.size());
        };
        QVERIFY2(forehead("Teichrohrsänger") < forehead("Gartengrasmücke") * 0.6,
                 qPrintable(Numbers(forehead("Teichrohrsänger"), forehead("Gartengrasmücke"))));
    }
};

QTEST_MAIN(FieldMarksTest)
#include "tst_fieldmarks.moc"
