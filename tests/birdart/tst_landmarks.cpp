// Each mark sits where it sits on the real bird, measured from the head's landmarks on the 400 × 400
// picture: from the eye and from the bill; and a tail's pattern covers the share of the tail the guides show.
#include "Plate.h"
#include "PlateProbe.h"

#include <QTest>

#include <cmath>
#include <map>

namespace {

// The least distance between a pixel of a and a pixel of b; 1 where they touch.
double Gap(const std::vector<QPoint> &a, const std::vector<QPoint> &b)
{
    double least = 1e9;
    for (const QPoint &p : a)
        for (const QPoint &q : b)
            least = std::min(least, std::hypot(p.x() - q.x(), p.y() - q.y()));
    return least;
}

// What the picture shows of mark, tagged magenta, and of the other parts, tagged green: no plumage is either.
struct TwoParts
{
    std::vector<QPoint> mark, other;
};

TwoParts Apart(const BirdMarks &bird, const char *mark, std::initializer_list<const char *> other)
{
    const QImage picture = PaintPlate(Tagged(Tagged(bird, other, Green), {mark}, Magenta));
    return {Pixels(picture, IsMagenta), Pixels(picture, IsPureGreen)};
}

// Where along a tail pattern lies: the shares of the tail's length, from its tip, that it spans.
struct Span
{
    double fromTip = 0, toTip = 0;
};

Span SpanOnTail(const std::vector<QPoint> &tail, const std::vector<QPoint> &pattern)
{
    const Profile profile = ProfileOf(tail); // a bird facing right: the tail's tip is its small-x end
    Span span{1e9, -1e9};
    for (const QPoint &p : pattern) {
        const QPointF d = QPointF(p) - profile.centre;
        const double along = (d.x() * profile.axis.x() + d.y() * profile.axis.y()) / profile.length;
        span.fromTip = std::min(span.fromTip, along), span.toTip = std::max(span.toTip, along);
    }
    return span;
}

} // namespace

