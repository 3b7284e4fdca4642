// The class handout of tirilo-catalog: the real program, run without a display, writes a PDF whose text is
// read back with pdftotext: the names as the quiz's answer list writes and orders them, a page per twelve
// birds, full pages of a test with its box of names and key, and a framed "Bild fehlt" for a picture that
// is missing or broken where the teacher asks for it.
#include "AnswerList.h"
#include "BirdFiles.h"
#include "CatalogFixture.h"
#include "LevelSelection.h"
#include "SheetFixture.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Five birds whose orders differ: catalogue order, sorted German short names, sorted English names.
const QByteArray SmallList = QByteArray(SourceHeader) +
                             "Zilpzalp\tZilpzalp\tCommon Chiffchaff\tChiffchaff\t12\n"
                             "Amsel\tAmsel\tCommon Blackbird\tBlackbird\t12\n"
                             "Grünfink\tGrünfink\tEuropean Greenfinch\tGreenfinch\t1\n"
                             "Weißstorch\tStorch\tWhite Stork\tStork\t13\n"
                             "Mönchsgrasmücke\tMönchsgrasmücke\tEurasian Blackcap\tBlackcap\t2X\n";

// The expected text of each page of a handout: the heading, the names of up to twelve birds, the page number.
QStringList ExpectedPages(const QString &heading, const QStringList &names)
{
    QStringList pages;
    const int count = std::max<int>(1, int((names.size() + 11) / 12));
    for (int p = 0; p < count; ++p)
        pages << (QStringList{heading} + names.mid(p * 12, 12) +
                  QStringList{QString("Seite %1 von %2").arg(p + 1).arg(count)})
                     .join(' ');
    return pages;
}

// A bird list of count birds of level 2, the first named in UTF-8, and the lines of the key of a test of
// them in the order of the list ("1  Schnäpper", "2  Kurz 2", …).
QByteArray TestList(int count, QStringList &key)
{
    QByteArray list =
        QByteArray(SourceHeader) + "Trauerschnäpper\tSchnäpper\tEuropean Pied Flycatcher\tFlycatcher\t2\n";
    key = QStringList{"1 Schnäpper"};
    for (int i = 2; i <= count; ++i) {
        list += QString("Vogel %1\tKurz %1\tBird %1\tShort %1\t2\n").arg(i).toUtf8();
        key << QString("%1 Kurz %1").arg(i);
    }
    return list;
}

// The numbers with their lines to write on of a test's pictures first to last ("1 ___").
QStringList WritingLines(int first, int last)
{
    QStringList lines;
    for (int i = first; i <= last; ++i)
        lines << QString("%1 ___").arg(i);
    return lines;
}

} // namespace

class TestSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(),
                 "pdftotext is missing (scripts/install-deps.sh installs poppler-utils)");
    }
    void namesAsTheAnswerList_data();
    void namesAsTheAnswerList();
    void pagePerTwelveBirds();
    void missingAndBrokenPictures_data();
    void missingAndBrokenPictures();
    void numberedTestWithItsKey();
    void keyInAlignedColumns_data();
    void keyInAlignedColumns();
    void shuffledOrder();
    void shuffledHandout();
    void choicesToPickFrom();
    void picturesPerPage_data();
    void picturesPerPage();
    void fullPagesWithTheBoxOfNames_data();
    void fullPagesWithTheBoxOfNames();
    void wrongCalls_data();
    void wrongCalls();
};

void TestSheet::namesAsTheAnswerList_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("names");
    const auto row = [](const char *name, const QStringList &options, const QString &heading,
                        const QStringList &names) { QTest::newRow(name) << options << heading << names; };
    row("German full names in catalogue order", {"--level", "1", "--full"}, "Level 1 · Deutsch",
        {"Zilpzalp", "Amsel", "Grünfink", "Weißstorch"});
    row("German short names sorted", {"--level", "1"}, "Level 1 · Deutsch · Vögel-Kurznamen",
        {"Amsel", "Grünfink", "Storch", "Zilpzalp"});
    // Simplified as at the quiz's start: "European " goes, a capitalised "Common " stays.
    row("English names sorted and simplified", {"--level", "1", "--language", "eng", "--full"},
        "Level 1 · Englisch", {"Common Blackbird", "Common Chiffchaff", "Greenfinch", "White Stork"});
    row("English short names", {"--level", "1", "--language", "eng"}, "Level 1 · Englisch · Vögel-Kurznamen",
        {"Blackbird", "Chiffchaff", "Greenfinch", "Stork"});
    row("short names only at levels 1 and 2", {"--level", "3"}, "Level 3 · Deutsch", {"Weißstorch"});
    // What the quiz shows at its start: level 2, German short names, sorted.
    row("the quiz's start by default", {}, "Level 2 · Deutsch · Vögel-Kurznamen",
        {"Amsel", "Mönchsgrasmücke", "Zilpzalp"});
    row("full names at level 2", {"--full"}, "Level 2 · Deutsch", {"Zilpzalp", "Amsel", "Mönchsgrasmücke"});
    row("exotic birds", {"--level", "X"}, "Exotik-Vögel · Deutsch", {"Mönchsgrasmücke"});
}

