#pragma once

#include <QByteArray>

// The outcome of running the current test again in a child process as the user "nobody".
struct UnprivilegedRun
{
    bool possible = false; // false without the user nobody or the setpriv program
    bool passed = false;
    QByteArray output; // what the child printed, to show when it failed
};

// True when this process runs as root, which opens every file whatever its permissions: tests of
// permissions then rerun themselves with RerunAsNobody.
bool RunningAsRoot();

// Runs this test program again as the user "nobody", limited to the current test function and data row,
// and waits for it to end.
UnprivilegedRun RerunAsNobody();
