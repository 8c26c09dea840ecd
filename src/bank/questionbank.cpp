#include "questionbank.h"

#include "base/checkedfile.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include <sys/mman.h>

using namespace Qt::Literals::StringLiterals;

#if defined(__SANITIZE_ADDRESS__)
#define KVIZOR_BANK_ON_HEAP 1  // where the address sanitizer sees an overrun
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KVIZOR_BANK_ON_HEAP 1
#endif
#endif

namespace {

constexpr std::size_t BankBytes = sizeof(TQuestionRecord) * (QuestionBank::Capacity + 1);
constexpr std::size_t HugePage = std::size_t(2) << 20;
static_assert(BankBytes <= HugePage);

#ifndef KVIZOR_BANK_ON_HEAP
// One huge page, zeroed and mapped, where the kernel offers huge pages on
// request; else the bank's own pages, zeroed and mapped.
void *mapBankPages()
{
    // Twice the size, to find a huge page's boundary inside.
    char *area = static_cast<char *>(
        mmap(nullptr, 2 * HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0));
    if (area == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(area);
    char *page = area + (HugePage - start % HugePage) % HugePage;
    if (page > area)
        munmap(area, std::size_t(page - area));
    munmap(page + HugePage, std::size_t(area + 2 * HugePage - (page + HugePage)));
    const bool huge = madvise(page, HugePage, MADV_HUGEPAGE) == 0;
    madvise(page, huge ? HugePage : BankBytes, MADV_POPULATE_WRITE);  // else the pages come on first touch
    return page;
}
#endif

} // namespace

#ifdef KVIZOR_BANK_ON_HEAP
QuestionBank::QuestionBank() : m_records(new TQuestionRecord[Capacity + 1]{}) {}

QuestionBank::~QuestionBank()
{
    delete[] m_records;
}
#else
QuestionBank::QuestionBank() : m_records(static_cast<TQuestionRecord *>(mapBankPages())) {}

QuestionBank::~QuestionBank()
{
    munmap(m_records, HugePage);
}
#endif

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
