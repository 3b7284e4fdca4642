#include "BirdNames.h"

#include <stdexcept>

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    std::size_t hit = from.empty() ? std::string::npos : text.find(from);
    // Most names hold no occurrence, and the answer list asks for thousands: those cost no copy.
    if (hit == std::string::npos)
        return text;
    if (from.size() == to.size()) {
        // The text behind an occurrence is still the original, so the search goes on there in place.
        for (; hit != std::string::npos; hit = text.find(from, hit + to.size()))
            text.replace(hit, from.size(), to);
        return text;
    }
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (; hit != std::string::npos; start = hit + from.size(), hit = text.find(from, start)) {
        result.append(text, start, hit - start);
        result.append(to);
    }
    result.append(text, start);
    return result;
}

std::string ReplaceFirst(std::string text, std::string_view from, std::string_view to)
{
    const std::size_t hit = from.empty() ? std::string::npos : text.find(from);
    if (hit != std::string::npos)
        text.replace(hit, from.size(), to);
    return text;
}

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string Trim(std::string_view text)
{
    return std::string(Trimmed(text));
}

std::string AsciiLower(std::string text)
{
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string GermanSpelling(std::string name, std::string_view umlautCode)
{
    if (umlautCode == "u") {
        name = ReplaceAll(std::move(name), "ae", "ä");
        name = ReplaceAll(std::move(name), "oe", "ö");
        return ReplaceAll(std::move(name), "ue", "ü");
    }
    if (umlautCode == "s")
        return ReplaceAll(std::move(name), "ss", "ß");
    return name;
}

std::string SimplifiedEnglish(std::string name)
{
    static constexpr std::string_view Phrases[] = {"common ", "European ", "Eurasian ", "Western ",
                                                   "Northern "};
    // Searching for each phrase in turn was most of the cost of an English answer list. When none of them
    // occurs, none is removed; else they are removed one after the other, as a removal may join a new one.
    const std::string_view text = name;
    bool any = false;
    for (std::size_t p = 0; p < text.size() && !any; ++p) {
        const char c = text[p];
        if (c == 'c' || c == 'E' || c == 'W' || c == 'N')
            for (std::string_view phrase : Phrases)
                any |= text.substr(p).starts_with(phrase);
    }
    if (any)
        for (std::string_view phrase : Phrases)
            name = ReplaceFirst(std::move(name), phrase, "");
    return name;
}

std::string DisplayName(const TTLRecords &birds, int index, const NameOptions &options)
{
    if (index < 1 || index >= static_cast<int>(birds.size()))
        throw std::out_of_range("no bird " + std::to_string(index) + " in this selection");
    const TTLRecord &bird = birds[static_cast<std::size_t>(index)];
    std::string name = options.shortNamesApply() ? bird.ShortName.value() : bird.Name.value();
    if (options.german)
        return GermanSpelling(std::move(name), bird.Umlaut.value());
    if (options.simplifiedEnglish)
        return SimplifiedEnglish(std::move(name));
    return name;
}

std::string GermanNameFor(const std::string &englishName, const TTLRecords &birdsGer,
                          const TTLRecords &birdsEng)
{
    for (std::size_t k = 0; k < birdsEng.size(); ++k) {
        if (birdsEng[k].Name.value() == englishName)
            return k < birdsGer.size() ? Trim(birdsGer[k].Name.value()) : std::string();
    }
    return {};
}
