// The command line of tirilo: the folder to play in, help and version, and wrong calls, all settled before a
// window could open.
#include "AsNobody.h"
#include "CommandLine.h"
#include "ProgressStore.h"
#include "TestBirds.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>
#include <unistd.h>

namespace {

// On X11 without a display, Qt would abort at start; so an answer of the program run so shows that Qt never
// started.
QProcessEnvironment WithoutDisplay()
{
    // The test starts from the caller's environment, forces the X11 platform and removes both
    // display variables. Any Qt start in the child then fails.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    return environment;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void prepareStart_data();
    void prepareStart();
    void playsTheFolderItStartsIn_data();
    void playsTheFolderItStartsIn();
    void endsBeforeQtStarts_data();
    void endsBeforeQtStarts();
    void exportsWithoutAWindow();
    void exportsWithTheFoldersNames();
};

void TestCommandLine::prepareStart_data()
{
    // In the arguments and the expected folder, "@" stands for a fresh temporary folder that holds "birds"
    // (a folder), "-birds" (a folder), "locked" (a folder nobody may enter) and "list.txt" (a file).
    QTest::addColumn<QStringList>("args");
    // In this column, a status of -1 stands for PrepareStart returning no value, meaning the
    // program goes on to play.
    QTest::addColumn<int>("status"); // -1: go on and play
    QTest::addColumn<QString>("folder"); // the folder played; the working folder never changes
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const auto row = [](const char *name, const QStringList &args, int status, const QString &folder,
                        const QString &out, const QString &err) {
        QTest::newRow(name) << args << status << folder << out << err;
    };
    row("folder", {"@/birds"}, -1, "@/birds", "", "");
    // "--" ends the options, so a folder whose name starts with a dash is taken as a folder.
    row("folder with a dash after --", {"--", "@/-birds"}, -1, "@/-birds", "", "");
    row("missing folder", {"@/nest"}, 2, "@", "", "tirilo: Den Ordner „@/nest“ gibt es nicht.\n");
    row("file instead of folder", {"@/list.txt"}, 2, "@", "", "tirilo: „@/list.txt“ ist kein Ordner.\n");
    row("folder without permission", {"@/locked"}, 2, "@", "",
        "tirilo: Der Ordner „@/locked“ darf nicht geöffnet werden (keine Berechtigung).\n");
    row("empty folder name", {""}, 2, "@", "",
        "tirilo: Der Name des Ordners ist leer.\nAufruf: tirilo [ORDNER]\n„tirilo --help“ zeigt mehr.\n");
    row("--help", {"--help"}, 0, "@", "Aufruf: tirilo [ORDNER]\n", "");
    // Help wins even when a folder is given, and it ends with status 0.
    row("-h beside a folder", {"@/birds", "-h"}, 0, "@", "Aufruf: tirilo [ORDNER]\n", "");
    row("--version", {"--version"}, 0, "@", "tirilo " TIRILO_VERSION "\n", "");
    row("unknown option", {"--fullscreen"}, 2, "@", "",
        "tirilo: unbekannte Option „--fullscreen“\nAufruf: tirilo [ORDNER]\n„tirilo --help“ zeigt mehr.\n");
    // After "--" both names are folders; the second one is named in the complaint.
    row("two folders", {"--", "@/birds", "@/-birds"}, 2, "@", "",
        "tirilo: mehr als ein Ordner angegeben: „@/-birds“\nAufruf: tirilo [ORDNER]\n"
        "„tirilo --help“ zeigt mehr.\n");
}

void TestCommandLine::prepareStart()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, folder);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // Root can enter a folder with no permissions, so the "locked" case would not fail as
    // expected.
    if (QString(QTest::currentDataTag()) == "folder without permission" && RunningAsRoot()) {
        // Root enters every folder, so this row runs again in a child process as the user "nobody".
        RunRowAsNobody();
        return;
    }
    QTemporaryDir temporary;
    // canonicalPath resolves symbolic links, and every "@" in a row is replaced by this resolved
    // path.
    const QString base = QDir(temporary.path()).canonicalPath();
    QVERIFY(QDir(base).mkpath("birds") && QDir(base).mkpath("-birds") && QDir(base).mkpath("locked"));
    QFile list(base + "/list.txt");
    // Opening the file for writing creates "list.txt" empty, which is all the "file instead of
    // folder" row needs.
    QVERIFY(list.open(QIODevice::WriteOnly));
    // Clearing every permission bit makes "locked" impossible to enter for anyone but root.
    QVERIFY(QFile::setPermissions(base + "/locked", QFileDevice::Permissions()));
    const QString workingFolder = QDir::currentPath();

    std::vector<std::string> arguments;
    for (const QString &arg : args)
        arguments.push_back(QString(arg).replace("@", base).toStdString());
    std::ostringstream printed;
    std::ostringstream complaints;
    const std::optional<int> result = PrepareStart(arguments, printed, complaints);
    // Permissions are restored right after the call, before any QCOMPARE can return early, so
    // QTemporaryDir can still remove "locked".
    QFile::setPermissions(base + "/locked",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QCOMPARE(result.value_or(-1), status);
    // The working folder is checked to show that PrepareStart never changes it.
    QCOMPARE(QDir::currentPath(), workingFolder);
    // The played folder is only compared when the program goes on; for rows that end, the "folder"
    // column is not checked.
    if (!result)
        QCOMPARE(QString::fromStdString(PlayedFolder(ParseCommandLine(arguments))),
                 QString(folder).replace("@", base));
    // Help is long: its first line stands for it, and it must name both options.
    const QString printedText = QString::fromStdString(printed.str());
    // Only the start of the printed text is compared, as long as the expected text. For
    // "--version" that is the whole line.
    QCOMPARE(printedText.left(out.size()), out.replace("@", base));
    if (out.startsWith("Aufruf"))
        QVERIFY(printedText.contains("--help") && printedText.contains("--version"));
    // Complaints are compared whole, so nothing extra may follow the expected message.
    QCOMPARE(QString::fromStdString(complaints.str()), err.replace("@", base));
}

