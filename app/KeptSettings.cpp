/*
 * Keeps the quiz's settings and two player names in QSettings under fixed names, and moves them
 * between a KeptSettings value and a QuizSession. Reading starts from the struct's defaults and
 * replaces a field only when the stored text is one the menu offers. A damaged or hand-edited file
 * therefore falls back field by field.
 */
#include "KeptSettings.h"

#include "BirdSource.h"
#include "Choices.h"
#include "QuizSession.h"

#include <QSettings>

#include <algorithm>

namespace {

// Fixed names, not the application's: tests and other hosts make the window without main()'s set-up, and
// must find the same settings. On Linux: ~/.config/Tirilo/Tirilo.conf.
const char *const Organisation = "Tirilo";
const char *const Application = "Tirilo";

// The stored value is taken only when it parses as an int and is one of offered. For example,
// "players" stored as 3 against {1, 2} keeps the default 1.
template <typename Choices> void ReadChoice(const QSettings &kept, const char *key, const Choices &offered, int &value)
{
    bool isNumber = false;
    // Going through toString makes the check the same whether the value comes back as a number or
    // as text.
    const int stored = kept.value(key).toString().toInt(&isNumber);
    if (isNumber && std::find(offered.begin(), offered.end(), stored) != offered.end())
        value = stored;
}

void ReadSwitch(const QSettings &kept, const char *key, bool &value)
{
    const QString stored = kept.value(key).toString();
    // Any other text, such as "yes" or an empty value, keeps the default.
    if (stored == "true" || stored == "false")
        value = stored == "true";
}

void ReadName(const QSettings &kept, const char *key, QString &value)
{
    // A name the boxes could not hold is no name a user typed.
    const QString stored = kept.value(key).toString();
    // A name of only blanks, or one longer than 200 characters, keeps the default.
    if (!stored.trimmed().isEmpty() && stored.size() <= 200)
        value = stored;
}

} // namespace

KeptSettings ReadKeptSettings()
{
    const QSettings kept(Organisation, Application);
    KeptSettings settings;
    ReadChoice(kept, "players", std::array{1, 2}, settings.players);
    const QString level = kept.value("level").toString();
    // The level must be exactly one character found in LevelCodes, so "23" or an empty value keeps
    // the default.
    if (level.size() == 1 && LevelCodes.find(level.front().toLatin1()) != std::string_view::npos)
        settings.level = level.front().toLatin1();
    const QString language = kept.value("language").toString();
    if (language == "de" || language == "en")
        settings.german = language == "de";
    ReadSwitch(kept, "shortNames", settings.shortNames);
    ReadSwitch(kept, "simplifiedEnglish", settings.simplifiedEnglish);
    ReadChoice(kept, "intervalMs", SlideIntervalsMs, settings.intervalMs);
    ReadChoice(kept, "questions", QuestionLimits, settings.questionLimit);
    ReadName(kept, "name1", settings.name1);
    ReadName(kept, "name2", settings.name2);
    return settings;
}

void WriteKeptSettings(const KeptSettings &settings)
{
    QSettings kept(Organisation, Application);
    kept.setValue("players", settings.players);
    kept.setValue("level", QString(QChar::fromLatin1(settings.level)));
    // Written as "de" or "en", the only two texts ReadKeptSettings accepts.
    kept.setValue("language", settings.german ? "de" : "en");
    kept.setValue("shortNames", settings.shortNames);
    kept.setValue("simplifiedEnglish", settings.simplifiedEnglish);
    kept.setValue("intervalMs", settings.intervalMs);
    kept.setValue("questions", settings.questionLimit);
    kept.setValue("name1", settings.name1);
    kept.setValue("name2", settings.name2);
}

void ForgetKeptSettings()
{
    // Clearing removes every key under these names, so the next ReadKeptSettings returns a default
    // KeptSettings.
    QSettings(Organisation, Application).clear();
}

KeptSettings SettingsOf(const QuizSession &session, const QString &name1, const QString &name2)
{
    const Settings &chosen = session.settings();
    // This is aggregate initialisation, so the order must follow KeptSettings' fields. Players,
    // level and language come from the session's marked values.
    return {chosen.playersMarked(), chosen.levelMarked(), chosen.germanMarked(), chosen.shortNames,
            chosen.simplifiedEnglish, chosen.intervalMs, chosen.questionLimit, name1, name2};
}

void ChooseSettings(QuizSession &session, const KeptSettings &settings)
{
    Settings wanted;
    wanted.players = settings.players;
    wanted.level = settings.level;
    wanted.language = settings.german ? Language::German : Language::English;
    wanted.shortNames = settings.shortNames;
    wanted.simplifiedEnglish = settings.simplifiedEnglish;
    wanted.intervalMs = settings.intervalMs;
    wanted.questionLimit = settings.questionLimit;
    // The wanted settings go through chooseSettings as one value, rather than being set field by
    // field on the session.
    session.chooseSettings(wanted);
}
