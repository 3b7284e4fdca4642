#include "CommandLine.h"

#include "BirdFiles.h"
#include "CsvExport.h"
#include "ProgressError.h"
#include "ProgressStore.h"
#include "Version.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <streambuf>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes a stream's text to a C file. The program does not use std::cout and std::cerr: with them, every
// start sets up all the standard streams and their locale, a twentieth of the window's memory, while the
// command line has something to say only now and then.
class CFileBuffer : public std::streambuf
{
public:
    explicit CFileBuffer(std::FILE *file) : file(file) {}

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        return std::fputc(c, file) == EOF ? traits_type::eof() : c;
    }
    std::streamsize xsputn(const char *text, std::streamsize count) override
    {
        return std::streamsize(std::fwrite(text, 1, std::size_t(count), file));
    }
    int sync() override { return std::fflush(file) == 0 ? 0 : -1; }

private:
    std::FILE *file;
};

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
                 --progress aus der dort genannten Datei; die Vögel heißen wie in
                 der Vogelliste aus ORDNER
  --export-summary DATEI
                 eine Übersicht, eine Zeile je Spieler (Antworten, Anteil richtig,
                 je Level die Vögel sicher, am Lernen und neu, erster und letzter
                 Tag), als Tabelle in DATEI schreiben und beenden, ohne Fenster
  -h, --help     diese Hilfe zeigen und beenden
  -V, --version  die Version zeigen und beenden

Rückgabewert: 0, wenn das Fenster geschlossen wird; 1, wenn sich der Fortschritt nicht ausgeben lässt;
2 bei falschem Aufruf oder wenn sich ORDNER nicht öffnen lässt.
)";

bool IsOption(const std::string &arg)
{
    return arg.size() > 1 && arg[0] == '-';
}

