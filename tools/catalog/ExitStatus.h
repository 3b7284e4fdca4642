#pragma once

// Exit statuses of tirilo-catalog, shared by the commands and the tool that runs them.
inline constexpr int ExitOk = 0;
inline constexpr int ExitFindings = 1;
inline constexpr int ExitUsage = 2;