void TestSheet::namesAsTheAnswerList()
{
    QFETCH(QStringList, options);
    QFETCH(QString, heading);
    QFETCH(QStringList, names);
    QTemporaryDir dir;
    QVERIFY(MakeQuiz(dir.path(), SmallList));
    const QString pdf = dir.filePath("sheet.pdf");
    const ToolRun run = RunSheet(QStringList{dir.path()} + options + QStringList{"-o", pdf});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(PageTexts(pdf), ExpectedPages(heading, names));
}

void TestSheet::pagePerTwelveBirds()
{
    // The sample's level 1, its German short names in the order of the quiz's own answer list.
    QTemporaryDir dir;
    QVERIFY(MakeQuiz(dir.path(), ReadAll(TIRILO_SAMPLE_LIST)));
    const TTLRecords german = ReadBirdFile((dir.path() + "/" + GermanDataFile).toStdString());
    TTLRecords levelBirds;
    TTLBooleans shown;
    SelectLevel(german, '1', levelBirds, shown);
    NameOptions quizStart;
    quizStart.level1 = true;
    quizStart.level2 = false;
    QStringList names;
    for (const std::string &item : AnswerListItems(levelBirds, quizStart))
        names << QString::fromStdString(item);
    names.removeFirst(); // "-Keine Antwort-" is no bird
    QVERIFY(names.size() > 12);

    const QString pdf = dir.filePath("level1.pdf");
    const ToolRun run = RunSheet({dir.path(), "--level", "1", "-o", pdf});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY2(!run.err.contains("warning"), qPrintable(run.err));
    const QStringList pages = PageTexts(pdf);
    QCOMPARE(pages.size(), int((names.size() + 11) / 12));
    QCOMPARE(pages, ExpectedPages("Level 1 · Deutsch · Vögel-Kurznamen", names));
}

void TestSheet::missingAndBrokenPictures_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("err");
    QTest::addColumn<QStringList>("pages"); // none when nothing is written
    const QString amsel = "Amsel: picture \"./pics/Amsel.jpg\": Unable to open file";
    const QString gruenfink = "Grünfink: picture \"./pics/Gruenfink.jpg\": JPEG error";
    // A sheet with holes is printed only when the teacher asks for it.
    QTest::newRow("refused") << QStringList() << 1
                             << QStringList{amsel, gruenfink,
                                            "2 pictures missing or unreadable, nothing written",
                                            "--allow-missing"}
                             << QStringList();
    QTest::newRow("allowed") << QStringList{"--allow-missing"} << 0
                             << QStringList{"warning: " + amsel, "warning: " + gruenfink}
                             << ExpectedPages("Level 1 · Deutsch", {"Zilpzalp", "Bild fehlt", "Amsel",
                                                                    "Bild fehlt", "Grünfink", "Weißstorch"});
}

void TestSheet::missingAndBrokenPictures()
{
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(QStringList, err);
    QFETCH(QStringList, pages);
    QTemporaryDir dir;
    QVERIFY(MakeQuiz(dir.path(), SmallList));
    QVERIFY(QFile::remove(dir.filePath("pics/Amsel.jpg")));
    WriteAll(dir.filePath("pics/Gruenfink.jpg"), "no JPEG at all");
    const QString pdf = dir.filePath("sheet.pdf");
    const ToolRun run = RunSheet(QStringList{dir.path(), "--level", "1", "--full", "-o", pdf} + options);
    QCOMPARE(run.status, status);
    for (const QString &part : err)
        QVERIFY2(run.err.contains(part), qPrintable(part + "\n" + run.err));
    QCOMPARE(QFile::exists(pdf), !pages.isEmpty());
    if (!pages.isEmpty())
        QCOMPARE(PageTexts(pdf), pages);
}

