#pragma once

#include "AnsweredQuestion.h"
#include "QuizResult.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The font colour of the verdict.
enum class VerdictColour { Standard, Right, Wrong };

// The picture area. serial changes with every new content, so that a picture is drawn once.
struct PictureView
{
    enum class Kind { Empty, Loaded, Missing, Unreadable };
    Kind kind = Kind::Empty;
    std::string path; // of the picture loaded, or of the one that could not be shown
    int serial = 0;

    bool operator==(const PictureView &other) const { return serial == other.serial; }
};

// A modal box the window shows at once; the session goes on when it is told that the box was closed.
struct MessageView
{
    // What closing the box completes.
    enum class After { Nothing, QuizEnded, ShowEnded, ShowStopped };
    std::string title;
    std::string text;
    After after = After::Nothing;
    // The box concerns the data files: the window adds where the sample birds are.
    bool aboutDataFiles = false;
    // The result of a quiz that has ended, said below the text.
    std::optional<QuizResult> result;
};

// Everything the window shows, as plain values: each control is drawn from it alone.
struct SessionView
{
    // The window's title: which kind of round is on view.
    std::string windowTitle = "Tirilo";
    // The round on view when it is not a plain quiz ("Wiederholung", "Fällige Vögel"), else empty: in full
    // screen, where the title is not seen, the window names it beside the heading.
    std::string roundName;
    // The start button: its caption says what its next click does.
    std::string startCaption;
    bool startEnabled = true;

    std::string quizHeading;
    std::string verdict;
    VerdictColour verdictColour = VerdictColour::Standard;
    std::string rightName;
    std::string score1;
    std::string score2;
    bool player1sTurn = true;
    bool player2Enabled = false; // the second player's name and score
    // Counts the questions put; the answer list takes the focus at each new one.
    int questionSerial = 0;

    // The answer list: its items (with their revision, which changes when they do) and the chosen one.
    std::shared_ptr<const std::vector<std::string>> answers;
    int answersRevision = 0;
    int chosenAnswer = -1;

    // The slide show: its heading, name and pause button are on view while showOn.
    bool showOn = false;
    std::string slideHeading;
    std::string slideName;
    std::string pauseCaption;
    bool timerRunning = false;
    int intervalMs = 0;

    PictureView picture;

    // The menus: "Einstellungen" as a whole, its player, level and language submenus on their own (reached
    // only through the whole), the marks.
    bool settingsEnabled = true;
    bool choicesEnabled = true;
    int playersMarked = 1;
    char levelMarked = '2';
    bool germanMarked = true;
    bool shortNamesMarked = true;
    bool shortNamesAvailable = true;
    bool simplifiedEnglishMarked = true;
    int questionLimitMarked = 0;

    // The look back at the answers of the last quiz, and the round of the birds it missed.
    const std::vector<AnsweredQuestion> *answered = nullptr;
    int answeredRevision = 0;
    int quizSerial = 0; // counts the quizzes begun: the answers listed belong to this one
    bool answeredByTwo = false;
    bool reviewAvailable = false;
    bool repeatAvailable = false;
    // "Fällige Vögel (7)": shown when progress is kept, available between rounds.
    bool dueShown = false;
    bool dueAvailable = false;
    std::string dueCaption;
};
