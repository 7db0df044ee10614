// SPDX-License-Identifier: GPL-3.0-or-later

#include "databasesession.h"

#include "databaseexamdata.h"
#include "databasepointedwords.h"
#include "databaserecordsbackup.h"
#include "entrylookup.h"
#include "failure.h"
#include "loginpassword.h"
#include "recdb.h"
#include "recordspreviewdata.h"
#include "reporter.h"
#include "statistics.h"
#include "user.h"
#include "username.h"
#include "userprofile.h"
#include "worddb.h"
#include "worddbdictionarydata.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The user of a first start, when the word database names no last user.
constexpr QStringView kFirstUser = u"User1";
// Shown when the word database names a last user whose name cannot name a records file.
constexpr QStringView kBadLastUserMessage =
    u"词库中记录的上次用户名无效（不能用作文件名），已不再使用。本次改用其他用户的学习记录。";
// The use time of learning groups is booked under this learning mode.
constexpr QStringView kLearningMode = u"Fuxi";

} // namespace

class DatabaseSession::RecordsOptions final : public UserOptions {
public:
    explicit RecordsOptions(RecDB& records)
        : m_records(records) {}
    QString GetOptValue(const QString& name) override { return m_records.GetOptValue(name); }
    void SetOptValue(const QString& name, const QString& value) override {
        m_records.SetOptValue(name, value);
    }

private:
    RecDB& m_records;
};

DatabaseSession::DatabaseSession(QString programFolder)
    : m_programFolder(std::move(programFolder))
    , m_words(std::make_unique<WordDb>(m_programFolder))
    , m_dictionary(std::make_unique<WordDbDictionaryData>(*m_words))
    , m_exams(std::make_unique<DatabaseExamData>([this] { return m_words.get(); },
                                                 [this] { return m_records.get(); }))
    , m_preview(std::make_unique<RecordsPreviewData>([this] { return m_words.get(); },
                                                     [this] { return m_records.get(); }))
    , m_pointed(std::make_unique<DatabasePointedWords>([this] { return m_words.get(); },
                                                       [this] { return m_records.get(); }))
    , m_backup(std::make_unique<DatabaseRecordsBackup>([this] { return m_records.get(); },
                                                       [this] { return m_words.get(); },
                                                       [this] { return m_userName; })) {}

DatabaseSession::~DatabaseSession() = default;

void DatabaseSession::open() {
    m_words->ConnWordDB();
    m_records = std::make_unique<RecDB>(m_programFolder, m_words->connection());
    m_options = std::make_unique<RecordsOptions>(*m_records);
    QString lastUser = m_records->hLastUser();
    if (!lastUser.isEmpty() && !IsUsableUserName(lastUser)) {
        // A damaged or edited word database: the name cannot name a file. It is let go of, said
        // once, and the start goes on as without a last user, so that nobody is locked out.
        try {
            m_records->forgetLastUser(lastUser);
        } catch (const Failure&) {
            // The user chosen below is stored as the last user all the same.
        }
        CurrentReporter().showMessage(kMessageTitle.toString(), kBadLastUserMessage.toString());
        lastUser.clear();
    }
    if (!lastUser.isEmpty()) {
        // A missing or unreadable file ends the program here, and the user is no longer the
        // last one: the restart goes on below.
        m_records->ConnRecDB(lastUser);
        m_userName = lastUser;
        return;
    }
    // No last user: the first listed user whose records file is there (a user whose file went
    // missing stays listed and is taken again once it is back), else User1.
    for (const QString& listed : m_records->listedUsers()) {
        if (QFileInfo::exists(m_records->recordsFilePath(listed))) {
            m_records->ConnRecDB(listed);
            m_userName = listed;
            m_records->SetLastUser(m_userName);
            return;
        }
    }
    // User1 with a new records file. A User1 who is listed already lost his file: he gets a new
    // one (creating him again would refuse and leave no records).
    m_userName = kFirstUser.toString();
    if (m_records->hExistUser(m_userName))
        m_records->CreateMissingRecordsFile(m_userName, kDefaultLoginPassword.toString());
    else
        m_records->CreateUserMDB(m_userName, kDefaultLoginPassword.toString());
    // Nothing happens when the file is open; else its own message ends the program.
    m_records->ConnRecDB(m_userName);
    m_records->SetLastUser(m_userName);
}