class LandmarksTest : public QObject
{
    Q_OBJECT

private slots:
    // The mark's centre lies behind the eye (negative: in front of it) and below it (negative: above it)
    // within the given pixels, and its nearest pixel to the bill, or to another part, within the given gap.
    void headMarksSitByTheLandmarks_data()
    {
        QTest::addColumn<QString>("bird");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<int>("minBehind");
        QTest::addColumn<int>("maxBehind");
        QTest::addColumn<int>("minBelow");
        QTest::addColumn<int>("maxBelow");
        QTest::addColumn<QString>("other");
        QTest::addColumn<int>("minGap");
        QTest::addColumn<int>("maxGap");
        const int any = 999;
        // The brow runs above the eye, not through it.
        QTest::newRow("grey_wagtail_brow") << "Gebirgsstelze" << "brow" << -any << any << -any << -12 << "bill"
                                           << 0 << any;
        QTest::newRow("yellow_wagtail_brow") << "Schafstelze" << "brow" << -any << any << -any << -12 << "bill"
                                             << 0 << any;
        // The long-tailed tit's black runs above the eye along the side of its white crown, clear of the bill;
        // the green woodpecker's black lores stay in front of the eye, its red crown unbroken to the nape.
        QTest::newRow("long-tailed_tit_brow") << "Schwanzmeise" << "brow" << -any << any << -any << -8 << "bill"
                                              << 4 << any;
        QTest::newRow("green_woodpecker_lores") << "Grünspecht" << "lores" << -any << -3 << -any << any << "bill"
                                                << 0 << 3;
        // A woodpecker's moustache starts at the bill and runs below the eye; the middle spotted
        // woodpecker's short one keeps clear of the bill.
        QTest::newRow("great_spotted_moustache") << "Buntspecht" << "moustache" << -any << any << 10 << any
                                                 << "bill" << 0 << 3;
        QTest::newRow("lesser_spotted_moustache") << "Kleinspecht" << "moustache" << -any << any << 8 << any
                                                  << "bill" << 0 << 3;
        QTest::newRow("middle_spotted_moustache") << "Mittelspecht" << "moustache" << 10 << any << 20 << any
                                                  << "bill" << 15 << any;
        // The treecreeper's white brow runs from the bill over the eye; the short-toed treecreeper's dull one
        // starts behind the eye, well clear of the bill; the reed warbler's pale line runs from the bill to
        // the eye only.
        QTest::newRow("treecreeper_brow") << "Waldbaumläufer" << "brow" << -any << any << -any << -3 << "bill"
                                          << 0 << 3;
        QTest::newRow("short-toed_treecreeper_brow") << "Gartenbaumläufer" << "brow" << 5 << any << -any << -3
                                                     << "bill" << 12 << any;
        QTest::newRow("reed_warbler_brow") << "Teichrohrsänger" << "brow" << -any << -3 << -any << any << "bill"
                                           << 0 << 3;
        // The peregrine's broad moustache hangs from the eye down the cheek.
        QTest::newRow("peregrine_moustache") << "Wanderfalke" << "moustache" << -12 << 12 << 12 << any
                                             << "eye" << 0 << 9;
        // A bib hangs from the chin with no pale gap to the bill.
        QTest::newRow("marsh_tit_bib") << "Sumpfmeise" << "bib" << -any << any << 15 << any << "bill" << 0
                                       << 3;
        QTest::newRow("willow_tit_bib") << "Weidenmeise" << "bib" << -any << any << 15 << any << "bill" << 0
                                        << 3;
        QTest::newRow("hawfinch_bib") << "Kernbeißer" << "bib" << -any << any << 15 << any << "bill" << 0 << 3;
        // The hawfinch's black stays round the bill: in front of the eye.
        QTest::newRow("hawfinch_lores") << "Kernbeißer" << "lores" << -any << -3 << -any << any << "bill" << 0
                                        << 3;
        // The tree sparrow's cheek spot lies behind and below the eye, apart from the bib.
        QTest::newRow("tree_sparrow_cheek") << "Feldsperling" << "cheek" << 10 << any << 5 << any << "bib" << 4
                                            << any;
        // A forehead runs from the bill's ridge up the crown, above the eye's level.
        QTest::newRow("redstart_forehead") << "Gartenrotschwanz" << "forehead" << -any << any << -any << -8
                                           << "bill" << 0 << 3;
        QTest::newRow("linnet_forehead") << "Bluthänfling" << "forehead" << -any << any << -any << -8 << "bill"
                                         << 0 << 3;
        // The collared dove's collar lies on the hind neck, far from the chin.
        QTest::newRow("collared_dove_collar") << "Türkentaube" << "halfcollar" << 20 << any << 10 << any
                                              << "bill" << 25 << any;
        // Its pale rim runs along the collar, as far from the chin.
        QTest::newRow("collared_dove_collar_rim") << "Türkentaube" << "collaredge" << 20 << any << 8 << any
                                                  << "bill" << 25 << any;
        // The male grey wagtail's white stripe runs from the gape down between grey cheek and black throat.
        QTest::newRow("grey_wagtail_white_stripe") << "Gebirgsstelze" << "moustache" << -any << any << 6 << any
                                                   << "throat" << 0 << 2;
        // The siskin's black chin is a small spot right under the bill.
        QTest::newRow("siskin_chin") << "Erlenzeisig" << "bib" << -any << 4 << 8 << any << "bill" << 0 << 3;
        // The carrion crow's bristles lie over the bill's base, in front of the eye.
        QTest::newRow("carrion_crow_bristles") << "Rabenkrähe" << "bristles" << -any << -4 << -any << any
                                               << "bill" << 0 << 2;
        // A frontal shield climbs from the bill up the forehead in front of the eye.
        QTest::newRow("coot_shield") << "Blässhuhn" << "shield" << -any << -4 << -any << 2 << "bill" << 0 << 3;
        QTest::newRow("moorhen_shield") << "Teichhuhn" << "shield" << -any << -4 << -any << 2 << "bill" << 0
                                        << 3;
        // The crane's white stripe starts right behind the eye and runs down the upper neck.
        QTest::newRow("crane_neck_stripe") << "Kranich" << "neckstripe" << 8 << any << 25 << any << "eye" << 0
                                           << 8;
        // The emperor penguin's ear patch lies behind the eye, not in front of it by the bill.
        QTest::newRow("emperor_penguin_ear_patch") << "Kaiserpinguin" << "earpatch" << 12 << any << 0 << any
                                                   << "bill" << 15 << any;
        // The grey heron's black band runs from above the eye back to the nape, clear of the bill.
        QTest::newRow("grey_heron_nape_stripe") << "Graureiher" << "napestripe" << 5 << any << -any << -2
                                                << "bill" << 5 << any;
        // The goldfinch's red surrounds the bill's base, reaching from the forehead to the chin.
        QTest::newRow("goldfinch_red_face") << "Stieglitz" << "blaze" << -any << 4 << -4 << 14 << "bill" << 0
                                            << 2;
        // The budgerigar's barring lies on the crown behind the face and on the nape, its forehead plain.
        QTest::newRow("budgerigar_nape_bars") << "Wellensittich" << "napebars" << 12 << any << -any << 8
                                              << "bill" << 15 << any;
        // Its violet patch sits low on the cheek below the eye, apart from the bill, and its black spots
        // cross the throat below the bill.
        QTest::newRow("budgerigar_cheek_patch") << "Wellensittich" << "cheekpatch" << -2 << any << 10 << any
                                                << "bill" << 8 << any;
        QTest::newRow("budgerigar_throat_spots") << "Wellensittich" << "throatspots" << -any << 8 << 14
                                                 << any << "bill" << 2 << 14;
        // The chiffchaff's pale crescent hugs the eye from below.
        QTest::newRow("chiffchaff_eye_crescent") << "Zilpzalp" << "eyecrescent" << -3 << 3 << 4 << 14 << "eye"
                                                 << 0 << 3;
        // The skylark's pale brow runs above the eye; the dark rear edge of its ear coverts borders them
        // behind, below and behind the eye.
        QTest::newRow("skylark_brow") << "Feldlerche" << "brow" << -any << any << -any << -8 << "bill" << 0
                                      << any;
        QTest::newRow("skylark_ear_covert_edge") << "Feldlerche" << "cheekedge" << 30 << any << 3 << any
                                                 << "cheek" << 0 << 2;
        // The hummingbird's gorget starts at the bill and covers the throat below the eye.
        QTest::newRow("hummingbird_gorget") << "Rubinkehlkolibri" << "gorget" << -any << any << 8 << any
                                            << "bill" << 0 << 2;
    }

