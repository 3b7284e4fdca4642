#pragma once

// The program's version, defined once by the build (the project's version in CMakeLists.txt).
inline constexpr const char *TiriloVersion = TIRILO_VERSION;
