#include "TfTL.h"

#include "AnswerList.h"
#include "BirdFiles.h"
#include "BirdPicture.h"
#include "Colours.h"
#include "ErrorBox.h"
#include "LevelSelection.h"
#include "MenuItems.h"
#include "PicturePath.h"
#include "ReturnClicksButton.h"
#include "WindowZoom.h"

#include <QActionGroup>
#include <QImage>
#include <QPixmap>
#include <QShortcut>
#include <QStringListModel>
#include <QTimer>

#include <chrono>

TfTL *fTL = nullptr;

namespace {

constexpr int ClientWidth = 723;
constexpr int ClientHeight = 421;
constexpr int TextPixelHeight = 17;

// The words of the window are 17 pixels high; static texts are bold, the buttons keep the window's font.
void SetTextFont(QWidget *widget, bool bold)
{
    QFont font = widget->font();
    font.setPixelSize(TextPixelHeight);
    font.setBold(bold);
    widget->setFont(font);
}

std::uint32_t TickCount()
{
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot).count());
}

// The platform's key for a standard command, or the usual one where a platform names none (Qt gives no
// key for Quit outside a desktop session's theme).
QKeySequence StandardShortcut(QKeySequence::StandardKey command, const QKeySequence &usual)
{
    const QKeySequence platform(command);
    return platform.isEmpty() ? usual : platform;
}

QActionGroup *Group(QObject *parent, std::initializer_list<std::pair<QAction *, QVariant>> items)
{
    auto *group = new QActionGroup(parent);
    for (const auto &[item, value] : items) {
        item->setData(value);
        group->addAction(item);
    }
    return group;
}

} // namespace

TfTL::TfTL(QWidget *parent) : QMainWindow(parent)
{
    fTL = this;
    setupUi(this);
    // The whole answer list goes in at once: the combo box's own model makes an item object per name, which
    // at thousands of birds takes longer than a frame.
    answers = new QStringListModel(this);
    cobBirds->setModel(answers);
    applyFixedLayout();
    zoom = new WindowZoom(this, imBird);
    connect(new QShortcut(Qt::Key_F11, this), &QShortcut::activated, zoom, &WindowZoom::toggleFullScreen);
    tiTL = new QTimer(this);
    tiTL->setObjectName("tiTL");
    tiTL->setTimerType(Qt::PreciseTimer); // a coarse timer may fire 5 % late and break a show's rhythm
    tiTL->setInterval(settings.intervalMs);
    bindHandlers();
    RunGuarded(this, [this] { FormCreate(); });
}

TfTL::~TfTL()
{
    if (fTL == this)
        fTL = nullptr;
}

void TfTL::setZoom(double factor)
{
    zoom->setZoom(factor);
}

