/*
 * Reads the arguments into a StartRequest and carries it out before any window exists: help,
 * version, a complaint, a progress export, or entering the data folder. ParseCommandLine walks the
 * arguments once and returns at the first problem. PrepareStart switches on the action, and only
 * Play goes on to the folder step; its empty result tells the caller to go on and play. Messages
 * are German, and normal output goes to out while problems go to err.
 */
#include "CommandLine.h"

#include "CsvExport.h"
#include "ProgressError.h"
#include "ProgressStore.h"
#include "Version.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <unistd.h>

namespace {

// Printed before the help and after every complaint.
const char *const Usage = "Aufruf: tirilo [ORDNER]\n";

const char *const Help =
    R"(Tirilo, das Bilderquiz über Vögel: ein Vogelbild erscheint, und man wählt den Namen des Vogels aus
einer Liste. Ein oder zwei Spieler, vier Stufen und exotische Vögel, deutsche oder englische Namen, dazu
eine Diashow.

Tirilo liest die Vogelliste ("tirilo.dat" und "avikon.dat") und die Bilder (den Ordner "pics") aus
ORDNER; ohne ORDNER aus dem Ordner, in dem es gestartet wird. Eigene Vogellisten macht und prüft
tirilo-catalog.

Optionen:
  --zoom FAKTOR  das ganze Fenster FAKTOR-mal so groß zeichnen, für einen Beamer oder einen großen
                 Bildschirm: Bild, Schrift, Knöpfe und Menü; FAKTOR von 1 bis 4, z. B. 1,5 oder 2.
                 Passt das Fenster so nicht auf den Bildschirm, nimmt Tirilo den größten Faktor
                 in Schritten von 0,25, mit dem es passt (mindestens 1).
                 F11 schaltet im Spiel auf den ganzen Bildschirm und zurück.
  --progress DATEI
                 den Lernfortschritt in DATEI führen statt in
                 ~/.local/share/tirilo/fortschritt.sqlite
  --export-progress DATEI
                 den Fortschritt aller Spieler als Tabelle (CSV, für LibreOffice Calc
                 oder Excel) in DATEI schreiben und beenden, ohne Fenster; mit
                 --progress aus der dort genannten Datei
  -h, --help     diese Hilfe zeigen und beenden
  -V, --version  die Version zeigen und beenden

Rückgabewert: 0, wenn das Fenster geschlossen wird; 1, wenn sich der Fortschritt nicht ausgeben lässt;
2 bei falschem Aufruf oder wenn sich ORDNER nicht öffnen lässt.
)";

// A lone "-" is not an option, so it is taken as a folder name; "-x" is an unknown option.
bool IsOption(const std::string &arg)
{
    return arg.size() > 1 && arg[0] == '-';
}

// Why the folder cannot be entered, in the user's words; errno as chdir left it.
std::string FolderProblem(const std::string &folder, int error)
{
    // German quotation marks, as in every message of this file.
    const std::string quoted = "„" + folder + "“";
    switch (error) {
    case ENOENT:
        return "Den Ordner " + quoted + " gibt es nicht.";
    case ENOTDIR:
        return quoted + " ist kein Ordner.";
    case EACCES:
    case EPERM:
        return "Der Ordner " + quoted + " darf nicht geöffnet werden (keine Berechtigung).";
    default:
        return "Der Ordner " + quoted + " lässt sich nicht öffnen.";
    }
}

// The factor of "--zoom" as written, "2", "1.5" or "1,5"; nothing when it is no plain decimal number.
std::optional<double> ReadFactor(std::string text)
{
    // German input "1,5" becomes "1.5" and parses as 1.5.
    std::replace(text.begin(), text.end(), ',', '.');
    double factor = 0;
    const char *end = text.data() + text.size();
    // Fixed notation: no exponent, no "inf" or "nan" that a complaint would have to explain.
    const auto [stop, error] = std::from_chars(text.data(), end, factor, std::chars_format::fixed);
    // Trailing characters are rejected: for "2x" the parse stops at 'x', so stop is not end. Empty
    // text is rejected too.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return factor;
}

// The complaint about a factor of "--zoom", or nothing when it is one of the allowed factors.
std::optional<std::string> ZoomProblem(const std::string &text, std::optional<double> factor)
{
    // A text that is not a number and a number out of range get the same complaint. ZoomMin and
    // ZoomMax themselves are allowed.
    if (factor && *factor >= ZoomMin && *factor <= ZoomMax)
        return std::nullopt;
    return "„" + text +
           "“ ist kein erlaubter Zoomfaktor: erlaubt ist eine Zahl von 1 bis 4, z. B. 1,5 oder 2.";
}

