/*
 * Turns the words of the marks file into enum values: each function owns one constant map from
 * word to value, builds it on its first call, keeps it for the program's life and returns it by
 * reference, so callers look words up without copying. Keys are string_views of string literals,
 * so each key refers to text of static storage. Lookups are exact and case-sensitive, and since
 * every map stands apart, one word such as "round", "broad" or "short" names different things
 * depending on which table a caller searches.
 */
#include "MarkNames.h"

// Every call returns the same map; the language runs the static's initialisation exactly once,
// even when two threads make the first call together.
const std::map<std::string_view, BodyPlan> &PlanNames()
{
    // Broad groups stand beside the narrower ones they cover, such as "raptor" beside "falcon" and
    // "hawk", yet each word maps to its own BodyPlan value. Being a std::map, the table iterates
    // its words in alphabetical order, not in the order written here.
    static const std::map<std::string_view, BodyPlan> names{{"songbird", BodyPlan::Songbird},
                                                            {"wren", BodyPlan::Wren},
                                                            {"thrush", BodyPlan::Thrush},
                                                            {"finch", BodyPlan::Finch},
                                                            {"tit", BodyPlan::Tit},
                                                            {"crow", BodyPlan::Crow},
                                                            {"swallow", BodyPlan::Swallow},
                                                            {"kingfisher", BodyPlan::Kingfisher},
                                                            {"woodpecker", BodyPlan::Woodpecker},
                                                            {"duck", BodyPlan::Duck},
                                                            {"goose", BodyPlan::Goose},
                                                            {"swan", BodyPlan::Swan},
                                                            {"grebe", BodyPlan::Grebe},
                                                            {"rail", BodyPlan::Rail},
                                                            {"heron", BodyPlan::Heron},
                                                            {"stork", BodyPlan::Stork},
                                                            {"raptor", BodyPlan::Raptor},
                                                            {"falcon", BodyPlan::Falcon},
                                                            {"buzzard", BodyPlan::Buzzard},
                                                            {"hawk", BodyPlan::Hawk},
                                                            {"kite", BodyPlan::Kite},
                                                            {"eagle", BodyPlan::Eagle},
                                                            {"vulture", BodyPlan::Vulture},
                                                            {"owl", BodyPlan::Owl},
                                                            {"gull", BodyPlan::Gull},
                                                            {"tern", BodyPlan::Tern},
                                                            {"wader", BodyPlan::Wader},
                                                            {"plover", BodyPlan::Plover},
                                                            {"pigeon", BodyPlan::Pigeon},
                                                            {"gamebird", BodyPlan::Gamebird},
                                                            {"parrot", BodyPlan::Parrot},
                                                            {"toucan", BodyPlan::Toucan},
                                                            {"penguin", BodyPlan::Penguin},
                                                            {"flamingo", BodyPlan::Flamingo},
                                                            {"ratite", BodyPlan::Ratite},
                                                            {"kiwi", BodyPlan::Kiwi}};
    return names;
}

const std::map<std::string_view, Setting> &SettingNames()
{
    // Eight setting words; for any other word, find returns end() and there is no Setting.
    static const std::map<std::string_view, Setting> names{
        {"branch", Setting::Branch}, {"trunk", Setting::Trunk}, {"water", Setting::Water},
        {"ground", Setting::Ground}, {"sky", Setting::Sky},     {"reeds", Setting::Reeds},
        {"meadow", Setting::Meadow}, {"rock", Setting::Rock}};
    return names;
}

const std::map<std::string_view, BillShape> &BillShapeNames()
{
    // The single lowercase word "hooktip" names HookTip. No word yields BillShape::Plan, the value
    // that ShapeBill treats as keeping the body plan's own bill.
    static const std::map<std::string_view, BillShape> names{
        {"conical", BillShape::Conical},   {"thin", BillShape::Thin},
        {"decurved", BillShape::Decurved}, {"hooked", BillShape::Hooked},
        {"crossed", BillShape::Crossed},   {"heavy", BillShape::Heavy},
        {"dagger", BillShape::Dagger},     {"spatulate", BillShape::Spatulate},
        {"needle", BillShape::Needle},     {"casque", BillShape::Casque},
        {"hooktip", BillShape::HookTip}};
    return names;
}

