// The verdict read from the back of a room: its green and red reach a contrast of 4.5:1 (WCAG's measure for
// text) against the verdict box's background, and in the look back against the list's background and its
// selection.
#include "WindowSession.h"

#include <QDialog>
#include <QTableWidget>
#include <QTest>

#include <cmath>

namespace {

// WCAG 2's relative luminance of a colour in sRGB.
double Luminance(const QColor &colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double Contrast(const QColor &a, const QColor &b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString Describe(const QColor &text, const QColor &background)
{
    return QStringLiteral("%1 on %2: %3:1").arg(text.name(), background.name()).arg(Contrast(text, background));
}

} // namespace

class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    // The measure itself, on the colours a projector washed out.
    void measure()
    {
        QCOMPARE(qRound(Contrast(QColor(0, 255, 0), Qt::white) * 10), 14);
        QCOMPARE(qRound(Contrast(QColor(255, 0, 0), Qt::white) * 10), 40);
        QCOMPARE(qRound(Contrast(Qt::black, Qt::white)), 21);
    }

    void verdict_data()
    {
        QTest::addColumn<bool>("right");
        QTest::newRow("right") << true;
        QTest::newRow("wrong") << false;
    }
    void verdict()
    {
        QFETCH(bool, right);
        WindowSession session;
        TfTLProbe &p = session.p;
        p.click("btStart");
        p.answer(right ? p.rightAnswer() : p.items().value(0));
        p.click("btStart");
        QLineEdit *box = p.edit("edAnswer");
        QCOMPARE(box->text(), right ? QString("Diese Antwort ist richtig!") : QString("Diese Antwort ist falsch!"));
        const QColor text = box->palette().color(QPalette::Text);
        const QColor background = box->palette().color(QPalette::Base);
        QVERIFY2(Contrast(text, background) >= 4.5, qPrintable(Describe(text, background)));
        // Still green for right and red for wrong.
        QCOMPARE(right ? text.hue() == 120 : text.hue() == 0, true);

        // The look back writes the verdict in the same colours, readable on its rows, selected or not.
        p.choose("mFileReview");
        auto *list = session.window.findChild<QDialog *>("reviewWindow")->findChild<QTableWidget *>();
        const QColor listed = list->item(0, 4)->foreground().color();
        QCOMPARE(listed, text);
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Highlight}) {
            const QColor behind = list->palette().color(role);
            QVERIFY2(Contrast(listed, behind) >= 4.5, qPrintable(Describe(listed, behind)));
        }
    }
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
