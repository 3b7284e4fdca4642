#include "LevelBirds.h"

#include "AnswerList.h"
#include "BirdNames.h"
#include "PicturePath.h"

#include <string_view>

void LevelBirds::select(const TTLRecords &catalogue, char levelCode, const NameOptions &named)
{
    SelectLevel(catalogue, levelCode, records, shown);
    places.assign(records.empty() ? 0 : 1, 0);
    for (std::size_t bird = 1; bird < catalogue.size(); ++bird)
        if (catalogue[bird].belongsTo(levelCode))
            places.push_back(bird);
    germanCurrent = false;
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
    places.clear();
    firstOfEnglishName.clear();
    items = std::make_shared<const std::vector<std::string>>();
    firstNamed.clear();
    german.clear();
    germanCurrent = false;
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
    if (germanCurrent)
        return german;
    germanCurrent = true;
    german.resize(records.size());
    if (options.german) {
        for (std::size_t bird = 1; bird < records.size(); ++bird)
            german[bird].assign(Trimmed(records[bird].Name.view()));
        return german;
    }
    // English birds are found by the place of the first English record of their name, as their pictures are.
    // Which record that is does not change with the level, and working it out at every level switch with
    // English names, which counts the birds due, took a third of the switch.
    const TTLRecords &english = catalogues.english;
    if (firstOfEnglishName.size() != english.size()) {
        std::unordered_map<std::string_view, std::size_t> first;
        first.reserve(english.size());
        firstOfEnglishName.resize(english.size());
        for (std::size_t k = 0; k < english.size(); ++k)
            firstOfEnglishName[k] = first.try_emplace(english[k].Name.view(), k).first->second;
    }
    for (std::size_t bird = 1; bird < records.size(); ++bird) {
        const std::size_t place = places[bird];
        if (place < english.size() && english[place].Name.view() == records[bird].Name.view()) {
            const std::size_t k = firstOfEnglishName[place];
            if (k < catalogues.german.size())
                german[bird].assign(Trimmed(catalogues.german[k].Name.view()));
            else
                german[bird].clear();
        } else {
            // Birds that were not selected from this English catalogue are looked for by name.
            german[bird] = GermanNameFor(records[bird].Name.value(), catalogues.german, english);
        }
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