// Why the folder cannot be read from, in the user's words; errno as stat or access left it.
std::string FolderProblem(const std::string &folder, int error)
{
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

// Why the data files in folder could not be opened, as an errno value; 0 when they could. Opening a file by
// name inside a folder needs its search permission.
int FolderError(const std::string &folder)
{
    struct stat status{};
    if (::stat(folder.c_str(), &status) != 0)
        return errno;
    if (!S_ISDIR(status.st_mode))
        return ENOTDIR;
    if (::faccessat(AT_FDCWD, folder.c_str(), X_OK, AT_EACCESS) != 0)
        return errno;
    return 0;
}

// What is wrong with the folder a request to play names, as an errno value; 0 when nothing is wrong or no
// folder is named.
int PlayFolderError(const StartRequest &request)
{
    return request.folder.empty() ? 0 : FolderError(request.folder);
}

// The factor of "--zoom" as written, "2", "1.5" or "1,5"; nothing when it is no plain decimal number.
std::optional<double> ReadFactor(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    double factor = 0;
    const char *end = text.data() + text.size();
    // Fixed notation: no exponent, no "inf" or "nan" that a complaint would have to explain.
    const auto [stop, error] = std::from_chars(text.data(), end, factor, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return factor;
}

// The complaint about a factor of "--zoom", or nothing when it is one of the allowed factors.
std::optional<std::string> ZoomProblem(const std::string &text, std::optional<double> factor)
{
    if (factor && *factor >= ZoomMin && *factor <= ZoomMax)
        return std::nullopt;
    return "„" + text +
           "“ ist kein erlaubter Zoomfaktor: erlaubt ist eine Zahl von 1 bis 4, z. B. 1,5 oder 2.";
}

// The German bird list of the folder played, for the names and levels of the tables; empty, with a note on
// err, when it cannot be read: the birds then keep the names they are stored under.
TTLRecords BirdListFor(const StartRequest &request, std::ostream &err)
{
    try {
        return ReadBirdFile(std::filesystem::path(request.folder) / GermanDataFile);
    } catch (const FileError &error) {
        err << "tirilo: Hinweis: Die Vogelliste „" << error.file.string() << "“ ließ sich nicht lesen ("
            << error.what() << "); die Vögel stehen in der Tabelle, wie sie gespeichert sind.\n";
        return {};
    }
}

// Writes the tables "--export-progress" and "--export-summary" ask for; a store that is missing is not made.
int ExportProgress(const StartRequest &request, std::ostream &out, std::ostream &err)
{
    if (!std::filesystem::exists(request.progressFile)) {
        err << "tirilo: Es gibt noch keinen gespeicherten Fortschritt: „" << request.progressFile << "“ fehlt.\n";
        return ExitExportFailed;
    }
    const TTLRecords birds = BirdListFor(request, err);
    try {
        ProgressStore store(request.progressFile);
        if (!request.exportFile.empty()) {
            WriteCsvFile(ProgressCsv(store, birds), request.exportFile);
            out << "Der Fortschritt aller Spieler steht in „" << request.exportFile << "“.\n";
        }
        if (!request.summaryFile.empty()) {
            WriteCsvFile(SummaryCsv(store, birds), request.summaryFile);
            out << "Die Übersicht aller Spieler steht in „" << request.summaryFile << "“.\n";
        }
    } catch (const ProgressError &error) {
        err << "tirilo: Der Fortschritt lässt sich nicht exportieren. " << error.what() << '\n';
        return ExitExportFailed;
    }
    return 0;
}

} // namespace

StartRequest ParseCommandLine(const std::vector<std::string> &args)
{
    StartRequest request;
    bool optionsEnded = false;
    const auto wrong = [](std::string complaint) {
        return StartRequest{StartRequest::Action::WrongUsage, {}, std::move(complaint)};
    };
    for (auto next = args.begin(); next != args.end(); ++next) {
        const std::string &arg = *next;
        // The value of an option that takes one, as "--option VALUE" or "--option=VALUE"; none for another
        // argument, or for a last "--option" without its value (wrong usage).
        std::optional<std::string> value;
        std::string option;
        for (const char *name : {"--zoom", "--progress", "--export-progress", "--export-summary"}) {
            if (optionsEnded || !(arg == name || arg.starts_with(std::string(name) + "=")))
                continue;
            option = name;
            if (arg != name)
                value = arg.substr(option.size() + 1);
            else if (next + 1 != args.end())
                value = *++next;
        }
        if (!option.empty() && !value)
            return wrong(option + (option == "--zoom" ? " braucht einen Faktor, z. B. „--zoom 2“."
                                                      : " braucht eine Datei, z. B. „" + option +
                                                            " fortschritt.csv“."));
        if (option == "--zoom") {
            const std::optional<double> zoom = ReadFactor(*value);
            if (const std::optional<std::string> problem = ZoomProblem(*value, zoom))
                return wrong(*problem);
            request.zoom = *zoom;
        } else if (!option.empty()) {
            if (value->empty())
                return wrong("Der Name der Datei nach " + option + " ist leer.");
            // Made absolute now, so that what is said about the file names it whole.
            (option == "--progress"          ? request.progressFile
             : option == "--export-progress" ? request.exportFile
                                             : request.summaryFile) = std::filesystem::absolute(*value).string();
            if (option != "--progress")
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
    return request;
}

std::optional<int> PrepareStart(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    return PrepareStart(ParseCommandLine(args), out, err);
}

std::optional<int> PrepareStart(const StartRequest &request)
{
    if (request.action == StartRequest::Action::Play && PlayFolderError(request) == 0)
        return std::nullopt;
    CFileBuffer printed(stdout), complained(stderr);
    std::ostream out(&printed), err(&complained);
    return PrepareStart(request, out, err);
}

std::optional<int> PrepareStart(const StartRequest &request, std::ostream &out, std::ostream &err)
{
    switch (request.action) {
    case StartRequest::Action::Help:
        out << Usage << '\n' << Help;
        return 0;
    case StartRequest::Action::Version:
        out << "tirilo " << TiriloVersion << '\n';
        return 0;
    case StartRequest::Action::WrongUsage:
        err << "tirilo: " << request.complaint << '\n' << Usage << "„tirilo --help“ zeigt mehr.\n";
        return ExitWrongUsage;
    case StartRequest::Action::ExportProgress:
        return ExportProgress(request, out, err);
    case StartRequest::Action::Play:
        break;
    }
    const int error = PlayFolderError(request);
    if (error != 0) {
        err << "tirilo: " << FolderProblem(request.folder, error) << '\n';
        return ExitWrongUsage;
    }
    return std::nullopt;
}

std::string PlayedFolder(const StartRequest &request)
{
    // Read once, here: nothing later depends on the working folder, which the program never changes.
    const std::filesystem::path folder =
        request.folder.empty() ? std::filesystem::current_path() : std::filesystem::path(request.folder);
    std::error_code unresolved;
    const std::filesystem::path canonical = std::filesystem::canonical(folder, unresolved);
    return (unresolved ? std::filesystem::absolute(folder) : canonical).string();
}
