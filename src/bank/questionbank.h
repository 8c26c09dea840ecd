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
    // Capacity + 1 records in memory of their own that the kernel hands over
    // zeroed and mapped, in one huge page where it can: the file is read
    // straight into it. Zeroing and then touching a megabyte of fresh small
    // pages ourselves, one fault and one first touch each, costs start-up
    // more than the reading does.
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
