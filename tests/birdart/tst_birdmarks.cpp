// The field-mark file: what it can say, how it reports faults, and the sample birds' entries.
#include "BirdMarks.h"

#include <QRegularExpression>
#include <QTest>

#include <fstream>
#include <stdexcept>

namespace {

const std::string DataDir = TIRILO_DATA_DIR;

// Adds a bird named "Vogel" above the indented lines and a closing newline, then takes the only
// entry parsed; every line of text must be indented to count as marks.
BirdMarks OneBird(const std::string &text)
{
    return ParseMarks("Vogel\n" + text + "\n", "t.marks").front();
}

} // namespace

class BirdMarksTest : public QObject
{
    Q_OBJECT

private slots:
    void readsAnEntry()
    {
        const auto birds = ParseMarks("# comment\n\nZilpzalp\n  plan=songbird setting=reeds\n"
                                      "\tcrown=#6a6a40 eye=#111\n",
                                      "t.marks");
        QCOMPARE(birds.size(), std::size_t(1));
        QCOMPARE(birds[0].name, std::string("Zilpzalp"));
        QCOMPARE(birds[0].line, 3);
        QCOMPARE(birds[0].setting, Setting::Reeds);
        QCOMPARE(birds[0].colour("crown", {}), QColor(0x6a, 0x6a, 0x40));
        // A three-digit colour repeats each digit: #111 reads as 0x11, 0x11, 0x11.
        QCOMPARE(birds[0].colour("eye", {}), QColor(0x11, 0x11, 0x11));
        // has is false for a mark the entry does not give.
        QVERIFY(!birds[0].has("back"));
    }

    void readsShapesSizesAndPatterns()
    {
        const BirdMarks bird = OneBird("  length=12.5 plan=songbird billshape=decurved posture=clinging\n"
                                       "  tailshape=wedge crestshape=fan billsize=1.3 headsize=0.9\n"
                                       "  wingsize=1.2 headshape=flat wingshape=sickle bodydepth=1.15 capshape=eye\n"
                                       "  brow=#fff flankbars=#123456 backstreaks=#000");
        QCOMPARE(bird.length, 12.5);
        QCOMPARE(bird.bill, BillShape::Decurved);
        QCOMPARE(bird.posture, Posture::Clinging);
        QCOMPARE(bird.tail, TailShape::Wedge);
        QCOMPARE(bird.crest, CrestShape::Fan);
        QCOMPARE(bird.billSize, 1.3);
        QCOMPARE(bird.headSize, 0.9);
        QCOMPARE(bird.wingSize, 1.2);
        QCOMPARE(bird.head, HeadShape::Flat);
        QCOMPARE(bird.wing, WingShape::Sickle);
        QCOMPARE(bird.cap, CapShape::Eye);
        QCOMPARE(bird.bodyDepth, 1.15);
        QCOMPARE(bird.colour("flankbars", {}), QColor(0x12, 0x34, 0x56));
        QVERIFY(bird.has("brow") && bird.has("backstreaks"));
        // Defaults when only plan is given: length 0, the shapes left to the plan, a round head
        // and a wing size of 1.
        const BirdMarks plain = OneBird("  plan=crow");
        QCOMPARE(plain.length, 0.0);
        QCOMPARE(plain.bill, BillShape::Plan);
        QCOMPARE(plain.posture, Posture::Plan);
        QCOMPARE(plain.tail, TailShape::Plan);
        QCOMPARE(plain.head, HeadShape::Round);
        QCOMPARE(plain.wingSize, 1.0);
        QCOMPARE(plain.wing, WingShape::Plan);
    }

