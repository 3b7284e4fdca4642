/*
 * Finds the user nobody and the setpriv program, then starts this test program through setpriv
 * with nobody's user and group ids and no supplementary groups. The child is limited to the
 * running function and data row. It reports whether the child ended normally with code 0, together
 * with its merged output.
 */
#include "RerunAsNobody.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

bool RunningAsRoot()
{
    return ::geteuid() == 0;
}

UnprivilegedRun RerunAsNobody()
{
    UnprivilegedRun run;
    const passwd *nobody = ::getpwnam("nobody");
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (!nobody || setpriv.isEmpty())
        return run;
    run.possible = true;
    // QTest takes a "function:tag" argument to run a single data row.
    QString selection = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        selection += ':' + QString::fromLocal8Bit(QTest::currentDataTag());
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(setpriv,
                {QString("--reuid=%1").arg(nobody->pw_uid), QString("--regid=%1").arg(nobody->pw_gid),
                 "--clear-groups", "--", QCoreApplication::applicationFilePath(), selection});
    // Waits two minutes at most; a child still running then counts as failed.
    const bool ended = child.waitForFinished(120000);
    run.passed = ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    run.output = child.readAll();
    return run;
}
