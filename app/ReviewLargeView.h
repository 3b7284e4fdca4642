#pragma once

#include "AnsweredQuestion.h"

#include <QImage>
#include <QWidget>

#include <string>

class LargePicture;
class QLabel;

// The look back's large view of one answered question: the bird large with its name, and for a confusion
// the bird that was named beside it, as large, so that a class sees what tells them apart.
class ReviewLargeView : public QWidget
{
public:
    // The pictures are read from dataFolder.
    ReviewLargeView(QWidget *parent, std::string dataFolder);

    // Shows question's bird, and the named bird where the answer named another bird of the level.
    void showQuestion(const AnsweredQuestion &question);

private:
    QImage pictureOrNone(const std::string &path) const;

    std::string folder;
    LargePicture *asked = nullptr;
    LargePicture *named = nullptr;
    QLabel *askedName = nullptr;
    QLabel *namedName = nullptr;
};
