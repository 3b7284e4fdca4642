#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The data files' spelling of a German name: ä, ö, ü, ß (and Ä, Ö, Ü) as ae, oe, ue, ss (Ae, Oe, Ue).
std::string AsciiSpelling(std::string_view name);

// The Umlaut code ("", "u" or "s", the first that fits) under which the German display turns the ASCII
// spelling of every one of names back into exactly that name; none when no code does.
std::optional<std::string> UmlautCodeFor(const std::vector<std::string> &names);

// True when every byte is a printable ASCII character (blank to tilde).
bool IsPlainAscii(std::string_view text);