// Writes the progress of the store as CSV for "--export-progress"; a store that is missing is not made.
int ExportProgress(const StartRequest &request, std::ostream &out, std::ostream &err)
{
    try {
        if (!std::filesystem::exists(request.progressFile)) {
            err << "tirilo: Es gibt noch keinen gespeicherten Fortschritt: „" << request.progressFile
                << "“ fehlt.\n";
            return ExitExportFailed;
        }
        ProgressStore store(request.progressFile);
        ExportProgressCsv(store, request.exportFile);
    } catch (const ProgressError &error) {
        err << "tirilo: " << error.what() << '\n';
        return ExitExportFailed;
    }
    // The success line goes to out only after the export returned without throwing.
    out << "Der Fortschritt aller Spieler steht in „" << request.exportFile << "“.\n";
    return 0;
}

} // namespace

StartRequest ParseCommandLine(const std::vector<std::string> &args)
{
    // The request starts as Play with empty fields and is filled in argument by argument.
    StartRequest request;
    // After "--" every argument is a folder name, even one starting with "-", and no option is
    // recognised.
    bool optionsEnded = false;
    const auto wrong = [](std::string complaint) {
        return StartRequest{StartRequest::Action::WrongUsage, {}, std::move(complaint)};
    };
    // The loop also advances next itself when an option takes its value from the following
    // argument.
    for (auto next = args.begin(); next != args.end(); ++next) {
        const std::string &arg = *next;
        // The value of an option that takes one, as "--option VALUE" or "--option=VALUE"; none for another
        // argument, or for a last "--option" without its value (wrong usage).
        std::optional<std::string> value;
        std::string option;
        // The option must match exactly or be followed by "=": "--zoom=2" gives the value "2".
        // "--zoomy" matches neither form and ends up as an unknown option.
        for (const char *name : {"--zoom", "--progress", "--export-progress"}) {
            if (optionsEnded || !(arg == name || arg.starts_with(std::string(name) + "=")))
                continue;
            option = name;
            // "--zoom --help" takes "--help" as the factor, which is then rejected. "--zoom="
            // gives an empty value, which fails as a factor; for a file option the empty name is
            // rejected.
            if (arg != name)
                value = arg.substr(option.size() + 1);
            else if (next + 1 != args.end())
                value = *++next;
        }
        // An option was found without a value, which only happens when a bare option is the last
        // argument.
        if (!option.empty() && !value)
            return wrong(option + (option == "--zoom" ? " braucht einen Faktor, z. B. „--zoom 2“."
                                                      : " braucht eine Datei, z. B. „" + option +
                                                            " fortschritt.csv“."));
        if (option == "--zoom") {
            // zoom is dereferenced only after ZoomProblem found nothing, and that needs a parsed
            // factor.
            const std::optional<double> zoom = ReadFactor(*value);
            if (const std::optional<std::string> problem = ZoomProblem(*value, zoom))
                return wrong(*problem);
            request.zoom = *zoom;
        } else if (!option.empty()) {
            // "--progress=" or an empty following argument lands here.
            if (value->empty())
                return wrong("Der Name der Datei nach " + option + " ist leer.");
            // Made absolute now: playing enters the data folder before the file is opened.
            (option == "--progress" ? request.progressFile : request.exportFile) =
                std::filesystem::absolute(*value).string();
            // A repeated option overwrites the earlier value, so the last one counts. A later
            // "--progress" does not undo the export action.
            if (option == "--export-progress")
                request.action = StartRequest::Action::ExportProgress;
        } else if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            return {StartRequest::Action::Help, {}, {}};
        } else if (!optionsEnded && (arg == "--version" || arg == "-V")) {
            return {StartRequest::Action::Version, {}, {}};
        } else if (!optionsEnded && IsOption(arg)) {
            return wrong("unbekannte Option „" + arg + "“");
        } else if (!request.folder.empty()) {
            return wrong("mehr als ein Ordner angegeben: „" + arg + "“");
        } else if (arg.empty()) {
            return wrong("Der Name des Ordners ist leer.");
        } else {
            request.folder = arg;
        }
    }
    // With no arguments this is Play with an empty folder, so the program stays in the folder it
    // started in.
    return request;
}

std::optional<int> PrepareStart(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    return PrepareStart(ParseCommandLine(args), out, err);
}

std::optional<int> PrepareStart(const StartRequest &request, std::ostream &out, std::ostream &err)
{
    // Every action but Play returns its exit status here.
    switch (request.action) {
    case StartRequest::Action::Help:
        out << Usage << '\n' << Help;
        return 0;
    case StartRequest::Action::Version:
        out << "tirilo " << TiriloVersion << '\n';
        return 0;
    case StartRequest::Action::WrongUsage:
        // The complaint, then the usage and a pointer to the help, all on err.
        err << "tirilo: " << request.complaint << '\n' << Usage << "„tirilo --help“ zeigt mehr.\n";
        return ExitWrongUsage;
    case StartRequest::Action::ExportProgress:
        return ExportProgress(request, out, err);
    case StartRequest::Action::Play:
        break;
    }
    // chdir rather than std::filesystem::current_path: its errno tells the cases apart without exceptions.
    if (!request.folder.empty() && ::chdir(request.folder.c_str()) != 0) {
        err << "tirilo: " << FolderProblem(request.folder, errno) << '\n';
        return ExitWrongUsage;
    }
    // Nothing to report: the caller goes on to play in the entered folder.
    return std::nullopt;
}
