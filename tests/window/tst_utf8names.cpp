// A quiz of birds whose German names are stored in UTF-8, as the catalogue tool stores names that no Umlaut
// code gives back: listed, sorted, judged, shown and pictured under exactly those names.
#include "ModalBoxes.h"
#include "TestBirds.h"
#include "TfTLProbe.h"
#include "WindowSession.h"

#include <QTest>

#include <map>
#include <set>

namespace {

// Level 2 of these birds: three named in UTF-8 without a code, beside one in ASCII spelling with code "u".
std::vector<TestBird> Utf8Birds()
{
    return {
        {"Trauerschnäpper", "Schnäpper", "European Pied Flycatcher", "Pied Flycatcher", "2", ""},
        {"Mauerläufer", "Mauerläufer", "Wallcreeper", "Wallcreeper", "2", ""},
        {"Weißkopfmöwe", "Möwe", "Caspian Gull", "Gull", "2", ""},
        {"Gruenfink", "Gruenling", "European Greenfinch", "Greenfinch", "2", "u"},
    };
}

// The short name a player picks for each bird, by its stored German name, written out.
const std::map<std::string, QString> ShortNames{{"Trauerschnäpper", "Schnäpper"},
                                                {"Mauerläufer", "Mauerläufer"},
                                                {"Weißkopfmöwe", "Möwe"},
                                                {"Gruenfink", "Grünling"}};

QRgb MiddlePixel(const QImage &image)
{
    return image.pixel(image.width() / 2, image.height() / 2);
}

} // namespace

class TestUtf8Names : public QObject
{
    Q_OBJECT

private slots:
    void listsAndSortsTheNames()
    {
        WindowSession session(Utf8Birds());
        TfTLProbe &p = session.p;
        // Short names sorted: "ä" and "ö" after every ASCII letter at the same place ("Ma" before "Mö").
        QCOMPARE(p.items(), (QStringList{"-Keine Antwort-", "Grünling", "Mauerläufer", "Möwe", "Schnäpper"}));
        p.choose("mSettingsShortNames");
        QCOMPARE(p.items(), (QStringList{"-Keine Antwort-", "Trauerschnäpper", "Mauerläufer", "Weißkopfmöwe",
                                         "Grünfink"}));
    }

    void playsAQuizWithTheirPictures()
    {
        WindowSession session(Utf8Birds());
        TfTLProbe &p = session.p;
        ModalBoxes boxes;
        std::set<std::string> asked;
        for (int question = 1; question <= 4; ++question) {
            p.click("btStart");
            const std::string stored = p.levelBirds()[std::size_t(p.currentBird())].Name.value();
            asked.insert(stored);
            // The picture on view is the one named after the UTF-8 name.
            const QImage file(session.folder.path(BirdFolder::picturePath(stored)));
            QVERIFY2(!file.isNull(), stored.c_str());
            QCOMPARE(MiddlePixel(p.label("imBird")->pixmap().toImage()), MiddlePixel(file));
            if (question == 1) {
                // A wrong answer is told with the right name, written as the list writes it.
                p.answer(ShortNames.at(stored) == "Möwe" ? "Schnäpper" : "Möwe");
                p.click("btStart");
                QCOMPARE(p.edit("edAnswer")->text(), QString("Diese Antwort ist falsch!"));
                QCOMPARE(p.edit("edAnswer2")->text(), "Richtig: " + ShortNames.at(stored));
                continue;
            }
            p.answer(ShortNames.at(stored));
            p.click("btStart");
            QCOMPARE(p.edit("edAnswer")->text(), QString("Diese Antwort ist richtig!"));
        }
        QCOMPARE(asked,
                 (std::set<std::string>{"Trauerschnäpper", "Mauerläufer", "Weißkopfmöwe", "Gruenfink"}));
        QCOMPARE(p.edit("edScore1")->text(), QString("75 %"));
        QCOMPARE(boxes.seen().size(), std::size_t(1));
    }
};

QTEST_MAIN(TestUtf8Names)
#include "tst_utf8names.moc"
