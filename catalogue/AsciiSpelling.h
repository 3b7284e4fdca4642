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

// True when text holds printable ASCII characters and the UTF-8 letters ä, ö, ü, ß, Ä, Ö and Ü only.
bool IsGermanText(std::string_view text);

// A bird's two German names as the data file holds them, and the one Umlaut code they share.
struct StoredGermanNames
{
    std::string name;
    std::string shortName;
    std::string umlaut;
};

// How a bird's German names are stored so that the German display gives both back exactly: in their ASCII
// spelling with the code that turns it back, or, when no code does, as written in UTF-8 with no code.
StoredGermanNames StoreGermanNames(const std::string &name, const std::string &shortName);
