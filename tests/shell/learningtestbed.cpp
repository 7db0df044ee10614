#include "learningtestbed.h"

#include "userprofile.h"

#include "vocabulary.h"
#include "sql.h"
#include "startchoices.h"

#include <chrono>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

bool RecordingSpeaker::SpeakWord(const QString& voiceFile, const QString& word) {
    spoken << (voiceFile.isEmpty() ? word : QFileInfo(voiceFile).fileName());
    return !voiceFile.isEmpty() && QFile::exists(voiceFile);
}

bool RecordingSpeaker::PlayFileWait(const QString& file) {
    spoken << QFileInfo(file).fileName();
    return QFile::exists(file);
}

void LearningTestbed::SetUp() {
    ASSERT_TRUE(dir.isValid());
    folder = dir.path() + u'/';
    const QString wordFile = folder + u"Words7.dat"_s;
    ASSERT_TRUE(QFile::copy(QStringLiteral(YH_BINARY_DIR "/fixture/Words7.dat"), wordFile))
        << "the fixture word database is built by the target fixture_worddb";
    QFile::setPermissions(wordFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    words = std::make_unique<WordDb>(folder);
    words->ConnWrodDB();
    rec = std::make_unique<RecDB>(folder, words->connection());
    ASSERT_TRUE(rec->CreateUserMDB(u"User1"_s, u"123456"_s));
    ASSERT_TRUE(rec->AddSiftWord(kGaokao));
    Execute(rec->records(), u"PRAGMA synchronous = OFF"_s);

    MainState& state = host.state;
    state.FormState = ScreenState::Learn;
    state.UserName = u"User1"_s;
    state.LastBook = kGaokao;
    state.LastBookID = kGaokaoId;
    state.SelectRange = DefaultLearnRange();
    state.LearnWays = rec->GetOptValue(u"LearnWays"_s);
    SetNewUser(host.user, *rec, u"User1"_s);

    data =
        std::make_unique<RecordsLearningData>([this] { return words.get(); }, [this] { return rec.get(); });
    driver = std::make_unique<GroupDriver>(host, *data, view, speaker, answer);
    input = std::make_unique<AnswerInput>(host, *data, view, speaker, answer, *driver);
    driver->setWait([this](float seconds) {
        waits.append(seconds);
        pass(seconds);
        if (duringWait)
            duringWait(seconds);
    });
    ASSERT_TRUE(reporter.messages.isEmpty());
}

void LearningTestbed::TearDown() {
    for (const auto& m : reporter.messages)
        ADD_FAILURE() << "unexpected message: " << m.text.toStdString();
    input.reset();
    driver.reset();
    data.reset();
    host.job.reset();
    rec.reset();
    words.reset();
}

void LearningTestbed::startWay(int button) {
    const LearnWayChoice choice = LearnWayOfButton(button, host.state.LearnWays);
    host.state.LearnWay = choice.LearnWay;
    host.state.LearnItem = choice.LearnItem;
    host.state.ItemSequence = choice.ItemSequence;
    host.state.AutoLearn = choice.AutoLearn;
    driver->StartGroup();
}

void LearningTestbed::pass(double seconds) {
    clock.advance(std::chrono::milliseconds(qRound64(seconds * 1000)));
}

void LearningTestbed::type(const QString& keys, double secondsPerKey) {
    for (const QChar c : keys) {
        pass(secondsPerKey);
        const bool backspace = c == u'\b';
        const AnswerInput::Key key = backspace
                                         ? AnswerInput::Key::Backspace
                                         : (c == u' ' ? AnswerInput::Key::Blank : AnswerInput::Key::Other);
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
    reporter.messages.clear();
    return texts;
}

QVariant LearningTestbed::value(const QString& sql, const QVariantList& params) const {
    return QueryValue(rec->records(), sql, params);
}