void TestSheet::numberedTestWithItsKey()
{
    // Thirteen birds of level 2: two pupils' pages of pictures numbered among themselves, then the key.
    QStringList key;
    QTemporaryDir dir;
    QVERIFY(MakeQuiz(dir.path(), TestList(13, key)));
    const QString pdf = dir.filePath("test.pdf");
    const ToolRun run = RunSheet({dir.path(), "--numbers", "-o", pdf});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY2(!run.err.contains("warning"), qPrintable(run.err));
    QCOMPARE(run.out, "wrote 13 birds on 3 pages to " + pdf + "\n");

    // Numbers in the order of the data file, each with a line to write on and no name; a line for the
    // pupil's name and the date atop each page; the names only in the key, with how they are written.
    const QString heading = "Vogeltest · Level 2";
    const QString form = "Name: ___ Datum: ___";
    QCOMPARE(PageTexts(pdf),
             (QStringList{
                 (QStringList{heading, form} + WritingLines(1, 12) + QStringList{"Seite 1 von 2"}).join(' '),
                 (QStringList{heading, form} + WritingLines(13, 13) + QStringList{"Seite 2 von 2"}).join(' '),
                 (QStringList{"Lösungen · " + heading, "Deutsch · Vögel-Kurznamen"} + key).join(' ')}));
}

void TestSheet::keyInAlignedColumns_data()
{
    QTest::addColumn<int>("birds");
    QTest::addColumn<int>("keyPages");
    QTest::newRow("35: a second column") << 35 << 1;
    QTest::newRow("120: numbers of one to three digits on two pages") << 120 << 2;
}

// The key's numbers stand right-aligned and its names left-aligned, each in a column of its own, 30 lines a
// column read top to bottom, the first column full before the second begins.
void TestSheet::keyInAlignedColumns()
{
    QFETCH(int, birds);
    QFETCH(int, keyPages);
    QStringList key;
    QTemporaryDir dir;
    QVERIFY(MakeQuiz(dir.path(), TestList(birds, key)));
    const QString pdf = dir.filePath("test.pdf");
    QVERIFY(RunSheet({dir.path(), "--numbers", "--per-page", "20", "-o", pdf}).status == 0);
    const QList<QList<PageWord>> pages = PageWords(pdf);
    const int pupilsPages = (birds + 19) / 20;
    QCOMPARE(pages.size(), pupilsPages + keyPages);
    // Each key line's number and name by its number: "7 Kurz 7", and "1 Schnäpper".
    QMap<int, QRectF> numbers, names;
    QMap<int, int> pageOf;
    for (int p = pupilsPages; p < pages.size(); ++p) {
        const QList<PageWord> &words = pages[p];
        for (int i = 0; i + 1 < words.size(); ++i) {
            const bool first = words[i].text == "1" && words[i + 1].text == "Schnäpper";
            const bool other =
                i + 2 < words.size() && words[i + 1].text == "Kurz" && words[i].text == words[i + 2].text;
            if (first || other) {
                const int number = words[i].text.toInt();
                numbers[number] = words[i].box;
                names[number] = words[i + 1].box;
                pageOf[number] = p;
            }
        }
    }
    QCOMPARE(numbers.size(), birds);
    for (int n = 1; n <= birds; ++n) {
        const int line = (n - 1) % 60 % 30; // its line in its column
        const int top = n - line;           // the first number of its column
        const QString where = QString("number %1").arg(n);
        QCOMPARE(pageOf[n], pupilsPages + (n - 1) / 60);
        QVERIFY2(qAbs(numbers[n].right() - numbers[top].right()) < 0.5, qPrintable(where));
        QVERIFY2(qAbs(names[n].left() - names[top].left()) < 0.5, qPrintable(where));
        QVERIFY2(names[n].left() > numbers[n].right(), qPrintable(where));
        if (line > 0)
            QVERIFY2(numbers[n].top() > numbers[n - 1].bottom(), qPrintable(where));
        if (line == 0 && (n - 1) % 60 == 30) {
            QVERIFY2(numbers[n].left() > names[n - 1].right(), qPrintable(where));
            QVERIFY2(qAbs(numbers[n].top() - numbers[n - 30].top()) < 0.5, qPrintable(where));
        }
    }
}

