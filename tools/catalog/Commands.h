#pragma once

#include <filesystem>
#include <ostream>

// Makes "tirilo.dat" and "avikon.dat" in folder from the source file; on any error reports every one of
// them to err and writes nothing. Returns the exit status.
int BuildCommand(const std::filesystem::path &source, const std::filesystem::path &folder, std::ostream &out,
                 std::ostream &err);

// Prints the catalogue of folder to out in the source format. Returns the exit status.
int DumpCommand(const std::filesystem::path &folder, std::ostream &out, std::ostream &err);

// Prints every finding about the data files and pictures of folder. Returns the exit status.
int CheckCommand(const std::filesystem::path &folder, std::ostream &out, std::ostream &err);
