/*
 * Acts on and reads a TfTL window through its named child widgets and its session. It clicks
 * buttons, lists and picks answer-list items, and tells whose turn it is. It also gives the right
 * answer, another bird's name and the language code.
 */
#include "TfTLProbe.h"

#include "Colours.h"

#include <QTest>

void TfTLProbe::click(const char *buttonName) const
{
    QPushButton *target = button(buttonName);
    // A disabled or hidden button fails the test here instead of the click doing nothing
    // unnoticed.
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
    // Player 1's turn shows as an aqua background on the first name field.
    return Background(edit("edName1")) == Aqua;
}

QString TfTLProbe::rightAnswer() const
{
    return QString::fromStdString(w.session.displayName(w.session.quiz().currentBird));
}

QString TfTLProbe::otherName() const
{
    // Skips the list's first item and returns the first other name that is not the right answer;
    // empty when there is none.
    for (const QString &item : items().mid(1))
        if (item != rightAnswer())
            return item;
    return {};
}

std::string TfTLProbe::language() const
{
    switch (w.session.settings().language) {
    case Language::German:
        return "ger";
    case Language::English:
        return "eng";
    case Language::Unset:
        break;
    }
    return {};
}

void TfTLProbe::answer(const QString &text) const
{
    // The match is exact and case-sensitive, so "Kohlmeise" and "kohlmeise" are different items.
    const int index = list()->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(text));
    list()->setCurrentIndex(index);
}
