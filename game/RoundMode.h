#pragma once

#include <cstddef>
#include <iterator>

// Where the window stands between a quiz and a slide show: the start button's caption, which menus are
// available and what a click does next all follow from it, through one row per mode in RoundModeRows. A show
// that goes on after "Neuer Quiz" keeps running behind Ready; the show's own running and paused state lives
// in SlideShow.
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
    Count // not a mode: the number of modes, which the table of rows is checked against
};

// The caption of the start button in a mode; the modes that end a quiz keep the caption of the step that
// ended it (the last answer, or a question for which no bird was left).
enum class StartCaption { Start, Antwort, Frage, Stop, OfTheEndingStep };

// What one mode allows and shows.
struct RoundModeRow
{
    RoundMode mode;
    bool roundRunning;    // a quiz round is asked or its end box is open: settings, repeat and due rounds wait
    bool startEnabled;    // the start button can be clicked
    bool choicesUnlocked; // players, level and language can change (a show keeps the level it started with)
    bool showControlsKept; // the show's controls stay on view although the show no longer runs (its end box)
    bool asksForAName;    // a question is on view, answered by a name chosen for it
    StartCaption caption;
};

// One row per mode, in the enum's order.
inline constexpr RoundModeRow RoundModeRows[] = {
    // mode                          running start  choices showKept asks   caption
    {RoundMode::Ready,               false,  true,  true,   false,   false, StartCaption::Start},
    {RoundMode::Starting,            true,   true,  true,   false,   false, StartCaption::Start},
    {RoundMode::Question,            true,   true,  true,   false,   true,  StartCaption::Antwort},
    {RoundMode::Answered,            true,   true,  true,   false,   false, StartCaption::Frage},
    {RoundMode::QuizEnding,          true,   true,  true,   false,   false, StartCaption::OfTheEndingStep},
    {RoundMode::QuizOver,            false,  false, true,   false,   false, StartCaption::OfTheEndingStep},
    {RoundMode::Show,                false,  true,  false,  false,   false, StartCaption::Stop},
    {RoundMode::ShowClosing,         false,  true,  false,  true,    false, StartCaption::Stop},
    {RoundMode::ShowStopped,         false,  false, true,   false,   false, StartCaption::Stop},
    {RoundMode::ShowOver,            false,  false, false,  false,   false, StartCaption::Stop},
    {RoundMode::ShowEndsBehindStart, false,  true,  true,   true,    false, StartCaption::Start},
    {RoundMode::StartLocked,         false,  false, true,   false,   false, StartCaption::Start},
};

namespace round_mode_check {
constexpr bool RowsInEnumOrder()
{
    for (std::size_t k = 0; k < std::size(RoundModeRows); ++k)
        if (std::size_t(RoundModeRows[k].mode) != k)
            return false;
    return true;
}
} // namespace round_mode_check
static_assert(std::size(RoundModeRows) == std::size_t(RoundMode::Count),
              "every mode needs its row in RoundModeRows");
static_assert(round_mode_check::RowsInEnumOrder(), "RoundModeRows must list the modes in the enum's order");

// The row of mode.
constexpr const RoundModeRow &RowOf(RoundMode mode)
{
    return RoundModeRows[std::size_t(mode)];
}

// Settings ("Einstellungen" as a whole) can change.
constexpr bool SettingsAvailable(RoundMode mode)
{
    return !RowOf(mode).roundRunning;
}

// Players, level and language can change as a user reaches them: through "Einstellungen" and their submenu.
constexpr bool ChoicesAvailable(RoundMode mode)
{
    return SettingsAvailable(mode) && RowOf(mode).choicesUnlocked;
}

// A question waits for a name chosen for it; Return in the list does nothing until then.
constexpr bool WaitsForAChosenName(RoundMode mode, bool nameChosenForThisQuestion)
{
    return RowOf(mode).asksForAName && !nameChosenForThisQuestion;
}

// The show's controls are on view: while it runs, and while the box at its end is open.
constexpr bool ShowControlsOn(RoundMode mode, bool showRunning)
{
    return showRunning || RowOf(mode).showControlsKept;
}