void TestCommandLine::playsTheFolderItStartsIn_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("folder"); // "@": the folder it starts in
    QTest::newRow("no folder given") << QStringList{} << "@";
    QTest::newRow("a folder relative to it") << QStringList{"birds"} << "@/birds";
}

// No folder given means the folder the program starts in; a relative folder is found from there.
void TestCommandLine::playsTheFolderItStartsIn()
{
    QFETCH(QStringList, args);
    QFETCH(QString, folder);
    QTemporaryDir temporary;
    const QString base = QDir(temporary.path()).canonicalPath();
    QVERIFY(QDir(base).mkpath("birds"));
    std::string played;
    {
        // Parsing happens while startedIn has set the working folder to base, so no argument or a
        // relative one is resolved against it.
        const WorkingFolder startedIn(base);
        std::vector<std::string> arguments;
        for (const QString &arg : args)
            arguments.push_back(arg.toStdString());
        std::ostringstream printed, complaints;
        // std::nullopt means PrepareStart lets the program go on to play.
        QCOMPARE(PrepareStart(arguments, printed, complaints), std::nullopt);
        played = PlayedFolder(ParseCommandLine(arguments));
    }
    QCOMPARE(QString::fromStdString(played), QString(folder).replace("@", base));
}

// These cases run the real program as a child process without a display. An answer from it shows
// that each call ended before Qt started.
void TestCommandLine::endsBeforeQtStarts_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const auto row = [](const char *name, const QStringList &args, int status, const QString &out,
                        const QString &err) { QTest::newRow(name) << args << status << out << err; };
    row("--help", {"--help"}, 0, "Aufruf: tirilo [ORDNER]\n", "");
    row("--version", {"--version"}, 0, "tirilo " TIRILO_VERSION "\n", "");
    row("missing folder", {"/nonexistent/nest"}, 2, "",
        "tirilo: Den Ordner „/nonexistent/nest“ gibt es nicht.\n");
    row("unknown option", {"-x"}, 2, "", "tirilo: unbekannte Option „-x“\n");
    row("--progress without its file", {"--progress"}, 2, "",
        "tirilo: --progress braucht eine Datei, z. B. „--progress fortschritt.csv“.\n");
    // An export from a store that does not exist ends with status 1, unlike the status 2 of a
    // wrong call.
    row("export of a store never made", {"--progress=/nonexistent/f.sqlite", "--export-progress", "/tmp/x.csv"}, 1,
        "", "tirilo: Es gibt noch keinen gespeicherten Fortschritt: „/nonexistent/f.sqlite“ fehlt.\n");
}

void TestCommandLine::endsBeforeQtStarts()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess tirilo;
    tirilo.setProcessEnvironment(WithoutDisplay());
    tirilo.start(TIRILO_PROGRAM, args);
    QVERIFY(tirilo.waitForFinished(60000));
    // NormalExit, together with the expected code, rules out an abort from a Qt start.
    QCOMPARE(tirilo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tirilo.exitCode(), status);
    QCOMPARE(QString::fromUtf8(tirilo.readAllStandardOutput()).left(out.size()), out);
    const QString complaints = QString::fromUtf8(tirilo.readAllStandardError());
    QCOMPARE(complaints.left(err.size()), err);
    // When no complaint is expected, standard error must be entirely empty, not just start with
    // the empty string.
    if (err.isEmpty())
        QCOMPARE(complaints, QString());
}

