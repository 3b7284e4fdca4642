// Qt's own texts in German, and the icon built into the program.
#include "DesktopIntegration.h"

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <QtTest>

#include <memory>

class TestDesktop : public QObject
{
    Q_OBJECT
private slots:
    // Every test below expects Qt's German texts to be loaded into the application; QVERIFY
    // failing in initTestCase stops the whole run.
    void initTestCase() { QVERIFY(LoadQtGerman(*qApp)); }

    void messageBoxButtonSpeaksGerman_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("button");
        QTest::addColumn<QString>("text");
        // Abort and Cancel are both expected to read "Abbrechen"; the row names only label the
        // cases.
        QTest::newRow("Abort of the error box") << QMessageBox::Abort << "Abbrechen";
        QTest::newRow("Cancel") << QMessageBox::Cancel << "Abbrechen";
        QTest::newRow("Yes") << QMessageBox::Yes << "&Ja";
        QTest::newRow("No") << QMessageBox::No << "&Nein";
    }
    void messageBoxButtonSpeaksGerman()
    {
        QFETCH(QMessageBox::StandardButton, button);
        QFETCH(QString, text);
        // The box holds only the button under test, so button(button) finds it instead of
        // returning null.
        QMessageBox box(QMessageBox::Critical, "Tirilo", "Text", button);
        QCOMPARE(box.button(button)->text(), text);
    }

    void editBoxContextMenuSpeaksGerman_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("undo") << "&Rückgängig";
        QTest::newRow("cut") << "&Ausschneiden";
        QTest::newRow("copy") << "&Kopieren";
        QTest::newRow("paste") << "Einf&ügen";
        QTest::newRow("select all") << "Alles auswählen";
    }
    void editBoxContextMenuSpeaksGerman()
    {
        QFETCH(QString, text);
        QLineEdit edit("Amsel");
        // createStandardContextMenu hands ownership of the menu to the caller, so the unique_ptr
        // deletes it when the test ends.
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts << action->text().section('\t', 0, 0); // without the shortcut
        // When the check fails, the message lists every menu text found, joined by " | ", so a
        // changed translation shows at once.
        QVERIFY2(texts.contains(text), qPrintable(texts.join(" | ")));
    }

    void iconHasEverySize()
    {
        // QCOMPARE on lists depends on order, so the sizes must be listed in the order
        // availableSizes returns them.
        const QList<QSize> sizes{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {256, 256}};
        QCOMPARE(ApplicationIcon().availableSizes(), sizes);
    }

    // The icon comes just after the first frame, so the window must get it then.
    void windowGetsTheIconOnceShown()
    {
        SetUpDesktop(*qApp);
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // QTRY_COMPARE keeps polling until the sizes match or its timeout runs out.
        QTRY_COMPARE(window.windowIcon().availableSizes(), ApplicationIcon().availableSizes());
        // SetUpDesktop must also set the desktop file name to the build's TIRILO_APP_ID.
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(TIRILO_APP_ID));
    }
};

// QTEST_MAIN creates the QApplication that qApp and the widgets above need.
QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