    void rejectsFaults_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString head = "Amsel\n    plan=thrush\n";
        // Messages start "file:line:" with the line that holds the faulty mark.
        QTest::newRow("unknown_body_plan") << "Amsel\n  plan=dragon\n"
                                           << "t.marks:2: unknown body plan \"dragon\"";
        // Five hex digits, a non-hex digit and a colour name are all rejected; only the #rrggbb
        // and #rgb forms read.
        QTest::newRow("colour_too_short") << head + "  back=#12345\n"
                                          << "t.marks:3: malformed colour \"#12345\"";
        QTest::newRow("colour_not_hex") << head + "  back=#gg0000\n"
                                        << "t.marks:3: malformed colour \"#gg0000\"";
        QTest::newRow("colour_by_name") << head + "  back=red\n"
                                        << "t.marks:3: malformed colour \"red\"";
        QTest::newRow("unknown_setting") << head + "  setting=moon\n"
                                         << "t.marks:3: unknown setting \"moon\"";
        QTest::newRow("unknown_part") << head + "  beak=#000\n"
                                      << "t.marks:3: unknown mark \"beak\"";
        QTest::newRow("no_equals") << head + "  back\n"
                                   << "t.marks:3: \"back\" is not key=value";
        QTest::newRow("key_twice") << head + "  back=#000 back=#111\n"
                                   << "t.marks:3: \"back\" is given twice";
        QTest::newRow("marks_before_name") << "  plan=thrush\n"
                                           << "t.marks:1: field marks before the first bird";
        QTest::newRow("bird_twice") << head + "Amsel\n  plan=thrush\n"
                                    << "t.marks:3: \"Amsel\" is described twice";
        // The missing plan is reported at the line of the bird's name, though another bird
        // follows.
        QTest::newRow("no_plan") << "Amsel\n  back=#000\nStar\n  plan=songbird\n"
                                 << "t.marks:1: \"Amsel\" has no plan";
        QTest::newRow("unknown_bill_shape") << head + "  billshape=spoon\n"
                                            << "t.marks:3: unknown bill shape \"spoon\"";
        QTest::newRow("unknown_posture") << head + "  posture=sitting\n"
                                         << "t.marks:3: unknown posture \"sitting\"";
        QTest::newRow("unknown_tail_shape") << head + "  tailshape=fan\n"
                                            << "t.marks:3: unknown tail shape \"fan\"";
        QTest::newRow("unknown_crest_shape") << head + "  crestshape=wedge\n"
                                             << "t.marks:3: unknown crest shape \"wedge\"";
        QTest::newRow("length_not_a_number") << head + "  length=long\n"
                                             << "t.marks:3: malformed number \"long\" for length";
        // A comma decimal, a unit or "nan" makes the number malformed rather than out of range.
        QTest::newRow("length_with_comma") << head + "  length=24,5\n"
                                           << "t.marks:3: malformed number \"24,5\" for length";
        QTest::newRow("length_with_unit") << head + "  length=25cm\n"
                                          << "t.marks:3: malformed number \"25cm\" for length";
        QTest::newRow("length_nan") << head + "  length=nan\n"
                                    << "t.marks:3: malformed number \"nan\" for length";
        // Lengths run from 5 to 300 cm; billsize, wingsize, eyesize and bodydepth run from 0.5 to
        // 2.
        QTest::newRow("length_too_small") << head + "  length=2\n"
                                          << "t.marks:3: length=2 is not between 5 and 300 cm";
        QTest::newRow("bill_size_too_large") << head + "  billsize=3\n"
                                             << "t.marks:3: billsize=3 is not between 0.5 and 2";
        QTest::newRow("wing_size_too_small") << head + "  wingsize=0.2\n"
                                             << "t.marks:3: wingsize=0.2 is not between 0.5 and 2";
        QTest::newRow("unknown_head_shape") << head + "  headshape=square\n"
                                            << "t.marks:3: unknown head shape \"square\"";
        // A minus sign makes headsize malformed, not out of range.
        QTest::newRow("head_size_negative") << head + "  headsize=-1\n"
                                            << "t.marks:3: malformed number \"-1\" for headsize";
        QTest::newRow("eye_size_too_large") << head + "  eyesize=2.5\n"
                                            << "t.marks:3: eyesize=2.5 is not between 0.5 and 2";
        QTest::newRow("unknown_brow_shape") << head + "  browshape=wide\n"
                                            << "t.marks:3: unknown brow shape \"wide\"";
        QTest::newRow("body_depth_too_large") << head + "  bodydepth=2.5\n"
                                              << "t.marks:3: bodydepth=2.5 is not between 0.5 and 2";
        QTest::newRow("unknown_wing_shape") << head + "  wingshape=round\n"
                                            << "t.marks:3: unknown wing shape \"round\"";
        QTest::newRow("unknown_cap_shape") << head + "  capshape=nape\n"
                                           << "t.marks:3: unknown cap shape \"nape\"";
        // A pattern key needs its region, as in breaststreaks; bare "streaks" is unknown.
        QTest::newRow("old_pattern_key") << head + "  streaks=#000\n"
                                         << "t.marks:3: unknown mark \"streaks\"";
    }

    void rejectsFaults()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        try {
            ParseMarks(text.toStdString(), "t.marks");
            QFAIL("no error");
        } catch (const MarksError &error) {
            // Only the start of the message is fixed, so more text may follow it.
            QVERIFY2(QString::fromUtf8(error.what()).startsWith(message), error.what());
        }
    }

    // The file's head is its only manual: every key must be explained there.
    void headOfTheFileExplainsEveryKey()
    {
        std::ifstream file(DataDir + "/birds.marks");
        QString head;
        // The head is every line up to the first that is neither blank nor a comment.
        for (std::string line; std::getline(file, line) && (line.empty() || line.front() == '#');)
            head += QString::fromStdString(line) + "\n";
        // Keys that take a shape, a size or a name must appear with their "=".
        for (const char *key : {"length=", "plan=", "setting=", "billshape=", "billsize=", "headsize=",
                                "wingsize=", "posture=", "tailshape=", "crestshape=", "headshape=",
                                "wingshape=", "bodydepth=", "capshape="})
            QVERIFY2(head.contains(key), key);
        // A colour key stands as a word of its own, maybe followed by its explanation in brackets.
        for (const std::string &key : MarkKeys())
            QVERIFY2(head.contains(QRegularExpression("[ (]" + QString::fromStdString(key) + "[ (\n]")),
                     key.c_str());
    }

    // One plumage per bird, not the marks of winter and breeding mixed: a starling's yellow bill is its
    // breeding dress, which has lost the bold white breast spots of winter; a brambling's black head
    // is its breeding dress, with a black bill instead of winter's yellow one.
    void eachSampleBirdWearsOnePlumage()
    {
        // Reads the whole file on each call and throws runtime_error when no entry has the name.
        const auto find = [](const std::string &name) {
            for (const BirdMarks &bird : ReadMarksFile(DataDir + "/birds.marks"))
                if (bird.name == name)
                    return bird;
            throw std::runtime_error(name + " is missing");
        };
        const BirdMarks starling = find("Star"), brambling = find("Bergfink");
        // An HSV hue between 35 and 65 degrees is yellow; a grey bill's hue of -1 fails.
        QVERIFY(starling.colour("bill", {}).hsvHue() > 35 && starling.colour("bill", {}).hsvHue() < 65);
        QVERIFY(!starling.has("breastspots") && !starling.has("flankspots"));
        // Lightness runs from 0 to 255, so under 40 is near black.
        QVERIFY(brambling.colour("crown", {}).lightness() < 40);
        QVERIFY(brambling.colour("bill", {}).lightness() < 60 && !brambling.has("backspots"));
    }

    void everySampleBirdHasALength()
    {
        // An entry that gives no length parses as 0, so every sample bird must state its length.
        for (const BirdMarks &bird : ReadMarksFile(DataDir + "/birds.marks"))
            QVERIFY2(bird.length > 0, bird.name.c_str());
    }
};

QTEST_MAIN(BirdMarksTest)
#include "tst_birdmarks.moc"
