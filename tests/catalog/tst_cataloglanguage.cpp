// tirilo-catalog speaks the user's language, as the real program started with the user's locale: German
// where LC_ALL, LC_MESSAGES or LANG says German, English otherwise, and every count a sentence in both
// ("1 Vogel", "2 Vögel"; "1 bird", "2 birds").

#include "CatalogFixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A bird list of the first count of these birds, the third with a level that does not exist.
QByteArray BirdList(int count)
{
    // Each entry holds the five tab-separated fields of one bird; Kleiber's level 5 is the one
    // build rejects, so only a count of 3 makes the list fail.
    const QByteArray birds[] = {"Amsel\tAmsel\tCommon Blackbird\tBlackbird\t1\n",
                                "Star\tStar\tCommon Starling\tStarling\t1\n",
                                "Kleiber\tKleiber\tEurasian Nuthatch\tNuthatch\t5\n"};
    // The header takes the list's first line, so bird i (from 0) lands on line i + 2: Kleiber, the
    // third, is the "birds.tsv:4" of the error rows below.
    QByteArray list = SourceHeader;
    // count must lie between 0 and 3; a larger one would read past the end of birds.
    for (int i = 0; i < count; ++i)
        list += birds[i];
    return list;
}

// German is chosen here by LANG alone, with no LC_ALL or LC_MESSAGES given.
const ToolLocale German = {"LANG=de_DE.UTF-8"};
const ToolLocale English = EnglishLocale;

} // namespace

class TestCatalogLanguage : public QObject
{
    Q_OBJECT

private slots:
    void help_data();
    void help();
    void counts_data();
    void counts();
    void sheet_data();
    void sheet();
    void noEnglishInGerman();
};

// Each row gives the environment, the arguments and the text the output must begin with. The
// precedence rows check the order LC_ALL, then LC_MESSAGES, then LANG: a C locale in LC_ALL beats
// a German LANG, and a German LC_MESSAGES beats an English LANG.
void TestCatalogLanguage::help_data()
{
    QTest::addColumn<ToolLocale>("locale");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("start");

    const QString german =
        "Aufruf: tirilo-catalog BEFEHL ...\n\nMacht und prüft die Datendateien des Vogelquiz "
        "Tirilo (\"tirilo.dat\" und \"avikon.dat\").\n";
    const QString english = "Usage: tirilo-catalog COMMAND ...\n\nMakes and checks the data files of the "
                            "Tirilo bird quiz (\"tirilo.dat\" and \"avikon.dat\").\n";
    QTest::newRow("German") << German << QStringList{"--help"} << german;
    QTest::newRow("English") << English << QStringList{"--help"} << english;
    // An empty ToolLocale and a French locale both fall back to English.
    QTest::newRow("no locale at all") << ToolLocale{} << QStringList{"--help"} << english;
    QTest::newRow("another language") << ToolLocale{"LANG=fr_FR.UTF-8"} << QStringList{"--help"} << english;
    QTest::newRow("LC_ALL before LANG")
        << ToolLocale{"LANG=de_DE.UTF-8", "LC_ALL=C.UTF-8"} << QStringList{"--help"} << english;
    QTest::newRow("LC_MESSAGES before LANG")
        << ToolLocale{"LANG=en_GB.UTF-8", "LC_MESSAGES=de_DE.UTF-8"} << QStringList{"--help"} << german;
    // A command's own help is translated too, its placeholders (FOTO, ORDNER) included.
    QTest::newRow("a command's help, German") << German << QStringList{"fit", "--help"}
                                              << "Aufruf: tirilo-catalog fit FOTO... -o ORDNER [--crop | "
                                                 "--crop-at X,Y | --pad] [--force]\n";
}

// The help starts in the locale's language.
void TestCatalogLanguage::help()
{
    QFETCH(ToolLocale, locale);
    QFETCH(QStringList, args);
    QFETCH(QString, start);
    // Runs in the current folder, since --help reads no files.
    const ToolRun run = RunToolIn(QDir::currentPath(), args, locale);
    QCOMPARE(run.status, 0);
    // Only the start is compared, so the rest of the help may change; on failure the first 300
    // characters are shown.
    QVERIFY2(run.out.startsWith(start), qPrintable(run.out.left(300)));
}

