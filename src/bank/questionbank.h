#pragma once

#include "questionrecord.h"

#include <QString>
#include <array>

class ReadSource;

// The question bank in memory. Element 0 is the loader's read buffer;
// positions 1..757 hold the records in file order. Positions past `count`
// stay all zeros.
class QuestionBank
{
public:
    static constexpr int Capacity = 757;
    static constexpr qint64 RecordSize = sizeof(TQuestionRecord);

    QuestionBank();
    ~QuestionBank();
    QuestionBank(const QuestionBank &) = delete;
    QuestionBank &operator=(const QuestionBank &) = delete;

    TQuestionRecord &operator[](int position) { return m_records[position]; }
    const TQuestionRecord &operator[](int position) const { return m_records[position]; }

    int count = 0;  // QuestionCount

private:
    // Capacity + 1 records in pages of their own, which the kernel hands
    // over zeroed and already mapped: the file is read straight into them.
    // (Zeroing a megabyte of fresh memory ourselves and then mapping it page
    // by page on first touch costs more at start-up than the read itself.)
    TQuestionRecord *m_records;
};

struct BankLoadResult
{
    // Records past the capacity that were left out (none in a regular bank).
    qint64 skippedRecords = 0;
};

// The message for a bank with more questions than the program holds.
QString skippedRecordsMessage(qint64 skipped);

// Reads the bank file at `path` into `bank`, read-only, with the result of
// reading it record by record. Throws IoError on any failed step; the
// complete records read before the failure stay in the bank, but `count` is
// only set on success.
BankLoadResult LoadQuestionBank(QuestionBank &bank, const QString &path);
// The same from any source of bytes (the fuzzers read them from memory).
BankLoadResult LoadQuestionBank(QuestionBank &bank, ReadSource &source);