void TfTL::applyFixedLayout()
{
    // The caption "-" only says "separator"; Qt would draw it beside the line.
    MenuItem1->setSeparator(true);
    MenuItem1->setText(QString());
    mFileNew->setShortcut(StandardShortcut(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)));
    mFileExit->setShortcut(StandardShortcut(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    mHelpHelp->setShortcut(StandardShortcut(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)));
    new ReturnClicksButton(btStart, {cobBirds, btStart});
    // "Richtig: " and a long English name can outgrow the box; pointing at it shows the whole text.
    for (QLineEdit *box : {edAnswer2, edSlide})
        connect(box, &QLineEdit::textChanged, box, &QWidget::setToolTip);
    SetBackground(edName1, Aqua);
    for (QWidget *text : {static_cast<QWidget *>(stQuiz), static_cast<QWidget *>(stSlide)})
        SetTextFont(text, true);
    for (QWidget *box : std::initializer_list<QWidget *>{edName1, edScore1, edName2, edScore2, cobBirds,
                                                         edAnswer, edAnswer2, edSlide})
        SetTextFont(box, false);
    for (QWidget *control : clientArea->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        control->setFixedSize(control->size());
    clientArea->setMinimumSize(ClientWidth, ClientHeight);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    move(263, 152);
}

void TfTL::onChosen(QAction *item, const std::function<void()> &handler)
{
    // Qt delivers a click of an item inside a disabled submenu, and a shortcut of one; a user could not
    // choose such an item, so nothing happens.
    if (IsReachable(item))
        RunGuarded(this, handler);
    drawSettings();
}

void TfTL::onGroupChosen(QActionGroup *group, void (TfTL::*handler)(QAction *))
{
    connect(group, &QActionGroup::triggered, this,
            [this, handler](QAction *item) { onChosen(item, [=, this] { (this->*handler)(item); }); });
}

void TfTL::bindHandlers()
{
    const auto bind = [this](QAction *item, void (TfTL::*handler)()) {
        connect(item, &QAction::triggered, this,
                [=, this] { onChosen(item, [=, this] { (this->*handler)(); }); });
    };
    bind(mFileNew, &TfTL::mFileNewClick);
    bind(mFileSlideshow, &TfTL::mFileSlideshowClick);
    bind(mFileExit, &TfTL::mFileExitClick);
    onGroupChosen(Group(this, {{mSettingsPlayers1, 1}, {mSettingsPlayers2, 2}}),
                  &TfTL::mSettingsPlayersClick);
    onGroupChosen(Group(this, {{mSettingsLevel1, QChar('1')},
                               {mSettingsLevel2, QChar('2')},
                               {mSettingsLevel3, QChar('3')},
                               {mSettingsLevel4, QChar('4')},
                               {mSettingsLevelX, QChar('X')}}),
                  &TfTL::mSettingsLevelClick);
    onGroupChosen(Group(this, {{mSettingsLanguageGer, true}, {mSettingsLanguageEng, false}}),
                  &TfTL::mSettingsLanguageClick);
    bind(mSettingsShortNames, &TfTL::mSettingsShortNamesClick);
    bind(mSettingsShortNamesEng, &TfTL::mSettingsShortNamesEngClick);
    onGroupChosen(Group(this, {{mSettingsSlideshow1, 1000},
                               {mSettingsSlideshow2, 1500},
                               {mSettingsSlideshow3, 2000},
                               {mSettingsSlideshow4, 3000}}),
                  &TfTL::mSettingsSlideshowClick);
    bind(mHelpHelp, &TfTL::mHelpHelpClick);
    bind(mHelpAbout, &TfTL::mHelpAboutClick);
    connect(btStart, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { btStartClick(); }); });
    connect(btPause, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { btPauseClick(); }); });
    connect(tiTL, &QTimer::timeout, this, [this] { RunGuarded(this, [this] { tiTLTimer(); }); });
}

void TfTL::FormCreate()
{
    catalogues = {};
    levelBirds.clear();
    shown.clear();
    LoadBirdFiles(catalogues.german, catalogues.english);
    settings.setDefaults();
    selectLevel();
    quiz.seed(TickCount());
    mFileNew->trigger();
}

void TfTL::mFileNewClick()
{
    std::fill(shown.begin(), shown.end(), false);
    stQuiz->setText(QString());
    for (QLineEdit *box : {edScore1, edScore2, edAnswer, edAnswer2})
        box->clear();
    cobBirds->setCurrentIndex(0);
    imBird->clear();
    SetMenuEnabled(mSettings, true);
    setShowLockedMenusEnabled(true);
    drawPhase(Phase::Start);
    btStart->setEnabled(true);
}

void TfTL::mFileExitClick()
{
    close();
}

void TfTL::drawPhase(Phase next)
{
    phase = next;
    static const QString captions[] = {QStringLiteral("Start"), QStringLiteral("Frage"),
                                       QStringLiteral("Antwort"), QStringLiteral("Stop")};
    btStart->setText(captions[int(next)]);
}

void TfTL::selectLevel()
{
    SelectLevel(settings.germanCatalogue() ? catalogues.german : catalogues.english, settings.level,
                levelBirds, shown);
    fillAnswerList();
}

void TfTL::fillAnswerList()
{
    const std::vector<std::string> items = AnswerListItems(levelBirds, settings.nameOptions());
    QStringList texts;
    texts.reserve(qsizetype(items.size()));
    for (const std::string &item : items)
        texts.append(QString::fromUtf8(item));
    answers->setStringList(texts);
    cobBirds->setCurrentIndex(0);
}

std::string TfTL::pictureFileName(int index) const
{
    return PictureFileName(levelBirds, index, settings.nameOptions(), catalogues.german, catalogues.english);
}

void TfTL::showPicture(QImage picture)
{
    // The picture is shown centred at its own size; only its middle fits the control, so only that is kept.
    const QRect middle((picture.width() - PictureSize) / 2, (picture.height() - PictureSize) / 2, PictureSize,
                       PictureSize);
    const QRect kept = middle.intersected(picture.rect());
    // A picture that fits whole is handed over as it is, without two copies of its pixels.
    if (kept != picture.rect())
        picture = picture.copy(kept);
    zoom->setPicture(std::move(picture));
}
