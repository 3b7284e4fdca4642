#include "ProgressWindow.h"

#include "BirdSource.h"
#include "DayChart.h"
#include "PlayerOverview.h"
#include "ProgressLocation.h"
#include "ProgressError.h"
#include "ProgressStore.h"
#include "ProgressTable.h"
#include "QuizSession.h"
#include "StageBars.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Large enough to tell a bird by, small enough for eight rows and the figures on a laptop's screen; grows
// with the zoom.
constexpr int ThumbnailSize = 40;

QString LevelCaption(char code)
{
    return QStringLiteral("Level ") + QChar(code);
}

// The level as the menu "Schwierigkeitsgrad" names it.
QString LevelChoice(char code)
{
    return code == 'X' ? QStringLiteral("Exotik-Vögel") : LevelCaption(code);
}

QLabel *Heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

ProgressWindow::ProgressWindow(QWidget *parent, const QuizSession &session, double zoom)
    : QDialog(parent), session(session)
{
    setObjectName("progressWindow");
    setWindowTitle(QStringLiteral("Fortschritt"));
    setModal(false);
    // Every text of the window grows with the main window's factor, the charts' and the table's included.
    QFont zoomed = font();
    if (zoomed.pixelSize() > 0)
        zoomed.setPixelSize(std::max(1, int(zoomed.pixelSize() * zoom + 0.5)));
    else
        zoomed.setPointSizeF(zoomed.pointSizeF() * zoom);
    setFont(zoomed);
    const int line = QFontMetrics(zoomed).height();
    const int thumbnail = int(ThumbnailSize * zoom + 0.5);

    auto *layout = new QVBoxLayout(this);
    auto *chooser = new QHBoxLayout;
    chooser->addWidget(new QLabel(QStringLiteral("Spieler:"), this));
    player = new QComboBox(this);
    player->setObjectName("progressPlayer");
    player->setMinimumContentsLength(16);
    player->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    chooser->addWidget(player);
    chooser->addSpacing(line);
    chooser->addWidget(new QLabel(QStringLiteral("Vögel von:"), this));
    level = new QComboBox(this);
    level->setObjectName("progressLevel");
    for (char code : LevelCodes)
        level->addItem(LevelChoice(code), QChar(code));
    chooser->addWidget(level);
    // The number of the level's birds, in the chooser's line: a line of its own above the table would take a
    // row's room.
    tableHeading = new QLabel(this);
    tableHeading->setObjectName("progressBirdCount");
    chooser->addWidget(tableHeading);
    chooser->addStretch();
    layout->addLayout(chooser);
    storeFile = new QLabel(this);
    storeFile->setObjectName("progressFile");
    storeFile->setWordWrap(true);
    storeFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    storeFile->hide();
    layout->addWidget(storeFile);
    message = new QLabel(this);
    message->setObjectName("progressMessage");
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message->hide();
    layout->addWidget(message);

    // The figures above, the table below, their border movable: on a small or projected screen the user
    // gives the room to what is being looked at.
    content = new QSplitter(Qt::Vertical, this);
    content->setObjectName("progressParts");
    // The two figures side by side: stacked, they took the room of the table's first rows. They scroll where
    // the screen is too small for them at the zoom, rather than grow the window past the screen.
    auto *figuresArea = new QScrollArea(content);
    figuresArea->setFrameShape(QFrame::NoFrame);
    figuresArea->setWidgetResizable(true);
    figuresArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *figures = new QWidget;
    auto *parts = new QGridLayout(figures);
    parts->setContentsMargins(0, 0, 0, 0);
    parts->setHorizontalSpacing(line * 2);
    parts->addWidget(Heading(QStringLiteral("Vögel je Level"), figures), 0, 0);
    stages = new StageBars(figures);
    stages->setObjectName("progressStages");
    parts->addWidget(stages, 1, 0, Qt::AlignTop);
    parts->addWidget(Heading(QStringLiteral("Richtige Antworten pro Tag, letzte 4 Wochen"), figures), 0, 1);
    chart = new DayChart(figures);
    chart->setObjectName("progressChart");
    parts->addWidget(chart, 1, 1, Qt::AlignTop);
    parts->setColumnStretch(0, 2);
    parts->setColumnStretch(1, 3);
    parts->setRowStretch(2, 1);
    figuresArea->setWidget(figures);
    auto *birds = new QWidget(content);
    auto *tablePart = new QVBoxLayout(birds);
    tablePart->setContentsMargins(0, 0, 0, 0);

    table = new ProgressTable(this, session.folder(), thumbnail);
    sorted = new QSortFilterProxyModel(this);
    sorted->setSourceModel(table);
    sorted->setSortRole(ProgressTable::SortRole);
    sorted->setSortLocaleAware(true);
    list = new QTableView(birds);
    list->setObjectName("progressList");
    list->setModel(sorted);
    list->setIconSize(QSize(thumbnail, thumbnail));
    list->verticalHeader()->setVisible(false);
    // Fixed heights: measuring thousands of rows would cost more than the whole rest of the window.
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setDefaultSectionSize(std::max(thumbnail + 6, line * 3 / 2));
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setWordWrap(false);
    // In the level's order until a header is clicked: sorting thousands of rows for that would be wasted.
    list->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    list->setSortingEnabled(true);
    const QFontMetrics metrics(zoomed);
    const auto widthOf = [&](const char *sample) {
        return metrics.horizontalAdvance(QString::fromUtf8(sample));
    };
    list->setColumnWidth(ProgressTable::Picture, thumbnail + 12);
    list->setColumnWidth(ProgressTable::Name, widthOf("Mönchsgrasmücke, Wald"));
    list->setColumnWidth(ProgressTable::Asked, widthOf("Gefragt") + line * 2);
    list->setColumnWidth(ProgressTable::Share, widthOf("Richtig") + line * 2);
    list->setColumnWidth(ProgressTable::LastSeen, widthOf("00.00.0000") + line * 2);
    list->setColumnWidth(ProgressTable::NextDue, widthOf("Wieder fällig") + line * 2);
    list->horizontalHeader()->setStretchLastSection(true);
    list->setMinimumHeight(list->verticalHeader()->defaultSectionSize() * 2 + line * 2);
    tablePart->addWidget(list, 1);
    content->setCollapsible(0, false);
    content->setCollapsible(1, false);
    content->setStretchFactor(1, 1);
    // At first the figures as high as they ask where the window has room, the table the rest.
    content->setSizes({figures->sizeHint().height(), list->minimumHeight()});
    layout->addWidget(content, 1);

    connect(player, &QComboBox::currentTextChanged, this, &ProgressWindow::showPlayer);
    connect(level, &QComboBox::currentIndexChanged, this, &ProgressWindow::showLevel);
    QSize size(line * 56, line * 46);
    if (const QScreen *screen = parent ? parent->screen() : nullptr)
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
}

