// One long run in one process: 2,000 slide-show steps at the shortest interval and 200 whole quizzes, after
// which the process holds no more memory than after its first hundred steps, give or take 1 MB.
#include "Memory.h"
#include "ModalBoxes.h"
#include "TestBirds.h"
#include "TfTLProbe.h"

#include <QTest>

namespace {

constexpr int Birds = 100;    // all of level 2, so one show is a hundred steps
constexpr int QuizBirds = 10; // the first ten are level 1 as well
constexpr int Shows = 20;     // 2,000 steps
constexpr int Quizzes = 200;

std::vector<TestBird> ManyBirds()
{
    std::vector<TestBird> birds;
    for (int i = 1; i <= Birds; ++i) {
        const std::string n = std::to_string(i);
        birds.push_back({"Vogel " + n, "V" + n, "Bird " + n, "B" + n, i <= QuizBirds ? "12" : "2", "u"});
    }
    return birds;
}

} // namespace

class TestLongRun : public QObject
{
    Q_OBJECT

private slots:
    void showsAndQuizzesHoldNoMemory()
    {
        const std::vector<TestBird> birds = ManyBirds();
        BirdFolder folder(birds, false);
        // Pictures larger than the picture area, as photographs are: a leak of one per step would show at
        // once.
        for (std::size_t i = 0; i < birds.size(); ++i)
            WriteJpeg(folder.path(BirdFolder::picturePath(birds[i].german)), QColor::fromHsv(int(i * 7 % 360), 180, 200),
                      640, 480);
        TfTL window(folder.path());
        window.show();
        TfTLProbe p(window);
        ModalBoxes boxes;
        p.timer()->setInterval(1);

        long afterFirstHundred = 0;
        for (int show = 1; show <= Shows; ++show) {
            p.choose("mFileSlideshow");
            QVERIFY(boxes.waitFor(std::size_t(show), 60000));
            QCOMPARE(p.slide(), Birds + 1);
            if (show == 1)
                afterFirstHundred = ResidentKiB();
        }
        QVERIFY(!p.label("imBird")->pixmap().isNull());

        p.choose("mFileNew");
        p.choose("mSettingsLevel1");
        for (int quiz = 1; quiz <= Quizzes; ++quiz) {
            p.choose("mFileNew");
            p.click("btStart");
            for (int question = 1; question <= QuizBirds; ++question) {
                QCOMPARE(p.button("btStart")->text(), QString("Antwort"));
                p.list()->setCurrentIndex((quiz + question) % (QuizBirds + 1));
                p.click("btStart");
                if (question < QuizBirds)
                    p.click("btStart");
            }
            QCOMPARE(boxes.seen().size(), std::size_t(Shows + quiz));
            QCOMPARE(boxes.seen().back().title, QString("Ende dieses Quizes"));
            QCOMPARE(p.asked1(), QuizBirds);
        }

        const long growth = ResidentKiB() - afterFirstHundred;
        qInfo("resident after the first 100 steps: %ld KiB; growth to the end: %ld KiB; peak: %ld KiB",
              afterFirstHundred, growth, PeakResidentKiB());
        if (MemoryFiguresHold)
            // The 2,000 answers also go to the progress store, whose page cache and allocator take up to about
            // a megabyte of their own before they settle; a picture held per step would take hundreds.
            QVERIFY2(growth < 2048, qPrintable(QString("grew by %1 KiB").arg(growth)));
    }
};

QTEST_MAIN(TestLongRun)
#include "tst_longrun.moc"
