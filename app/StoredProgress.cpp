/*
 * Puts the quiz's answers into a ProgressStore in a way that lets the quiz go on when storing
 * fails. The store is opened on first use. The first ProgressError from opening, recording,
 * reading or checking switches storing off for the rest of the session. After that, record does
 * nothing, answersOf returns an empty list and changedElsewhere returns false. The failure's text
 * becomes a complaint, which takeComplaint hands out once.
 */
#include "StoredProgress.h"

#include "ProgressError.h"
#include "ProgressStore.h"

#include <QDateTime>

namespace {

// Level rounds, and any value the switch does not name, are stored as an ordinary quiz round.
RoundKind KindOf(AskedBirds asked)
{
    switch (asked) {
    case AskedBirds::Missed:
        return RoundKind::Missed;
    case AskedBirds::Due:
        return RoundKind::Due;
    case AskedBirds::Level:
        break;
    }
    return RoundKind::Quiz;
}

} // namespace

StoredProgress::StoredProgress(std::string path) : file(std::move(path)) {}

StoredProgress::~StoredProgress() = default;

std::int64_t StoredProgress::now()
{
    // When clock is set, it is asked instead of the wall clock, in milliseconds since the epoch.
    return clock ? clock() : QDateTime::currentMSecsSinceEpoch();
}

ProgressStore *StoredProgress::store()
{
    // Once failed, no second open is tried, so every later call gets null.
    if (!opened && !failed) {
        try {
            opened = std::make_unique<ProgressStore>(file);
        } catch (const ProgressError &error) {
            fail(error.what());
        }
    }
    return opened.get();
}

void StoredProgress::fail(const std::string &why)
{
    failed = true;
    reason = why;
    // Dropping the open store sends every later call down the path of a store never opened.
    opened.reset();
    complaint = "Der Lernfortschritt wird in dieser Sitzung nicht gespeichert. Das Quiz geht trotzdem weiter.\n\n" + why;
}

void StoredProgress::record(const JudgedAnswer &answer)
{
    ProgressStore *kept = store();
    if (!kept)
        return;
    AnswerRecord record;
    record.utcMillis = answer.utcMillis;
    record.player = answer.player;
    record.bird = answer.bird;
    record.namedBird = answer.namedBird;
    record.answer = answer.answer;
    record.right = answer.right;
    record.level = answer.level;
    record.dataFolder = dataFolder;
    record.round = KindOf(answer.round);
    try {
        kept->record(record);
    } catch (const ProgressError &error) {
        fail(error.what());
    }
}

// Only the bird, the time and whether it was right are kept from each record. A failure partway
// through returns the answers read so far.
std::vector<PastAnswer> StoredProgress::answersOf(const std::string &player)
{
    std::vector<PastAnswer> answers;
    ProgressStore *kept = store();
    if (!kept)
        return answers;
    try {
        for (const AnswerRecord &record : kept->answersOf(player))
            answers.push_back({record.bird, record.utcMillis, record.right});
    } catch (const ProgressError &error) {
        fail(error.what());
    }
    return answers;
}

bool StoredProgress::changedElsewhere()
{
    // A store not opened yet has been read by no one here: nothing read can be out of date.
    if (!opened)
        return false;
    try {
        return opened->changedElsewhere();
    } catch (const ProgressError &error) {
        fail(error.what());
    }
    return false;
}

std::optional<std::string> StoredProgress::takeComplaint()
{
    std::optional<std::string> taken;
    // Swapping leaves complaint empty, so a complaint is handed out only once.
    taken.swap(complaint);
    return taken;
}
