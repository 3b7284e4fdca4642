/*
 * Shows one answered question large, in a two-by-two grid of pictures over captions. A confusion
 * adds the named bird's picture and caption in the second column. Pictures are read from the
 * folder at each showQuestion, and one that fails to load shows as an empty picture.
 */
#include "ReviewLargeView.h"

#include "BirdPicture.h"
#include "LargePicture.h"

#include <QGridLayout>
#include <QLabel>

namespace {

// A centred, wrapping label, so that a long name breaks into lines below its picture instead of
// widening its column.
QLabel *Caption(QWidget *parent, const char *name)
{
    auto *caption = new QLabel(parent);
    caption->setObjectName(name);
    caption->setAlignment(Qt::AlignCenter);
    caption->setWordWrap(true);
    return caption;
}

} // namespace

// A picture gone since its question was asked leaves its place empty; the name below still says it.
QImage ReviewLargeView::pictureOrNone(const std::string &path) const
{
    // Only PictureError is caught. It yields a null QImage, which LargePicture draws as nothing.
    try {
        return LoadBirdPicture(path, folder);
    } catch (const PictureError &) {
        return {};
    }
}

ReviewLargeView::ReviewLargeView(QWidget *parent, std::string dataFolder)
    : QWidget(parent), folder(std::move(dataFolder))
{
    setObjectName("reviewLarge");
    asked = new LargePicture(this);
    asked->setObjectName("reviewLargeBird");
    named = new LargePicture(this);
    named->setObjectName("reviewLargeNamed");
    askedName = Caption(this, "reviewLargeBirdName");
    namedName = Caption(this, "reviewLargeNamedName");
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(asked, 0, 0);
    layout->addWidget(named, 0, 1);
    layout->addWidget(askedName, 1, 0);
    layout->addWidget(namedName, 1, 1);
    // Only the picture row stretches, so the captions keep their own height and the pictures take
    // the rest.
    layout->setRowStretch(0, 1);
}

void ReviewLargeView::showQuestion(const AnsweredQuestion &question)
{
    asked->setPicture(pictureOrNone(question.picture));
    askedName->setText(QString::fromStdString(question.name));
    // An empty confusedPicture means no confusion. The second column is then hidden, and its
    // earlier picture and caption stay set but unseen.
    const bool confusion = !question.confusedPicture.empty();
    named->setVisible(confusion);
    namedName->setVisible(confusion);
    if (confusion) {
        named->setPicture(pictureOrNone(question.confusedPicture));
        namedName->setText(QStringLiteral("Verwechselt mit: ") + QString::fromStdString(question.answer));
    }
}
