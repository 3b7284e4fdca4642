/*
 * Builds the German text shown in the error box beside an error's message, choosing by the
 * exception's dynamic type. A data-file error names the file and the folder and adds where the
 * sample birds lie. A picture error names the picture and says whether it is missing or broken.
 * Other errors get an empty text. SampleBirdsHint looks for the samples relative to the running
 * program.
 */
#include "ErrorDetails.h"

#include "BirdFiles.h"
#include "BirdPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString Quoted(const QString &text)
{
    return QStringLiteral("„%1“").arg(text);
}

QString DataFileDetails(const FileError &error, const QString &dataFolder)
{
    // Only the file's name is shown, together with the folder as the user typed it.
    return QStringLiteral("Betroffen ist die Datei %1 im Ordner %2. Tirilo liest seine Vogeldaten aus dem "
                          "Ordner, in dem es gestartet wird, oder aus dem Ordner, den man ihm beim Start "
                          "nennt: „tirilo ORDNER“.\n\n%3")
        .arg(Quoted(QString::fromStdString(error.file.filename().string())), Quoted(dataFolder), SampleBirdsHint());
}

QString PictureDetails(const PictureError &error, const QString &dataFolder)
{
    const QString picture = Quoted(QString::fromStdString(error.path));
    // Every kind other than CannotOpen is reported as an incomplete or unreadable JPEG.
    const QString what =
        error.kind == PictureError::Kind::CannotOpen
            ? QStringLiteral("Das Bild %1 fehlt im Ordner %2 oder kann nicht gelesen werden.")
            : QStringLiteral("Das Bild %1 im Ordner %2 ist kein vollständiges, lesbares "
                             "JPEG-Bild.");
    return what.arg(picture, Quoted(dataFolder)) +
           QStringLiteral(" Jeder Vogel braucht ein JPEG-Bild unter seinem Namen im Ordner „pics“; "
                          "„tirilo-catalog check“ prüft alle Bilder eines Ordners.");
}

} // namespace

QString SampleBirdsHint()
{
    // Beside the program in a build folder (where "make run" starts it), below share/ once installed (where
    // the menu entry starts it).
    const QDir programFolder(QCoreApplication::applicationDirPath());
    // The folder beside the program is tried first, then the installed share folder; the first hit
    // wins.
    for (const QString &candidate : {QStringLiteral("sample"), QStringLiteral("../share/tirilo/sample")}) {
        const QFileInfo folder(programFolder.filePath(candidate));
        // A candidate counts only when a tirilo.dat file lies in it.
        if (QFileInfo(folder.filePath() + QStringLiteral("/tirilo.dat")).isFile())
            return QStringLiteral("Die mitgelieferten Beispielvögel liegen im Ordner %1.")
                .arg(Quoted(QDir::toNativeSeparators(folder.canonicalFilePath())));
    }
    // The fallback names the folders of the build and the installation, for when neither candidate
    // holds the samples.
    return QStringLiteral("Die mitgelieferten Beispielvögel liegen nach dem Bauen im Ordner „build/sample“ "
                          "(dort startet „make run“ das Programm), nach der Installation im Ordner "
                          "„share/tirilo/sample“ (dort startet es der Menüeintrag „Tirilo“).");
}

QString ErrorDetails(const std::exception &error, const QString &dataFolder)
{
    if (const auto *dataFile = dynamic_cast<const FileError *>(&error))
        return DataFileDetails(*dataFile, dataFolder);
    // A picture error without a path has no file to name, so it gets no details.
    if (const auto *picture = dynamic_cast<const PictureError *>(&error); picture && !picture->path.empty())
        return PictureDetails(*picture, dataFolder);
    return {};
}
