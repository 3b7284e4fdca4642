#pragma once

#include <stdexcept>
#include <string>

// A progress store that cannot be used: damaged, foreign, of a newer version, or not writable. what() is the
// German text for the user; it names the file and says what to do.
class ProgressError : public std::runtime_error
{
public:
    // Why a store file is refused as it is.
    enum class Fault {
        NotAStore, // not an SQLite file at all (another kind of file under the store's name)
        Damaged,   // an SQLite file that is cut short or broken
        Newer,     // a store of a newer schema than this program knows
        Foreign    // an SQLite database of another program, or with other tables
    };

    // A refused store file at path; own is false for a store that is being read in from elsewhere.
    static ProgressError Refused(Fault fault, const std::string &path, bool own,
                                 const std::string &detail = {});
    // A store that cannot be created or written: why is a German reason ("der Datenträger ist voll").
    static ProgressError NotWritable(const std::string &path, const std::string &why);
    // The German reason for a failure of the system with the errno value code.
    static std::string Reason(int code);

    // The text as it stands.
    explicit ProgressError(const std::string &message) : std::runtime_error(message) {}
};
