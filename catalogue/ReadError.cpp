/*
 * Builds ReadError's message from its reason: strerror of the code for System, EFBIG's strerror
 * text for TooLarge, fixed text for NotRegular.
 */
#include "ReadError.h"

#include <cstring>

namespace {

std::string Describe(ReadError::Reason reason, int code)
{
    switch (reason) {
    case ReadError::Reason::System:
        return std::strerror(code);
    case ReadError::Reason::NotRegular:
        return "Not a regular file";
    case ReadError::Reason::TooLarge:
        return std::strerror(EFBIG);
    }
    // Reached only for a value outside the enumerators.
    return {};
}

} // namespace

ReadError::ReadError(Reason reason, int code, std::filesystem::path path)
    : std::runtime_error(Describe(reason, code)), reason(reason), code(code), path(std::move(path))
{
}
