// Reads that the system cuts short or fails in the middle of a file. The test is linked with the linker's
// --wrap=read, so every read of the program's own code passes through __wrap_read, which can hand out a file
// in small pieces and fail its second read on request.
#include "BirdFiles.h"
#include "ReadOnlyFile.h"
#include "TestBirds.h"

#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// What the wrapped read does while armed: at most chunk bytes a call, and the second call fails with error
// (none when 0).
struct ReadFault
{
    bool armed = false;
    std::size_t chunk = 0;
    int error = 0;
    int calls = 0;
};
ReadFault Fault;

// Arms the fault for its lifetime.
struct FaultyReads
{
    FaultyReads(std::size_t chunk, int error) { Fault = {true, chunk, error, 0}; }
    ~FaultyReads() { Fault = {}; }
};

} // namespace

extern "C" ssize_t __real_read(int fd, void *buffer, std::size_t count);

extern "C" ssize_t __wrap_read(int fd, void *buffer, std::size_t count)
{
    if (!Fault.armed)
        return __real_read(fd, buffer, count);
    if (Fault.calls++ == 1 && Fault.error != 0) {
        errno = Fault.error;
        return -1;
    }
    return __real_read(fd, buffer, std::min(count, Fault.chunk));
}

class TestReadError : public QObject
{
    Q_OBJECT

private slots:
    void readInPieces_data()
    {
        QTest::addColumn<int>("error"); // of the second read; 0 for none
        QTest::addColumn<bool>("whole");
        QTest::newRow("short reads are joined") << 0 << true;
        QTest::newRow("an interrupted read is repeated") << EINTR << true;
        QTest::newRow("a failed read in the middle is an error, not the end") << EIO << false;
    }
    void readInPieces()
    {
        QFETCH(int, error);
        QFETCH(bool, whole);
        BirdFolder folder;
        const QByteArray bytes = NoiseBytes(1000, 3);
        WriteFile(folder.path("noise"), bytes);
        const ReadOnlyFile file(folder.path("noise").toStdString());
        const FaultyReads faulty(100, error);
        try {
            const std::vector<unsigned char> read = file.readAll(bytes.size());
            QVERIFY2(whole, "the failed read must not pass for the end of the file");
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(read.data()), qsizetype(read.size())), bytes);
        } catch (const ReadError &failure) {
            QVERIFY2(!whole, failure.what());
            QCOMPARE(failure.reason, ReadError::Reason::System);
            QCOMPARE(failure.code, error);
        }
    }

    // The data file's reader passes the failure on as the system's words, rather than a shorter catalogue.
    void dataFileThatFailsMidway()
    {
        BirdFolder folder;
        WriteFile(folder.path("tirilo.dat"),
                  FileBytes({MakeRecord("Amsel", "Amsel", "1"), MakeRecord("Star", "Star", "1")}));
        const FaultyReads faulty(60, EIO);
        try {
            ReadBirdFile(folder.path("tirilo.dat").toStdString());
            QFAIL("a failed read must fail the file");
        } catch (const FileError &failure) {
            QCOMPARE(QString(failure.what()), QString::fromLocal8Bit(std::strerror(EIO)));
        }
    }
};

QTEST_GUILESS_MAIN(TestReadError)
#include "tst_readerror.moc"
