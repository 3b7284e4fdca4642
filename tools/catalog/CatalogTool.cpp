/*
 * Dispatches the tirilo-catalog command line. RunCatalogTool answers the tool's help itself, hands
 * fit its raw arguments, and looks every other command up in a static table. For a table command,
 * Parse sorts the arguments after the command name into positionals, the -o value and, for sheet
 * only, the SheetRequest options. Exactly one positional is then required before the command's run
 * function is called with it. Help texts are kept in English, marked for translation, and
 * translated by Help only when printed, so their context must stay "CatalogTool".
 */
#include "CatalogTool.h"

#include "Commands.h"
#include "FitCommand.h"
#include "SheetCommand.h"
#include "ToolText.h"

#include <algorithm>
#include <functional>
#include <map>

namespace {

// The help texts in English; Help() gives them in the user's language.
const char *const ToolHelp = QT_TRANSLATE_NOOP("CatalogTool", R"(Usage: tirilo-catalog COMMAND ...

Makes and checks the data files of the Tirilo bird quiz ("tirilo.dat" and "avikon.dat").

Commands:
  build SOURCE [-o DIR]   make the data files in DIR from a bird list
  dump DIR                print the data files of DIR as a bird list
  check DIR               check the data files and pictures of DIR
  fit PHOTO... -o DIR     make 400 × 400 quiz pictures of photographs in DIR
  sheet DIR [--level L] [--language ger|eng] [--full] [--numbers] [--choices]
        [--shuffle[=SEED]] [--per-page 6|12|20] [--allow-missing] -o FILE.pdf
                          print the birds of a level of DIR with their pictures, or a test

"tirilo-catalog COMMAND --help" tells more about a command.
Exit status: 0 on success, 1 on findings or bad input, 2 on wrong usage.
)");

const char *const BuildHelp = QT_TRANSLATE_NOOP("CatalogTool", R"(Usage: tirilo-catalog build SOURCE [-o DIR]

Writes "tirilo.dat" and "avikon.dat" into DIR (the current folder by default) from SOURCE, a UTF-8 text
file with one bird a line. Blank lines and lines starting with "#" are ignored; the first other line is the
header. Each line holds five tab-separated fields:

  German name  German short name  English name  English short name  Levels

The header names them so, or in German: Deutscher Name, Deutscher Kurzname, Englischer Name, Englischer
Kurzname, Level.

German names are written with "ä", "ö", "ü" and "ß"; English names in plain ASCII. Levels holds the level
codes of the bird, each at most once: "1", "2", "3", "4" and "X" for the exotic birds. A bird's German
names are stored as "ae", "oe", "ue", "ss" with the Umlaut code that gives both back, or, where no code
does ("Trauerschnäpper"), as written in UTF-8. Names hold at most 30 bytes, short names 20; "ä", "ö", "ü"
and "ß" count two.
Every error is reported with file, line and field; with any error nothing is written.
)");

const char *const DumpHelp = QT_TRANSLATE_NOOP("CatalogTool", R"(Usage: tirilo-catalog dump DIR

Prints the data files of DIR as a bird list in the format that "build" reads.
)");

const char *const CheckHelp = QT_TRANSLATE_NOOP("CatalogTool", R"(Usage: tirilo-catalog check DIR

Checks the data files of DIR: equal record counts, length bytes, level and Umlaut codes, birds of a level
that the answer list would show under the same name, and a picture for every bird at "pics/NAME.jpg" that
the quiz shows in full. A picture that is missing, unreadable, no JPEG, cut short, damaged, too large for
the quiz or larger than its 400 × 400 frame is reported with the reason and how to mend it.
Exit status 0 only when there is no finding.
)");

const char *const SheetHelp = QT_TRANSLATE_NOOP(
    "CatalogTool",
    R"(Usage: tirilo-catalog sheet DIR [--level 1|2|3|4|X] [--language ger|eng] [--full] [--numbers]
                          [--choices] [--shuffle[=SEED]] [--per-page 6|12|20] [--allow-missing]
                          -o FILE.pdf

Prints the birds of one level of DIR as A4 pages for a class: each bird's picture with its name, the names
written and ordered exactly as the quiz's answer list shows them under the same settings. Without options
the sheet shows what the quiz shows when it starts: level 2, German short names ("Vögel-Kurznamen").

  --level L        the level: 1, 2, 3, 4 or X for the exotic birds (default 2, as the quiz starts)
  --language ger   German names (the default); "eng" for English names, simplified as the quiz does
  --full           full names instead of the short names (short names count only at levels 1 and 2)
  --numbers        a test ("Vogeltest · Level 1"): the pictures numbered, without names, in the order of
                   the data files, a line to write the name under each, "Name: ___ Datum: ___" at the top
                   of each page; the pupils' pages are numbered among themselves ("Seite 1 von 2"), and
                   the key ("Lösungen", "1  Amsel") follows on a page of its own
  --choices        with --numbers: the level's names to pick from, sorted, in a box below the pictures,
                   or on a page of its own after them where the last page of pictures has no room
  --shuffle        the birds in another order each time; the key, or a sheet without one at its foot,
                   names the order ("Reihenfolge: --shuffle=4711") and so does the tool's output
  --shuffle=SEED   the order of SEED (a whole number) again, on any machine
  --per-page N     6, 12 (the default) or 20 pictures on every page but the last; the fewer, the larger
  --allow-missing  print a framed "Bild fehlt" in place of a picture that is missing or cannot be read
  -o FILE.pdf      the PDF file to write

A missing or unreadable picture is named, and nothing is written, unless --allow-missing is given.
)");

// The arguments of one command: its positional arguments and the value of "-o".
struct Arguments
{
    // Arguments not starting with '-', in order; a run function uses only the first, after
    // RunCatalogTool has checked there is exactly one.
    std::vector<std::string> positional;
    // Stays "." when no -o is given, so build writes into the current folder; sheet gets the -o
    // value only through sheet.output.
    std::string output = ".";
    bool help = false;
    SheetRequest sheet; // sheet only; its output is set from "-o" when given
};

// Walks args from index 1, skipping the command name at 0, and returns false on any argument
// starting with '-' that the command does not take. An option that needs a value but comes last
// counts as unknown, so "build LIST -o" is wrong usage rather than an empty output. An empty
// argument counts as positional.
bool Parse(const std::vector<std::string> &args, bool takesOutput, bool takesSheetOptions, Arguments &parsed)
{
    for (std::size_t i = 1; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--help" || args[i] == "-h")
            parsed.help = true;
        else if (takesOutput && args[i] == "-o" && hasValue) {
            // ++i consumes the value, so "-o -x" takes "-x" as the output rather than as an
            // option.
            parsed.output = args[++i];
            parsed.sheet.output = parsed.output;
        } else if (takesSheetOptions && args[i] == "--level" && hasValue)
            parsed.sheet.level = args[++i];
        else if (takesSheetOptions && args[i] == "--language" && hasValue)
            parsed.sheet.language = args[++i];
        else if (takesSheetOptions && (args[i] == "--short" || args[i] == "--full"))
            parsed.sheet.shortNames = args[i] == "--short";
        else if (takesSheetOptions && args[i] == "--numbers")
            parsed.sheet.numbers = true;
        else if (takesSheetOptions && args[i] == "--choices")
            parsed.sheet.choices = true;
        else if (takesSheetOptions && args[i] == "--allow-missing")
            parsed.sheet.allowMissing = true;
        else if (takesSheetOptions && args[i] == "--per-page" && hasValue)
            parsed.sheet.perPage = args[++i];
        else if (takesSheetOptions && args[i] == "--shuffle")
            parsed.sheet.shuffle = true;
        else if (takesSheetOptions && args[i].starts_with("--shuffle=")) {
            parsed.sheet.shuffle = true;
            // Kept as text and unchecked here: "--shuffle=4711" stores "4711", and "--shuffle="
            // stores an empty seed.
            parsed.sheet.seed = args[i].substr(std::string_view("--shuffle=").size());
        } else if (!args[i].empty() && args[i][0] == '-')
            return false;
        else
            parsed.positional.push_back(args[i]);
    }
    return true;
}

// A command: its help text, whether it takes "-o", and what it does with its one positional argument.
struct Command
{
    const char *help;
    bool takesOutput;
    std::function<int(const Arguments &, std::ostream &, std::ostream &)> run;
    // Defaults to false, so only the sheet entry, which sets it, accepts the sheet options.
    bool takesSheetOptions = false;
};

const std::map<std::string, Command> &Commands()
{
    // Built once, on the first call, and shared afterwards. Each lambda reads positional[0]
    // without a check; this is valid only because RunCatalogTool's count test comes first.
    static const std::map<std::string, Command> commands = {
        {"build",
         {BuildHelp, true,
          [](const Arguments &a, std::ostream &out, std::ostream &err) {
              return BuildCommand(a.positional[0], a.output, out, err);
          }}},
        {"dump",
         {DumpHelp, false,
          [](const Arguments &a, std::ostream &out, std::ostream &err) {
              return DumpCommand(a.positional[0], out, err);
          }}},
        {"check",
         {CheckHelp, false,
          [](const Arguments &a, std::ostream &out, std::ostream &err) {
              return CheckCommand(a.positional[0], out, err);
          }}},
        {"sheet",
         {SheetHelp, true,
          [](const Arguments &a, std::ostream &out, std::ostream &err) {
              return SheetCommand(a.positional[0], a.sheet, out, err);
          },
          true}},
    };
    return commands;
}

// A help text of this file in the user's language.
std::string Help(const char *text)
{
    // QT_TRANSLATE_NOOP only marks the texts. The translation is looked up here at run time in the
    // same "CatalogTool" context, and the English text is returned when no translation is
    // installed.
    return Utf8(QCoreApplication::translate("CatalogTool", text));
}

// Usage errors print the full help of the command, or of the tool, on err and give ExitUsage.
int WrongUsage(std::ostream &err, const char *help)
{
    err << Help(help);
    return ExitUsage;
}

} // namespace

