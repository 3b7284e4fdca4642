/*
 * Asks for a file either through the desktop's open or save dialog or, once AnswerFileChoices has
 * stored a function, through that function in its place.
 */
#include "FileChoice.h"

#include <QFileDialog>

namespace {

std::function<QString(const FileQuestion &)> &Answer()
{
    static std::function<QString(const FileQuestion &)> answer;
    return answer;
}

} // namespace

QString ChooseFile(QWidget *parent, const FileQuestion &question)
{
    // An empty std::function tests false, so storing one brings the dialog back.
    if (Answer())
        return Answer()(question);
    return question.toSave
               ? QFileDialog::getSaveFileName(parent, question.caption, question.suggested, question.filter)
               : QFileDialog::getOpenFileName(parent, question.caption, question.suggested, question.filter);
}

void AnswerFileChoices(std::function<QString(const FileQuestion &)> answer)
{
    Answer() = std::move(answer);
}
