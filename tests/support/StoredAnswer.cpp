/*
 * Builds a level-2 answer record timed whole days before now, a wrong one naming Kohlmeise.
 */
#include "StoredAnswer.h"

#include <QDateTime>

AnswerRecord AnswerDaysAgo(const std::string &player, const std::string &bird, bool right, int daysAgo)
{
    AnswerRecord answer;
    // 86,400,000 ms is one day; widening to int64 first keeps large day counts from overflowing
    // int.
    answer.utcMillis = QDateTime::currentMSecsSinceEpoch() - std::int64_t(daysAgo) * 86'400'000;
    answer.player = player;
    answer.bird = bird;
    answer.answer = right ? bird : "Kohlmeise";
    answer.namedBird = answer.answer;
    answer.right = right;
    answer.level = '2';
    return answer;
}
