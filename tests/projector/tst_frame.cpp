// Under a real window manager: full screen and back, the window returns to where it was, frame and title bar
// on the screen; on a classroom projector's small screen, a factor too large for it is lowered so that every
// window and box lies on the screen. The offscreen platform draws no frames, so this test starts an X server
// of its own (Xvfb) with openbox, and runs the window in a child run of itself on that display.
#include "ModalBoxes.h"
#include "WindowSession.h"
#include "WindowZoom.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTableWidget>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

// Set in a child run: the zoom the window starts with.
constexpr char ChildZoom[] = "TIRILO_TEST_FRAME_ZOOM";
// Set in a child run that opens every window and box and writes where each lies.
constexpr char ChildEveryWindow[] = "TIRILO_TEST_FRAME_EVERY_WINDOW";

QString Text(const QRect &rect)
{
    return QStringLiteral("%1 %2 %3 %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QRect Rect(const QString &text)
{
    const QStringList numbers = text.split(' ');
    return numbers.size() == 4 ? QRect(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(),
                                       numbers[3].toInt())
                               : QRect();
}

// A child run: the window at zoom on the window manager's display, full screen on and off; writes the
// frame's place before and after and the screen's, a line each.
int FullScreenTwice(double zoom)
{
    BirdFolder folder(GardenBirds());
    TfTL window(folder.path(), {}, zoom);
    window.show();
    // The frame as the platform reports it now: QWidget keeps the first answer, which may come before the
    // window manager has framed the window.
    const auto frame = [&] { return window.windowHandle()->frameGeometry(); };
    const auto framed = [&] { return frame().top() < window.geometry().top(); };
    // A window mapped while openbox still starts up may stay unmanaged; shown again, it is managed.
    for (int attempt = 0; attempt < 5 && !QTest::qWaitFor(framed, 10000); ++attempt) {
        window.hide();
        window.show();
    }
    if (!framed()) {
        std::fprintf(stderr, "the window manager put no frame around the window\n");
        return 1;
    }
    const QRect before = frame();
    const QRect screen = window.screen()->geometry();
    auto *zoomer = window.findChild<WindowZoom *>("windowZoom");
    zoomer->toggleFullScreen();
    if (!QTest::qWaitFor([&] { return window.geometry() == screen; }, 20000)) {
        std::fprintf(stderr, "the window did not fill the screen\n");
        return 1;
    }
    zoomer->toggleFullScreen();
    // The window manager answers in steps; the place it settles at counts.
    (void)QTest::qWaitFor([&] { return frame() == before; }, 5000);
    QTest::qWait(500);
    std::printf("%s\n%s\n%s\n", qPrintable(Text(before)), qPrintable(Text(frame())),
                qPrintable(Text(screen)));
    return 0;
}

// The frame of a window as the platform reports it now, once the window manager has drawn it; an empty
// rectangle when it has not within a while. QWidget keeps the first answer, which may come before.
QRect FrameOnceFramed(QWidget *window)
{
    const auto frame = [&] { return window->windowHandle()->frameGeometry(); };
    const auto framed = [&] { return frame().top() < window->geometry().top(); };
    if (!QTest::qWaitFor(framed, 10000))
        return {};
    // The window manager answers in steps; the place it settles at counts.
    QTest::qWait(300);
    return frame();
}

// Opens the modal window that open shows, and writes a line with name and its frame once it is framed; then
// closes it as a user would.
void WriteModalFrame(const char *name, const std::function<void()> &open)
{
    bool written = false;
    QTimer::singleShot(0, [&] {
        QWidget *box = nullptr;
        if (QTest::qWaitFor([&] { return (box = QApplication::activeModalWidget()) != nullptr; }, 10000)) {
            std::printf("%s %s\n", name, qPrintable(Text(FrameOnceFramed(box))));
            written = true;
            box->close();
        }
    });
    open();
    if (!written)
        std::printf("%s never opened\n", name);
}

// A child run: the window at zoom on the window manager's display, with each window and box it opens; writes
// the screen's free area, then a line for each window's frame, then one for each control of the main window,
// in the screen's coordinates.
int EveryWindowOnScreen(double zoom)
{
    BirdFolder folder(GardenBirds());
    QTemporaryDir store;
    TfTL window(folder.path(), store.filePath("progress.sqlite"), zoom);
    window.show();
    TfTLProbe p(window);
    std::printf("screen %s\n", qPrintable(Text(window.screen()->availableGeometry())));
    std::printf("main %s\n", qPrintable(Text(FrameOnceFramed(&window))));
    for (QWidget *control : window.centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (control->isVisible())
            std::printf("control:%s %s\n", qPrintable(control->objectName()),
                        qPrintable(Text(QRect(control->mapToGlobal(QPoint()), control->size()))));
    WriteModalFrame("help", [&] { p.choose("mHelpHelp"); });
    WriteModalFrame("about", [&] { p.choose("mHelpAbout"); });
    WriteModalFrame("keys", [&] { p.choose("mHelpKeys"); });
    p.click("btStart");
    p.answer(p.otherName());
    p.click("btStart");
    p.choose("mFileReview");
    auto *review = window.findChild<QDialog *>("reviewWindow");
    std::printf("look-back %s\n", qPrintable(Text(FrameOnceFramed(review))));
    auto *list = review->findChild<QTableWidget *>("reviewList");
    emit list->activated(list->model()->index(0, 0));
    QTest::qWait(500);
    std::printf("look-back-large %s\n", qPrintable(Text(review->windowHandle()->frameGeometry())));
    review->close();
    p.choose("mFileProgress");
    auto *progress = window.findChild<QDialog *>("progressWindow");
    std::printf("progress %s\n", qPrintable(Text(FrameOnceFramed(progress))));
    progress->close();
    WriteModalFrame("players", [&] { p.choose("mFileProgressPlayers"); });
    return 0;
}

// An X server and openbox on it, for as long as this lives; their home is a temporary folder.
class FramedDisplay
{
public:
    explicit FramedDisplay(const QString &screenSize = "1600x1200")
    {
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_CACHE_HOME", home.filePath("cache"));
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        QDir(home.path()).mkdir("runtime");
        QFile::setPermissions(home.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
        environment.remove("XAUTHORITY");
        // This display has no session bus. Without an address, libdbus would try to launch one for it through
        // the display, and keep the buffer of that attempt to the end of the run (LeakSanitizer sees it).
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("runtime/bus"));
        // The server picks a free display number and writes it to its standard output.
        server.setProcessEnvironment(environment);
        server.start("Xvfb", {"-displayfd", "1", "-screen", "0", screenSize + "x24", "-nolisten", "tcp"});
        QString number;
        while (server.waitForReadyRead(30000)) {
            number += QString::fromLatin1(server.readAllStandardOutput());
            if (number.contains('\n'))
                break;
        }
        if (!number.trimmed().isEmpty()) {
            display = ':' + number.trimmed();
            environment.insert("DISPLAY", display);
            manager.setProcessEnvironment(environment);
            // On a loaded machine openbox now and then finds the new display refusing it and ends at once; a
            // second start gets in.
            for (int attempt = 0; attempt < 3 && !managing; ++attempt) {
                if (attempt > 0)
                    QTest::qWait(500);
                manager.start("openbox", {});
                const auto settled = [this] { return managerReady() || manager.state() != QProcess::Running; };
                managing = manager.waitForStarted() && QTest::qWaitFor(settled, 60000) && managerReady();
                if (!managing && manager.state() == QProcess::NotRunning)
                    failedStarts += managerOutput();
            }
        }
    }
    ~FramedDisplay()
    {
        for (QProcess *process : {&manager, &server}) {
            process->terminate();
            if (!process->waitForFinished(10000))
                process->kill();
            process->waitForFinished();
        }
    }

    // openbox announces itself on the root window once it manages windows; one mapped before would be
    // adopted later, and Qt might not learn of its frame.
    bool managerReady() const
    {
        QProcess query;
        query.setProcessEnvironment(environment);
        query.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
        return query.waitForFinished(10000) && query.readAllStandardOutput().contains("window id");
    }

    // What openbox said, and whether it still runs.
    QString managerOutput()
    {
        const QString said = QString::fromLocal8Bit(manager.readAllStandardOutput() + manager.readAllStandardError());
        return (manager.state() == QProcess::Running ? QStringLiteral("(running) ") : QStringLiteral("(ended) ")) +
               said;
    }

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString display; // empty when the server did not start
    bool managing = false;
    QString failedStarts; // what each openbox that ended at once said
    QProcess server;
    QProcess manager;
};

} // namespace

class TestFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char *program : {"Xvfb", "openbox", "xprop"})
            QVERIFY2(!QStandardPaths::findExecutable(program).isEmpty(),
                     qPrintable(QStringLiteral("%1 is missing: scripts/install-deps.sh installs it").arg(program)));
    }

    void backWhereItWas_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::newRow("designed size") << 1.0;
        QTest::newRow("zoom 1.5") << 1.5;
    }
    void backWhereItWas()
    {
        QFETCH(double, zoom);
        FramedDisplay display;
        const QStringList lines = ChildRun(display, ChildZoom, zoom);
        QVERIFY2(lines.size() >= 3, qPrintable(lines.join('\n')));
        const QRect before = Rect(lines[0]);
        const QRect after = Rect(lines[1]);
        const QRect screen = Rect(lines[2]);
        QVERIFY2(before.isValid() && screen.contains(before), qPrintable(lines[0]));
        QCOMPARE(after, before);
        QVERIFY(screen.contains(after));
    }

    // A classroom projector's screens: at "--zoom 2" the main window, its controls and every window and box
    // it opens lie on the screen, their frames included.
    void everyWindowOnASmallScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("1280 × 800") << "1280x800";
        QTest::newRow("1024 × 768") << "1024x768";
    }
    void everyWindowOnASmallScreen()
    {
        QFETCH(QString, screen);
        FramedDisplay display(screen);
        const QStringList lines = ChildRun(display, ChildEveryWindow, 2.0);
        QVERIFY2(!lines.isEmpty() && lines[0].startsWith("screen "), qPrintable(lines.join('\n')));
        const QRect room = Rect(lines[0].section(' ', 1));
        QVERIFY2(room.isValid(), qPrintable(lines[0]));
        QStringList windows;
        for (const QString &line : lines.mid(1)) {
            const QString name = line.section(' ', 0, 0);
            const QRect place = Rect(line.section(' ', 1));
            QVERIFY2(place.isValid() && room.contains(place), qPrintable(line));
            windows << name;
        }
        for (const char *name : {"main", "control:btStart", "control:edScore1", "help", "about", "keys",
                                 "look-back", "look-back-large", "progress", "players"})
            QVERIFY2(windows.contains(name), name);
    }

private:
    // Runs this test in a child run on display, with variable set to value; the lines it wrote.
    static QStringList ChildRun(FramedDisplay &display, const char *variable, double value)
    {
        if (display.display.isEmpty())
            qFatal("Xvfb gave no display");
        if (!display.managing)
            qFatal("openbox did not start: %s", qPrintable(display.failedStarts + display.managerOutput()));
        QProcess child;
        QProcessEnvironment environment = display.environment;
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert(variable, QString::number(value));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        if (!child.waitForFinished(120000))
            return {QStringLiteral("the child run did not end")};
        const QString errors = QString::fromUtf8(child.readAllStandardError());
        if (child.exitCode() != 0)
            return {errors};
        QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        return lines.isEmpty() ? QStringList{errors} : lines;
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(ChildZoom))
        return FullScreenTwice(qEnvironmentVariable(ChildZoom).toDouble());
    if (qEnvironmentVariableIsSet(ChildEveryWindow))
        return EveryWindowOnScreen(qEnvironmentVariable(ChildEveryWindow).toDouble());
    TestFrame test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frame.moc"
