#pragma once

// The highest resident memory of this process since it started or since the last reset, in KiB.
long PeakResidentKiB();
// Starts the peak afresh from the memory resident now, so that it measures what follows; false where the
// system does not allow it.
bool ResetPeakResident();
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
