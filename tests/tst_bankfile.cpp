// The bank file loader and the texts of file errors.

#include "base/failure.h"
#include "base/ioerror.h"
#include "bank/questionbank.h"
#include "base/checkedfile.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

qsizetype openDescriptors()
{
    return QDir(u"/proc/self/fd"_s).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
}

} // namespace

class TestBankFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString bankPath() const { return m_dir.filePath(u"Otazky.dat"_s); }

private Q_SLOTS:
    void fullBankFillsPositionsInFileOrder()
    {
        writeFile(bankPath(), syntheticBank(757));
        auto bank = std::make_unique<QuestionBank>();
        const BankLoadResult result = LoadQuestionBank(*bank, bankPath());
        QCOMPARE(bank->count, 757);
        QCOMPARE(result.skippedRecords, 0);
        for (int p = 1; p <= 757; ++p)
            QCOMPARE((*bank)[p].Number, p);
        QCOMPARE((*bank)[0].Number, 757);  // the buffer keeps the last record read
        QCOMPARE((*bank)[757].Text.toQString(), u"Otázka číslo 757: co platí?"_s);
        QCOMPARE((*bank)[12].AnswerB.toQString(), u"Odpověď B otázky 12"_s);
        QCOMPARE((*bank)[12].CorrectA, 1);
        QCOMPARE((*bank)[12].CorrectB, 0);
    }

    void emptyFileLoadsNothing()
    {
        writeFile(bankPath(), {});
        auto bank = std::make_unique<QuestionBank>();
        LoadQuestionBank(*bank, bankPath());
        QCOMPARE(bank->count, 0);
        QCOMPARE((*bank)[1].Number, 0);
    }

    void fileEndingInsideARecordKeepsTheWholeRecords()
    {
        writeFile(bankPath(), syntheticBank(4).left(3 * 1304 + 700));
        auto bank = std::make_unique<QuestionBank>();
        try {
            LoadQuestionBank(*bank, bankPath());
            QFAIL("a cut file must fail");
        } catch (const IoError &e) {
            QCOMPARE(e.code(), 100);
            QCOMPARE(e.message(), u"Read beyond end of file"_s);
        }
        QCOMPARE((*bank)[3].Number, 3);
        QCOMPARE((*bank)[4].Number, 0);
        QCOMPARE(bank->count, 0);  // the count is only set by a load that succeeds
    }

    void missingFileIsFileNotFound()
    {
        auto bank = std::make_unique<QuestionBank>();
        try {
            LoadQuestionBank(*bank, m_dir.filePath(u"nothing-here.dat"_s));
            QFAIL("a missing file must fail");
        } catch (const IoError &e) {
            QCOMPARE(e.code(), 2);
            QCOMPARE(errorBoxText(e.message()), u"File not found."_s);
        }
    }

    void recordsPastTheCapacityAreLeftOut()
    {
        writeFile(bankPath(), syntheticBank(760));
        auto bank = std::make_unique<QuestionBank>();
        const BankLoadResult result = LoadQuestionBank(*bank, bankPath());
        QCOMPARE(bank->count, 757);
        QCOMPARE(result.skippedRecords, 3);
        QCOMPARE((*bank)[757].Number, 757);
    }

    void fragmentAfterTheCapacityIsNoQuestion()
    {
        writeFile(bankPath(), syntheticBank(757) + QByteArray(500, 'x'));
        auto bank = std::make_unique<QuestionBank>();
        QCOMPARE(LoadQuestionBank(*bank, bankPath()).skippedRecords, 0);
        QCOMPARE(bank->count, 757);
    }

    void leftOutMessageSpeaksCzech_data()
    {
        QTest::addColumn<int>("skipped");
        QTest::addColumn<QString>("ending");
        QTest::newRow("1") << 1 << u"otázek, 1 další otázku program vynechal."_s;
        QTest::newRow("3") << 3 << u"otázek, další 3 otázky program vynechal."_s;
        QTest::newRow("4") << 4 << u"otázek, další 4 otázky program vynechal."_s;
        QTest::newRow("5") << 5 << u"otázek, dalších 5 otázek program vynechal."_s;
        QTest::newRow("43") << 43 << u"otázek, dalších 43 otázek program vynechal."_s;
    }
    void leftOutMessageSpeaksCzech()
    {
        QFETCH(int, skipped);
        QFETCH(QString, ending);
        const QString message = skippedRecordsMessage(skipped);
        QVERIFY2(message.endsWith(ending), qPrintable(message));
        QVERIFY(message.contains(u"prvních 757 otázek"_s));
    }

    // The tests run as root, who may write any file: so the mode the loader
    // asks for is checked where it opens the file.
    void bankIsOpenedForReadingOnly()
    {
        writeFile(bankPath(), syntheticBank(2));
        static int flagsAsked = -1;
        openForReading = [](const char *path, int flags) {
            flagsAsked = flags;
            return ::open(path, flags);
        };
        auto bank = std::make_unique<QuestionBank>();
        LoadQuestionBank(*bank, bankPath());
        openForReading = [](const char *path, int flags) { return ::open(path, flags); };
        QCOMPARE(bank->count, 2);
        QCOMPARE(flagsAsked & O_ACCMODE, O_RDONLY);
    }

    void systemErrorsMapToTheirTexts_data()
    {
        QTest::addColumn<int>("err");
        QTest::addColumn<QString>("text");
        QTest::newRow("ENOENT") << ENOENT << u"File not found"_s;
        QTest::newRow("EACCES") << EACCES << u"File access denied"_s;
        QTest::newRow("EROFS") << EROFS << u"File access denied"_s;
        QTest::newRow("EMFILE") << EMFILE << u"Too many open files"_s;
        QTest::newRow("ENOSPC") << ENOSPC << u"Disk full"_s;
        QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << u"Invalid filename"_s;
        QTest::newRow("EIO") << EIO << u"I/O error %1"_s.arg(IoError::OtherErrorBase + EIO);
        QTest::newRow("EINTR") << EINTR << u"I/O error %1"_s.arg(IoError::OtherErrorBase + EINTR);
        QTest::newRow("ENETDOWN") << ENETDOWN << u"I/O error %1"_s.arg(IoError::OtherErrorBase + ENETDOWN);
    }
    void systemErrorsMapToTheirTexts()
    {
        QFETCH(int, err);
        QFETCH(QString, text);
        QCOMPARE(IoError::fromErrno(err).message(), text);
    }

    void errorTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("not found") << 2 << u"File not found"_s;
        QTest::newRow("invalid name") << 3 << u"Invalid filename"_s;
        QTest::newRow("too many") << 4 << u"Too many open files"_s;
        QTest::newRow("denied") << 5 << u"File access denied"_s;
        QTest::newRow("beyond end") << 100 << u"Read beyond end of file"_s;
        QTest::newRow("disk full") << 101 << u"Disk full"_s;
        QTest::newRow("other") << 21 << u"I/O error 21"_s;
    }
    void errorTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(IoError(code).message(), text);
    }

    void directoryInPlaceOfTheFileFails()
    {
        auto bank = std::make_unique<QuestionBank>();
        QVERIFY_THROWS_EXCEPTION(IoError, LoadQuestionBank(*bank, m_dir.path()));
    }

    // The descriptor of a folder refused in place of the file used to stay open.
    void refusedFileLeavesNoDescriptorOpen()
    {
        auto bank = std::make_unique<QuestionBank>();
        const qsizetype before = openDescriptors();
        for (int i = 0; i < 10; ++i)
            QVERIFY_THROWS_EXCEPTION(IoError, LoadQuestionBank(*bank, m_dir.path()));
        QCOMPARE(openDescriptors(), before);
    }

    // Opening a pipe for reading used to wait for a writer: the program hung.
    void pipeInPlaceOfTheFileFailsAtOnce()
    {
        const QString pipe = m_dir.filePath(u"pipe.dat"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        auto bank = std::make_unique<QuestionBank>();
        const qsizetype before = openDescriptors();
        try {
            LoadQuestionBank(*bank, pipe);
            QFAIL("a pipe must fail");
        } catch (const IoError &e) {
            QCOMPARE(e.code(), int(IoError::AccessDenied));
        }
        QCOMPARE(openDescriptors(), before);
    }

    // Bytes in memory (what the fuzzers feed) load exactly as the same file does.
    void memoryReadsAsTheFile_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("3 records") << syntheticBank(3);
        QTest::newRow("1303 bytes") << syntheticBank(1).chopped(1);
        QTest::newRow("2 records and a half") << syntheticBank(3).chopped(652);
        QTest::newRow("758 records") << syntheticBank(758);
    }
    void memoryReadsAsTheFile()
    {
        QFETCH(QByteArray, data);
        writeFile(bankPath(), data);
        auto fromFile = std::make_unique<QuestionBank>();
        auto fromMemory = std::make_unique<QuestionBank>();
        const auto load = [](auto &&source, QuestionBank &bank) {
            try {
                return int(LoadQuestionBank(bank, source).skippedRecords);
            } catch (const IoError &e) {
                return -e.code();
            }
        };
        const int file = load(bankPath(), *fromFile);
        MemoryReadSource memory(data);
        QCOMPARE(load(memory, *fromMemory), file);
        QCOMPARE(fromMemory->count, fromFile->count);
        QVERIFY(std::memcmp(&(*fromMemory)[0], &(*fromFile)[0], QuestionBank::RecordSize * (QuestionBank::Capacity + 1)) == 0);
    }

    void errorBoxAddsFullStopAfterLetterOrDigit_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << u"File not found"_s << u"File not found."_s;
        QTest::newRow("digit") << u"I/O error 21"_s << u"I/O error 21."_s;
        QTest::newRow("czech letter") << u"Chyba souboru č"_s << u"Chyba souboru č."_s;
        QTest::newRow("full stop") << u"Done."_s << u"Done."_s;
        QTest::newRow("quote") << u"'25:00' is not a valid time"_s << u"'25:00' is not a valid time."_s;
        QTest::newRow("bracket") << u"Bad (x)"_s << u"Bad (x)"_s;
    }
    void errorBoxAddsFullStopAfterLetterOrDigit()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(errorBoxText(message), shown);
    }

    // Answers and keys by index reach exactly their own fields.
    void recordIndexesItsAnswersAndKeys()
    {
        TQuestionRecord r;
        for (int i = 0; i < 4; ++i) {
            r.answer(i).assign(QString(QChar(u'a' + i)));
            r.correct(i) = std::uint8_t(10 + i);
        }
        QCOMPARE(r.AnswerA.toQString(), u"a"_s);
        QCOMPARE(r.AnswerB.toQString(), u"b"_s);
        QCOMPARE(r.AnswerC.toQString(), u"c"_s);
        QCOMPARE(r.AnswerD.toQString(), u"d"_s);
        QCOMPARE(r.CorrectA, 10);
        QCOMPARE(r.CorrectB, 11);
        QCOMPARE(r.CorrectC, 12);
        QCOMPARE(r.CorrectD, 13);
        QCOMPARE(r.AnsweredCorrectly, 0);
    }

    void shortStringsHoldWindows1250()
    {
        ShortString s;
        QVERIFY(s.assign(u"Řidič smí přejet čáru"_s));
        QCOMPARE(s.Length, 21);
        QCOMPARE(s.toQString(), u"Řidič smí přejet čáru"_s);
        QVERIFY(!s.assign(QString(256, u'a')));
        QVERIFY(!s.assign(u"≥ 50 km/h"_s));  // no such character in the code page
        QCOMPARE(s.toQString(), u"Řidič smí přejet čáru"_s);
        QVERIFY(s.assign(QString(255, u'ž')));
    }
};

QTEST_GUILESS_MAIN(TestBankFile)
#include "tst_bankfile.moc"
