#pragma once

#include "AnsweredQuestion.h"

#include <QWidget>

class LargePicture;
class QLabel;

// The look back's large view of one answered question: the bird large with its name, and for a confusion
// the bird that was named beside it, as large, so that a class sees what tells them apart.
class ReviewLargeView : public QWidget
{
public:
    explicit ReviewLargeView(QWidget *parent);

    // Shows question's bird, and the named bird where the answer named another bird of the level.
    void showQuestion(const AnsweredQuestion &question);

private:
    LargePicture *asked = nullptr;
    LargePicture *named = nullptr;
    QLabel *askedName = nullptr;
    QLabel *namedName = nullptr;
};
