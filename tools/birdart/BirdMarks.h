#pragma once

#include <QColor>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The shape of a bird: proportions, bill, tail, legs and pose.
enum class BodyPlan {
    Songbird,
    Wren,
    Thrush,
    Finch,
    Tit,
    Crow,
    Swallow,
    Kingfisher,
    Woodpecker,
    Duck,
    Goose,
    Swan,
    Grebe,
    Rail,
    Heron,
    Stork,
    Raptor,
    Falcon,
    Buzzard,
    Hawk,
    Kite,
    Eagle,
    Vulture,
    Owl,
    Gull,
    Tern,
    Wader,
    Plover,
    Pigeon,
    Gamebird,
    Parrot,
    Toucan,
    Penguin,
    Flamingo,
    Ratite,
    Kiwi
};

// What the bird stands on and what lies behind it.
enum class Setting { Branch, Trunk, Water, Ground, Sky, Reeds, Meadow, Rock };

// The shape of a bill as field guides name it; Plan keeps the body plan's own.
enum class BillShape {
    Plan,
    Conical,
    Thin,
    Decurved,
    Hooked,
    HookTip,
    Crossed,
    Heavy,
    Dagger,
    Spatulate,
    Needle,
    Casque
};

// How the bird holds itself; Plan keeps the body plan's own.
enum class Posture { Plan, Perched, Clinging, HeadDown, Flight, Swimming, Standing, Upright };

// How the end of a tail is cut; Plan keeps the body plan's own.
enum class TailShape { Plan, Square, Forked, Pointed, Rounded, Wedge };

// How crest feathers stand: swept back, short and raised, a spike, a tuft hanging from the nape, a fan, an
// owl's broad ear tufts, a rounded helmet over crown and bill base, a fan of spoon-tipped shafts or a few
// long thin feathers, or a heron's long thin plumes hanging back from the nape.
enum class CrestShape { Swept, Short, Spike, Tuft, Fan, Broad, Round, Spoon, Wisp, Plume };

// An owl's build as seen from the front: round-headed and stocky, massive and broad, slim and upright, or
// slender under a heart-shaped face.
enum class OwlBuild { Round, Broad, Slim, Heart };

// How a moustache runs: from the gape down the side of the throat (a jay's, a kestrel's), as a falcon's broad
// dark wedge below the eye, from the bill's base back to the nape (a great spotted woodpecker's), or short on
// the side of the neck, not reaching the bill (a middle spotted woodpecker's).
enum class MoustacheShape { Drop, Broad, Nape, Short };

// How far a brow runs: from just in front of the eye back past it, from the bill's base over the eye back
// towards the nape (a treecreeper's), above and behind the eye only, or from the bill's base to the eye only
// (a reed warbler's).
enum class BrowShape { Eye, Long, Short, Fore };

// How the wings spread in flight: as the plan spreads them, or as a swift's long, narrow sickles swept back.
enum class WingShape { Plan, Sickle };

// Where the cap ends: above the eye, or below it, taking in the eye and the lores, with the pale cheek
// below (a great tit's or a coal tit's black head).
enum class CapShape { Crown, Eye };

// The head's profile: round, or a flat forehead sloping straight into the bill, as a reed warbler's.
enum class HeadShape { Round, Flat };

// A field description that cannot be read; what() names file and line.
class MarksError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The field marks of one bird: its plan, its setting and the colour of each named part or pattern.
struct BirdMarks
{
    std::string name; // German name as in the bird list, UTF-8
    int line = 0;     // line of the file where the entry starts
    BodyPlan plan = BodyPlan::Songbird;
    Setting setting = Setting::Branch;
    double length = 0; // body length in cm, bill tip to tail tip, as field guides give it; 0 when unknown
    BillShape bill = BillShape::Plan;
    Posture posture = Posture::Plan;
    TailShape tail = TailShape::Plan;
    CrestShape crest = CrestShape::Swept;
    HeadShape head = HeadShape::Round;
    OwlBuild owl = OwlBuild::Round;
    MoustacheShape moustache = MoustacheShape::Drop;
    BrowShape brow = BrowShape::Eye;
    WingShape wing = WingShape::Plan;
    CapShape cap = CapShape::Crown;
    double billSize = 1, headSize = 1; // factors on the plan's bill length and head size
    double wingSize = 1;               // factor on the plan's wing length: how far the wing tip reaches
    double tailSize = 1;               // factor on the plan's tail length
    double legSize = 1;                // factor on the plan's leg length; longer legs are also thinner
    double eyeSize = 1;                // factor on the plan's eye
    double bodyDepth = 1;              // factor on the plan's body depth and tail breadth: a bird's bulk
    std::map<std::string, QColor> colours;

    // The colour of part, or of the first of the fallbacks that is given, or fallback when none is.
    QColor colour(const std::string &part, QColor fallback) const;
    // The colour of the first part in parts that is given; invalid when none is.
    QColor first(std::initializer_list<const char *> parts) const;
    // True when the entry names part.
    bool has(const std::string &part) const { return colours.count(part) > 0; }
};

// The parts and patterns an entry may colour, in the order the file's header explains them.
const std::vector<std::string> &MarkKeys();

// Parses the text of a marks file; fileName only labels the errors. Throws MarksError at the first fault.
std::vector<BirdMarks> ParseMarks(std::string_view text, const std::string &fileName);
// Reads and parses a marks file. Throws MarksError when it cannot be read or parsed.
std::vector<BirdMarks> ReadMarksFile(const std::filesystem::path &file);