void TestSheet::shuffledOrder()
{
    QStringList key;
    QTemporaryDir dir;
    QVERIFY(MakeQuiz(dir.path(), TestList(13, key)));
    const auto keyOf = [&dir](const QStringList &options, QString *out = nullptr) {
        const QString pdf = dir.filePath("test.pdf");
        const ToolRun run = RunSheet(QStringList{dir.path(), "--numbers", "-o", pdf} + options);
        if (out)
            *out = run.out;
        return run.status == 0 ? PageTexts(pdf).value(2) : QString();
    };
    // A seed gives the same order on every machine and standard library. The order was worked out apart from
    // the tool, from the generator's numbers that the C++ standard fixes for std::mt19937 and a Fisher–Yates
    // shuffle from the last place down, each place drawn evenly (values over the largest multiple drawn
    // again).
    QCOMPARE(
        keyOf({"--shuffle=4711"}),
        "Lösungen · Vogeltest · Level 2 Deutsch · Vögel-Kurznamen · Reihenfolge: --shuffle=4711 "
        "1 Kurz 3 2 Schnäpper 3 Kurz 9 4 Kurz 7 5 Kurz 10 6 Kurz 6 7 Kurz 5 8 Kurz 4 9 Kurz 2 10 Kurz 13 "
        "11 Kurz 8 12 Kurz 12 13 Kurz 11");
    // Without one, another order each time, its seed named in the key and the tool's output, and that seed
    // prints the same order again.
    QString out;
    const QString first = keyOf({"--shuffle"}, &out);
    const QString second = keyOf({"--shuffle"});
    static const QRegularExpression seed("Reihenfolge: --shuffle=(\\d+) ");
    const QString firstSeed = seed.match(first).captured(1);
    QVERIFY2(!firstSeed.isEmpty(), qPrintable(first));
    QVERIFY2(out.endsWith("\n--shuffle=" + firstSeed + " prints the same order again\n"), qPrintable(out));
    QCOMPARE_NE(seed.match(second).captured(1), firstSeed);
    QCOMPARE(keyOf({"--shuffle=" + firstSeed}), first);
    // Every bird once, numbered 1 to 13.
    QStringList lines;
    static const QRegularExpression line("\\d+ (Schnäpper|Kurz \\d+)");
    for (const QRegularExpressionMatch &match : line.globalMatch(first))
        lines << match.captured();
    QCOMPARE(lines.size(), key.size());
    QStringList names = lines;
    for (int i = 0; i < lines.size(); ++i) {
        QVERIFY2(lines[i].startsWith(QString::number(i + 1) + ' '), qPrintable(lines[i]));
        names[i] = lines[i].section(' ', 1);
        key[i] = key[i].section(' ', 1);
    }
    names.sort();
    key.sort();
    QCOMPARE(names, key);
}

void TestSheet::shuffledHandout()
{
    // A handout has no key: its pages' foot names the order.
    QTemporaryDir dir;
    QVERIFY(MakeQuiz(dir.path(), SmallList));
    const QString pdf = dir.filePath("sheet.pdf");
    const ToolRun run = RunSheet({dir.path(), "--level", "1", "--shuffle=4711", "-o", pdf});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QStringList pages = PageTexts(pdf);
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages[0].startsWith("Level 1 · Deutsch · Vögel-Kurznamen "), qPrintable(pages[0]));
    QVERIFY2(pages[0].endsWith(" Reihenfolge: --shuffle=4711 Seite 1 von 1"), qPrintable(pages[0]));
}

void TestSheet::choicesToPickFrom()
{
    // The names sorted as a German dictionary sorts them, "Ä" with "A", each once; the box goes below the
    // pictures of the last page, where there is room for it.
    const QByteArray list = QByteArray(SourceHeader) +
                            "Zilpzalp\tZilpzalp\tCommon Chiffchaff\tChiffchaff\t3\n"
                            "Amsel\tAmsel\tCommon Blackbird\tBlackbird\t3\n"
                            "Ährenträgerpfau\tPfau\tGreen Peafowl\tPeafowl\t3\n"
                            "Blaumeise\tBlaumeise\tBlue Tit\tBlue Tit\t3\n";
    QByteArray many = list;
    for (int i = 5; i <= 13; ++i)
        many += QString("Vogel %1\tKurz %1\tBird %1\tShort %1\t3\n").arg(i).toUtf8();
    QTemporaryDir dir;
    QVERIFY(MakeQuiz(dir.path(), many));
    const QString pdf = dir.filePath("test.pdf");
    const ToolRun run = RunSheet({dir.path(), "--level", "3", "--numbers", "--choices", "-o", pdf});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QStringList names{"Ährenträgerpfau", "Amsel",    "Blaumeise", "Vogel 10", "Vogel 11",
                      "Vogel 12",        "Vogel 13", "Vogel 5",   "Vogel 6",  "Vogel 7",
                      "Vogel 8",         "Vogel 9",  "Zilpzalp"};
    const QStringList pages = PageTexts(pdf);
    QCOMPARE(pages.size(), 3);
    QCOMPARE(pages[0], (QStringList{"Vogeltest · Level 3", "Name: ___ Datum: ___"} + WritingLines(1, 12) +
                        QStringList{"Seite 1 von 2"})
                           .join(' '));
    QCOMPARE(pages[1], (QStringList{"Vogeltest · Level 3", "Name: ___ Datum: ___"} + WritingLines(13, 13) +
                        QStringList{"Zur Auswahl:"} + names + QStringList{"Seite 2 von 2"})
                           .join(' '));
}

