/*
 * Reads a text file of bird descriptions into BirdMarks values. A line starting at its first
 * column names a new bird. Indented lines carry space-separated key=value marks for the latest
 * bird. Blank lines, and lines whose first non-blank character is '#', are skipped. Parser keeps
 * the birds read so far, every name and the keys seen for the current bird, and throws MarksError
 * with "file:line: message" at the first fault. ParseMarks feeds it numbered lines in order, and
 * finish must follow the last line so the final bird's plan is checked.
 */
#include "BirdMarks.h"

#include "MarkNames.h"

#include <QFile>

#include <algorithm>
#include <charconv>
#include <set>

namespace {

bool IsHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Only "#rgb" and "#rrggbb": names of colours would hide typing errors behind Qt's long list of them.
bool ParseColour(std::string_view text, QColor &colour)
{
    // The size test runs first, so front() is only read on a view of 4 or 7 characters. "#a1F" and
    // "#00ff88" pass; "#00ff8" and "red" fail.
    if ((text.size() != 4 && text.size() != 7) || text.front() != '#' ||
        !std::all_of(text.begin() + 1, text.end(), IsHex))
        return false;
    colour = QColor(QString::fromLatin1(text.data(), qsizetype(text.size())));
    // colour is assigned only after the form check passes, and isValid then confirms QColor read
    // it.
    return colour.isValid();
}

// Strips spaces, tabs and carriage returns from both ends, so lines from CRLF files lose their
// '\r': "  Amsel\r" becomes "Amsel". An all-blank line becomes empty.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    // find_last_not_of cannot come back empty here, since find_first_not_of already found a
    // non-blank character.
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Fed one line at a time, it holds all state between lines. Every fault throws, so no partial
// result leaves it.
class Parser
{
public:
    explicit Parser(const std::string &fileName) : fileName(fileName) {}

    void line(std::string_view text, int number)
    {
        // The line number only feeds error messages.
        lineNumber = number;
        const std::string_view content = Trimmed(text);
        if (content.empty() || content.front() == '#')
            return;
        // Indentation is tested on the raw line, since content has lost it; text is non-empty here
        // because content is. An unindented line is one whole bird name, spaces and commas
        // included, as in "Meise, blau".
        if (text.front() != ' ' && text.front() != '\t')
            return startBird(content);
        // fail throws, so the token loop below never runs without a current bird.
        if (birds.empty())
            fail("field marks before the first bird name");
        std::size_t at = 0;
        // Tokens are split on runs of spaces and tabs: "  plan=x  crown=#fff" gives "plan=x" and
        // "crown=#fff".
        while (at < content.size()) {
            const std::size_t end = std::min(content.find_first_of(" \t", at), content.size());
            mark(content.substr(at, end - at));
            // After the last token find_first_not_of returns npos, which exceeds the size and ends
            // the loop. content is trimmed, so no empty token arises at its end.
            at = content.find_first_not_of(" \t", end);
        }
    }

    std::vector<BirdMarks> finish()
    {
        // Checks the last bird, which no later startBird would. The list is then moved out, so the
        // parser holds no birds afterwards.
        checkPlan();
        return std::move(birds);
    }

private:
    [[noreturn]] void fail(const std::string &what) const
    {
        // Messages take the form "file:line: what", using the line being parsed at the time.
        throw MarksError(fileName + ":" + std::to_string(lineNumber) + ": " + what);
    }

    void startBird(std::string_view name)
    {
        // The previous bird must have its plan before the next one starts. A name given twice
        // anywhere in the file fails.
        checkPlan();
        if (!names.insert(std::string(name)).second)
            fail("\"" + std::string(name) + "\" is described twice");
        BirdMarks bird;
        bird.name = std::string(name);
        bird.line = lineNumber;
        birds.push_back(std::move(bird));
        // Keys are tracked per bird, so each bird may give each key once.
        seen.clear();
    }

    void checkPlan()
    {
        // The message points at the bird's name line, not the current line, since the missing plan
        // belongs to the whole entry.
        if (!birds.empty() && !seen.count("plan"))
            throw MarksError(fileName + ":" + std::to_string(birds.back().line) + ": \"" + birds.back().name +
                             "\" has no plan");
    }