const std::map<std::string_view, Posture> &PostureNames()
{
    // "headdown" is written as one lowercase word. No word yields Posture::Plan, the value for
    // which Pose leaves the anatomy untouched.
    static const std::map<std::string_view, Posture> names{
        {"perched", Posture::Perched}, {"clinging", Posture::Clinging}, {"headdown", Posture::HeadDown},
        {"flight", Posture::Flight},   {"swimming", Posture::Swimming}, {"standing", Posture::Standing},
        {"upright", Posture::Upright}};
    return names;
}

const std::map<std::string_view, TailShape> &TailShapeNames()
{
    // "forked" here is separate from the "forktail" mark: AnatomyFor tests that mark after
    // applying this shape and then sets Forked whatever was chosen here.
    static const std::map<std::string_view, TailShape> names{{"square", TailShape::Square},
                                                             {"forked", TailShape::Forked},
                                                             {"pointed", TailShape::Pointed},
                                                             {"rounded", TailShape::Rounded},
                                                             {"wedge", TailShape::Wedge}};
    return names;
}

const std::map<std::string_view, CrestShape> &CrestShapeNames()
{
    // Of these crests, the owl painter tells apart only Broad, which gives splayed ear tufts;
    // every other crest word gives the long upright pair.
    static const std::map<std::string_view, CrestShape> names{
        {"swept", CrestShape::Swept}, {"short", CrestShape::Short}, {"spike", CrestShape::Spike},
        {"tuft", CrestShape::Tuft},   {"fan", CrestShape::Fan},     {"broad", CrestShape::Broad},
        {"round", CrestShape::Round}, {"spoon", CrestShape::Spoon}, {"wisp", CrestShape::Wisp},
        {"plume", CrestShape::Plume}};
    return names;
}

const std::map<std::string_view, HeadShape> &HeadShapeNames()
{
    // Only two head shapes; "round" is also a key in CrestShapeNames and OwlBuildNames, and each
    // map resolves it to its own enum.
    static const std::map<std::string_view, HeadShape> names{{"round", HeadShape::Round},
                                                             {"flat", HeadShape::Flat}};
    return names;
}

const std::map<std::string_view, OwlBuild> &OwlBuildNames()
{
    // BuildOf turns these four into proportions; Round hits the switch's break and so gets the
    // stocky default returned after it.
    static const std::map<std::string_view, OwlBuild> names{{"round", OwlBuild::Round},
                                                            {"broad", OwlBuild::Broad},
                                                            {"slim", OwlBuild::Slim},
                                                            {"heart", OwlBuild::Heart}};
    return names;
}

const std::map<std::string_view, MoustacheShape> &MoustacheShapeNames()
{
    // "broad" and "short" are also keys in other maps; here they give moustache shapes only.
    static const std::map<std::string_view, MoustacheShape> names{{"drop", MoustacheShape::Drop},
                                                                  {"broad", MoustacheShape::Broad},
                                                                  {"nape", MoustacheShape::Nape},
                                                                  {"short", MoustacheShape::Short}};
    return names;
}

const std::map<std::string_view, BrowShape> &BrowShapeNames()
{
    // "eye" is also a key in CapShapeNames, where it ends a cap rather than setting a brow's
    // course.
    static const std::map<std::string_view, BrowShape> names{
        {"eye", BrowShape::Eye}, {"long", BrowShape::Long}, {"short", BrowShape::Short}, {"fore", BrowShape::Fore}};
    return names;
}

const std::map<std::string_view, CapShape> &CapShapeNames()
{
    static const std::map<std::string_view, CapShape> names{{"crown", CapShape::Crown}, {"eye", CapShape::Eye}};
    return names;
}

const std::map<std::string_view, WingShape> &WingShapeNames()
{
    // Unlike the other tables, this one has a word for its Plan value. AnatomyFor acts only on
    // Sickle, setting sickleWing; "plan" leaves that flag false.
    static const std::map<std::string_view, WingShape> names{{"plan", WingShape::Plan},
                                                             {"sickle", WingShape::Sickle}};
    return names;
}
