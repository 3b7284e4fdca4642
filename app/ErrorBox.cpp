#include "ErrorBox.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <cstdlib>
#include <exception>

namespace {

void ShowErrorBox(QWidget *parent, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), message,
                    QMessageBox::Ok | QMessageBox::Abort, parent);
    box.setObjectName("errorBox");
    box.setDefaultButton(QMessageBox::Ok);
    if (box.exec() == QMessageBox::Abort)
        std::_Exit(EXIT_FAILURE);
}

} // namespace

// Qt does not support exceptions passing through its event delivery, so every handler runs through here,
// the one place where the program's errors are caught.
void RunGuarded(QWidget *parent, const std::function<void()> &action)
{
    try {
        action();
    } catch (const std::exception &error) {
        ShowErrorBox(parent, QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(parent, QStringLiteral("Unbekannter Fehler"));
    }
}
