#pragma once

// Root passes every permission check, so a row that tests a denied permission runs again, in a child process
// of this test program as the user "nobody", and only that row (given as "function:row"). Skips the row when
// there is no user nobody or no setpriv; fails it with the child's output when the child fails.
void RunRowAsNobody(const char *testFunction, const char *dataTag);
