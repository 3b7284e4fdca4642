#include "CatalogTool.h"

#include "Commands.h"
#include "FitCommand.h"

#include <algorithm>
#include <functional>
#include <map>

namespace {

const char *const ToolHelp = R"(Usage: tirilo-catalog COMMAND ...

Makes and checks the data files of the Tirilo bird quiz ("tirilo.dat" and "avikon.dat").

Commands:
  build SOURCE [-o DIR]   make the data files in DIR from a bird list
  dump DIR                print the data files of DIR as a bird list
  check DIR               check the data files and pictures of DIR
  fit PHOTO... -o DIR     make 400 × 400 quiz pictures of photographs in DIR

"tirilo-catalog COMMAND --help" tells more about a command.
Exit status: 0 on success, 1 on findings or bad input, 2 on wrong usage.
)";

const char *const BuildHelp = R"(Usage: tirilo-catalog build SOURCE [-o DIR]

Writes "tirilo.dat" and "avikon.dat" into DIR (the current folder by default) from SOURCE, a UTF-8 text
file with one bird a line. Blank lines and lines starting with "#" are ignored; the first other line is the
header. Each line holds five tab-separated fields:

  German name  German short name  English name  English short name  Levels

German names are written with "ä", "ö", "ü" and "ß"; English names in plain ASCII. Levels holds the level
codes of the bird, each at most once: "1", "2", "3", "4" and "X" for the exotic birds.
Every error is reported with file, line and field; with any error nothing is written.
)";

const char *const DumpHelp = R"(Usage: tirilo-catalog dump DIR

Prints the data files of DIR as a bird list in the format that "build" reads.
)";

const char *const CheckHelp = R"(Usage: tirilo-catalog check DIR

Checks the data files of DIR: equal record counts, length bytes, level and Umlaut codes, birds of a level
that the answer list would show under the same name, and a picture for every bird at "pics/NAME.jpg" that
the quiz shows in full. A picture that is missing, unreadable, no JPEG, cut short, damaged, too large for
the quiz or larger than its 400 × 400 frame is reported with the reason and how to mend it.
Exit status 0 only when there is no finding.
)";

// The arguments of one command: its positional arguments and the value of "-o".
struct Arguments
{
    std::vector<std::string> positional;
    std::string output = ".";
    bool help = false;
};

bool Parse(const std::vector<std::string> &args, bool takesOutput, Arguments &parsed)
{
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h")
            parsed.help = true;
        else if (takesOutput && args[i] == "-o" && i + 1 < args.size())
            parsed.output = args[++i];
        else if (!args[i].empty() && args[i][0] == '-')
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
};

const std::map<std::string, Command> &Commands()
{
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
    };
    return commands;
}

int WrongUsage(std::ostream &err, const char *help)
{
    err << help;
    return ExitUsage;
}

} // namespace

int RunCatalogTool(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    if (args.empty())
        return WrongUsage(err, ToolHelp);
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        out << ToolHelp;
        return ExitOk;
    }
    // fit takes several photographs and options of its own.
    if (args[0] == "fit")
        return FitCommand(args, out, err);
    const auto command = Commands().find(args[0]);
    if (command == Commands().end()) {
        err << "tirilo-catalog: unknown command \"" << args[0] << "\"\n";
        return WrongUsage(err, ToolHelp);
    }
    Arguments parsed;
    const bool understood = Parse(args, command->second.takesOutput, parsed);
    if (understood && parsed.help) {
        out << command->second.help;
        return ExitOk;
    }
    if (!understood || parsed.positional.size() != 1)
        return WrongUsage(err, command->second.help);
    return command->second.run(parsed, out, err);
}
