#include "AsciiSpelling.h"

#include "BirdNames.h"

#include <algorithm>
#include <utility>

std::string AsciiSpelling(std::string_view name)
{
    static constexpr std::pair<std::string_view, std::string_view> spellings[] = {
        {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"ß", "ss"}, {"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"}};
    std::string result(name);
    for (const auto &[letter, ascii] : spellings)
        result = ReplaceAll(std::move(result), letter, ascii);
    return result;
}

std::optional<std::string> UmlautCodeFor(const std::vector<std::string> &names)
{
    // The empty code first: a name without umlauts must not depend on a code that would turn a false "ue" or
    // an "ss" into a letter it never had.
    for (const char *code : {"", "u", "s"}) {
        const auto givesBack = [code](const std::string &name) {
            return GermanSpelling(AsciiSpelling(name), code) == name;
        };
        if (std::all_of(names.begin(), names.end(), givesBack))
            return std::string(code);
    }
    return std::nullopt;
}

bool IsPlainAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

bool IsGermanText(std::string_view text)
{
    // Each German letter has an ASCII spelling; what is left must be plain ASCII.
    return IsPlainAscii(AsciiSpelling(text));
}

StoredGermanNames StoreGermanNames(const std::string &name, const std::string &shortName)
{
    if (const auto code = UmlautCodeFor({name, shortName}))
        return {AsciiSpelling(name), AsciiSpelling(shortName), *code};
    // The display passes a record's bytes on unchanged and shows them as UTF-8, so names as written need no
    // code: "Trauerschnäpper", whose "ue" the code "u" would turn into "ü" as well.
    return {name, shortName, ""};
}
