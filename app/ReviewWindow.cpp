#include "ReviewWindow.h"

#include "BirdPicture.h"
#include "Colours.h"
#include "ReviewItemDelegate.h"
#include "ReviewLargeView.h"
#include "WindowZoom.h"

#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <numeric>

namespace {

// Large enough to tell a bird at a glance, small enough for six rows and more on a laptop's screen; the
// large view below shows the detail.
constexpr int ThumbnailSize = 96;
constexpr int RowPadding = 8;
// The rows the window shows when it opens: six, and half a row that says there are more.
constexpr double VisibleRows = 6.5;
// Room left on the screen for the window's frame and title bar, which the window's size does not count.
constexpr int FrameAllowance = 48;

enum Column { Number, Picture, Name, Answer, Verdict, Player, Confused, Columns };
constexpr std::array<int, Columns> ColumnWidths = {40, ThumbnailSize + RowPadding, 200, 200, 100, 110, 130};

// A light selection, on which the verdict's colours and the black texts stay readable.
const QColor Selection(204, 228, 247);

QTableWidgetItem *TextItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

QString ResultLine(const std::vector<AnsweredQuestion> &questions, int player)
{
    int asked = 0, right = 0;
    for (const AnsweredQuestion &question : questions)
        if (player == 0 || question.player == player) {
            ++asked;
            right += question.right;
        }
    return QStringLiteral("%1 von %2 richtig").arg(right).arg(asked);
}

} // namespace

ReviewWindow::ReviewWindow(QWidget *parent, std::string dataFolder) : QDialog(parent), folder(std::move(dataFolder))
{
    setObjectName("reviewWindow");
    setWindowTitle(QStringLiteral("Rückblick"));
    setModal(false);
    designedFont = font();
    result = new QLabel(this);
    result->setObjectName("reviewResult");
    QFont bold = result->font();
    bold.setBold(true);
    result->setFont(bold);
    table = new QTableWidget(0, Columns, this);
    table->setObjectName("reviewList");
    table->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Bild"), QStringLiteral("Vogel"),
                                      QStringLiteral("Antwort"), QStringLiteral("Ergebnis"),
                                      QStringLiteral("Spieler"), QStringLiteral("Verwechselt mit")});
    table->setItemDelegate(new ReviewItemDelegate(table));
    QPalette palette = table->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, Selection);
        palette.setColor(group, QPalette::HighlightedText, palette.color(group, QPalette::Text));
    }
    table->setPalette(palette);
    table->verticalHeader()->setVisible(false);
    designedHeaderFont = table->horizontalHeader()->font();
    // The names share what width the window has, so that a large zoom on a narrow screen needs no scrolling
    // sideways.
    for (int column : {Name, Answer})
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(true);
    large = new ReviewLargeView(this, folder);
    large->hide();
    // A double click and Return on a row both activate it.
    connect(table, &QTableWidget::activated, this, [this](const QModelIndex &index) { openRow(index.row()); });
    // Once open, the large view follows the row the arrow keys or the mouse choose.
    connect(table, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (large->isVisible())
            openRow(row);
    });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(result);
    layout->addWidget(table, 1);
    layout->addWidget(large, 2);
    setZoom(WindowZoom::factorOf(parent));
    if (const WindowZoom *windowZoom = WindowZoom::of(parent))
        connect(windowZoom, &WindowZoom::zoomChanged, this, &ReviewWindow::setZoom);
}

void ReviewWindow::list(int quiz, const std::vector<AnsweredQuestion> &questions,
                        const QStringList &playerNames)
{
    if (quiz != listedQuiz || questions.size() < listed.size())
        table->setRowCount(0);
    listedQuiz = quiz;
    listed = questions;
    names = playerNames;
    table->setColumnHidden(Player, names.size() < 2);
    const int known = table->rowCount();
    table->setRowCount(int(listed.size()));
    for (int row = known; row < int(listed.size()); ++row)
        addRow(row, listed[std::size_t(row)]);
    showResult();
}

void ReviewWindow::focusFirstRow()
{
    table->setFocus();
    if (table->rowCount() > 0)
        table->selectRow(0);
}