    void mark(std::string_view token)
    {
        // Only the first '=' splits the token, so the value may hold more of them. An empty value
        // fails in whichever check the key leads to.
        const std::size_t equals = token.find('=');
        if (equals == std::string_view::npos)
            fail("\"" + std::string(token) + "\" is not key=value");
        const std::string key(token.substr(0, equals));
        const std::string_view value = token.substr(equals + 1);
        // A key repeated for one bird fails even when both values agree.
        if (!seen.insert(key).second)
            fail("\"" + key + "\" is given twice");
        BirdMarks &bird = birds.back();
        // Shape keys are looked up in their name tables, and size keys are parsed as bounded
        // numbers. Any other key must be one of MarkKeys and carry a colour, stored under that
        // key.
        if (key == "plan")
            bird.plan = lookUp(PlanNames(), value, "body plan");
        else if (key == "setting")
            bird.setting = lookUp(SettingNames(), value, "setting");
        else if (key == "billshape")
            bird.bill = lookUp(BillShapeNames(), value, "bill shape");
        else if (key == "posture")
            bird.posture = lookUp(PostureNames(), value, "posture");
        else if (key == "tailshape")
            bird.tail = lookUp(TailShapeNames(), value, "tail shape");
        else if (key == "crestshape")
            bird.crest = lookUp(CrestShapeNames(), value, "crest shape");
        else if (key == "headshape")
            bird.head = lookUp(HeadShapeNames(), value, "head shape");
        else if (key == "owlshape")
            bird.owl = lookUp(OwlBuildNames(), value, "owl shape");
        else if (key == "moustacheshape")
            bird.moustache = lookUp(MoustacheShapeNames(), value, "moustache shape");
        else if (key == "browshape")
            bird.brow = lookUp(BrowShapeNames(), value, "brow shape");
        else if (key == "capshape")
            bird.cap = lookUp(CapShapeNames(), value, "cap shape");
        else if (key == "wingshape")
            bird.wing = lookUp(WingShapeNames(), value, "wing shape");
        else if (key == "length")
            bird.length = number(key, value, 5, 300, "cm");
        else if (key == "billsize")
            bird.billSize = number(key, value, 0.5, 2, "times the plan's");
        else if (key == "wingsize")
            bird.wingSize = number(key, value, 0.5, 2, "times the plan's");
        else if (key == "tailsize")
            bird.tailSize = number(key, value, 0.5, 2, "times the plan's");
        else if (key == "headsize")
            bird.headSize = number(key, value, 0.5, 2, "times the plan's");
        else if (key == "legsize")
            bird.legSize = number(key, value, 0.5, 2, "times the plan's");
        else if (key == "eyesize")
            bird.eyeSize = number(key, value, 0.5, 2, "times the plan's");
        else if (key == "bodydepth")
            bird.bodyDepth = number(key, value, 0.5, 2, "times the plan's");
        else if (std::find(MarkKeys().begin(), MarkKeys().end(), key) == MarkKeys().end())
            fail("unknown mark \"" + key + "\"");
        else if (!ParseColour(value, bird.colours[key]))
            fail("malformed colour \"" + std::string(value) + "\" for " + key + " (use #rrggbb)");
    }

    // A decimal number written with a point, from low to high.
    double number(const std::string &key, std::string_view value, double low, double high,
                  const char *unit) const
    {
        double result = 0;
        // from_chars reads a point regardless of locale. "1.5" passes; "+1" and ".5" fail on their
        // first character; "1,5" stops at the comma, leaving end short of the value's end.
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
        // A leading digit keeps out signs, "inf" and "nan", which from_chars would take.
        if (value.empty() || value[0] < '0' || value[0] > '9' || error != std::errc() ||
            end != value.data() + value.size())
            fail("malformed number \"" + std::string(value) + "\" for " + key);
        // Both limits are inclusive: billsize=2 passes, while billsize=2.5 fails with
        // "billsize=2.5 is not between 0.5 and 2 times the plan's".
        if (result < low || result > high) {
            // QString::number writes the limits without trailing zeros, so 300.0 shows as "300".
            const auto format = [](double x) { return QString::number(x).toStdString(); };
            fail(key + "=" + std::string(value) + " is not between " + format(low) + " and " + format(high) +
                 " " + unit);
        }
        return result;
    }

