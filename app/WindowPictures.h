#pragma once

#include "PicturePort.h"

#include <QImage>

#include <string>

// The session's pictures, decoded from the bird picture files; the middle of the last one, as much as the
// picture control shows, waits here to be drawn.
class WindowPictures : public PicturePort
{
public:
    // Picture paths are taken relative to dataFolder.
    explicit WindowPictures(std::string dataFolder) : folder(std::move(dataFolder)) {}

    void load(const std::string &path) override;
    Outcome tryLoad(const std::string &path) override;

    // The picture loaded last.
    const QImage &last() const { return picture; }

private:
    std::string folder;
    QImage picture;
};
