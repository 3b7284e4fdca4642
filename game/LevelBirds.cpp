#include "LevelBirds.h"

#include "AnswerList.h"
#include "BirdNames.h"
#include "LevelSelection.h"
#include "PicturePath.h"

#include <string_view>

std::vector<std::string> GermanNamesOfLevel(const TTLRecords &germanCatalogue, char levelCode)
{
    std::vector<std::string> names(1);
    for (std::size_t bird = 1; bird < germanCatalogue.size(); ++bird)
        if (germanCatalogue[bird].belongsTo(levelCode))
            names.push_back(Trim(germanCatalogue[bird].Name.value()));
    return names;
}

void LevelBirds::select(const TTLRecords &catalogue, char levelCode, const NameOptions &named)
{
    SelectLevel(catalogue, levelCode, records, shown);
    german.clear();
    name(named);
}

void LevelBirds::name(const NameOptions &named)
{
    options = named;
    items = std::make_shared<const std::vector<std::string>>(AnswerListItems(records, options));
    firstNamed.clear();
    ++revision;
}

void LevelBirds::clear()
{
    records.clear();
    shown.clear();
    items = std::make_shared<const std::vector<std::string>>();
    firstNamed.clear();
    german.clear();
    ++revision;
}

std::string LevelBirds::displayName(int bird) const
{
    return DisplayName(records, bird, options);
}

std::string LevelBirds::pictureFileName(int bird, const BirdCatalogues &catalogues) const
{
    return PictureFileName(records, bird, options, catalogues.german, catalogues.english);
}

const std::vector<std::string> &LevelBirds::germanNames(const BirdCatalogues &catalogues) const
{
    if (german.size() == records.size())
        return german;
    german.assign(records.size(), std::string());
    if (options.german) {
        for (std::size_t bird = 1; bird < records.size(); ++bird)
            german[bird] = Trim(records[bird].Name.view());
        return german;
    }
    // English birds are found by their place in the English catalogue, as their pictures are; a lookup of
    // each name in turn would take a pass over the catalogue per bird. The map looks at the names where they
    // are stored: copying each into it took a third of a level switch with English names, which counts the
    // birds due each time.
    std::unordered_map<std::string_view, std::size_t> firstEnglish;
    firstEnglish.reserve(catalogues.english.size());
    for (std::size_t k = 0; k < catalogues.english.size(); ++k)
        firstEnglish.try_emplace(catalogues.english[k].Name.view(), k); // the first of a name stays
    for (std::size_t bird = 1; bird < records.size(); ++bird) {
        const auto found = firstEnglish.find(records[bird].Name.view());
        if (found != firstEnglish.end() && found->second < catalogues.german.size())
            german[bird] = Trim(catalogues.german[found->second].Name.view());
    }
    return german;
}

int LevelBirds::birdNamed(int index, int askedBird) const
{
    if (index <= 0 || index >= int(items->size()))
        return -1;
    const std::string &text = (*items)[std::size_t(index)];
    if (askedBird > 0 && askedBird <= count() && displayName(askedBird) == text)
        return askedBird;
    if (firstNamed.empty())
        for (int bird = count(); bird >= 1; --bird)
            firstNamed[displayName(bird)] = bird; // from the last, so the first bird of a name stays
    const auto found = firstNamed.find(text);
    return found == firstNamed.end() ? -1 : found->second;
}
