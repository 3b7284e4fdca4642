#pragma once

#include <QString>

#include <vector>

// One program to start, given its data folder as its one argument (the baselines ignore it).
struct StartupProgram
{
    QString path;
    QString folder;
    QString dataHome; // XDG_DATA_HOME of the run, where Tirilo keeps its progress store; inherited when empty
};

// Medians over the measured runs of one program.
struct StartupFigures
{
    double medianMs = 0;        // process start (just before fork) to the first painted frame
    double medianCpuMs = 0;     // the child's processor time, user and system, up to that frame
    double medianMaxRssKiB = 0; // the child's peak resident memory (ru_maxrss)
};

struct StartupComparison
{
    std::vector<StartupFigures> figures; // in the order of the programs given
};

inline constexpr int StartupWarmUps = 3;

// Starts each program in turn, rounds times, after StartupWarmUps unmeasured runs each, so that all of them
// meet the same load and caches. Each program must print "frame <ns of CLOCK_MONOTONIC>" and end.
StartupComparison CompareStartups(const std::vector<StartupProgram> &programs, int rounds);
