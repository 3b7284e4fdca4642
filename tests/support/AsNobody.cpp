/*
 * Lets a test row that needs a user other than root run again as the user "nobody". RunningAsRoot
 * checks the effective user id. RunRowAsNobody runs this test binary again through setpriv,
 * selecting only the current function and data row. The row passes only if that child exits
 * normally with 0.
 */
#include "AsNobody.h"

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

void RunRowAsNobody()
{
    const passwd *nobody = ::getpwnam("nobody");
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (!nobody || setpriv.isEmpty())
        QSKIP("running as root without the user nobody or setpriv");
    // The selection "function:tag" makes QTest run just this one row in the child.
    QString selection = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        selection += ':' + QString::fromLocal8Bit(QTest::currentDataTag());
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(setpriv,
                {QString("--reuid=%1").arg(nobody->pw_uid), QString("--regid=%1").arg(nobody->pw_gid),
                 "--clear-groups", "--", QCoreApplication::applicationFilePath(), selection});
    QVERIFY(child.waitForFinished(120000));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             child.readAll().constData());
}
