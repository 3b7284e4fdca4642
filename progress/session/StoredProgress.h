#pragma once

#include "ProgressPort.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class ProgressStore;

// The players' progress in the store file on this computer, for the session: the clock, every judged answer
// written, and a player's earlier answers read. A store that cannot be opened or written does not stop the
// quiz: nothing more is kept, and the reason is told once.
class StoredProgress : public ProgressPort
{
public:
    // The time now; the day it falls on is the local calendar's (localDay).
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // The store at path, opened at the first need of it, kept by the computer's clock.
    explicit StoredProgress(std::string path);
    // The same by another clock, so that a test plays a month in a second.
    StoredProgress(std::string path, Clock clock);
    ~StoredProgress() override;

    // The window's one clock, in milliseconds since 1970 UTC: it dates the answers and says which day is
    // today (the progress window's too).
    std::int64_t now() override;
    // Another clock from now on, for a test that runs the window on a day of its own.
    void setClock(Clock other) { clock = std::move(other); }
    void record(const JudgedAnswer &answer) override;
    std::vector<PastAnswer> answersOf(const std::string &player) override;
    bool changedElsewhere() override;

    // The store, opened if need be; none once it has failed.
    ProgressStore *store();
    // Why progress is not kept, once: the window says it in a box.
    std::optional<std::string> takeComplaint();
    // Why the store cannot be used, as long as it cannot; empty while it can.
    const std::string &failure() const { return reason; }
    const std::string &path() const { return file; }
    // The data folder answers are recorded as played from, for information only.
    void setDataFolder(std::string folder) { dataFolder = std::move(folder); }

private:
    void fail(const std::string &why);

    std::string file;
    Clock clock;
    std::string dataFolder;
    std::unique_ptr<ProgressStore> opened;
    bool failed = false;
    std::string reason;
    std::optional<std::string> complaint;
};
