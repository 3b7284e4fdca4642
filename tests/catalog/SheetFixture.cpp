/*
 * Runs the catalog program's sheet command as a child process and reads the resulting PDF back
 * through the poppler-utils programs pdftotext and pdfimages. Their output becomes per-page text,
 * word boxes, image resolutions and image counts per page. Poppler gives an empty string when a
 * program fails or runs over a minute, so each reader then yields an empty list. MakeQuiz prepares
 * a folder: it writes a bird list, builds it with the in-process tool and then adds pictures.
 */
#include "SheetFixture.h"

#include "CatalogFixture.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

// What a program of poppler-utils prints about a PDF file; empty when it fails.
QString Poppler(const QString &program, const QStringList &args)
{
    QProcess tool;
    tool.start(program, args);
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace

ToolRun RunSheet(const QStringList &args)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("DISPLAY");
    // The tool's English, which the tests expect, whatever their own locale.
    environment.insert("LC_ALL", "C.UTF-8");
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(TIRILO_CATALOG_PROGRAM, QStringList{"sheet"} + args);
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit)
        return {};
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
            QString::fromUtf8(tool.readAllStandardError())};
}

QStringList PageTexts(const QString &pdf)
{
    // Empty output splits into one empty string, which removeLast drops, leaving no pages.
    QStringList pages = Poppler("pdftotext", {"-raw", "-enc", "UTF-8", pdf, "-"}).split('\f');
    pages.removeLast(); // every page ends in a form feed
    static const QRegularExpression blanks("_+");
    for (QString &page : pages)
        page = page.simplified().replace(blanks, "___");
    return pages;
}

QList<QList<PageWord>> PageWords(const QString &pdf)
{
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<QList<PageWord>> pages;
    const QString html = Poppler("pdftotext", {"-bbox", "-enc", "UTF-8", pdf, "-"});
    // Text before the first "<page " tag is dropped by mid(1). Each later piece holds one page's
    // words.
    for (const QString &page : html.split("<page ").mid(1)) {
        QList<PageWord> words;
        for (const QRegularExpressionMatch &m : word.globalMatch(page)) {
            const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
            const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
            words.append({m.captured(5), QRectF(topLeft, bottomRight)});
        }
        pages.append(words);
    }
    return pages;
}

QList<int> PictureResolutions(const QString &pdf)
{
    // "page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio", after two
    // lines of heading.
    QList<int> resolutions;
    // mid(2) skips the heading and the dashed line under it. Field 12 is x-ppi. Short lines, such
    // as the empty last one, fail the size test.
    for (const QString &line : Poppler("pdfimages", {"-list", pdf}).split('\n').mid(2)) {
        const QStringList fields = line.simplified().split(' ');
        if (fields.size() >= 14 && fields[2] == "image")
            resolutions << fields[12].toInt();
    }
    return resolutions;
}

QList<int> PicturesPerPage(const QString &pdf)
{
    QList<int> pages;
    for (const QString &line : Poppler("pdfimages", {"-list", pdf}).split('\n').mid(2)) {
        const QStringList fields = line.simplified().split(' ');
        if (fields.size() < 3 || fields[2] != "image")
            continue;
        const int page = fields[0].toInt();
        // The list grows up to the page number, and pages without images keep 0. Images on pages 1
        // and 3 give [1, 0, 1]; pages after the last image page are absent.
        if (pages.size() < page)
            pages.resize(page, 0);
        ++pages[page - 1];
    }
    return pages;
}

bool MakeQuiz(const QString &folder, const QByteArray &list)
{
    WriteAll(folder + "/birds.tsv", list);
    // Pictures are only made once the build has succeeded, since its output goes into folder.
    if (RunTool({"build", folder + "/birds.tsv", "-o", folder}).status != 0)
        return false;
    MakePictures(folder);
    return true;
}