    void headMarksSitByTheLandmarks()
    {
        QFETCH(QString, bird);
        QFETCH(QString, mark);
        QFETCH(int, minBehind);
        QFETCH(int, maxBehind);
        QFETCH(int, minBelow);
        QFETCH(int, maxBelow);
        QFETCH(QString, other);
        QFETCH(int, minGap);
        QFETCH(int, maxGap);
        const BirdMarks marks = SampleBird(bird.toStdString());
        QVERIFY(marks.has(mark.toStdString()));
        const QByteArray key = mark.toLatin1(), otherKey = other.toLatin1();
        const TwoParts parts = other == "bill"
                                   ? Apart(marks, key.constData(), {"bill", "lowerbill", "billtip"})
                                   : Apart(marks, key.constData(), {otherKey.constData()});
        QVERIFY2(parts.mark.size() >= 20 && !parts.other.empty(), qPrintable(QString::number(parts.mark.size())));
        const QPointF eye = EyeOf(marks), at = Centroid(parts.mark);
        const double behind = eye.x() - at.x(), below = at.y() - eye.y();
        QVERIFY2(behind >= minBehind && behind <= maxBehind, qPrintable("behind the eye " + Numbers(at.x(), eye.x())));
        QVERIFY2(below >= minBelow && below <= maxBelow, qPrintable("below the eye " + Numbers(at.y(), eye.y())));
        const double gap = Gap(parts.mark, parts.other);
        QVERIFY2(gap >= minGap && gap <= maxGap, qPrintable("gap to the " + other + " " + QString::number(gap)));
    }

    // A brow that rests on the eye: right over the eye, the brow's lower edge lies within a few pixels
    // above the eye's top, neither through the eye nor floating high over it.
    void browRestsOnTheEye_data()
    {
        QTest::addColumn<QString>("bird");
        QTest::newRow("willow_warbler") << "Fitis";
        QTest::newRow("treecreeper") << "Waldbaumläufer";
        QTest::newRow("short-toed_treecreeper") << "Gartenbaumläufer";
    }

    void browRestsOnTheEye()
    {
        QFETCH(QString, bird);
        const BirdMarks marks = SampleBird(bird.toStdString());
        const TwoParts parts = Apart(marks, "brow", {"eye"});
        QVERIFY(!parts.mark.empty() && !parts.other.empty());
        int left = 9999, right = -1, eyeTop = 9999;
        for (const QPoint &p : parts.other)
            left = std::min(left, p.x()), right = std::max(right, p.x()), eyeTop = std::min(eyeTop, p.y());
        std::vector<QPoint> over; // the brow's pixels in the eye's columns, down to its top
        for (const QPoint &p : parts.mark)
            if (p.x() >= left && p.x() <= right && p.y() <= eyeTop + 1)
                over.push_back(p);
        QVERIFY2(!over.empty(), "no brow over the eye");
        int browBottom = -1;
        for (const QPoint &p : over)
            browBottom = std::max(browBottom, p.y());
        const int gap = eyeTop - browBottom; // -1: the brow's edge touches the eye
        QVERIFY2(gap >= -1 && gap <= 5, qPrintable("brow above the eye's top " + QString::number(gap)));
    }

