#pragma once

#include <ostream>
#include <string>
#include <vector>

// The help text of "tirilo-catalog fit".
extern const char *const FitHelp;

// Runs "tirilo-catalog fit" with its arguments (args[0] is "fit"): makes a quiz picture of every photograph
// named, reporting each one made to out and each one that could not be made, with the reason, to err.
// Returns ExitOk when all were made, ExitFindings when any was not, ExitUsage on wrong usage.
int FitCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);
