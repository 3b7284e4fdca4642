#include "ErrorBox.h"

#include "ErrorDetails.h"
#include "ZoomedBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

#include <cstdlib>
#include <exception>

namespace {

void ShowErrorBox(QWidget *parent, const QString &message, const QString &details = {})
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), message,
                    QMessageBox::Ok | QMessageBox::Abort, parent);
    box.setObjectName("errorBox");
    box.setInformativeText(details);
    box.setDefaultButton(QMessageBox::Ok);
    // Qt's German "Abbrechen" reads as "close this box", but the button ends the program.
    box.button(QMessageBox::Abort)->setText(QStringLiteral("Programm beenden"));
    ZoomBox(box);
    if (box.exec() == QMessageBox::Abort)
        std::_Exit(EXIT_FAILURE);
}

} // namespace

// Qt does not support exceptions passing through its event delivery, so every handler runs through here,
// the one place where the program's errors are caught.
void RunGuarded(QWidget *parent, const QString &dataFolder, const std::function<void()> &action)
{
    try {
        action();
    } catch (const std::exception &error) {
        ShowErrorBox(parent, QString::fromUtf8(error.what()), ErrorDetails(error, dataFolder));
    } catch (...) {
        ShowErrorBox(parent, QStringLiteral("Unbekannter Fehler"));
    }
}
