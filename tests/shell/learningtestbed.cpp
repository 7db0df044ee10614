// SPDX-License-Identifier: GPL-3.0-or-later

#include "learningtestbed.h"

#include "sql.h"
#include "startchoices.h"
#include "userprofile.h"
#include "vocabulary.h"

#include <chrono>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

// Notes the voice file's bare name, or the word itself when no file is given, so tests see what
// would have been heard. It reports success only when a file was named and exists, so an empty
// file name is noted but counts as not spoken.
bool RecordingSpeaker::SpeakWord(const QString& voiceFile, const QString& word) {
    spoken << (voiceFile.isEmpty() ? word : QFileInfo(voiceFile).fileName());
    return !voiceFile.isEmpty() && QFile::exists(voiceFile);
}

bool RecordingSpeaker::PlayFileWait(const QString& file) {
    // Only the file name is kept, so expectations do not depend on the temporary folder's path.
    spoken << QFileInfo(file).fileName();
    return QFile::exists(file);
}

void LearningTestbed::SetUp() {
    ASSERT_TRUE(dir.isValid());
    folder = dir.path() + u'/';
    const QString wordFile = folder + u"Words7.dat"_s;
    ASSERT_TRUE(QFile::copy(QStringLiteral(YH_BINARY_DIR "/fixture/Words7.dat"), wordFile))
        << "the fixture word database is built by the target fixture_worddb";
    // Makes the copy writable by its owner, whatever permissions it came with, because the session
    // writes to the word database.
    QFile::setPermissions(wordFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The session of a first start: User1 with new records, as the program makes him.
    session = std::make_unique<DatabaseSession>(folder);
    session->open();
    words = session->wordDb();
    rec = session->recDb();
    ASSERT_NE(rec, nullptr);
    ASSERT_TRUE(rec->AddSiftWord(kGaokao));
    // The records database no longer waits for the disk on each write; the temporary folder is
    // thrown away after the test anyway.
    Execute(rec->records(), u"PRAGMA synchronous = OFF"_s);

    MainState& state = run.state;
    state.FormState = ScreenState::Learn;
    state.UserName = u"User1"_s;
    state.LastBook = kGaokao;
    state.LastBookID = kGaokaoId;
    state.SelectRange = DefaultLearnRange();
    state.LearnWays = rec->GetOptValue(u"LearnWays"_s);
    SetNewUser(run.user, *rec, u"User1"_s);

    // The data reaches the databases through lambdas, so it reads `words` and `rec` as they stand
    // at each call, not as they stood at construction.
    data = std::make_unique<RecordsLearningData>([this] { return words; }, [this] { return rec; });
    services =
        std::make_unique<LearningServices>(LearningServices{run, *session, *data, speaker, view, view});
    driver = std::make_unique<GroupDriver>(*services, view, answer);
    input = std::make_unique<AnswerInput>(*services, view, answer, *driver);
    // No real sleeping: each wait the driver asks for is noted in `waits` and moves the test clock
    // on by that time. Then `duringWait` runs, if set, so a test can act in the middle of a
    // notice.
    driver->setWait([this](float seconds) {
        waits.append(seconds);
        pass(seconds);
        if (duringWait)
            duringWait(seconds);
    });
    // Reports left unread at the end fail the test in TearDown unless `takeMessages` took them
    // first.
    ASSERT_TRUE(reporter.messages.isEmpty());
}

void LearningTestbed::TearDown() {
    for (const auto& m : reporter.messages)
        ADD_FAILURE() << "unexpected message: " << m.text.toStdString();
    // Teardown goes from users to what they use: `input` and `driver` hold `services`, and
    // `services` holds `data` and `session`. The session goes last because `rec` and `words` point
    // into it.
    input.reset();
    driver.reset();
    services.reset();
    data.reset();
    run.job.reset();
    rec = nullptr;
    words = nullptr;
    session.reset();
}

void LearningTestbed::startWay(int button) {
    const std::optional<LearnWayChoice> choice = LearnWayOfButton(button, run.state.LearnWays);
    ASSERT_TRUE(choice.has_value()) << button;
    run.state.LearnWay = choice->LearnWay;
    run.state.LearnItem = choice->LearnItem;
    run.state.ItemSequence = choice->ItemSequence;
    run.state.AutoLearn = choice->AutoLearn;
    driver->StartGroup();
}

void LearningTestbed::pass(double seconds) {
    // Rounds to whole milliseconds: 0.3 s becomes 300 ms.
    clock.advance(std::chrono::milliseconds(qRound64(seconds * 1000)));
}

void LearningTestbed::type(const QString& keys, double secondsPerKey) {
    for (const QChar c : keys) {
        pass(secondsPerKey);
        const bool backspace = c == u'\b';
        const AnswerInput::Key key = backspace
                                         ? AnswerInput::Key::Backspace
                                         : (c == u' ' ? AnswerInput::Key::Blank : AnswerInput::Key::Other);
        // A Backspace is pressed with no text. For example, typing "a\b" leaves the box as it was,
        // after two textChanged calls.
        input->keyPress(key, backspace ? QString() : QString(c));
        if (backspace)
            view.box.chop(1);
        else
            view.box += c;
        input->textChanged();
        input->keyRelease(key);
    }
}

void LearningTestbed::release(AnswerInput::Key key) {
    input->keyRelease(key);
}

void LearningTestbed::enter() {
    input->enter();
}

void LearningTestbed::choose(int choice, double seconds, bool goOn) {
    pass(seconds);
    input->choiceReleased(choice, AnswerInput::Button::Left, 0);
    if (goOn) {
        // One second after the left click, a right click on the same choice goes on to the next
        // question.
        pass(1.0);
        input->choiceReleased(choice, AnswerInput::Button::Right, 300);
    }
}

void LearningTestbed::answerMeaning(int choice) {
    choose(choice);
}

QStringList LearningTestbed::takeMessages() {
    QStringList texts;
    for (const auto& m : reporter.messages)
        texts << m.text;
    // Clearing the messages keeps TearDown from failing on reports the test has already checked.
    reporter.messages.clear();
    return texts;
}

QVariant LearningTestbed::value(const QString& sql, const QVariantList& params) const {
    return QueryValue(rec->records(), sql, params);
}
