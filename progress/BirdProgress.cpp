/*
 * Turns a player's answer records into per-bird totals and per-day counts. SummarizeBirds groups
 * the answers in a std::map keyed by stored bird name, so its result comes out sorted by name;
 * each bird's answers are then replayed through fsrs to get its stage and next due day.
 * AnswersPerDay lays out one slot for each day of a fixed window and adds each answer to the slot
 * of its local day.
 */
#include "BirdProgress.h"

#include <algorithm>
#include <map>

std::vector<BirdProgress> SummarizeBirds(const std::vector<AnswerRecord> &answers)
{
    struct Collected
    {
        BirdProgress progress;
        std::vector<fsrs::Answer> answers;
        std::map<std::string, int> namedInstead;
    };
    std::map<std::string, Collected> birds;
    for (const AnswerRecord &answer : answers) {
        Collected &bird = birds[answer.bird];
        bird.progress.bird = answer.bird;
        ++bird.progress.asked;
        bird.progress.right += answer.right;
        bird.progress.lastSeenUtc = std::max(bird.progress.lastSeenUtc, answer.utcMillis);
        bird.answers.push_back({answer.utcMillis, answer.right});
        // A wrong answer that names no bird, or names the asked bird itself, does not count as a
        // confusion.
        if (!answer.right && !answer.namedBird.empty() && answer.namedBird != answer.bird)
            ++bird.namedInstead[answer.namedBird];
    }
    std::vector<BirdProgress> summary;
    summary.reserve(birds.size());
    for (auto &[name, bird] : birds) {
        const std::optional<fsrs::MemoryState> memory = fsrs::replay(bird.answers);
        bird.progress.stage = fsrs::stage(memory);
        if (memory)
            bird.progress.nextDue = fsrs::nextDue(*memory);
        int most = 0;
        for (const auto &[other, count] : bird.namedInstead)
            if (count > most) { // the first name of the most count, in byte order, when several tie
                most = count;
                bird.progress.mostOftenNamedInstead = other;
            }
        summary.push_back(std::move(bird.progress));
    }
    return summary;
}

std::vector<DayCount> AnswersPerDay(const std::vector<AnswerRecord> &answers, CalendarDay today, int days)
{
    std::vector<DayCount> perDay;
    if (days <= 0)
        return perDay;
    // For example, days 7 makes first today minus 6, giving seven slots that end with today.
    const CalendarDay first = today - std::chrono::days(days - 1);
    for (CalendarDay day = first; day <= today; day += std::chrono::days(1))
        perDay.push_back({day, 0, 0});
    for (const AnswerRecord &answer : answers) {
        const CalendarDay day = std::min(localDay(answer.utcMillis), today);
        if (day < first)
            continue;
        // The index is the number of days since first: with days 7, an answer from yesterday lands
        // in slot 5.
        DayCount &count = perDay[std::size_t((day - first).count())];
        ++count.asked;
        count.right += answer.right;
    }
    return perDay;
}