    // The skylark raises a short, blunt, rounded crest on its hind crown, neither a stub nor a crested
    // lark's spike: it stands clearly yet not far above the crown, broad a few pixels below its top, and
    // lies behind the eye.
    void skylarkCrestIsShortAndBlunt()
    {
        const BirdMarks lark = SampleBird("Feldlerche");
        const TwoParts parts = Apart(lark, "crest", {"crown", "face", "brow", "crownstreaks"});
        QVERIFY(!parts.mark.empty() && !parts.other.empty());
        int crestTop = 9999, headTop = 9999, headBottom = -1;
        for (const QPoint &p : parts.mark)
            crestTop = std::min(crestTop, p.y());
        for (const QPoint &p : parts.other)
            headTop = std::min(headTop, p.y()), headBottom = std::max(headBottom, p.y());
        const int raised = headTop - crestTop;
        const int head = headBottom - headTop;
        QVERIFY2(raised >= head * 0.14 && raised <= head * 0.3, qPrintable(Numbers(raised, head)));
        int left = 9999, right = -1; // across the crest three rows below its top
        for (const QPoint &p : parts.mark)
            if (p.y() == crestTop + 3)
                left = std::min(left, p.x()), right = std::max(right, p.x());
        QVERIFY2(right - left + 1 >= 13, qPrintable(QString::number(right - left + 1)));
        const QPointF crest = Centroid(parts.mark), eye = EyeOf(lark);
        QVERIFY2(crest.x() < eye.x() - 8, qPrintable(Numbers(crest.x(), eye.x())));
    }

    // A small bib hangs below the bill as a patch on the chin and throat, not as the open lower jaw of a
    // gaping bill: it touches the bill at the gape, most of it lies lower than the bill, and below the bill
    // a pale rim of throat stays in front of it, so that the bill's underside shows and the bill reads
    // closed.
    void bibHangsBelowTheBill_data()
    {
        QTest::addColumn<QString>("bird");
        QTest::addColumn<double>("leastRim");
        QTest::newRow("marsh_tit") << "Sumpfmeise" << 5.0;
        QTest::newRow("siskin") << "Erlenzeisig" << 2.0;
    }

    void bibHangsBelowTheBill()
    {
        QFETCH(QString, bird);
        QFETCH(double, leastRim);
        const BirdMarks marks = SampleBird(bird.toStdString());
        const TwoParts parts = Apart(marks, "bib", {"bill", "lowerbill"});
        QVERIFY(parts.mark.size() >= 20 && !parts.other.empty());
        QVERIFY2(Gap(parts.mark, parts.other) <= 2, qPrintable(QString::number(Gap(parts.mark, parts.other))));
        int billBottom = -1;
        for (const QPoint &p : parts.other)
            billBottom = std::max(billBottom, p.y());
        int below = 0;
        std::map<int, int> front; // each row's foremost bib pixel, below the bill
        for (const QPoint &p : parts.mark) {
            below += p.y() > billBottom;
            if (p.y() > billBottom + 1)
                front[p.y()] = std::max(front[p.y()], p.x());
        }
        QVERIFY2(below >= int(parts.mark.size()) * 3 / 4, qPrintable(Numbers(below, parts.mark.size())));
        const QImage picture = PaintPlate(Tagged(Tagged(marks, {"throat", "face"}, Green), {"bib"}, Magenta));
        double rim = 0; // the mean width of pale throat in front of the bib, row by row
        for (const auto &[y, x] : front) {
            int ahead = x + 1;
            while (ahead < x + 10 && !IsPureGreen(picture.pixel(ahead, y)))
                ++ahead; // past the bib's smoothed edge
            int pale = 0;
            while (picture.valid(ahead + pale, y) && IsPureGreen(picture.pixel(ahead + pale, y)))
                ++pale;
            rim += pale;
        }
        rim /= std::max<std::size_t>(1, front.size());
        QVERIFY2(rim >= leastRim, qPrintable(QString::number(rim)));
    }

    // The siskin's black below the eye stays at its chin: no black throat wraps round to the nape, which is
    // olive as its back; only the cap is black.
    void siskinBlackStaysAtTheChin()
    {
        const BirdMarks siskin = SampleBird("Erlenzeisig");
        const QColor black = siskin.colour("bib", {});
        QVERIFY(black.isValid());
        BirdMarks tagged = siskin;
        for (const char *part : {"bib", "throat", "face", "cheek", "neck"})
            if (siskin.colour(part, {}) == black)
                tagged.colours[part] = Magenta;
        const QPointF eye = EyeOf(siskin);
        double furthestBack = -1e9;
        for (const QPoint &p : Pixels(PaintPlate(tagged), IsMagenta))
            if (p.y() > eye.y() + 4)
                furthestBack = std::max(furthestBack, eye.x() - p.x());
        QVERIFY2(furthestBack < 6, qPrintable(QString::number(furthestBack)));
    }

