#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// What the command line asks of the program before any window exists.
struct StartRequest
{
    enum class Action { Play, Help, Version, WrongUsage, ExportProgress };
    Action action = Action::Play;
    // The folder to read the data files and pictures from; empty for the folder the program starts in.
    std::string folder;
    // What is wrong with a wrong usage, in German, for the message.
    std::string complaint;
    // How much larger than designed the window is drawn, from ZoomMin to ZoomMax ("--zoom", for a projector).
    double zoom = 1.0;
    // The progress store to play with or export ("--progress"); the caller fills in the user's own when empty.
    std::string progressFile;
    // The CSV file "--export-progress" writes the players' progress to, without a window.
    std::string exportFile;
    // The CSV file "--export-summary" writes one row per player to, without a window.
    std::string summaryFile;
};

// The zoom factors "--zoom" accepts: up to four times the designed window, which at 723 pixels fills a wide
// screen; never smaller, since the window's texts are small already.
inline constexpr double ZoomMin = 1.0;
inline constexpr double ZoomMax = 4.0;

// Exit status of a wrong call or an unusable folder.
inline constexpr int ExitWrongUsage = 2;
// Exit status of an export of the progress that failed.
inline constexpr int ExitExportFailed = 1;

// Reads the arguments (without the program name): at most one FOLDER, "--help"/"-h", "--version"/"-V",
// "--zoom FACTOR" (with a decimal point or comma), "--progress FILE", "--export-progress FILE",
// "--export-summary FILE" (each also as "--option=VALUE"), and "--" before a folder whose name starts with "-".
StartRequest ParseCommandLine(const std::vector<std::string> &args);

// Does what the command line asks before the window: prints the help or the version to out, writes the
// progress of request.progressFile or the summary of every player as CSV (birds spelt as the folder's bird list
// spells them), or prints a wrong usage, a failed export or a folder that cannot be read from to err, and
// returns the exit status; or returns nothing: go on and play in PlayedFolder. It never changes the working
// folder.
std::optional<int> PrepareStart(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);
// The same for a request already read, so that the caller keeps what else it asks for (the zoom).
std::optional<int> PrepareStart(const StartRequest &request, std::ostream &out, std::ostream &err);
// The same, printing to the process's standard output and error.
std::optional<int> PrepareStart(const StartRequest &request);

// The folder to read the data files and pictures from, absolute: the folder asked for, or the working folder
// when none is.
std::string PlayedFolder(const StartRequest &request);
