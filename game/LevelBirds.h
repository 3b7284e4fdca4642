#pragma once

#include "BirdCatalogues.h"
#include "LevelSelection.h"
#include "NameOptions.h"
#include "TTLRecord.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The birds of the chosen level, the names they are listed and judged under and the answer list: what the
// quiz and the slide show ask and show. Refilled whenever a setting changes how birds are named.
class LevelBirds
{
public:
    // Selects the birds of levelCode from catalogue, with a clear shown flag each, and fills the answers.
    void select(const TTLRecords &catalogue, char levelCode, const NameOptions &options);
    // Fills the answer list again for names written as options say.
    void name(const NameOptions &options);
    // Forgets every bird, as before a start-up: the catalogues may be read anew.
    void clear();

    // The number of birds (element 0 is none).
    int count() const { return BirdCount(records); }
    // The name bird is listed, judged and shown under now.
    std::string displayName(int bird) const;
    // The picture path of bird, looked up in catalogues.
    std::string pictureFileName(int bird, const BirdCatalogues &catalogues) const;
    // The German full name of every bird as stored, by index (element 0 empty): the name a bird is known by
    // whatever language it is listed in.
    const std::vector<std::string> &germanNames(const BirdCatalogues &catalogues) const;
    // The bird the answer item at index names: the asked bird when its name is that text, else the first
    // bird listed so; -1 for the no-answer item or an index outside the list.
    int birdNamed(int index, int askedBird) const;

    // The answer list: the no-answer item, then a name per bird; revision changes whenever the items do.
    const std::vector<std::string> &answers() const { return *items; }
    // The same list, to be held by whoever shows it: a refill makes a new one and leaves this one as it is.
    std::shared_ptr<const std::vector<std::string>> sharedAnswers() const { return items; }
    int answersRevision() const { return revision; }

    TTLRecords records;
    TTLBooleans shown; // one flag per bird: asked in this quiz, or its picture failed

private:
    NameOptions options;
    std::shared_ptr<const std::vector<std::string>> items =
        std::make_shared<const std::vector<std::string>>();
    int revision = 0;
    // Built on the first wrong answer after a refill: a lookup per judgement beats a name per bird each time.
    mutable std::unordered_map<std::string, int> firstNamed;
    // Built when first asked for after a selection, into the strings of the selection before: at thousands of
    // birds, a string allocated and one freed per bird at each level switch were a tenth of the switch.
    mutable std::vector<std::string> german;
    mutable bool germanCurrent = false;
    std::vector<std::size_t> places; // each bird's index in the catalogue it was selected from
    // Of each record of the English catalogue, the index of the first record of the same name: built once for
    // the catalogues of a start-up, whose birds are found by it as their pictures are.
    mutable std::vector<std::size_t> firstOfEnglishName;
};