void TestSheet::picturesPerPage_data()
{
    QTest::addColumn<QString>("perPage");
    QTest::addColumn<int>("pupilsPages");
    QTest::addColumn<int>("sizeAgainstDefault"); // the pictures' size against the default 12: -1, 0, 1
    QTest::newRow("6, larger") << "6" << 3 << 1;
    QTest::newRow("12, as by default") << "12" << 2 << 0;
    QTest::newRow("20, smaller") << "20" << 1 << -1;
}

void TestSheet::picturesPerPage()
{
    QFETCH(QString, perPage);
    QFETCH(int, pupilsPages);
    QFETCH(int, sizeAgainstDefault);
    QStringList key;
    QTemporaryDir dir;
    QVERIFY(MakeQuiz(dir.path(), TestList(13, key)));
    const QString pdf = dir.filePath("test.pdf");
    const QString byDefault = dir.filePath("default.pdf");
    QVERIFY(RunSheet({dir.path(), "--numbers", "-o", byDefault}).status == 0);
    const ToolRun run = RunSheet({dir.path(), "--numbers", "--per-page", perPage, "-o", pdf});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QStringList pages = PageTexts(pdf);
    QCOMPARE(pages.size(), pupilsPages + 1);
    for (int p = 0; p < pupilsPages; ++p)
        QVERIFY2(pages[p].endsWith(QString("Seite %1 von %2").arg(p + 1).arg(pupilsPages)),
                 qPrintable(pages[p]));
    QVERIFY2(pages.last().endsWith("13 Kurz 13"), qPrintable(pages.last()));
    // The same picture, 16 pixels wide, is printed at the fewer pixels per inch the larger it is drawn.
    const QList<int> resolutions = PictureResolutions(pdf);
    const QList<int> defaultResolutions = PictureResolutions(byDefault);
    QCOMPARE(resolutions.size(), 13);
    QCOMPARE(defaultResolutions.size(), 13);
    const int size = defaultResolutions[0] - resolutions[0];
    QCOMPARE((size > 0) - (size < 0), sizeAgainstDefault);
    QCOMPARE(resolutions, QList<int>(13, resolutions[0]));
}

void TestSheet::fullPagesWithTheBoxOfNames_data()
{
    QTest::addColumn<QString>("perPage");
    QTest::addColumn<QList<int>>("pictures"); // on each pupils' page
    QTest::addColumn<int>("boxPage");         // the pupils' page with the box of names, from 1
    // The sample's level 1 has 20 birds.
    QTest::newRow("6 a page") << "6" << QList<int>{6, 6, 6, 2} << 4;
    QTest::newRow("12 a page") << "12" << QList<int>{12, 8} << 2;
    QTest::newRow("20 a page: the box on a page of its own") << "20" << QList<int>{20, 0} << 2;
}

