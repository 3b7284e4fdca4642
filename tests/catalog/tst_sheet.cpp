// The class handout of tirilo-catalog: the real program, run without a display, writes a PDF whose text is
// read back with pdftotext: the names as the quiz's answer list writes and orders them, a page per twelve
// birds, and a framed "Bild fehlt" for a picture that is missing or broken.
#include "AnswerList.h"
#include "BirdFiles.h"
#include "CatalogFixture.h"
#include "LevelSelection.h"

#include <QDir>
#include <QFile>
#include <QProcess>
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

struct SheetRun
{
    int status = -1;
    QString out;
    QString err;
};

// Runs tirilo-catalog sheet as a program of its own, where X11 is asked for and no display exists: the
// handout must need none.
SheetRun RunSheet(const QStringList &args)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("DISPLAY");
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(TIRILO_CATALOG_PROGRAM, QStringList{"sheet"} + args);
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit)
        return {};
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
            QString::fromUtf8(tool.readAllStandardError())};
}

// The text of each page of a PDF file, its white space simplified; empty when pdftotext cannot read it.
QStringList PageTexts(const QString &pdf)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-raw", "-enc", "UTF-8", pdf, "-"});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\f');
    pages.removeLast(); // every page ends in a form feed
    for (QString &page : pages)
        page = page.simplified();
    return pages;
}

// The expected text of each page: the heading, the names of up to twelve birds, the page number.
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

// A folder with the data files of list and a picture for every bird.
bool MakeQuiz(const QString &folder, const QByteArray &list)
{
    WriteAll(folder + "/birds.tsv", list);
    if (RunTool({"build", folder + "/birds.tsv", "-o", folder}).status != 0)
        return false;
    MakePictures(folder);
    return true;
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
    void missingAndBrokenPictures();
    void numberedTestWithItsKey();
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
    const SheetRun run = RunSheet(QStringList{dir.path()} + options + QStringList{"-o", pdf});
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
    const SheetRun run = RunSheet({dir.path(), "--level", "1", "-o", pdf});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY2(!run.err.contains("warning"), qPrintable(run.err));
    const QStringList pages = PageTexts(pdf);
    QCOMPARE(pages.size(), int((names.size() + 11) / 12));
    QCOMPARE(pages, ExpectedPages("Level 1 · Deutsch · Vögel-Kurznamen", names));
}

void TestSheet::missingAndBrokenPictures()
{
    QTemporaryDir dir;
    QVERIFY(MakeQuiz(dir.path(), SmallList));
    QVERIFY(QFile::remove(dir.filePath("pics/Amsel.jpg")));
    WriteAll(dir.filePath("pics/Gruenfink.jpg"), "no JPEG at all");
    const QString pdf = dir.filePath("sheet.pdf");
    const SheetRun run = RunSheet({dir.path(), "--level", "1", "--full", "-o", pdf});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.contains("warning: Amsel: picture \"./pics/Amsel.jpg\": Unable to open file"),
             qPrintable(run.err));
    QVERIFY2(run.err.contains("warning: Grünfink: picture \"./pics/Gruenfink.jpg\": JPEG error"),
             qPrintable(run.err));
    QCOMPARE(PageTexts(pdf), ExpectedPages("Level 1 · Deutsch", {"Zilpzalp", "Bild fehlt", "Amsel",
                                                                 "Bild fehlt", "Grünfink", "Weißstorch"}));
}

void TestSheet::numberedTestWithItsKey()
{
    // Thirteen birds of level 2, one of them named in UTF-8: two pages of pictures, then the key.
    QByteArray list =
        QByteArray(SourceHeader) + "Trauerschnäpper\tSchnäpper\tEuropean Pied Flycatcher\tFlycatcher\t2\n";
    QStringList key{"1 Schnäpper"};
    for (int i = 2; i <= 13; ++i) {
        list += QString("Vogel %1\tKurz %1\tBird %1\tShort %1\t2\n").arg(i).toUtf8();
        key << QString("%1 Kurz %1").arg(i);
    }
    QTemporaryDir dir;
    QVERIFY(MakeQuiz(dir.path(), list));
    const QString pdf = dir.filePath("test.pdf");
    const SheetRun run = RunSheet({dir.path(), "--numbers", "-o", pdf});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY2(!run.err.contains("warning"), qPrintable(run.err));
    QCOMPARE(run.out, "wrote 13 birds on 3 pages to " + pdf + "\n");

    // Numbers in the order of the data file, no name beside the pictures; the names only in the key.
    const QString heading = "Level 2 · Deutsch · Vögel-Kurznamen";
    QStringList numbers;
    for (int i = 1; i <= 13; ++i)
        numbers << QString::number(i);
    QCOMPARE(
        PageTexts(pdf),
        (QStringList{(QStringList{heading} + numbers.mid(0, 12) + QStringList{"Seite 1 von 3"}).join(' '),
                     (QStringList{heading, "13", "Seite 2 von 3"}).join(' '),
                     (QStringList{"Lösungen · " + heading} + key + QStringList{"Seite 3 von 3"}).join(' ')}));
}

void TestSheet::wrongCalls_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    const auto row = [](const char *name, const QStringList &options, int status, const QString &err) {
        QTest::newRow(name) << options << status << err;
    };
    row("no such level", {"--level", "5", "-o", "@/sheet.pdf"}, 2, "--level must be 1, 2, 3, 4 or X");
    row("no such language", {"--language", "fra", "-o", "@/sheet.pdf"}, 2, "--language must be ger or eng");
    row("no output", {"--level", "1"}, 2, "\"-o FILE.pdf\" is missing");
    row("level without birds", {"--level", "4", "-o", "@/sheet.pdf"}, 1,
        "no bird of level 4, nothing written");
    row("output folder missing", {"-o", "@/nowhere/sheet.pdf"}, 1, "@/nowhere/sheet.pdf: cannot be written");
}

void TestSheet::wrongCalls()
{
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(QString, err);
    QTemporaryDir dir;
    QVERIFY(MakeQuiz(dir.path(), SmallList));
    options.replaceInStrings("@", dir.path());
    const SheetRun run = RunSheet(QStringList{dir.path()} + options);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(err.replace("@", dir.path())), qPrintable(run.err));
    QVERIFY(!QFile::exists(dir.filePath("sheet.pdf")));
}

QTEST_GUILESS_MAIN(TestSheet)
#include "tst_sheet.moc"
