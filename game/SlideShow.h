#pragma once

#include <cstdint>
#include <optional>

// The rules of the slide show: which bird comes next, pause and continue, and when the show is over. The
// window's timer only asks for the next step.
class SlideShow
{
public:
    // Begins a show of birdCount birds, running, before its first slide.
    void start(int birdCount);

    // The next slide's bird, from 1 on; none when the show is over (past its last bird, or past the birds the
    // level has now, which may have changed under a show going on after "Neuer Quiz"), which also ends it.
    std::optional<int> step(int birdsNow);

    // Pauses a running show, or continues a paused one; returns whether it is paused now.
    bool togglePause();

    // Ends the show, whether by the user, at its end or for a quiz.
    void end();

    // True from the start until the show ends: its heading, name and pause button are on view.
    bool on() const { return isOn; }
    bool paused() const { return isPaused; }
    // True while the show's steps advance.
    bool running() const { return isOn && !isPaused; }

    std::int32_t total = 0;    // slides of this show: the level's birds at its start (-1 for none)
    std::int32_t position = 0; // the bird on view, 0 before the first step, past total after the end

private:
    bool isOn = false;
    bool isPaused = false;
};
