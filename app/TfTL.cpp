#include "TfTL.h"

#include "AnswerList.h"
#include "BirdFiles.h"
#include "Colours.h"
#include "ErrorBox.h"
#include "HandlerBinding.h"
#include "LevelSelection.h"
#include "MenuItems.h"
#include "PicturePath.h"
#include "ReturnClicksButton.h"

#include <QImage>
#include <QPixmap>
#include <QStringListModel>
#include <QTimer>

#include <chrono>

TfTL *fTL = nullptr;

namespace {

constexpr int ClientWidth = 723;
constexpr int ClientHeight = 421;
constexpr int PictureSize = 400;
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
    tiTL = new QTimer(this);
    tiTL->setObjectName("tiTL");
    tiTL->setTimerType(Qt::PreciseTimer); // a coarse timer may fire 5 % late and break a show's rhythm
    tiTL->setInterval(1500);
    bindHandlers();
    RunGuarded(this, [this] { FormCreate(this); });
}

TfTL::~TfTL()
{
    if (fTL == this)
        fTL = nullptr;
}

void TfTL::applyFixedLayout()
{
    // The caption "-" only says "separator"; Qt would draw it beside the line.
    MenuItem1->setSeparator(true);
    MenuItem1->setText(QString());
    mFileNew->setShortcut(QKeySequence::New);
    mFileExit->setShortcut(QKeySequence::Quit);
    mHelpHelp->setShortcut(QKeySequence::HelpContents);
    new ReturnClicksButton(btStart, {cobBirds, btStart});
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

void TfTL::bindHandlers()
{
#define TIRILO_BIND(handler) BindHandler(this, QStringLiteral(#handler), [this](QObject *s) { handler(s); })
    TIRILO_BIND(mFileNewClick);
    TIRILO_BIND(mFileSlideshowClick);
    TIRILO_BIND(mFileExitClick);
    TIRILO_BIND(mSettingsPlayers1Click);
    TIRILO_BIND(mSettingsPlayers2Click);
    TIRILO_BIND(mSettingsLevel1Click);
    TIRILO_BIND(mSettingsLevel2Click);
    TIRILO_BIND(mSettingsLevel3Click);
    TIRILO_BIND(mSettingsLevel4Click);
    TIRILO_BIND(mSettingsLevelXClick);
    TIRILO_BIND(mSettingsLanguageGerClick);
    TIRILO_BIND(mSettingsLanguageEngClick);
    TIRILO_BIND(mSettingsShortNamesClick);
    TIRILO_BIND(mSettingsShortNamesEngClick);
    TIRILO_BIND(mSettingsSlideshow1Click);
    TIRILO_BIND(mSettingsSlideshow2Click);
    TIRILO_BIND(mSettingsSlideshow3Click);
    TIRILO_BIND(mSettingsSlideshow4Click);
    TIRILO_BIND(mHelpHelpClick);
    TIRILO_BIND(mHelpAboutClick);
    TIRILO_BIND(btStartClick);
    TIRILO_BIND(btPauseClick);
    TIRILO_BIND(tiTLTimer);
#undef TIRILO_BIND
}

void TfTL::FormCreate(QObject *)
{
    birdsGer.clear();
    birdsEng.clear();
    levelBirds.clear();
    shown.clear();
    LoadBirdFiles(birdsGer, birdsEng);
    players = 1;
    level = '2';
    language = "ger";
    selectLevel(birdsGer);
    random.seed(TickCount());
    mFileNew->trigger();
}

void TfTL::mFileNewClick(QObject *)
{
    std::fill(shown.begin(), shown.end(), false);
    stQuiz->setText(QString());
    for (QLineEdit *box : {edScore1, edScore2, edAnswer, edAnswer2})
        box->clear();
    cobBirds->setCurrentIndex(0);
    imBird->clear();
    for (QMenu *menu : {mSettings, mSettingsPlayers, mSettingsLevel, mSettingsLanguage})
        SetMenuEnabled(menu, true);
    btStart->setText(QStringLiteral("Start"));
    btStart->setEnabled(true);
}

void TfTL::mFileExitClick(QObject *)
{
    close();
}

NameOptions TfTL::nameOptions() const
{
    NameOptions options;
    options.german = mSettingsLanguageGer->isChecked();
    options.english = mSettingsLanguageEng->isChecked();
    options.shortNames = mSettingsShortNames->isChecked();
    options.level1 = mSettingsLevel1->isChecked();
    options.level2 = mSettingsLevel2->isChecked();
    options.simplifiedEnglish = mSettingsShortNamesEng->isChecked();
    return options;
}

void TfTL::selectLevel(const TTLRecords &source)
{
    SelectLevel(source, level, levelBirds, shown);
    fillAnswerList();
}

void TfTL::fillAnswerList()
{
    const std::vector<std::string> items = AnswerListItems(levelBirds, nameOptions());
    QStringList texts;
    texts.reserve(qsizetype(items.size()));
    for (const std::string &item : items)
        texts.append(QString::fromUtf8(item));
    answers->setStringList(texts);
    cobBirds->setCurrentIndex(0);
}

std::string TfTL::pictureFileName(int index) const
{
    return PictureFileName(levelBirds, index, nameOptions(), birdsGer, birdsEng);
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
    imBird->setPixmap(QPixmap::fromImage(std::move(picture)));
}
