#include "DesktopIntegration.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

bool LoadQtGerman(QCoreApplication &application)
{
    // The program speaks German whatever the user's locale, so Qt's texts do too.
    auto *translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

QIcon ApplicationIcon()
{
    // One picture per size, as :/icons/SIZE/tirilo.png; QIcon reads each size from its file.
    QIcon icon;
    QDirIterator pictures(QStringLiteral(":/icons"), {QStringLiteral("tirilo.png")}, QDir::Files,
                          QDirIterator::Subdirectories);
    while (pictures.hasNext())
        icon.addFile(pictures.next());
    return icon;
}

void SetUpDesktop(QApplication &application)
{
    LoadQtGerman(application);
    QApplication::setWindowIcon(ApplicationIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral(TIRILO_APP_ID));
}