int RunCatalogTool(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    // No command at all is wrong usage; "help" counts as a request for the tool's help only in
    // first position.
    if (args.empty())
        return WrongUsage(err, ToolHelp);
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        out << Help(ToolHelp);
        return ExitOk;
    }
    // fit takes several photographs and options of its own.
    if (args[0] == "fit")
        return FitCommand(args, out, err);
    const auto command = Commands().find(args[0]);
    if (command == Commands().end()) {
        // The unknown name is reported before the tool's help, so the user sees which word was not
        // understood.
        err << Utf8(QCoreApplication::translate("CatalogTool", "tirilo-catalog: unknown command \"%1\"")
                        .arg(Arg(args[0])))
            << '\n';
        return WrongUsage(err, ToolHelp);
    }
    Arguments parsed;
    const bool understood =
        Parse(args, command->second.takesOutput, command->second.takesSheetOptions, parsed);
    // Help is honoured only when every argument was understood: "check --help --bogus" is wrong
    // usage, while "check --help" needs no folder.
    if (understood && parsed.help) {
        out << Help(command->second.help);
        return ExitOk;
    }
    // "dump" with no folder and "dump A B" both give the command's help on err.
    if (!understood || parsed.positional.size() != 1)
        return WrongUsage(err, command->second.help);
    // Each run function returns its own exit status, which becomes the tool's.
    return command->second.run(parsed, out, err);
}