void ProgressWindow::open(ProgressStore *opened, const QString &storePath, const QStringList &currentPlayers,
                          CalendarDay day)
{
    store = opened;
    today = day;
    // The settings may have changed how birds are named since the window was last open.
    otherLevelCode = '\0';
    {
        const QSignalBlocker quiet(level);
        level->setCurrentIndex(std::max(0, level->findData(QChar(session.settings().levelMarked()))));
    }
    // Where another file than the usual one is used, the user should see which.
    storeFile->setText(QStringLiteral("Fortschrittsdatei: %1").arg(storePath));
    storeFile->setVisible(storePath.toStdString() != DefaultProgressFile());
    levelBirds.clear();
    for (char code : LevelCodes)
        levelBirds.push_back(GermanNamesOfLevel(session.catalogues().german, code));
    QStringList names = currentPlayers;
    if (store) {
        try {
            for (const std::string &known : store->players())
                if (!names.contains(QString::fromStdString(known)))
                    names << QString::fromStdString(known);
        } catch (const ProgressError &error) {
            store = nullptr;
            say(QString::fromStdString(error.what()));
        }
    }
    const QSignalBlocker quiet(player);
    player->clear();
    player->addItems(names);
    if (!store && message->isHidden())
        say(QStringLiteral("Der Lernfortschritt kann nicht gezeigt werden: die Fortschrittsdatei ließ sich "
                           "nicht öffnen oder nicht beschreiben.\n") +
            storePath);
    if (store)
        showPlayer(player->currentText());
}

void ProgressWindow::say(const QString &text)
{
    message->setText(text);
    message->show();
    content->hide();
}

void ProgressWindow::showPlayer(const QString &name)
{
    if (!store)
        return;
    try {
        answers = store->answersOf(name.toStdString());
    } catch (const ProgressError &error) {
        answers.clear();
        say(QString::fromStdString(error.what()));
        return;
    }
    message->hide();
    content->show();
    showLevel();
}

void ProgressWindow::showLevel()
{
    if (!store || !message->isHidden())
        return;
    const char code = level->currentData().toChar().toLatin1();
    const bool played = code == session.settings().levelMarked();
    if (!played && otherLevelCode != code) {
        const Settings &settings = session.settings();
        NameOptions options = settings.nameOptions();
        options.level1 = code == '1';
        options.level2 = code == '2';
        const BirdCatalogues &catalogues = session.catalogues();
        otherLevel.select(settings.germanCatalogue() ? catalogues.german : catalogues.english, code, options);
        otherLevelCode = code;
    }
    const auto nameOf = [&](int bird) {
        return QString::fromStdString(played ? session.displayName(bird) : otherLevel.displayName(bird));
    };
    const std::vector<std::string> &german =
        played ? session.levelGermanNames() : otherLevel.germanNames(session.catalogues());
    const PlayerOverview overview = OverviewOf(answers, levelBirds, german, today, ChartDays);

    std::vector<StageBars::Level> levels;
    for (std::size_t k = 0; k < overview.levels.size(); ++k)
        levels.push_back({LevelCaption(LevelCodes[k]), overview.levels[k]});
    stages->setLevels(std::move(levels));
    chart->setDays(overview.days);

    std::vector<ProgressTable::Row> rows;
    rows.reserve(overview.birds.size());
    for (const LevelBirdProgress &bird : overview.birds) {
        const BirdProgress &known = bird.progress;
        rows.push_back({bird.bird, nameOf(bird.bird), known.asked, known.right, known.lastSeenUtc, known.nextDue,
                        bird.namedInsteadBird > 0 ? nameOf(bird.namedInsteadBird)
                                                  : QString::fromStdString(known.mostOftenNamedInstead),
                        played ? session.picturePath(bird.bird)
                               : otherLevel.pictureFileName(bird.bird, session.catalogues())});
    }
    table->setRows(std::move(rows), today);
    tableHeading->setText(overview.birds.size() == 1 ? QStringLiteral("1 Vogel")
                                                     : QStringLiteral("%1 Vögel").arg(overview.birds.size()));
}
