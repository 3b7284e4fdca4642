/*
 * Times programs from launch to first frame. Each run forks a child, points its standard output
 * into a pipe, sets XDG_DATA_HOME when one is given, and executes the program with its folder as
 * its one argument. The parent reads the output until the pipe closes and reaps the child with
 * wait4 for its processor time and peak memory. The frame time the child printed, minus the start
 * time, gives the run's duration. CompareStartups warms every program up, alternates their order
 * over the rounds and keeps the medians.
 */
#include "StartupRuns.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Run
{
    double ms;
    double cpuMs;
    double maxRssKiB;
};

Run StartOnce(const StartupProgram &program)
{
    const QByteArray path = QFile::encodeName(program.path);
    const QByteArray folder = QFile::encodeName(program.folder);
    const QByteArray dataHome = QFile::encodeName(program.dataHome);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        throw std::runtime_error("pipe failed");
    // Taken before fork, so process creation counts too. For example, a frame at 5,250,000,000 ns
    // after a start at 5,000,000,000 ns gives 250 ms.
    const long long start = MonotonicNs();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        if (!dataHome.isEmpty())
            ::setenv("XDG_DATA_HOME", dataHome.constData(), 1);
        ::execl(path.constData(), path.constData(), folder.constData(), static_cast<char *>(nullptr));
        std::_Exit(127);
    }
    ::close(pipeEnds[1]);
    std::string output;
    char buffer[256];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, std::size_t(got));
    ::close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    long long frame = 0;
    // A crash, a nonzero exit (127 when execl failed) or output that does not begin with "frame"
    // and a number all throw.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(output.c_str(), "frame %lld", &frame) != 1)
        throw std::runtime_error("no first frame from " + program.path.toStdString() + " in " +
                                 program.folder.toStdString() + ", wait status " + std::to_string(status));
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return {double(frame - start) / 1e6, ms(usage.ru_utime) + ms(usage.ru_stime), double(usage.ru_maxrss)};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // {3,1,2} gives 2, {4,1,3,2} gives (2+3)/2 = 2.5, and no values give 0.
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

StartupComparison CompareStartups(const std::vector<StartupProgram> &programs, int rounds)
{
    for (int i = 0; i < StartupWarmUps; ++i)
        for (const StartupProgram &program : programs)
            StartOnce(program);
    std::vector<std::vector<double>> times(programs.size()), cpu(programs.size()), memory(programs.size());
    for (int round = 0; round < rounds; ++round) {
        // Alternate the order, so no program always runs right after the same other one.
        for (std::size_t k = 0; k < programs.size(); ++k) {
            // Odd rounds run back to front: with three programs, round 0 runs 0,1,2 and round 1
            // runs 2,1,0.
            const std::size_t i = round % 2 ? programs.size() - 1 - k : k;
            const Run run = StartOnce(programs[i]);
            times[i].push_back(run.ms);
            cpu[i].push_back(run.cpuMs);
            memory[i].push_back(run.maxRssKiB);
        }
    }
    StartupComparison comparison;
    for (std::size_t i = 0; i < programs.size(); ++i)
        comparison.figures.push_back({Median(times[i]), Median(cpu[i]), Median(memory[i])});
    return comparison;
}