void ReviewWindow::setZoom(double factor)
{
    zoom = factor;
    setFont(WindowZoom::scaledFont(designedFont, factor));
    table->horizontalHeader()->setFont(WindowZoom::scaledFont(designedHeaderFont, factor));
    const int thumbnailSize = scaled(ThumbnailSize);
    table->setIconSize(QSize(thumbnailSize, thumbnailSize));
    const int rowHeight = thumbnailSize + scaled(RowPadding);
    table->verticalHeader()->setMinimumSectionSize(rowHeight);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    for (int column = 0; column < Columns; ++column)
        table->setColumnWidth(column, scaled(ColumnWidths[std::size_t(column)]));
    // The thumbnails are made again at their new size.
    thumbnails.clear();
    table->setRowCount(0);
    table->setRowCount(int(listed.size()));
    for (int row = 0; row < int(listed.size()); ++row)
        addRow(row, listed[std::size_t(row)]);

    const QMargins margins = layout()->contentsMargins();
    const int frames = 2 * table->frameWidth();
    const int width = margins.left() + margins.right() + frames +
                      std::accumulate(ColumnWidths.begin(), ColumnWidths.end(), 0,
                                      [this](int sum, int each) { return sum + scaled(each); }) +
                      table->verticalScrollBar()->sizeHint().width();
    const int height = margins.top() + margins.bottom() + result->sizeHint().height() + layout()->spacing() +
                       table->horizontalHeader()->sizeHint().height() + frames +
                       int(std::lround(VisibleRows * rowHeight));
    const QSize room = screen()->availableGeometry().size() - QSize(FrameAllowance, FrameAllowance);
    resize(std::min(width, room.width()), std::min(height, room.height()));
}

void ReviewWindow::addRow(int row, const AnsweredQuestion &question)
{
    table->setItem(row, Number, TextItem(QString::number(row + 1)));
    auto *picture = TextItem(QString());
    picture->setData(Qt::DecorationRole, thumbnail(question.picture));
    table->setItem(row, Picture, picture);
    // A name longer than its column on a narrow screen is cut short; pointing at it shows it whole.
    for (auto [column, text] : {std::pair{Name, &question.name}, std::pair{Answer, &question.answer}}) {
        auto *name = TextItem(QString::fromStdString(*text));
        name->setToolTip(name->text());
        table->setItem(row, column, name);
    }
    // A sign and a word, so that the verdict does not rest on its colour alone.
    auto *verdict = TextItem(question.right ? QStringLiteral("✓ richtig") : QStringLiteral("✗ falsch"));
    verdict->setForeground(question.right ? RightGreen : WrongRed);
    table->setItem(row, Verdict, verdict);
    if (question.player >= 1 && question.player <= names.size())
        table->setItem(row, Player, TextItem(names[question.player - 1]));
    auto *confused = TextItem(QString());
    if (!question.confusedPicture.empty())
        confused->setData(Qt::DecorationRole, thumbnail(question.confusedPicture));
    table->setItem(row, Confused, confused);
}

void ReviewWindow::showResult()
{
    if (names.size() < 2) {
        result->setText(ResultLine(listed, 0));
        return;
    }
    QStringList lines;
    for (int player = 1; player <= names.size(); ++player)
        lines << names[player - 1] + QStringLiteral(": ") + ResultLine(listed, player);
    result->setText(lines.join('\n'));
}

void ReviewWindow::openRow(int row)
{
    if (row < 0 || row >= int(listed.size()))
        return;
    large->showQuestion(listed[std::size_t(row)]);
    large->show();
    table->scrollToItem(table->item(row, Number));
}

QPixmap ReviewWindow::thumbnail(const std::string &path)
{
    const QString key = QString::fromStdString(path);
    if (const auto known = thumbnails.constFind(key); known != thumbnails.constEnd())
        return *known;
    QPixmap scaledPicture;
    try {
        const int size = scaled(ThumbnailSize);
        scaledPicture = QPixmap::fromImage(
            LoadBirdPicture(path, folder).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } catch (const PictureError &) {
        // A picture gone since its question was asked leaves its cell empty; the names still say it all.
    }
    thumbnails.insert(key, scaledPicture);
    return scaledPicture;
}

int ReviewWindow::scaled(int length) const
{
    return int(std::lround(length * zoom));
}
