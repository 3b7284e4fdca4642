#pragma once

// True when this process runs as root, which opens every file and enters every folder whatever its
// permissions: tests of permissions then rerun themselves with RunRowAsNobody.
bool RunningAsRoot();

// Runs the current test function (and data row) again, in a child process of this test program as the user
// "nobody". Skips the row when there is no user nobody or no setpriv; fails it with the child's output when
// the child fails. The caller returns right after.
void RunRowAsNobody();