void TestCatalogLanguage::counts_data()
{
    QTest::addColumn<ToolLocale>("locale");
    QTest::addColumn<int>("birds");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // %1 takes the word joining the two data file names: "und" in German, "and" in English.
    const QString files = "out/tirilo.dat %1 out/avikon.dat";
    QTest::newRow("1 bird, German") << German << 1 << 0
                                    << "1 Vogel nach " + files.arg("und") + " geschrieben\n"
                                    << "";
    QTest::newRow("2 birds, German") << German << 2 << 0
                                     << "2 Vögel nach " + files.arg("und") + " geschrieben\n"
                                     << "";
    QTest::newRow("1 bird, English") << English << 1 << 0 << "wrote 1 bird to " + files.arg("and") + "\n"
                                     << "";
    QTest::newRow("2 birds, English") << English << 2 << 0 << "wrote 2 birds to " + files.arg("and") + "\n"
                                      << "";
    // Three birds bring in Kleiber's level 5: build exits 1, prints nothing on out, and reports
    // the error and that nothing was written. The German field name is "Level", the English one
    // "Levels".
    QTest::newRow("an error, German")
        << German << 3 << 1 << ""
        << "birds.tsv:4: Level: \"5\" ist kein Level-Code (1, 2, 3, 4, X)\n1 Fehler, nichts geschrieben\n";
    QTest::newRow("an error, English")
        << English << 3 << 1 << ""
        << "birds.tsv:4: Levels: \"5\" is not a level code (1, 2, 3, 4, X)\n1 error, nothing written\n";
}

// What build says, in the locale's language, with the number of birds or errors.
void TestCatalogLanguage::counts()
{
    QFETCH(ToolLocale, locale);
    QFETCH(int, birds);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const QTemporaryDir dir;
    WriteAll(dir.filePath("birds.tsv"), BirdList(birds));
    // -o out puts the data files in a subfolder, named as such in the expected report.
    const ToolRun run = RunToolIn(dir.path(), {"build", "birds.tsv", "-o", "out"}, locale);
    // err is compared before out and status, so a failing row shows the tool's own message first.
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, status);
}

void TestCatalogLanguage::sheet_data()
{
    QTest::addColumn<ToolLocale>("locale");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("warning");

    // Only the start of the warning is matched, with contains, so the reason after the picture's
    // name is left open.
    QTest::newRow("German") << German << "2 Vögel auf 1 Seite nach sheet.pdf geschrieben\n"
                            << "Warnung: Amsel: Bild \"./pics/Amsel.jpg\": ";
    QTest::newRow("English") << English << "wrote 2 birds on 1 page to sheet.pdf\n"
                             << "warning: Amsel: picture \"./pics/Amsel.jpg\": ";
}

// The sheet's report and its warning of a missing picture in the locale's language; the sheet itself is
// German, for a German class, in every locale.
void TestCatalogLanguage::sheet()
{
    QFETCH(ToolLocale, locale);
    QFETCH(QString, out);
    QFETCH(QString, warning);
    const QTemporaryDir dir;
    WriteAll(dir.filePath("birds.tsv"), BirdList(2));
    // The data files are built first, in English; the build must succeed before the sheet can read
    // them from ".".
    QCOMPARE(RunToolIn(dir.path(), {"build", "birds.tsv"}, English).status, 0);
    // No pictures are made, so --allow-missing lets the sheet be written anyway, with a warning
    // for the missing picture; without it the sheet fails, as noEnglishInGerman expects.
    const ToolRun run =
        RunToolIn(dir.path(), {"sheet", ".", "--level", "1", "--allow-missing", "-o", "sheet.pdf"}, locale);
    QCOMPARE(run.out, out);
    QVERIFY2(run.err.contains(warning), qPrintable(run.err));
    QCOMPARE(run.status, 0);
}

