#include "TfTLProbe.h"

#include "Colours.h"

#include <QTest>

void TfTLProbe::click(const char *buttonName) const
{
    QPushButton *target = button(buttonName);
    QVERIFY2(target->isEnabled() && target->isVisible(), buttonName);
    QTest::mouseClick(target, Qt::LeftButton);
}

QStringList TfTLProbe::items() const
{
    QStringList texts;
    for (int i = 0; i < list()->count(); ++i)
        texts << list()->itemText(i);
    return texts;
}

bool TfTLProbe::player1sTurn() const
{
    return Background(edit("edName1")) == Aqua;
}
