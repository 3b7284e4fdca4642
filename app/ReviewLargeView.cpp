#include "ReviewLargeView.h"

#include "BirdPicture.h"
#include "ErrorDetails.h"
#include "LargePicture.h"

#include <QGridLayout>
#include <QLabel>

namespace {

// A picture gone since its question was asked leaves its place empty; the name below still says it.
QImage PictureOrNone(const std::string &path)
{
    try {
        return LoadBirdPicture(path, DataFolder().toStdString());
    } catch (const PictureError &) {
        return {};
    }
}

QLabel *Caption(QWidget *parent, const char *name)
{
    auto *caption = new QLabel(parent);
    caption->setObjectName(name);
    caption->setAlignment(Qt::AlignCenter);
    caption->setWordWrap(true);
    return caption;
}

} // namespace

ReviewLargeView::ReviewLargeView(QWidget *parent) : QWidget(parent)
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
    layout->setRowStretch(0, 1);
}

void ReviewLargeView::showQuestion(const AnsweredQuestion &question)
{
    asked->setPicture(PictureOrNone(question.picture));
    askedName->setText(QString::fromStdString(question.name));
    const bool confusion = !question.confusedPicture.empty();
    named->setVisible(confusion);
    namedName->setVisible(confusion);
    if (confusion) {
        named->setPicture(PictureOrNone(question.confusedPicture));
        namedName->setText(QStringLiteral("Verwechselt mit: ") + QString::fromStdString(question.answer));
    }
}