// Under a German locale every message is German, the quiz's own English words ("File not found", "Unable
// to open file", "JPEG error") included, and each names the file and says what to do.
void TestCatalogLanguage::noEnglishInGerman()
{
    const QTemporaryDir dir;
    WriteAll(dir.filePath("birds.tsv"), BirdList(2));
    // The quiz folder is built in English; only the calls below run in German.
    QCOMPARE(RunToolIn(dir.path(), {"build", "birds.tsv", "-o", "quiz"}, English).status, 0);
    // Amsel's picture is missing, Star's a damaged JPEG.
    WriteAll(dir.filePath("quiz/pics/Star.jpg"),
             QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF", 10) + QByteArray(40, 'x'));
    // A German header naming only two of the five columns, then a line with one field: the two
    // build errors expected below.
    WriteAll(dir.filePath("wrong.tsv"), "Name\tKurzname\nAmsel\n");
    // A text file and bytes the tool reports as a HEIC photo, so fit has two files it must refuse.
    WriteAll(dir.filePath("photos/notes.txt"), "Liste der Fotos\n");
    WriteAll(dir.filePath("photos/IMG_0042.heic"), QByteArray("\0\0\0\x18"
                                                              "ftypheic",
                                                              12) +
                                                       QByteArray(100, 0));

    // One failing call: its arguments and the German fragments that must all appear in its output.
    struct Call
    {
        QStringList args;
        QStringList german; // parts of what it prints
    };
    // Each call is expected to fail; the sheet call lacks --allow-missing, so the missing picture
    // stops it and the message points to that option.
    const QList<Call> calls = {
        {{"check", "quiz"},
         {"Bild \"./pics/Amsel.jpg\": Datei \"./pics/Amsel.jpg\" lässt sich nicht öffnen: diese Datei gibt "
          "es nicht",
          "Bild \"./pics/Star.jpg\": JPEG-Fehler: die Datei ist abgeschnitten"}},
        {{"check", "nirgends"},
         {"nirgends/tirilo.dat: diese Datei gibt es nicht: den Ordner eines Quiz nennen, oder seine "
          "Datendateien "
          "mit \"tirilo-catalog build LISTE -o nirgends\" machen"}},
        {{"build", "wrong.tsv", "-o", "out"},
         {"wrong.tsv:1: Kopfzeile: muss die Spaltennamen \"Deutscher Name\", \"Deutscher Kurzname\", "
          "\"Englischer Name\", \"Englischer Kurzname\", \"Level\" enthalten",
          "wrong.tsv:2: Felder: 1 Feld statt 5; die Felder mit Tabulatoren trennen"}},
        {{"fit", "photos"}, {"tirilo-catalog fit: -o ORDNER fehlt"}},
        {{"fit", "photos", "-o", "pics"},
         {"photos/notes.txt: ist ein Text, kein Bild", "photos/IMG_0042.heic: ist ein HEIC-Foto",
          "heif-convert photos/IMG_0042.heic photos/IMG_0042.jpg"}},
        {{"sheet", "quiz", "--level", "1", "-o", "sheet.pdf"},
         {"Amsel: Bild \"./pics/Amsel.jpg\": Datei \"./pics/Amsel.jpg\" lässt sich nicht öffnen",
          "Star: Bild \"./pics/Star.jpg\": JPEG-Fehler", "--allow-missing"}},
    };
    // Fragments of the English messages; none may appear anywhere in the German output, so a
    // single untranslated message fails the test.
    const QStringList english = {"Unable to open file",
                                 "JPEG error",
                                 "File not found",
                                 "must be the column",
                                 "instead of",
                                 "header:",
                                 "fields:",
                                 "Usage:",
                                 "is no picture",
                                 "PHOTO.heic",
                                 "No such file",
                                 "picture \"",
                                 "warning",
                                 "cannot be"};
    for (const Call &call : calls) {
        const ToolRun run = RunToolIn(dir.path(), call.args, German);
        // Out and err are searched together, so a message passes whichever stream it goes to.
        const QString printed = run.out + run.err;
        // A non-zero status is required of each call; the joined arguments name the one that did
        // not fail.
        QVERIFY2(run.status != 0, qPrintable(call.args.join(' ')));
        for (const QString &part : call.german)
            QVERIFY2(printed.contains(part), qPrintable(part + "\n" + printed));
        for (const QString &word : english)
            QVERIFY2(!printed.contains(word), qPrintable(word + "\n" + printed));
    }
}

// Runs the slots without creating a GUI application.
QTEST_GUILESS_MAIN(TestCatalogLanguage)
#include "tst_cataloglanguage.moc"
