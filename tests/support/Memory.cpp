/*
 * Reads this process's memory figures from the Linux /proc files and resets the peak through
 * clear_refs.
 */
#include "Memory.h"

#include <fstream>
#include <string>
#include <unistd.h>

long PeakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    // Reads whitespace-separated tokens until the VmHWM: label, whose next token is the peak in
    // KiB; 0 when the label never appears.
    for (std::string field; status >> field;) {
        if (field == "VmHWM:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return 0;
}

bool ResetPeakResident()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return clear.good();
}

long ResidentKiB()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    // The second statm field counts resident pages, so 4096-byte pages give 4 KiB each.
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}
