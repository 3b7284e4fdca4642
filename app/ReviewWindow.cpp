#include "ReviewWindow.h"

#include "BirdPicture.h"
#include "ErrorDetails.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Large enough to see a bird's marks, small enough for several rows on a screen.
constexpr int ThumbnailSize = 160;

enum Column { Number, Picture, Name, Answer, Verdict, Player, Confused, Columns };

QTableWidgetItem *TextItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

} // namespace

ReviewWindow::ReviewWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName("reviewWindow");
    setWindowTitle(QStringLiteral("Rückblick"));
    setModal(false);
    table = new QTableWidget(0, Columns, this);
    table->setObjectName("reviewList");
    table->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Bild"), QStringLiteral("Vogel"),
                                      QStringLiteral("Antwort"), QStringLiteral("Ergebnis"),
                                      QStringLiteral("Spieler"), QStringLiteral("Verwechselt mit")});
    table->setIconSize(QSize(ThumbnailSize, ThumbnailSize));
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(ThumbnailSize + 8);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(true);
    for (int column : {Picture, Confused})
        table->setColumnWidth(column, ThumbnailSize + 8);
    for (int column : {Name, Answer})
        table->setColumnWidth(column, 200);
    table->setColumnWidth(Number, 40);
    table->setColumnWidth(Verdict, 90);
    table->setColumnWidth(Player, 100);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table);
    resize(1040, 600);
}

void ReviewWindow::list(int quiz, const std::vector<AnsweredQuestion> &questions,
                        const QStringList &playerNames)
{
    if (quiz != listedQuiz || int(questions.size()) < table->rowCount())
        table->setRowCount(0);
    listedQuiz = quiz;
    table->setColumnHidden(Player, playerNames.size() < 2);
    const int listed = table->rowCount();
    table->setRowCount(int(questions.size()));
    for (int row = listed; row < int(questions.size()); ++row)
        addRow(row, questions[std::size_t(row)], playerNames);
}

void ReviewWindow::focusFirstRow()
{
    table->setFocus();
    if (table->rowCount() > 0)
        table->selectRow(0);
}

void ReviewWindow::addRow(int row, const AnsweredQuestion &question, const QStringList &playerNames)
{
    table->setItem(row, Number, TextItem(QString::number(row + 1)));
    auto *picture = TextItem(QString());
    picture->setData(Qt::DecorationRole, thumbnail(question.picture));
    table->setItem(row, Picture, picture);
    table->setItem(row, Name, TextItem(QString::fromStdString(question.name)));
    table->setItem(row, Answer, TextItem(QString::fromStdString(question.answer)));
    // A sign and a word, so that the verdict does not rest on its colour alone.
    auto *verdict = TextItem(question.right ? QStringLiteral("✓ richtig") : QStringLiteral("✗ falsch"));
    verdict->setForeground(question.right ? QColor(0, 128, 0) : QColor(192, 0, 0));
    table->setItem(row, Verdict, verdict);
    if (question.player >= 1 && question.player <= playerNames.size())
        table->setItem(row, Player, TextItem(playerNames[question.player - 1]));
    auto *confused = TextItem(QString());
    if (!question.confusedPicture.empty())
        confused->setData(Qt::DecorationRole, thumbnail(question.confusedPicture));
    table->setItem(row, Confused, confused);
}

QPixmap ReviewWindow::thumbnail(const std::string &path)
{
    const QString key = QString::fromStdString(path);
    if (const auto known = thumbnails.constFind(key); known != thumbnails.constEnd())
        return *known;
    QPixmap scaled;
    try {
        scaled = QPixmap::fromImage(LoadBirdPicture(path, DataFolder().toStdString()).scaled(
            ThumbnailSize, ThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } catch (const PictureError &) {
        // A picture gone since its question was asked leaves its cell empty; the names still say it all.
    }
    thumbnails.insert(key, scaled);
    return scaled;
}