    // The great spotted woodpecker's moustache runs back into a black bar that rises behind the white cheek
    // to the black crown: a path of moustache and crown pixels leads from it to the crown behind the eye,
    // never crossing the red of the nape.
    void greatSpottedMoustacheJoinsTheCrown()
    {
        BirdMarks bird = SampleBird("Buntspecht");
        const QColor black = bird.colour("moustache", {});
        QVERIFY(black.isValid());
        for (const char *part : {"crown", "neck"})
            if (bird.colour(part, black) == black) // a nape without its own colour has the crown's
                bird.colours[part] = Green;
        bird.colours["moustache"] = Magenta;
        const QImage picture = PaintPlate(bird);
        const QPoint eye = EyeOf(bird).toPoint();
        // Only the head behind the eye, where no bill and no black body can close the path.
        const QRect head(eye - QPoint(70, 50), eye + QPoint(0, 30));
        const auto passable = [&](QPoint p) {
            const QRgb c = picture.pixel(p);
            return head.contains(p) && (IsMagenta(c) || (qGreen(c) > qRed(c) + 60 && qGreen(c) > qBlue(c) + 60));
        };
        std::vector<QPoint> open;
        std::vector<bool> seen(std::size_t(picture.width() * picture.height()));
        for (const QPoint &p : Pixels(picture, IsMagenta))
            if (head.contains(p))
                open.push_back(p), seen[std::size_t(p.y() * picture.width() + p.x())] = true;
        QVERIFY(!open.empty());
        bool reached = false;
        while (!open.empty() && !reached) {
            const QPoint p = open.back();
            open.pop_back();
            reached = p.x() > eye.x() - 20 && p.y() < eye.y() - 14 && !IsMagenta(picture.pixel(p));
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint q = p + step;
                const std::size_t at = std::size_t(q.y() * picture.width() + q.x());
                if (picture.valid(q) && !seen[at] && passable(q))
                    seen[at] = true, open.push_back(q);
            }
        }
        QVERIFY(reached);
    }

    // The great spotted woodpecker's red nape is a small patch on the hind crown: all of it above the eye's
    // level and behind the eye, none of it a band down the back of the head.
    void greatSpottedRedNapeStaysOnTheHindCrown()
    {
        const BirdMarks bird = SampleBird("Buntspecht");
        const QImage picture = PaintPlate(bird);
        const QPointF eye = EyeOf(bird);
        int red = 0, low = 0, ahead = 0;
        for (int y = int(eye.y()) - 60; y <= int(eye.y()) + 40; ++y)
            for (int x = int(eye.x()) - 70; x <= int(eye.x()) + 10; ++x) {
                const QRgb c = picture.pixel(x, y);
                if (qRed(c) < 150 || qGreen(c) > 90 || qBlue(c) > 90)
                    continue;
                ++red, low += y >= eye.y(), ahead += x > eye.x() - 10;
            }
        QVERIFY2(red >= 40 && red <= 600, qPrintable(QString::number(red)));
        QVERIFY2(low == 0 && ahead == 0, qPrintable(Numbers(low, ahead)));
    }

    // The great and coal tits' black cap takes in the eye and the lores: their white cheek lies wholly below
    // the eye, never round it.
    void titCapTakesInTheEye_data()
    {
        QTest::addColumn<QString>("bird");
        QTest::newRow("great_tit") << "Kohlmeise";
        QTest::newRow("coal_tit") << "Tannenmeise";
    }

    void titCapTakesInTheEye()
    {
        QFETCH(QString, bird);
        const BirdMarks tit = SampleBird(bird.toStdString());
        const QPointF eye = EyeOf(tit);
        int below = 0, round = 0; // round the eye: beside, above or less than an eye's breadth below it
        for (const QPoint &p : Apart(tit, "face", {}).mark)
            if (std::abs(p.x() - eye.x()) < 25)
                ++(p.y() < eye.y() + 6 ? round : below);
        QVERIFY2(below > 100, qPrintable(QString::number(below))); // the cheek is there, below the eye
        // A few pixels of the cap's smoothed rim may let the cheek's colour through.
        QVERIFY2(round <= 10, qPrintable(QString::number(round)));
    }

    // The firecrest's white brow shows whole over the eye, between the crown stripe's dark lower border and
    // the black eye stripe, not as a wedge in front of the crown stripe.
    void firecrestBrowRunsOverTheEye()
    {
        const BirdMarks firecrest = SampleBird("Sommergoldhähnchen");
        const QPointF eye = EyeOf(firecrest);
        int over = 0;
        for (const QPoint &p : Apart(firecrest, "brow", {}).mark)
            over += std::abs(p.x() - eye.x()) < 12 && p.y() < eye.y();
        QVERIFY2(over >= 100, qPrintable(QString::number(over)));
    }

    // The goldfinch's red reaches from the forehead above the eye down to the chin below the bill, and
    // back past the eye's middle.
    void goldfinchRedSurroundsTheBillsBase()
    {
        const BirdMarks goldfinch = SampleBird("Stieglitz");
        const TwoParts parts = Apart(goldfinch, "blaze", {"bill", "lowerbill"});
        const QPointF eye = EyeOf(goldfinch);
        QRect red, bill;
        for (const QPoint &p : parts.mark)
            red |= QRect(p, QSize(1, 1));
        for (const QPoint &p : parts.other)
            bill |= QRect(p, QSize(1, 1));
        QVERIFY2(red.top() < eye.y() - 6, qPrintable("forehead " + Numbers(red.top(), eye.y())));
        QVERIFY2(red.bottom() > bill.bottom() + 2, qPrintable("chin " + Numbers(red.bottom(), bill.bottom())));
        QVERIFY2(red.left() < eye.x() - 4, qPrintable("behind the eye " + Numbers(red.left(), eye.x())));
    }

    // The budgerigar's forehead is plain: its bars start on the crown above the eye, none in front of it.
    void budgerigarBarsStartOnTheCrown()
    {
        const BirdMarks budgerigar = SampleBird("Wellensittich");
        const QPointF eye = EyeOf(budgerigar);
        int above = 0, ahead = 0;
        const std::vector<QPoint> bars = PartPixels(budgerigar, {"napebars"});
        for (const QPoint &p : bars)
            above += p.y() < eye.y() - 4, ahead += p.x() > eye.x() + 3;
        QVERIFY2(above > int(bars.size()) / 5 && ahead == 0, qPrintable(Numbers(above, ahead)));
    }

    // Bars on the breast lie level across it, as its hanging feathers carry them: each bar is a thin line
    // within 25 degrees of level, whatever the body's tilt, never a streak down the body.
    void breastBarsLieLevel_data()
    {
        QTest::addColumn<QString>("bird");
        QTest::newRow("cuckoo") << "Kuckuck";
        QTest::newRow("sparrowhawk") << "Sperber";
        QTest::newRow("goshawk") << "Habicht";
    }

    void breastBarsLieLevel()
    {
        QFETCH(QString, bird);
        int level = 0, lines = 0;
        for (const std::vector<QPoint> &bar : BlobsOf(PartPixels(bird.toStdString(), {"breastbars"}))) {
            if (bar.size() < 12)
                continue; // a scrap cut off at the breast's edge shows no direction
            const Profile profile = ProfileOf(bar);
            ++lines;
            level += std::abs(AxisAngle(bar)) < 25 && profile.length > profile.widthAt(0.5) * 2.5;
        }
        QVERIFY2(lines >= 5 && level >= lines * 8 / 10, qPrintable(Numbers(level, lines)));
    }

    // The grey heron's plumes hang back from the nape, below the crown's top and well behind the head.
    void heronPlumesHangFromTheNape()
    {
        const TwoParts parts = Apart(SampleBird("Graureiher"), "crest", {"crown", "face", "napestripe"});
        QRect plumes, head;
        for (const QPoint &p : parts.mark)
            plumes |= QRect(p, QSize(1, 1));
        for (const QPoint &p : parts.other)
            head |= QRect(p, QSize(1, 1));
        QVERIFY2(plumes.top() >= head.top(), qPrintable("above the crown " + Numbers(plumes.top(), head.top())));
        QVERIFY2(plumes.left() < head.left() - head.width() * 0.8,
                 qPrintable("behind the head " + Numbers(plumes.left(), head.left())));
        QVERIFY2(Centroid(parts.mark).y() > head.top() + head.height() * 0.25,
                 qPrintable("level with the nape " + Numbers(Centroid(parts.mark).y(), head.top())));
    }

    // The hummingbird's gorget runs from the bill down past the head onto the upper breast.
    void gorgetReachesTheBreast()
    {
        const BirdMarks hummingbird = SampleBird("Rubinkehlkolibri");
        BirdMarks bare = hummingbird;
        bare.colours.erase("gorget");
        int headBottom = 0;
        for (const QPoint &p : PartPixels(bare, {"crown", "face", "throat"}))
            headBottom = std::max(headBottom, p.y());
        const std::vector<QPoint> gorget = PartPixels(hummingbird, {"gorget"});
        int below = 0;
        for (const QPoint &p : gorget)
            below += p.y() > headBottom;
        QVERIFY2(below >= 30, qPrintable(Numbers(below, gorget.size())));
    }

    // A band across the breast right below the throat meets it: down each column from the throat's lowest
    // pixel to the band's first, no pixel of the paler breast shows between them, while the band lies close
    // below the throat over a stretch of columns.
    void breastBandMeetsTheThroat_data()
    {
        QTest::addColumn<QString>("bird");
        QTest::addColumn<QString>("band");
        QTest::newRow("barn_swallow") << "Rauchschwalbe" << "breastband";
        QTest::newRow("sand_martin") << "Uferschwalbe" << "breastband";
        QTest::newRow("bluethroat") << "Blaukehlchen" << "necklace";
    }

    void breastBandMeetsTheThroat()
    {
        QFETCH(QString, bird);
        QFETCH(QString, band);
        BirdMarks marks = SampleBird(bird.toStdString());
        for (const char *part : {"throat", "bib"}) // whatever draws the throat's colour on the head
            if (marks.has(part))
                marks.colours[part] = Magenta;
        const QImage picture = PaintPlate(Tagged(Tagged(marks, {"breast", "belly", "flank"}, Green),
                                                 {band.toUtf8().constData()}, Blue));
        std::map<int, int> lowest; // each column's lowest throat pixel
        for (const QPoint &p : Pixels(picture, IsMagenta))
            lowest[p.x()] = std::max(lowest[p.x()], p.y());
        int columns = 0, breast = 0;
        for (const auto &[x, y] : lowest) {
            int below = y + 1;
            while (below < y + 12 && !IsPureBlue(picture.pixel(x, below)))
                ++below;
            if (below == y + 12)
                continue; // the band does not run below this column's throat
            ++columns;
            for (int between = y + 1; between < below; ++between)
                breast += IsPureGreen(picture.pixel(x, between));
        }
        QVERIFY2(columns >= 8, qPrintable(QString::number(columns)));
        QVERIFY2(breast == 0, qPrintable(Numbers(breast, columns)));
    }

    // The linnet's red forehead is a patch over the front of the crown, not a thin line over the eye: a good
    // share of the cap it sits on.
    void linnetForeheadIsAPatch()
    {
        const BirdMarks linnet = SampleBird("Bluthänfling");
        const double patch = double(PartPixels(linnet, {"forehead"}).size());
        const double cap = double(PartPixels(linnet, {"crown"}).size());
        QVERIFY2(patch >= (patch + cap) * 0.25, qPrintable(Numbers(patch, patch + cap)));
    }

    // A goldcrest's and a firecrest's bright crown stripe is bordered dark above and below along its length.
    void crownStripeIsBorderedOnBothSides_data()
    {
        QTest::addColumn<QString>("bird");
        QTest::newRow("goldcrest") << "Wintergoldhähnchen";
        QTest::newRow("firecrest") << "Sommergoldhähnchen";
    }

    void crownStripeIsBorderedOnBothSides()
    {
        QFETCH(QString, bird);
        const TwoParts parts = Apart(SampleBird(bird.toStdString()), "crown", {"crownstripe"});
        std::map<int, std::pair<int, int>> stripe; // each column's top and bottom stripe pixel
        for (const QPoint &p : parts.mark) {
            auto [at, fresh] = stripe.try_emplace(p.x(), p.y(), p.y());
            at->second = {std::min(at->second.first, p.y()), std::max(at->second.second, p.y())};
        }
        int bordered = 0;
        for (const auto &[x, ends] : stripe) {
            bool above = false, below = false;
            for (const QPoint &p : parts.other)
                if (p.x() == x)
                    above |= p.y() < ends.first, below |= p.y() > ends.second;
            bordered += above && below;
        }
        QVERIFY2(stripe.size() >= 20 && bordered >= int(stripe.size()) * 7 / 10,
                 qPrintable(Numbers(bordered, stripe.size())));
    }

    // A tail's pattern spans the share of the tail the guides show, measured from the tail's tip (0) to its
    // root (1), in at least so many separate marks.
    void tailPatternsSpanTheirShare_data()
    {
        QTest::addColumn<QString>("bird");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<double>("minFromTip");
        QTest::addColumn<double>("maxFromTip");
        QTest::addColumn<double>("minToTip");
        QTest::addColumn<int>("marks");
        // The bluethroat's tail is rufous at its base only: its outer half stays dark.
        QTest::newRow("bluethroat_tail_base") << "Blaukehlchen" << "tailbase" << 0.35 << 0.7 << 0.85 << 1;
        // The greenfinch's yellow, the whinchat's and the red-backed shrike's white sit at the sides of the
        // tail's base only: the tail's outer half stays dark.
        QTest::newRow("greenfinch_tail_base") << "Grünfink" << "tailbase" << 0.35 << 0.7 << 0.85 << 1;
        QTest::newRow("whinchat_tail_base") << "Braunkehlchen" << "tailbase" << 0.35 << 0.7 << 0.85 << 1;
        QTest::newRow("red_backed_shrike_tail_base") << "Neuntöter" << "tailbase" << 0.35 << 0.7 << 0.85 << 1;
        // The wheatear's black middle feathers run the tail's length: the stem of its "T".
        QTest::newRow("wheatear_tail_centre") << "Steinschmätzer" << "tailcentre" << 0.0 << 0.15 << 0.8 << 1;
        // The wheatear's black band closes the "T" right at the tail's tip.
        QTest::newRow("wheatear_tail_band") << "Steinschmätzer" << "tailband" << 0.0 << 0.045 << 0.15 << 1;
        // The hawks' tails are barred from root to tip, not marked by one band.
        QTest::newRow("goshawk_tail_bars") << "Habicht" << "tailbars" << 0.0 << 0.4 << 0.7 << 4;
        QTest::newRow("sparrowhawk_tail_bars") << "Sperber" << "tailbars" << 0.0 << 0.4 << 0.7 << 4;
        // The cuckoo's white spots run down its whole long tail.
        QTest::newRow("cuckoo_tail_spots") << "Kuckuck" << "tailspots" << 0.0 << 0.25 << 0.7 << 8;
    }

    void tailPatternsSpanTheirShare()
    {
        QFETCH(QString, bird);
        QFETCH(QString, pattern);
        QFETCH(double, minFromTip);
        QFETCH(double, maxFromTip);
        QFETCH(double, minToTip);
        QFETCH(int, marks);
        const BirdMarks entry = SampleBird(bird.toStdString());
        const QByteArray key = pattern.toLatin1();
        QVERIFY(entry.has(key.toStdString()));
        BirdMarks tagged = entry; // only the keys the entry gives: a long tail's key also makes it long
        for (const char *part : {"tail", "longtail", "tailband", "tailside", "tailcentre", "tailbars"})
            if (entry.has(part) || std::string(part) == "tail")
                tagged.colours[part] = Green;
        const TwoParts parts = Apart(tagged, key.constData(), {});
        std::vector<QPoint> tail = parts.other;
        tail.insert(tail.end(), parts.mark.begin(), parts.mark.end());
        const Span span = SpanOnTail(tail, parts.mark);
        QVERIFY2(span.fromTip >= minFromTip && span.fromTip <= maxFromTip,
                 qPrintable("from the tip " + QString::number(span.fromTip)));
        QVERIFY2(span.toTip >= minToTip, qPrintable("towards the root " + QString::number(span.toTip)));
        QVERIFY2(Blobs(parts.mark) >= marks, qPrintable(QString::number(Blobs(parts.mark))));
    }

    // The cuckoo's tail is long and broad to near its rounded end, not a thin spike.
    void cuckooTailIsLongAndBroad()
    {
        const BirdMarks cuckoo = SampleBird("Kuckuck");
        const Profile tail = ProfileOf(PartPixels(cuckoo, {"longtail", "tailspots"}));
        const Profile body = ProfileOf(PartPixels(cuckoo, {"back", "breast", "belly", "wings", "primaries"}));
        QVERIFY2(tail.length > body.length * 0.8, qPrintable(Numbers(tail.length, body.length)));
        QVERIFY2(tail.widthAt(0.15) >= 10 && tail.widthAt(0.15) > tail.widthAt(0.6) * 0.7,
                 qPrintable(Numbers(tail.widthAt(0.15), tail.widthAt(0.6))));
    }

    // The white stork's black covers the rear of its wing from the tip nearly to the shoulder, not only the
    // wing tip.
    void storkWingIsBlackAlongItsRearHalf()
    {
        const BirdMarks stork = SampleBird("Weißstorch");
        const std::vector<QPoint> wing = PartPixels(stork, {"wings", "primaries", "panel"});
        const QImage picture = PaintPlate(stork);
        std::vector<QPoint> black;
        for (const QPoint &p : wing)
            if (QColor(picture.pixel(p)).lightness() < 80)
                black.push_back(p);
        const double along = ProfileOf(black).length, whole = ProfileOf(wing).length;
        QVERIFY2(along > whole * 0.75, qPrintable(Numbers(along, whole)));
    }
};

QTEST_MAIN(LandmarksTest)
#include "tst_landmarks.moc"
