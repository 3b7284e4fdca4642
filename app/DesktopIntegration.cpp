#include "DesktopIntegration.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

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

namespace {

// Gives the windows their icon from the event loop once the first of them has been exposed, which paints and
// shows its first frame: the frame does not show the icon, and decoding its six sizes took a tenth of the
// processor time and a megabyte of the memory that the start-up needed before it.
class IconAfterFirstFrame : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *window = event->type() == QEvent::Expose ? qobject_cast<QWindow *>(watched) : nullptr;
        if (window && window->isExposed()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(ApplicationIcon()); });
            deleteLater();
        }
        return false;
    }
};

} // namespace

void SetUpDesktop(QApplication &application)
{
    LoadQtGerman(application);
    application.installEventFilter(new IconAfterFirstFrame(&application));
    QGuiApplication::setDesktopFileName(QStringLiteral(TIRILO_APP_ID));
}
