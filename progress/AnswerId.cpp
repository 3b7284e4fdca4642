/*
 * Builds an answer key from four 32-bit random draws.
 */
#include "AnswerId.h"

#include <cstdint>
#include <random>

std::string NewAnswerId()
{
    static const char hex[] = "0123456789abcdef";
    thread_local std::random_device entropy;
    std::string id;
    id.reserve(32);
    for (int word = 0; word < 4; ++word) {
        std::uint32_t bits = entropy();
        // Each draw gives eight digits, lowest nibble first.
        for (int digit = 0; digit < 8; ++digit, bits >>= 4)
            id += hex[bits & 15];
    }
    return id;
}
