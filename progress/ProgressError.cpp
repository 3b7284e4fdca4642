/*
 * Builds the German texts a ProgressError carries. Refused joins a sentence from WhatItIs on what
 * the file is with one on what happens to it and what the user can do; both depend on whether the
 * store is the program's own or is being read in. Reason turns an errno value into a short clause
 * that reads correctly after the colon in NotWritable or in the CSV export's message.
 */
#include "ProgressError.h"

#include <cerrno>
#include <cstring>

namespace {

// The first sentence: what the file is, in the user's words.
std::string WhatItIs(ProgressError::Fault fault, const std::string &file, const std::string &detail)
{
    // A detail, when given, goes in brackets before the full stop: detail x gives "ist beschädigt
    // (x)."
    const std::string because = detail.empty() ? "" : " (" + detail + ")";
    switch (fault) {
    case ProgressError::Fault::NotAStore:
        return "Die Datei " + file + " ist keine Fortschrittsdatei von Tirilo, sondern etwas anderes" +
               because + ".";
    case ProgressError::Fault::Damaged:
        return "Die Fortschrittsdatei " + file + " ist beschädigt" + because + ".";
    case ProgressError::Fault::Newer:
        return "Die Fortschrittsdatei " + file + " stammt von einer neueren Version von Tirilo" + because +
               ".";
    case ProgressError::Fault::Foreign:
        // Foreign leaves the switch and takes the last return, which also covers any value outside
        // the enum.
        break;
    }
    return "Die Datei " + file + " ist eine Datenbank, aber nicht der Fortschritt von Tirilo" + because + ".";
}

} // namespace

ProgressError ProgressError::Refused(Fault fault, const std::string &path, bool own,
                                     const std::string &detail)
{
    // German quotation marks around the path, as every message here writes them.
    const std::string file = "„" + path + "“";
    std::string text = WhatItIs(fault, file, detail);
    if (!own) {
        text += " Sie wird nicht eingelesen und bleibt unverändert.";
        if (fault == Fault::Newer)
            text += " Mit der neueren Version von Tirilo lässt sie sich einlesen.";
        return ProgressError(text);
    }
    text += " Tirilo lässt sie unverändert und speichert den Fortschritt nicht.";
    // Only the newer program can use a newer store, so moving the file aside is suggested only for
    // the other faults.
    if (fault == Fault::Newer)
        return ProgressError(text + " Installieren Sie die neuere Version von Tirilo, um weiterzuspeichern.");
    return ProgressError(text + " Verschieben Sie die Datei oder benennen Sie sie um; dann legt Tirilo beim "
                                "nächsten Start eine neue an.");
}

ProgressError ProgressError::NotWritable(const std::string &path, const std::string &why)
{
    return ProgressError("Tirilo kann den Fortschritt nicht in „" + path + "“ speichern: " + why +
                         ". Prüfen Sie den Ordner und seine Rechte "
                         "oder wählen Sie eine andere Datei.");
}

std::string ProgressError::Reason(int code)
{
    switch (code) {
    case EACCES:
    case EPERM:
        return "dort fehlt das Recht zu schreiben";
    case EROFS:
        return "der Datenträger ist schreibgeschützt";
    case ENOSPC:
    case EDQUOT:
        return "der Datenträger ist voll";
    case ENOENT:
        return "der Ordner fehlt und lässt sich nicht anlegen";
    case ENOTDIR:
    case EEXIST:
        return "ein Teil des Pfades ist eine Datei, kein Ordner";
    case EISDIR:
        return "an der Stelle der Datei steht ein Ordner";
    default:
        // Any other code falls back to the system's own text from strerror.
        return std::string("Fehler des Systems: ") + std::strerror(code);
    }
}
