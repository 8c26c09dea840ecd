#include "questionbank.h"

#include "base/checkedfile.h"

#include <algorithm>
#include <new>

#include <sys/mman.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr std::size_t BankBytes = sizeof(TQuestionRecord) * (QuestionBank::Capacity + 1);

} // namespace

QuestionBank::QuestionBank()
{
    void *pages = mmap(nullptr, BankBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    m_records = static_cast<TQuestionRecord *>(pages);
}

QuestionBank::~QuestionBank()
{
    munmap(m_records, BankBytes);
}

QString skippedRecordsMessage(qint64 skipped)
{
    const QString rest = skipped == 1                 ? u"1 další otázku"_s
                         : skipped >= 2 && skipped <= 4 ? u"další %1 otázky"_s.arg(skipped)
                                                        : u"dalších %1 otázek"_s.arg(skipped);
    return u"Soubor Otazky.dat obsahuje více otázek, než program pojme. Načteno bylo prvních %1 otázek, "
           u"%2 program vynechal."_s.arg(QuestionBank::Capacity).arg(rest);
}

BankLoadResult LoadQuestionBank(QuestionBank &bank, const QString &path)
{
    CheckedReadFile file(path);
    return LoadQuestionBank(bank, file);
}

BankLoadResult LoadQuestionBank(QuestionBank &bank, ReadSource &file)
{
    const qint64 size = file.size();
    BankLoadResult result;
    // The whole records go to their positions in one read, as the record by
    // record reading would have put them there.
    const int whole = int(std::min<qint64>(size / QuestionBank::RecordSize, QuestionBank::Capacity));
    file.readExactly(&bank[1], whole * QuestionBank::RecordSize);
    if (whole > 0)
        bank[0] = bank[whole];
    const qint64 offset = whole * QuestionBank::RecordSize;
    if (whole == QuestionBank::Capacity)
        result.skippedRecords = (size - offset) / QuestionBank::RecordSize;  // a fragment is no question
    else if (offset < size)
        file.readExactly(&bank[0], QuestionBank::RecordSize);  // a fragment: fails at the end of the file
    file.close();
    bank.count = whole;
    return result;
}
