#pragma once

#include <QFont>
#include <QMessageBox>
#include <QSize>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <vector>

// Closes every modal message box that opens while it lives, as a user would: by clicking its button
// (OK unless told otherwise) or by pressing a key, and remembers what each box said.
class ModalBoxes : public QObject
{
public:
    struct Seen
    {
        QString title;
        QString text;
        QString informativeText;
        QStringList buttons; // their captions, in the box's order
        QFont font;          // the box's, which its texts and buttons take
        QSize size;
        QSize iconSize;      // the picture beside the text
        int buttonHeight = 0;
    };

    explicit ModalBoxes(QMessageBox::StandardButton answer = QMessageBox::Ok);
    // Answers each box with key (such as Return), pressed where the box has put the focus.
    explicit ModalBoxes(Qt::Key key);
    const std::vector<Seen> &seen() const { return boxes; }
    // Waits until n boxes have been seen; false after timeoutMs without them.
    bool waitFor(std::size_t n, int timeoutMs = 5000);

private:
    void closeOpenBox();

    QTimer poll;
    QMessageBox::StandardButton answer;
    Qt::Key key = Qt::Key_unknown; // the key pressed instead of a click, when set
    std::vector<Seen> boxes;
};
