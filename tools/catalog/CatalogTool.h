#pragma once

#include "ExitStatus.h"

#include <ostream>
#include <string>
#include <vector>

// Runs tirilo-catalog with its arguments (without the program name): results go to out, errors and usage
// to err. Returns ExitOk on success, ExitFindings on findings or bad input, ExitUsage on wrong usage.
int RunCatalogTool(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);
