#include "PlayersProgress.h"

PlayersProgress::PlayersProgress(ProgressPort *port) : port(port) {}

void PlayersProgress::name(const std::string &first, const std::string &second)
{
    // Asked before anything is read, so that a change elsewhere is not taken for seen by reading one player.
    const bool elsewhere = isNamed && port && port->changedElsewhere();
    const bool firstChanged = first != name1 || !isNamed || elsewhere;
    const bool secondChanged = second != name2 || !isNamed || elsewhere;
    isNamed = true;
    name1 = first;
    name2 = second;
    if (firstChanged)
        load(1);
    if (secondChanged)
        load(2);
}

void PlayersProgress::reload()
{
    if (!isNamed)
        return;
    load(1);
    load(2);
}

void PlayersProgress::refresh()
{
    if (isNamed && port && port->changedElsewhere()) {
        load(1);
        load(2);
    }
}

void PlayersProgress::load(int player)
{
    if (!port)
        return;
    std::vector<std::pair<std::string, fsrs::Answer>> answers;
    for (const PastAnswer &past : port->answersOf(nameOf(player)))
        answers.push_back({past.bird, {past.utcMillis, past.right}});
    memoryOf(player).load(std::move(answers));
}

void PlayersProgress::remember(int player, JudgedAnswer answer)
{
    if (!port)
        return;
    answer.utcMillis = port->now();
    answer.player = nameOf(player);
    memoryOf(player).add(answer.bird, {answer.utcMillis, answer.right});
    // Two players of one name are one learner: both memories hear of it.
    if (name1 == name2)
        memoryOf(3 - player).add(answer.bird, {answer.utcMillis, answer.right});
    port->record(answer);
}

CalendarDay PlayersProgress::today() const
{
    return localDay(port ? port->now() : 0);
}

std::vector<fsrs::Candidate> PlayersProgress::candidates(const std::vector<std::string> &germanNames,
                                                         int player) const
{
    std::vector<fsrs::Candidate> all;
    all.reserve(germanNames.size());
    for (std::size_t bird = 1; bird < germanNames.size(); ++bird)
        all.push_back({int(bird), memoryOf(player).of(germanNames[bird])});
    return all;
}

fsrs::RoundLimits PlayersProgress::limits(int player, int most) const
{
    fsrs::RoundLimits limits;
    limits.introducedToday = memoryOf(player).introducedOn(today());
    limits.most = most;
    return limits;
}

PlayersProgress::DueBirds PlayersProgress::dueBirds(const std::vector<std::string> &germanNames, int players,
                                                    int limit) const
{
    DueBirds birds;
    if (!port)
        return birds;
    // Counted at every answer, so the round is only sized, not planned: each player's list as kinds, 0 for a
    // bird due and 1 for a new one, in the order planDue puts them, taken in turns as it does.
    const bool twoLearners = players == 2 && name2 != name1;
    std::vector<int> kinds[2];
    for (int player = 1; player <= (players == 2 ? 2 : 1); ++player) {
        const fsrs::RoundSize size = fsrs::roundSize(candidates(germanNames, player), today(), limits(player, limit));
        if (player == 1 || twoLearners)
            birds.due += size.due;
        std::vector<int> &own = kinds[player - 1];
        own.assign(std::size_t(size.dueAsked), 0);
        own.insert(own.end(), std::size_t(size.freshAsked), 1);
    }
    // One learner at the screen twice is asked the same new birds twice: they count once.
    for (const fsrs::Turn &turn : fsrs::interleave(kinds[0], kinds[1], limit))
        birds.fresh += turn.bird == 1 && (turn.player == 1 || twoLearners);
    return birds;
}

std::vector<PlannedQuestion> PlayersProgress::planDue(const std::vector<std::string> &germanNames, int players,
                                                      int limit) const
{
    std::vector<PlannedQuestion> questions;
    if (!port)
        return questions;
    const std::vector<int> first = fsrs::dueRound(candidates(germanNames, 1), today(), limits(1, limit));
    const std::vector<int> second =
        players == 2 ? fsrs::dueRound(candidates(germanNames, 2), today(), limits(2, limit)) : std::vector<int>{};
    for (const fsrs::Turn &turn : fsrs::interleave(first, second, limit))
        questions.push_back({turn.player, turn.bird});
    return questions;
}

std::optional<CalendarDay> PlayersProgress::nextDueDay(const std::vector<std::string> &germanNames, int players) const
{
    if (!port)
        return std::nullopt;
    std::optional<CalendarDay> next = fsrs::nextDueDay(candidates(germanNames, 1), today(), limits(1, 0));
    if (players == 2) {
        const std::optional<CalendarDay> second = fsrs::nextDueDay(candidates(germanNames, 2), today(), limits(2, 0));
        if (second && (!next || *second < *next))
            next = second;
    }
    return next;
}
