// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recordsbackup.h"

#include <functional>

class RecDB;
class WordDb;

// Backup, restore and voice import on the real files: the records store of the session's user
// and the word database. The getters give the session's objects (none before it is open).
class DatabaseRecordsBackup final : public RecordsBackup {
public:
    DatabaseRecordsBackup(std::function<RecDB*()> records, std::function<WordDb*()> words,
                          std::function<QString()> currentUser);

    bool copyRecords(const QString& target) override;
    bool testImport(const QString& path, QString& oldUser) override;
    bool hExistUser(const QString& userName) override;
    bool importRecords(const QString& path, const QString& oldUser) override;
    QString sharedVoiceLibrary() override;
    int countVoiceSource(const QString& folder) override;
    int copyVoices(const QString& folder, const std::function<bool(int)>& progress) override;
    void SetCopyVoices() override;
    bool hIsFullVoice() override;

private:
    RecDB& records() const;
    WordDb& words() const;

    std::function<RecDB*()> m_records;
    std::function<WordDb*()> m_words;
    std::function<QString()> m_currentUser;
};
