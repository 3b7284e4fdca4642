#include "WindowPictures.h"

#include "BirdPicture.h"

namespace {

// The picture is shown centred at its own size; only its middle fits the control, so only that is kept.
QImage Middle(QImage picture)
{
    const QRect middle((picture.width() - PictureSize) / 2, (picture.height() - PictureSize) / 2, PictureSize,
                       PictureSize);
    const QRect kept = middle.intersected(picture.rect());
    // A picture that fits whole is kept as it is, without two copies of its pixels.
    return kept == picture.rect() ? picture : picture.copy(kept);
}

} // namespace

void WindowPictures::load(const std::string &path)
{
    picture = Middle(LoadBirdPicture(path, folder));
}

PicturePort::Outcome WindowPictures::tryLoad(const std::string &path)
{
    try {
        load(path);
        return Outcome::Loaded;
    } catch (const PictureError &error) {
        return error.kind == PictureError::Kind::CannotOpen ? Outcome::Missing : Outcome::Unreadable;
    }
}
