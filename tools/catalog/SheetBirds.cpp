#include "SheetBirds.h"

#include "AnswerList.h"
#include "BirdNames.h"
#include "LevelSelection.h"
#include "PicturePath.h"

#include <deque>
#include <map>

NameOptions SheetNameMarks(const SheetChoice &choice)
{
    NameOptions marks;
    marks.german = !choice.english;
    marks.english = choice.english;
    marks.shortNames = choice.shortNames;
    marks.level1 = choice.level == '1';
    marks.level2 = choice.level == '2';
    return marks;
}

std::vector<SheetBird> SheetBirds(const BirdCatalogues &catalogues, const SheetChoice &choice)
{
    const NameOptions marks = SheetNameMarks(choice);
    TTLRecords levelBirds;
    TTLBooleans shown;
    SelectLevel(choice.english ? catalogues.english : catalogues.german, choice.level, levelBirds, shown);
    std::vector<SheetBird> birds;
    if (choice.numbers) {
        for (int i = 1; i < static_cast<int>(levelBirds.size()); ++i)
            birds.push_back({DisplayName(levelBirds, i, marks),
                             PictureFileName(levelBirds, i, marks, catalogues.german, catalogues.english)});
        return birds;
    }
    // The answer list holds texts only; each item goes back to a bird of that name, birds of the same name
    // in catalogue order, so that every bird appears once with its own picture.
    std::map<std::string, std::deque<int>> birdsByName;
    for (int i = 1; i < static_cast<int>(levelBirds.size()); ++i)
        birdsByName[DisplayName(levelBirds, i, marks)].push_back(i);
    const std::vector<std::string> items = AnswerListItems(levelBirds, marks);
    for (std::size_t item = 1; item < items.size(); ++item) {
        std::deque<int> &sameName = birdsByName[items[item]];
        if (sameName.empty())
            continue; // never met: every item is the name of a bird
        const int bird = sameName.front();
        sameName.pop_front();
        birds.push_back(
            {items[item], PictureFileName(levelBirds, bird, marks, catalogues.german, catalogues.english)});
    }
    return birds;
}
