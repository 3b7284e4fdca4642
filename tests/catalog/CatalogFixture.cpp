/*
 * Helpers for the catalog tests: they run the catalog tool, read and write whole files, and fill a
 * folder with pictures. The tool runs in one of two ways. RunTool calls it inside this process,
 * collecting what it prints into strings. RunToolIn starts it as a separate program whose language
 * settings come only from the given locale. MakePictures reads the German data file in a folder
 * and saves one placeholder JPEG at each bird's picture path.
 */
#include "CatalogFixture.h"

#include "BirdFiles.h"
#include "CatalogTool.h"
#include "PicturePath.h"
#include "ToolTranslation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTest>

#include <sstream>

ToolRun RunTool(const QStringList &args)
{
    std::vector<std::string> arguments;
    for (const QString &arg : args)
        arguments.push_back(arg.toStdString());
    std::ostringstream out;
    std::ostringstream err;
    // The tool in English, whatever the locale the tests run in: the texts they expect are English.
    const ToolTranslation english(QLocale(QLocale::English));
    ToolRun run;
    // The English translation object above lives until the function returns, so it covers the
    // whole tool call.
    run.status = RunCatalogTool(arguments, out, err);
    run.out = QString::fromStdString(out.str());
    run.err = QString::fromStdString(err.str());
    return run;
}

ToolRun RunToolIn(const QString &folder, const QStringList &args, const ToolLocale &locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The test's own language settings are removed first. An entry such as "LANG=de_DE.UTF-8" is
    // split at its first '=', so any later '=' stays in the value.
    for (const char *setting : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(setting);
    for (const QString &setting : locale)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.setWorkingDirectory(folder);
    tool.start(TIRILO_CATALOG_PROGRAM, args);
    // After two minutes, or on a crash, the default ToolRun is returned: status -1 and empty
    // texts.
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit)
        return {};
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
            QString::fromUtf8(tool.readAllStandardError())};
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // On failure QVERIFY and QCOMPARE return only from this helper; they mark the running test
    // failed.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void MakePictures(const QString &folder)
{
    const TTLRecords birds = ReadBirdFile((folder + "/" + GermanDataFile).toStdString());
    // One 16 × 12 dark green image is saved at every path.
    QImage picture(16, 12, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // Record 0 gets no picture.
    for (int i = 1; i < static_cast<int>(birds.size()); ++i) {
        const QString path =
            folder + "/" + QString::fromStdString(PictureFileName(birds, i, {}, birds, birds));
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY2(picture.save(path, "JPG"), qPrintable(path));
    }
}