    template <typename T>
    T lookUp(const std::map<std::string_view, T> &names, std::string_view value, const char *what) const
    {
        // The match is exact and case-sensitive on the whole value.
        const auto found = names.find(value);
        if (found == names.end())
            fail(std::string("unknown ") + what + " \"" + std::string(value) + "\"");
        return found->second;
    }

    std::string fileName;
    // Line of the text being parsed, for messages.
    int lineNumber = 0;
    std::vector<BirdMarks> birds;
    // Every bird name in the file, for the duplicate check.
    std::set<std::string> names;
    // Keys given for the current bird; startBird empties it.
    std::set<std::string> seen;
};

} // namespace

QColor BirdMarks::colour(const std::string &part, QColor fallback) const
{
    // Returns fallback when the description gives no colour for part.
    const auto found = colours.find(part);
    return found == colours.end() ? fallback : found->second;
}

QColor BirdMarks::first(std::initializer_list<const char *> parts) const
{
    // The first listed part that has a colour wins. With none, a default-constructed, invalid
    // QColor comes back.
    for (const char *part : parts)
        if (const auto found = colours.find(part); found != colours.end())
            return found->second;
    return {};
}

const std::vector<std::string> &MarkKeys()
{
    // Built once, on the first call; every later call returns the same vector. mark searches it
    // linearly, so the order of the keys does not change which are accepted.
    static const std::vector<std::string> keys{
        "crown",      "crownstripe",  "sheen",       "brow",         "face",          "mask",
        "cheek",      "earpatch",     "moustache",   "bridle",       "eyering",       "throat",
        "bib",        "hackles",      "neck",        "napepatch",    "neckpatch",     "neckstripe",
        "collar",     "ruff",         "breast",      "breastband",   "stripe",        "belly",
        "flank",      "flankline",    "rump",        "undertail",    "back",          "wings",
        "bar",        "patch",        "wingband",    "wingedges",    "panel",         "primaries",
        "tail",       "tailside",     "tailcorners", "tailband",     "bill",          "billbase",
        "billtip",    "knob",         "legs",        "eye",          "breaststreaks", "breastspots",
        "breastbars", "flankstreaks", "flankspots",  "flankbars",    "backstreaks",   "backspots",
        "backbars",   "breastarrows", "breastblots", "flankarrows",  "flankblots",    "backarrows",
        "backblots",  "crest",        "crestedge",   "longtail",     "forktail",      "streamers",
        "train",      "lores",        "headedge",    "tippets",      "lowerneck",     "neckstreaks",
        "shoulder",   "lowerbill",    "patchbars",   "crownstreaks", "uband",
        "forehead",   "shield",       "halfcollar",  "necklace",     "tailbars",      "tailbase",
        "tailcentre", "tailspots",    "primaryedges", "window",      "blaze",        "gorget",
        "napestripe", "napebars",     "throatspots", "cheekpatch",   "cere",        "backbands",
        "breastbib",  "throatstar",   "bustle",
        "eyecrescent",
        "stepbar",

        "collaredge",
        "eyearcs",
        "uppertail",
        "bristles",
        "neckwash",
        "cheekedge",
        "scapulars",
        "hindcrown"};
    return keys;
}

std::vector<BirdMarks> ParseMarks(std::string_view text, const std::string &fileName)
{
    Parser parser(fileName);
    int number = 0;
    // Lines are numbered from 1. A final line without '\n' is still parsed, and a trailing '\n'
    // adds no empty line, since the text is empty after it.
    while (!text.empty()) {
        // min caps npos at the size, so the last line runs to the end of the text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        parser.line(text.substr(0, end), ++number);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parser.finish();
}

std::vector<BirdMarks> ReadMarksFile(const std::filesystem::path &file)
{
    QFile input(QString::fromStdString(file.string()));
    // A file that cannot be opened throws MarksError naming the path. Otherwise the whole content
    // is read at once and parsed under that same path string.
    if (!input.open(QIODevice::ReadOnly))
        throw MarksError(file.string() + ": cannot be read");
    const QByteArray bytes = input.readAll();
    return ParseMarks(std::string_view(bytes.constData(), std::size_t(bytes.size())), file.string());
}
