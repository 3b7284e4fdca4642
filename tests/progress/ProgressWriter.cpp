// progress_writer STORE PLAYER COUNT: records COUNT answers of PLAYER, of the birds "Vogel 1" to "Vogel
// COUNT", each as its own commit, and writes each number on its output once record() has returned.
#include "ProgressError.h"
#include "ProgressStore.h"

#include <cstdio>
#include <string>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fputs("usage: progress_writer STORE PLAYER COUNT\n", stderr);
        return 1;
    }
    try {
        ProgressStore store(argv[1]);
        const int count = std::stoi(argv[3]);
        for (int i = 1; i <= count; ++i) {
            store.record({1'700'000'000'000 + i, argv[2], "Vogel " + std::to_string(i), "", "Vogel",
                          i % 2 == 0, '1', "/daten", RoundKind::Quiz});
            std::printf("%d\n", i);
            std::fflush(stdout);
        }
    } catch (const ProgressError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
    return 0;
}
