/*
 * Writes and reads the pair of data files of a quiz folder. WriteBirdFiles writes each catalogue
 * to a hidden temporary beside its final name, and only then renames both into place. A
 * TemporaryFiles guard removes whatever temporaries remain when it returns or throws.
 * ReadBirdCatalogues reads both files through ReadBirdFile and rethrows failures with a message in
 * the user's language.
 */
#include "DataFiles.h"

#include "BirdFiles.h"
#include "CatalogueTexts.h"
#include "ToolText.h"

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path TemporaryFor(const fs::path &file)
{
    // For "quiz/tirilo.dat" this gives "quiz/.tirilo.dat.new", in the same folder as the final
    // file.
    return file.parent_path() / ("." + file.filename().string() + ".new");
}

void WriteRecords(const fs::path &file, const TTLRecords &records)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // Element 0 is the empty record of the loaded catalogue, never a record of the file.
    if (records.size() > 1)
        out.write(reinterpret_cast<const char *>(records.data() + 1),
                  static_cast<std::streamsize>((records.size() - 1) * sizeof(TTLRecord)));
    out.close();
    // close() flushes, so checking the stream afterwards catches a failed open, write or flush
    // alike. A catalogue with no birds gives an empty file.
    if (!out)
        throw WriteError(
            Utf8(QCoreApplication::translate("DataFiles", "%1: cannot be written").arg(Arg(file.string()))));
}

// Removes the temporary files unless both made it to their final names.
class TemporaryFiles
{
public:
    explicit TemporaryFiles(std::initializer_list<fs::path> files) : files(files) {}
    ~TemporaryFiles()
    {
        std::error_code ignored;
        // Errors are ignored: after a successful rename the temporary no longer exists, and a
        // throwing destructor would end the program.
        for (const fs::path &file : files)
            fs::remove(file, ignored);
    }
    TemporaryFiles(const TemporaryFiles &) = delete;
    TemporaryFiles &operator=(const TemporaryFiles &) = delete;

private:
    std::vector<fs::path> files;
};

} // namespace

void WriteBirdFiles(const fs::path &folder, const TTLRecords &german, const TTLRecords &english)
{
    std::error_code error;
    fs::create_directories(folder, error);
    // An existing folder is no error; create_directories then just returns false.
    if (error)
        throw WriteError(Utf8(QCoreApplication::translate("DataFiles", "%1: cannot be made: %2")
                                  .arg(Arg(folder.string()), SystemErrorText(error.value()))));
    const fs::path germanFile = folder / GermanDataFile;
    const fs::path englishFile = folder / EnglishDataFile;
    // Made before the writes, so a WriteError from either write still removes both temporaries.
    const TemporaryFiles temporaries{TemporaryFor(germanFile), TemporaryFor(englishFile)};
    WriteRecords(TemporaryFor(germanFile), german);
    WriteRecords(TemporaryFor(englishFile), english);
    for (const fs::path &file : {germanFile, englishFile}) {
        fs::rename(TemporaryFor(file), file, error);
        if (error)
            throw WriteError(Utf8(QCoreApplication::translate("DataFiles", "%1: cannot be written: %2")
                                      .arg(Arg(file.string()), SystemErrorText(error.value()))));
    }
}

BirdCatalogues ReadBirdCatalogues(const fs::path &folder)
{
    BirdCatalogues catalogues;
    for (auto [file, records] :
         {std::pair{GermanDataFile, &catalogues.german}, {EnglishDataFile, &catalogues.english}}) {
        try {
            *records = ReadBirdFile(folder / file);
        } catch (const FileError &error) {
            // The new message replaces the library's, while the file recorded in the original
            // error is kept.
            throw FileError(Utf8(DataFileErrorText(folder / file, folder)), error.file);
        }
    }
    return catalogues;
}
