#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// What the command line asks of the program before any window exists.
struct StartRequest
{
    enum class Action { Play, Help, Version, WrongUsage };
    Action action = Action::Play;
    // The folder to read the data files and pictures from; empty for the folder the program starts in.
    std::string folder;
    // What is wrong with a wrong usage, in German, for the message.
    std::string complaint;
};

// Exit status of a wrong call or an unusable folder.
inline constexpr int ExitWrongUsage = 2;

// Reads the arguments (without the program name): at most one FOLDER, "--help"/"-h", "--version"/"-V", and
// "--" before a folder whose name starts with "-".
StartRequest ParseCommandLine(const std::vector<std::string> &args);

// Does what the command line asks before the window: prints the help or the version to out, or a wrong
// usage or a folder that cannot be entered to err, and returns the exit status; or enters the folder (the
// data files and pictures are resolved against the working directory) and returns nothing: go on and play.
std::optional<int> PrepareStart(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);
