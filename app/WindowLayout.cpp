#include "WindowLayout.h"

#include "Colours.h"
#include "ui_TfTL.h"

#include <QMainWindow>

namespace {

constexpr int ClientWidth = 723;
constexpr int ClientHeight = 421;
constexpr int TextPixelHeight = 17;
// The name of the round below the heading: smaller, so that the heading stays what catches the eye.
constexpr int RoundPixelHeight = 14;

QFont TextFont(QFont font, bool bold, int pixelHeight = TextPixelHeight)
{
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

// The words of the window are 17 pixels high; static texts are bold, the buttons keep the window's font.
void SetTextFont(QWidget *widget, bool bold, int pixelHeight = TextPixelHeight)
{
    widget->setFont(TextFont(widget->font(), bold, pixelHeight));
}

// The drop-down list of names takes the text font from the client area, where it has been since the list was
// made: a font set on a combo box itself makes Qt build the box's popup list at once, which cost half a
// megabyte of memory before the first frame. Qt builds the popup when it is first needed, in the box's font.
// The window itself and the controls that keep its font go back to the application's font.
void HandTextFontToClientArea(Ui::TfTL &ui, QMainWindow &window)
{
    ui.clientArea->setFont(window.font());
    window.setFont(QFont());
    // Every property set, or the client area's text font would fill them in.
    QFont windowFont = window.font();
    windowFont.setResolveMask(QFont::AllPropertiesResolved);
    for (QWidget *own : std::initializer_list<QWidget *>{ui.imBird, ui.btStart, ui.btPause})
        own->setFont(windowFont);
}

// The platform's key for a standard command, or the usual one where a platform names none (Qt gives no
// key for Quit outside a desktop session's theme).
QKeySequence StandardShortcut(QKeySequence::StandardKey command, const QKeySequence &usual)
{
    const QKeySequence platform(command);
    return platform.isEmpty() ? usual : platform;
}

} // namespace

void PrepareTextFont(QMainWindow &window)
{
    window.setFont(TextFont(window.font(), false));
}

void ApplyFixedLayout(Ui::TfTL &ui, QMainWindow &window)
{
    HandTextFontToClientArea(ui, window);
    // The caption "-" only says "separator"; Qt would draw it beside the line.
    ui.MenuItem1->setSeparator(true);
    ui.MenuItem1->setText(QString());
    ui.mFileNew->setShortcut(StandardShortcut(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)));
    ui.mFileRepeat->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    ui.mFileReview->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    ui.mFileDue->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    ui.mFileProgress->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    ui.mFileExit->setShortcut(StandardShortcut(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    ui.mHelpHelp->setShortcut(StandardShortcut(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)));
    // "Richtig: " and a long English name can outgrow the box; pointing at it shows the whole text.
    for (QLineEdit *box : {ui.edAnswer2, ui.edSlide})
        QObject::connect(box, &QLineEdit::textChanged, box, &QWidget::setToolTip);
    SetBackground(ui.edName1, Aqua);
    for (QWidget *text : {static_cast<QWidget *>(ui.stQuiz), static_cast<QWidget *>(ui.stSlide)})
        SetTextFont(text, true);
    SetTextFont(ui.stRound, true, RoundPixelHeight);
    for (QWidget *box : std::initializer_list<QWidget *>{ui.edName1, ui.edScore1, ui.edName2, ui.edScore2,
                                                         ui.edAnswer, ui.edAnswer2, ui.edSlide})
        SetTextFont(box, false);
    // The players type their names first, then the keyboard walks the list and the buttons.
    for (QWidget *name : {ui.edName1, ui.edName2})
        name->setFocusPolicy(Qt::StrongFocus);
    QWidget *const order[] = {ui.edName1, ui.edName2,  ui.cobBirds,  ui.btStart,
                              ui.btPause, ui.edAnswer, ui.edAnswer2, ui.edSlide};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    for (QWidget *control : ui.clientArea->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        control->setFixedSize(control->size());
    ui.clientArea->setMinimumSize(ClientWidth, ClientHeight);
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    window.resize(ClientWidth, ClientHeight + window.menuBar()->sizeHint().height());
    window.move(263, 152);
}
