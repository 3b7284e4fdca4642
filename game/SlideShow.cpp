/*
 * Counts slides from 1 to total; a step past total or past the level's current birds ends the show
 * and yields none.
 */
#include "SlideShow.h"

void SlideShow::start(int birdCount)
{
    total = birdCount;
    position = 0;
    isOn = true;
    isPaused = false;
}

std::optional<int> SlideShow::step(int birdsNow)
{
    ++position;
    if (position > total || position > birdsNow) {
        end();
        return std::nullopt;
    }
    return position;
}

bool SlideShow::togglePause()
{
    isPaused = !isPaused;
    return isPaused;
}

void SlideShow::end()
{
    isOn = false;
}