// A teacher's table from the command line, as the window writes it, with no display to open a window on.
void TestCommandLine::exportsWithoutAWindow()
{
    QTemporaryDir folder;
    const QString store = folder.filePath("klasse.sqlite"), table = folder.filePath("klasse.csv");
    {
        AnswerRecord answer;
        // The store holds one right answer, with a fixed time in UTC milliseconds.
        answer.utcMillis = 1'700'000'000'000;
        answer.player = "Anna";
        answer.bird = answer.namedBird = answer.answer = "Amsel";
        answer.right = true;
        // The store object lives only for this statement, so it is closed before the child process
        // opens the same file.
        ProgressStore(store.toStdString()).record(answer);
    }
    QProcess tirilo;
    tirilo.setProcessEnvironment(WithoutDisplay());
    tirilo.start(TIRILO_PROGRAM, {"--export-progress", table, "--progress", store});
    QVERIFY(tirilo.waitForFinished(60000));
    QCOMPARE(tirilo.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(tirilo.readAllStandardOutput()),
             "Der Fortschritt aller Spieler steht in „" + table + "“.\n");
    QFile file(table);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray csv = file.readAll();
    // The table starts with the UTF-8 byte order mark, its fields are separated by semicolons, and
    // its rows end with "\r\n".
    QVERIFY(csv.startsWith("\xEF\xBB\xBFSpieler;Vogel;"));
    QVERIFY(csv.contains("\r\nAnna;Amsel;1;1;100 %;"));
}

// Both tables at once, with the birds spelt as FOLDER's bird list spells them; a bird the list does not
// know keeps its stored name.
void TestCommandLine::exportsWithTheFoldersNames()
{
    // The bird list spells the greenfinch "Gruenfink", yet the table is expected to show
    // "Grünfink". "Seeadler" is not in the list and keeps its stored name.
    const BirdFolder birds({{"Gruenfink", "Gruenfink", "Greenfinch", "Greenfinch", "2", "u"},
                            {"Amsel", "Amsel", "Blackbird", "Blackbird", "12", ""}},
                           false);
    QTemporaryDir folder;
    const QString store = folder.filePath("familie.sqlite"), table = folder.filePath("fortschritt.csv"),
                  summary = folder.filePath("übersicht.csv");
    {
        ProgressStore kept(store.toStdString());
        for (const char *bird : {"Gruenfink", "Seeadler"}) {
            AnswerRecord answer;
            answer.utcMillis = 1'700'000'000'000;
            answer.player = "Mama";
            answer.bird = answer.namedBird = answer.answer = bird;
            answer.right = true;
            kept.record(answer);
        }
    }
    QProcess tirilo;
    tirilo.setProcessEnvironment(WithoutDisplay());
    // The folder comes first as a plain argument. "--export-summary=" shows the form with "="
    // being accepted beside the separate-argument form.
    tirilo.start(TIRILO_PROGRAM,
                 {birds.path(), "--progress", store, "--export-progress", table, "--export-summary=" + summary});
    QVERIFY(tirilo.waitForFinished(60000));
    // Standard error is checked first, so an unexpected complaint fails the test before the exit
    // code does.
    QCOMPARE(tirilo.readAllStandardError(), QByteArray());
    QCOMPARE(tirilo.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(tirilo.readAllStandardOutput()),
             "Der Fortschritt aller Spieler steht in „" + table + "“.\nDie Übersicht aller Spieler steht in „" +
                 summary + "“.\n");
    QFile file(table);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(file.readAll());
    QVERIFY2(csv.contains("\r\nMama;Grünfink;1;1;100 %;"), qPrintable(csv));
    QVERIFY2(csv.contains("\r\nMama;Seeadler;1;1;100 %;"), qPrintable(csv));
    QFile overview(summary);
    QVERIFY(overview.open(QIODevice::ReadOnly));
    // The summary is compared byte for byte: the byte order mark, the header and one row for Mama,
    // covering both stored answers.
    QCOMPARE(overview.readAll(), "\xEF\xBB\xBFSpieler;Antworten;Anteil richtig;Level 1 sicher;Level 1 am Lernen;"
                                 "Level 1 neu;Level 2 sicher;Level 2 am Lernen;Level 2 neu;erster Tag;letzter Tag\r\n"
                                 "Mama;2;100 %;0;0;1;0;1;1;14.11.2023;14.11.2023\r\n");
}

// QTEST_GUILESS_MAIN starts no GUI application, as none of these tests opens a window in this
// process.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
