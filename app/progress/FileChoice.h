#pragma once

#include <QString>

#include <functional>

class QWidget;

// What the user is asked for: a file to write or one to read.
struct FileQuestion
{
    bool toSave = false;
    QString caption;
    QString suggested; // the file proposed, with its folder
    QString filter;    // such as "Tabellen (*.csv)"
};

// Asks the user for a file in the desktop's file dialog; empty when they cancel.
QString ChooseFile(QWidget *parent, const FileQuestion &question);

// Answers every later ChooseFile without a dialog, for tests (a native dialog cannot be driven); an empty
// function brings the dialog back.
void AnswerFileChoices(std::function<QString(const FileQuestion &)> answer);
