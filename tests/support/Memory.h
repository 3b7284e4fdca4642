#pragma once

// The highest resident memory of this process so far, in KiB.
long PeakResidentKiB();
// The resident memory of this process now, in KiB.
long ResidentKiB();

// AddressSanitizer's shadow memory and quarantine of freed blocks swamp the program's own figures, so
// memory bounds are only asserted in builds without it.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool MemoryFiguresHold = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool MemoryFiguresHold = false;
#else
inline constexpr bool MemoryFiguresHold = true;
#endif
#else
inline constexpr bool MemoryFiguresHold = true;
#endif
