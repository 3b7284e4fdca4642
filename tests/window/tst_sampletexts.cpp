// Every name the sample birds put into the window, in both languages and with both name options, measured
// with the fonts of the controls that show it.
#include "ModalBoxes.h"
#include "TfTLProbe.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFontMetrics>
#include <QStyleOptionComboBox>
#include <QTest>

namespace {

// The width a line edit has for its text.
int TextWidth(const QLineEdit *box)
{
    return box->contentsRect().width() - box->textMargins().left() - box->textMargins().right() - 4;
}

} // namespace

class TestSampleTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QDir(TIRILO_SAMPLE_DIR).exists("tirilo.dat"))
            QSKIP("the build has made no sample birds");
    }

    void textsShowWhole()
    {
        TfTL window(TIRILO_SAMPLE_DIR);
        window.show();
        TfTLProbe p(window);
        QStringList cut;
        const auto measure = [&](const QString &where, const QString &text, const QFont &font, int room) {
            const int width = QFontMetrics(font).horizontalAdvance(text);
            if (width > room)
                cut << QStringLiteral("%1: \"%2\" (%3 of %4 px)").arg(where, text).arg(width).arg(room);
        };
        QStringList widestItems;
        for (const char *language : {"mSettingsLanguageGer", "mSettingsLanguageEng"}) {
            p.choose(language);
            for (const char *level : {"mSettingsLevel1", "mSettingsLevel2", "mSettingsLevel3",
                                      "mSettingsLevel4", "mSettingsLevelX"}) {
                p.choose(level);
                for (int options = 0; options < 4; ++options) {
                    if (p.action("mSettingsShortNames")->isEnabled() &&
                        p.action("mSettingsShortNames")->isChecked() != bool(options & 1))
                        p.choose("mSettingsShortNames");
                    if (p.action("mSettingsShortNamesEng")->isChecked() != bool(options & 2))
                        p.choose("mSettingsShortNamesEng");
                    // The open list is as wide as its widest name.
                    QAbstractItemView *view = p.list()->view();
                    const int listRoom =
                        std::max(view->minimumWidth(), p.list()->width()) - 2 * view->frameWidth() - 8;
                    QStyleOptionComboBox option;
                    option.initFrom(p.list());
                    const int fieldRoom = p.list()
                                              ->style()
                                              ->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, p.list())
                                              .width();
                    for (const QString &item : p.items()) {
                        measure("closed answer list", item, p.list()->font(), fieldRoom);
                        measure("open answer list", item, view->font(), listRoom);
                        measure("edAnswer2", "Richtig: " + item, p.edit("edAnswer2")->font(),
                                TextWidth(p.edit("edAnswer2")));
                        measure("edSlide", item, p.edit("edSlide")->font(), TextWidth(p.edit("edSlide")));
                    }
                }
            }
        }
        cut.removeDuplicates();
        // Only "Richtig: " with the longest English names outgrows its box, whose width is fixed; there the
        // box's tooltip shows the whole text.
        for (const QString &each : cut) {
            qInfo().noquote() << each;
            QVERIFY2(each.startsWith("edAnswer2: \"Richtig: "), qPrintable(each));
        }
    }

private:
    QString previous;
};

QTEST_MAIN(TestSampleTexts)
#include "tst_sampletexts.moc"
