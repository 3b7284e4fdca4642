// The error box as a user answers it: OK, the default, goes on, and so does Return; "Programm beenden" ends
// the program. Ending it ends the process, so each answer is given in a child run of this test program.
#include "ErrorBox.h"
#include "ModalBoxes.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

// Set in a child run: how it answers the error box ("Return", or the caption of the button it clicks).
constexpr char ChildAnswer[] = "TIRILO_TEST_ERROR_BOX_ANSWER";

// A child run: one handler fails, the box is answered, and what follows is written to standard output.
int AnswerOneError(const QString &answer)
{
    ModalBoxes boxes = answer == "Return"             ? ModalBoxes(Qt::Key_Return)
                       : answer == "Programm beenden" ? ModalBoxes(QMessageBox::Abort)
                                                      : ModalBoxes(QMessageBox::Ok);
    RunGuarded(nullptr, {}, [] { throw std::runtime_error("File not found"); });
    std::printf("went on after %zu box(es)\n", boxes.seen().size());
    return EXIT_SUCCESS;
}

} // namespace

class TestErrorBox : public QObject
{
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        const QString wentOn = "went on after 1 box(es)\n";
        QTest::newRow("OK goes on") << "OK" << EXIT_SUCCESS << wentOn;
        QTest::newRow("Return chooses OK and goes on") << "Return" << EXIT_SUCCESS << wentOn;
        QTest::newRow("Programm beenden ends the program") << "Programm beenden" << EXIT_FAILURE << QString();
    }
    void answers()
    {
        QFETCH(QString, answer);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(ChildAnswer, answer);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), exitCode);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), output);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString answer = qEnvironmentVariable(ChildAnswer);
    if (!answer.isEmpty())
        return AnswerOneError(answer);
    TestErrorBox test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_errorbox.moc"
