#pragma once

#include "memoryoptions.h"
#include "session.h"

// A session without files: options in memory, counts of what the window asked for.
class FakeSession final : public Session {
public:
    void open() override { ++opens; }
    bool isOpen() const override { return opens > 0 && closes == 0; }
    QString userName() const override { return QStringLiteral("User1"); }
    UserOptions& options() override { return memory; }
    void lastBook(int& bookId, QString& bookName) override {
        bookId = lastBookId;
        bookName = lastBookName;
    }
    int hSaveDays() override { return saveDays; }
    void SaveSaveDate() override { ++saveDateCalls; }
    QString recordsFilePath() const override { return recordsFile; }
    void close() override { ++closes; }

    MemoryOptions memory;
    int opens = 0;
    int closes = 0;
    int saveDays = 0;
    int saveDateCalls = 0;
    int lastBookId = 0;
    QString lastBookName;
    QString recordsFile;
};
