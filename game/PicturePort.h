#pragma once

#include <string>

// Where the session's pictures come from: the window decodes them from files and keeps the last one for
// drawing. The session only learns whether a picture could be shown.
class PicturePort
{
public:
    enum class Outcome { Loaded, Missing, Unreadable };

    virtual ~PicturePort() = default;
    // Loads the picture at path to be shown next; throws the error the user is to see when it cannot be.
    virtual void load(const std::string &path) = 0;
    // Loads the picture at path to be shown next, or says why it cannot be; never throws for a bad picture.
    virtual Outcome tryLoad(const std::string &path) = 0;
};