DictionaryData* DatabaseSession::dictionaryData() {
    return m_dictionary.get();
}

ExamData* DatabaseSession::examData() {
    return m_exams.get();
}

PointedWords* DatabaseSession::pointedWords() {
    return m_pointed.get();
}

PreviewData* DatabaseSession::previewData() {
    return m_preview.get();
}

RecordsBackup* DatabaseSession::backup() {
    return m_backup.get();
}

bool DatabaseSession::hIsFullVoice() {
    return m_backup->hIsFullVoice();
}

bool DatabaseSession::isOpen() const {
    return m_records && m_records->isOpen();
}

UserOptions& DatabaseSession::options() {
    return *m_options;
}

void DatabaseSession::lastBook(int& bookId, QString& bookName) {
    if (m_records)
        m_records->GetLastBook(bookId, bookName);
}

int DatabaseSession::hSaveDays() {
    return m_records ? m_records->hSaveDays() : 0;
}

void DatabaseSession::SaveSaveDate() {
    if (m_records)
        m_records->SaveSaveDate();
}

QString DatabaseSession::recordsFilePath() const {
    return m_records ? m_records->recordsFilePath(m_userName) : QString();
}

void DatabaseSession::loadProfile(User& user) {
    SetNewUser(user, *m_records, m_userName);
}

void DatabaseSession::UpdateLearnCnt(User& user) {
    ::UpdateLearnCnt(user, *m_records);
}

void DatabaseSession::SaveUseTime(const QString& userName, float minutes) {
    m_records->SaveQuestionTime(userName, kLearningMode.toString(), minutes);
}

void DatabaseSession::SaveFinger(const QString& userName, float level) {
    m_records->SaveFinger(userName, level);
}

QStringList DatabaseSession::books() {
    QStringList names;
    m_words->GetBooks(names);
    return names;
}

int DatabaseSession::bookId(const QString& bookName) {
    return m_words->hBookID(bookName);
}

void DatabaseSession::bookCounts(const QString& bookName, int& wordCnt, int& itemCnt) {
    qint32 words = wordCnt;
    qint32 items = itemCnt;
    m_words->GetWordAndItemCnt(bookName, words, items);
    wordCnt = words;
    itemCnt = items;
}

bool DatabaseSession::copyBookTable(const QString& bookName) {
    return m_records->AddSiftWord(bookName);
}

int DatabaseSession::bookPoints(int bookId) {
    return hJifen(*m_records, bookId);
}

int DatabaseSession::dayPoints(const QString& dateText) {
    return hJifen1(*m_records, dateText);
}

void DatabaseSession::saveDayPoints() {
    SaveJifen(*m_records);
}

ReviewCounts DatabaseSession::reviewCounts(int bookId) {
    ReviewCounts counts;
    GetReviewCnt(*m_records, bookId, counts);
    return counts;
}

QString DatabaseSession::todayText() {
    return m_records->todayText();
}

void DatabaseSession::close() {
    if (m_records) {
        try {
            if (m_records->isOpen())
                m_records->RollDayOver();
        } catch (...) {
            // The exit goes on whatever fails.
        }
        try {
            m_records->CloseRecDB();
        } catch (...) {
        }
    }
    try {
        m_words->CloseWordDB();
    } catch (...) {
    }
}

QString DatabaseSession::hHelpContent(int hintNumber) {
    if (!m_words->isOpen())
        return QString();
    return EntryLookup(*m_words).hHelpContent(hintNumber);
}