// Every page of pictures but the last holds as many as asked for, the first with its line for name and date
// too; the box of names goes below the last pictures where they leave room for it, else on a page after
// them.
void TestSheet::fullPagesWithTheBoxOfNames()
{
    QFETCH(QString, perPage);
    QFETCH(QList<int>, pictures);
    QFETCH(int, boxPage);
    QTemporaryDir dir;
    QVERIFY(MakeQuiz(dir.path(), ReadAll(TIRILO_SAMPLE_LIST)));
    const QString pdf = dir.filePath("test.pdf");
    const ToolRun run = RunSheet({dir.path(), "--level", "1", "--numbers", "--choices", "--shuffle=7",
                                  "--per-page", perPage, "-o", pdf});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const int pupilsPages = int(pictures.size());
    QList<int> onPages = PicturesPerPage(pdf);
    onPages.resize(pupilsPages + 1, 0); // with the key's page, which has no picture
    QCOMPARE(onPages, pictures + QList<int>{0});

    const QStringList texts = PageTexts(pdf);
    QCOMPARE(texts.size(), pupilsPages + 1);
    int number = 0;
    for (int p = 0; p < pupilsPages; ++p) {
        const QString page = texts[p];
        QVERIFY2(page.startsWith("Vogeltest · Level 1 Name: ___ Datum: ___ "), qPrintable(page));
        QVERIFY2(page.endsWith(QString("Seite %1 von %2").arg(p + 1).arg(pupilsPages)), qPrintable(page));
        for (int i = 0; i < pictures[p]; ++i)
            QVERIFY2(page.contains(QString(" %1 ___ ").arg(++number)), qPrintable(page));
        QCOMPARE(page.contains("Zur Auswahl:"), p + 1 == boxPage);
    }
    QCOMPARE(number, 20);
    // The box stands below the last line to write on of its page.
    const QList<PageWord> words = PageWords(pdf).value(boxPage - 1);
    qreal lowestLine = 0, box = -1;
    for (const PageWord &word : words) {
        if (word.text.startsWith("___"))
            lowestLine = std::max(lowestLine, word.box.bottom());
        if (word.text == "Zur")
            box = word.box.top();
    }
    QVERIFY2(box > lowestLine,
             qPrintable(QString("box at %1, pictures down to %2").arg(box).arg(lowestLine)));
}

void TestSheet::wrongCalls_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    const auto row = [](const char *name, const QStringList &options, int status, const QString &err,
                        const QByteArray &list = SmallList) {
        QTest::newRow(name) << list << options << status << err;
    };
    row("no such level", {"--level", "5", "-o", "@/sheet.pdf"}, 2, "--level must be 1, 2, 3, 4 or X");
    row("no such language", {"--language", "fra", "-o", "@/sheet.pdf"}, 2, "--language must be ger or eng");
    row("no output", {"--level", "1"}, 2, "\"-o FILE.pdf\" is missing");
    row("level without birds", {"--level", "4", "-o", "@/sheet.pdf"}, 1,
        "tirilo.dat: no bird of level 4, nothing written; the levels of its birds: 1, 2, 3, X; choose one "
        "with --level");
    row("no bird of level 2, where the sheet starts", {"-o", "@/sheet.pdf"}, 1,
        "tirilo.dat: no bird of level 2, nothing written; the levels of its birds: 1, X; choose one with "
        "--level",
        QByteArray(SourceHeader) + "Amsel\tAmsel\tCommon Blackbird\tBlackbird\t1\n"
                                   "Rosaflamingo\tFlamingo\tGreater Flamingo\tFlamingo\tX\n");
    row("output folder missing", {"-o", "@/nowhere/sheet.pdf"}, 1, "@/nowhere/sheet.pdf: cannot be written");
    row("pictures a page not offered", {"--per-page", "7", "-o", "@/sheet.pdf"}, 2,
        "--per-page must be 6, 12 or 20, not \"7\"");
    row("pictures a page not a number", {"--per-page", "zwölf", "-o", "@/sheet.pdf"}, 2,
        "--per-page must be 6, 12 or 20, not \"zwölf\"");
    row("seed not a number", {"--shuffle=ab", "-o", "@/sheet.pdf"}, 2,
        "--shuffle=SEED takes a whole number from 0 to 4294967295, not \"ab\"");
    row("seed too large", {"--shuffle=4294967296", "-o", "@/sheet.pdf"}, 2, "not \"4294967296\"");
    row("names to pick from without a test", {"--choices", "-o", "@/sheet.pdf"}, 2,
        "--choices goes with --numbers");
}

void TestSheet::wrongCalls()
{
    QFETCH(QByteArray, list);
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(QString, err);
    QTemporaryDir dir;
    QVERIFY(MakeQuiz(dir.path(), list));
    options.replaceInStrings("@", dir.path());
    const ToolRun run = RunSheet(QStringList{dir.path()} + options);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(err.replace("@", dir.path())), qPrintable(run.err));
    QVERIFY(!QFile::exists(dir.filePath("sheet.pdf")));
}

QTEST_GUILESS_MAIN(TestSheet)
#include "tst_sheet.moc"
