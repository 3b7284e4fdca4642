/*
 * Carries the menu settings and both player names across runs. restore reads the kept values and
 * replays them through the session inside run. save writes what the session shows now, and a reset
 * forgets what was kept.
 */
#include "SettingsKeeper.h"

#include "KeptSettings.h"
#include "QuizSession.h"

#include <QLineEdit>

SettingsKeeper::SettingsKeeper(QuizSession &session, QLineEdit *name1, QLineEdit *name2, RunEvent run)
    : session(session), name1(name1), name2(name2), run(std::move(run))
{
}

void SettingsKeeper::restore()
{
    const KeptSettings kept = ReadKeptSettings();
    showNames(kept);
    run([&] { ChooseSettings(session, kept); });
}

void SettingsKeeper::save() const
{
    WriteKeptSettings(SettingsOf(session, name1->text(), name2->text()));
}

void SettingsKeeper::mSettingsResetClick()
{
    // A default-built KeptSettings stands for a first start. When the session refuses the reset,
    // nothing kept is forgotten and the name boxes keep what was typed.
    const KeptSettings first;
    run([&] {
        if (!session.resetSettings(first.name1.toStdString(), first.name2.toStdString()))
            return;
        ForgetKeptSettings();
        showNames(first);
    });
}

void SettingsKeeper::showNames(const KeptSettings &settings)
{
    name1->setText(settings.name1);
    name2->setText(settings.name2);
}
