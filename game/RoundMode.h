#pragma once

// Where the window stands between a quiz and a slide show: the start button's caption, which menus are
// available and what a click does next all follow from it. A show that goes on after "Neuer Quiz" keeps
// running behind Ready; the show's own running and paused state lives in SlideShow.
enum class RoundMode {
    Ready,       // "Start": nothing asked yet
    Starting,    // "Start": a round began, but its first picture could not be shown
    Question,    // "Antwort": a question waits for its answer
    Answered,    // "Frage": the answer was judged, the next question waits
    QuizEnding,  // the box at the round's end is open
    QuizOver,    // the round ended; "Neuer Quiz" goes on
    Show,        // "Stop": the slide show steps through the level
    ShowClosing, // the box at the show's end is open, after a stop or the last slide
    ShowStopped, // the user stopped the show; the settings are available again
    ShowOver,    // the show ran out; players, level and language stay locked until "Neuer Quiz"
    // A show that ran on behind "Start" after "Neuer Quiz" reached its end: its box is open, then "Start"
    // stays disabled until "Neuer Quiz", with the settings as "Neuer Quiz" left them.
    ShowEndsBehindStart,
    StartLocked,
};
