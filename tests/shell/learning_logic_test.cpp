// SPDX-License-Identifier: GPL-3.0-or-later

// The group driver and the answer input on the fixture word database, through a recording view:
// whole groups of 全面记忆, the keys of a spelling question, the choices and buttons of a meaning
// question, the rest reminder, the once-only notice and the waits where the learner may leave.
#include "learningrules.h"
#include "learningtestbed.h"
#include "qstringprinter.h"
#include "sql.h"
#include "startchoices.h"
#include "storagefault.h"
#include "vocabulary.h"
#include "voicemessages.h"
#include "wordschema.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Adds readers for the queue and the shown hints to the testbed, plus a shortcut that starts a
// spelling group.
class LearningLogic : public LearningTestbed {
protected:
    // The queue of the running group, as RecIDs.
    QList<qint32> queue() const {
        // Lists is indexed from 1 through count().
        QList<qint32> ids;
        for (qsizetype i = 1; i <= job().Lists.count(); ++i)
            ids.append(job().Lists.at(i));
        return ids;
    }
    // Looks through every hint shown so far, not only the latest one. With no place given, any
    // place matches.
    bool hintShown(const QString& text, std::optional<HintPlace> place = std::nullopt) const {
        for (const RecordingView::Hint& hint : view.hints)
            if (hint.text == text && (!place || hint.place == place))
                return true;
        return false;
    }
    // Starts a spelling group (拼写单词) and returns its first question.
    Job::AskPtr startSpelling() {
        // Uses EXPECT rather than ASSERT, so a failed start still returns a null question. Callers
        // stop on that with ASSERT_TRUE.
        startWay(kSpellingButton);
        EXPECT_TRUE(current());
        EXPECT_EQ(run.state.LearnItem, LearningItem::Spelling);
        return current();
    }
};

} // namespace

TEST_F(LearningLogic, AllRoundGroupAsksMeaningsThenSpellingsAndCountsTheMeaningScores) {
    startWay(kAllRoundButton);
    ASSERT_TRUE(current());
    // The first group takes 20 entries of the book, leaving 2 for the next group.
    EXPECT_EQ(view.progressMarks, 20) << "the 高考 book's first group takes 20 of its 22 entries";
    EXPECT_TRUE(hintShown(u" 正在筛选单词，请准备答题……"_s, HintPlace::Composing));
    // The title names an example sentence when SentKind is 1, and otherwise names a collocation
    // instead.
    EXPECT_EQ(view.title, u"回顾红色部分在例句中的含义，根据熟悉情况进行选择："_s.replace(
                              u"例句"_s, current()->SentKind == 1 ? u"例句"_s : u"搭配"_s));
    EXPECT_TRUE(view.choicesShown);
    EXPECT_FALSE(view.exampleTokens.isEmpty());
    EXPECT_TRUE(std::any_of(view.exampleTokens.begin(), view.exampleTokens.end(), [](const LineToken& t) {
        return t.red;
    })) << "the word stands out in its example";

    // The meaning pass: two entries are not known at first.
    QSet<qint32> unknown;
    int questions = 0;
    // The limit of 100 ends the loop if the driver never leaves the meaning pass.
    while (run.state.LearnItem == LearningItem::Meaning && current() && questions < 100) {
        ++questions;
        // KeyCnts is 1 the first time an entry is asked, and grows when the entry comes back.
        const bool firstTime = current()->KeyCnts == 1;
        // Worked example: first-time questions with Sequence 3, 8, 13 and so on qualify, and only
        // the first two are answered not known. Their second asking has KeyCnts 2, so it is
        // answered known.
        const bool answerUnknown = firstTime && unknown.size() < 2 && current()->Sequence % 5 == 3;
        if (answerUnknown)
            unknown.insert(current()->RecID);
        // Choice 2 means not known and choice 1 means known.
        choose(answerUnknown ? 2 : 1);
    }
    EXPECT_EQ(unknown.size(), 2);
    // Worked count: 20 first questions plus the 2 entries asked again gives 22.
    EXPECT_EQ(questions, 22) << "20 entries and the two not known asked once more";
    EXPECT_TRUE(hintShown(u"即将拼写单词，请准备！"_s, HintPlace::PassNotice));
    // A 3-second wait precedes the spelling pass.
    EXPECT_TRUE(waits.contains(3.0f));
    // The 2 entries asked twice were still saved only once each.
    EXPECT_EQ(value(u"SELECT count(*) FROM MeanRec WHERE Cs = 1"_s).toInt(), 20)
        << "every meaning was saved once";

    // The spelling pass: one headword per entry, typed right and confirmed with Enter.
    ASSERT_TRUE(current());
    ASSERT_EQ(run.state.LearnItem, LearningItem::Spelling);
    EXPECT_EQ(run.state.LearnWay, LearningWay::Spelling);
    const int spellings = int(job().Asks.count());
    EXPECT_GT(spellings, 0);
    int typed = 0;
    // The limit of 60 keeps a stuck spelling pass from looping forever.
    while (current() && !driver->groupEnded() && typed < 60) {
        ++typed;
        type(current()->Word, 0.25);
        // Every correctly typed word must put a mark picture on screen.
        EXPECT_FALSE(view.markPicture.isEmpty()) << current()->Word.toStdString();
        enter();
    }
    EXPECT_EQ(typed, spellings);
    ASSERT_TRUE(driver->groupEnded());
    EXPECT_TRUE(view.summaryShown);
    EXPECT_TRUE(view.continueButton);
    EXPECT_TRUE(view.returnButton);
    // Each spelling answer was saved once.
    EXPECT_EQ(value(u"SELECT count(*) FROM WordRec WHERE Cs = 1"_s).toInt(), spellings);

    // The summary counts the meaning pass: the two entries not known are poor.
    ASSERT_EQ(driver->gripAsks().size(), 20);
    int poor = 0;
    for (const GripAsk& entry : driver->gripAsks()) {
        if (unknown.contains(entry.RecID)) {
            // Entries that were not known score below 0.61 and all the others score at least 1.0.
            // The summary's count of poor entries rests on this split.
            EXPECT_LT(entry.CnGrip, 0.61f);
            ++poor;
        } else {
            EXPECT_GE(entry.CnGrip, 1.0f) << entry.Word.toStdString();
        }
    }
    EXPECT_EQ(poor, 2);
    EXPECT_TRUE(view.summary.contains(u"，差：2个。"_s)) << view.summary.toStdString();
    // Showing the summary stores 1 under ResultHint.
    EXPECT_EQ(value(u"SELECT OptValue FROM Options WHERE OptName = 'ResultHint'"_s).toString(), u"1"_s);

    // Enter goes on with the next group, beginning with meanings again.
    enter();
    EXPECT_FALSE(view.summaryShown);
    EXPECT_EQ(run.state.LearnItem, LearningItem::Meaning);
    EXPECT_EQ(run.state.LearnWay, LearningWay::Meaning);
    ASSERT_TRUE(current()) << "the book's last two entries";
    // The next group holds the book's remaining 2 entries.
    EXPECT_EQ(job().Asks.count(), 2);
}

TEST_F(LearningLogic, AMeaningNotKnownComesBackAtTheEndOfTheQueueForABeginner) {
    startWay(kMeaningButton);
    ASSERT_TRUE(current());
    const Job::AskPtr first = current();
    // The final false chooses without moving on. The right-click further below is what advances.
    choose(2, 1.5, false);
    EXPECT_EQ(view.markPicture, u"error.jpg"_s);
    EXPECT_TRUE(first->Mistaken);
    pass(1.0);
    // A right-click on the choice, 1 second after choosing, moves on.
    input->choiceReleased(2, AnswerInput::Button::Right, 300);
    ASSERT_NE(current(), first) << "the right-click went on";
    // The entry was put back at the end of the queue, not dropped.
    EXPECT_EQ(queue().last(), first->RecID) << "a beginner meets it again at the end";
    EXPECT_EQ(first->Jindus, 0.0f);
    // A not-known choice leaves Jindus at 0 and Grip at 0.4.
    EXPECT_FLOAT_EQ(first->Grip, 0.4f);

    // Every other question is answered known until the mistaken entry comes back.
    while (current() != first && current())
        choose(1);
    ASSERT_EQ(current(), first);
    // The second asking shows KeyCnts 2, and the choices are drawn for that count.
    EXPECT_EQ(first->KeyCnts, 2);
    EXPECT_EQ(view.choicesKeyCnts, 2) << "the choices turn purple";
    choose(1);
    EXPECT_FALSE(current()) << "the group is over";
    EXPECT_TRUE(driver->groupEnded());
    // Saved once, on its second asking.
    EXPECT_EQ(value(u"SELECT Cs FROM MeanRec WHERE RecID = ?"_s, {first->RecID}).toInt(), 1);
    EXPECT_TRUE(view.returnButton);
    EXPECT_EQ(view.useHints.last(), u"操作提示："_s + GroupSummaryGoOn()) << "no recall instructions stay";
    // The summary's Enter goes on after a meaning group too, into a group without a stray 返回.
    enter();
    EXPECT_FALSE(view.summaryShown);
    EXPECT_FALSE(driver->groupEnded());
    EXPECT_FALSE(view.continueButton);
    EXPECT_FALSE(view.returnButton);
}

TEST_F(LearningLogic, RightClickGoesOnOnlyHalfASecondAfterTheChoiceAndNeverBeforeAnAnswer) {
    startWay(kMeaningButton);
    const Job::AskPtr first = current();
    ASSERT_TRUE(first);
    // A right-click before any choice was made changes nothing.
    input->choiceReleased(1, AnswerInput::Button::Right, 200);
    EXPECT_EQ(current(), first) << "nothing chosen yet";
    input->choiceReleased(1, AnswerInput::Button::Left, 0);
    // 0.3 seconds after the choice is under half a second, so the right-click is ignored.
    pass(0.3);
    input->choiceReleased(1, AnswerInput::Button::Right, 200);
    EXPECT_EQ(current(), first) << "too soon after the choice";
    // 0.6 seconds have now passed in all, and the next right-click moves on.
    pass(0.3);
    input->choiceReleased(1, AnswerInput::Button::Right, 200);
    EXPECT_NE(current(), first);
    // The right-click's x is recorded as LastClickX.
    EXPECT_EQ(answer.LastClickX, 200);
    EXPECT_TRUE(view.calls.contains(u"moveChoicePointer"_s));
    // The answer was saved when the question moved on.
    EXPECT_EQ(value(u"SELECT Cs FROM MeanRec WHERE RecID = ?"_s, {first->RecID}).toInt(), 1);
}

TEST_F(LearningLogic, NextButtonNeedsAnAnswerAndItsRightClickMeetsTheQuestionAgain) {
    startWay(kMeaningButton);
    const Job::AskPtr first = current();
    ASSERT_TRUE(first);
    // Button 1 before any answer does nothing.
    input->reviewButtonReleased(1, AnswerInput::Button::Left);
    EXPECT_EQ(current(), first) << "not answered yet";
    // Answered without moving on, which leaves GoNext set for the button.
    choose(1, 2.0, false);
    ASSERT_TRUE(first->GoNext);
    // While ButtonBusy is set, a press is ignored.
    answer.ButtonBusy = true;
    input->reviewButtonReleased(1, AnswerInput::Button::Left);
    EXPECT_EQ(current(), first) << "a button's action is still running";
    answer.ButtonBusy = false;
    // A right-click on button 1 moves on but keeps the entry in the queue unsaved, with Jindus
    // 0.95.
    input->reviewButtonReleased(1, AnswerInput::Button::Right);
    EXPECT_NE(current(), first);
    // ButtonBusy is cleared again after the button's action.
    EXPECT_FALSE(answer.ButtonBusy);
    EXPECT_FLOAT_EQ(first->Jindus, 0.95f) << "met again later instead of saved";
    EXPECT_TRUE(queue().contains(first->RecID));
    EXPECT_EQ(value(u"SELECT Cs FROM MeanRec WHERE RecID = ?"_s, {first->RecID}).toInt(), 0);
    EXPECT_TRUE(view.calls.contains(u"pressReviewButton 1 1"_s));
}

TEST_F(LearningLogic, ScaleClickSetsTheFamiliarityAndStoresIt) {
    startWay(kMeaningButton);
    const Job::AskPtr ask = current();
    ASSERT_TRUE(ask);
    // Scale point 4 sets the new familiarity to 4, stores it in MeanRec and sends a hint of kind
    // 14.
    input->scaleClicked(4);
    EXPECT_EQ(ask->NewSuxidu, 4.0f);
    // Jindu becomes 1 because the new familiarity is well above the old one.
    EXPECT_EQ(ask->Jindu, 1.0f) << "well above the old familiarity";
    EXPECT_EQ(view.scaleValue, 4.0f);
    EXPECT_EQ(view.scaleMarker, 4);
    EXPECT_EQ(value(u"SELECT Suxi FROM MeanRec WHERE RecID = ?"_s, {ask->RecID}).toFloat(), 4.0f);
    ASSERT_FALSE(view.hints.isEmpty());
    EXPECT_EQ(view.hints.last().kind, 14);
}

TEST_F(LearningLogic, KeysAreCreditedByThePauseBeforeThem) {
    // Starts a spelling question whose keys are timed below.
    const Job::AskPtr ask = startSpelling();
    ASSERT_TRUE(ask);
    // The spelling level sets the thresholds in the comment that follows.
    run.user.SpellLevel = 0.4f;
    struct Step {
        double pause;
        AnswerInput::Key key;
        const char16_t* text;
        float credited;
        bool thought;
    };
    // Level 0.4: a pause over 0.872 s is thinking; a Backspace after more than 0.8 s counts 0.8,
    // a blank faster than 0.4 s counts 0.4, anything else the pause but at most 0.64.
    const Step steps[] = {
        {0.5, AnswerInput::Key::Other, u"x", 0.5f, false},
        {0.7, AnswerInput::Key::Other, u"x", 0.64f, false},
        {0.2, AnswerInput::Key::Blank, u" ", 0.4f, false},
        {0.9, AnswerInput::Key::Backspace, u"", 0.8f, false},
        {1.0, AnswerInput::Key::Other, u"x", 0.64f, true},
    };
    // The first key only starts the clock: no time is credited and KeyCnt stays 0.
    input->keyPress(AnswerInput::Key::Other, u"x"_s);
    EXPECT_EQ(ask->StartKey, ask->PrevKeyTime) << "the first key only starts the clock";
    EXPECT_EQ(run.user.KeyCnt, 0);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.pause);
        const float before = run.user.KeyTimes;
        const int keys = run.user.KeyCnt;
        const float backTime = ask->BackTime;
        // Advances the testbed clock by the pause before the next key.
        pass(step.pause);
        input->keyPress(step.key, QString::fromUtf16(step.text));
        EXPECT_NEAR(run.user.KeyTimes - before, step.credited, 1e-5);
        EXPECT_EQ(run.user.KeyCnt, keys + 1);
        EXPECT_EQ(ask->Thought, step.thought);
        // Worked example: the Backspace after 0.9 s adds 0.4 to BackTime. Every other key adds
        // nothing to it.
        EXPECT_NEAR(ask->BackTime - backTime, step.key == AnswerInput::Key::Backspace ? 0.4f : 0.0f, 1e-5);
    }
}

TEST_F(LearningLogic, CommaClearsAndADigitSetsTheFamiliarity) {
    const Job::AskPtr ask = startSpelling();
    ASSERT_TRUE(ask);
    // Typing the first two letters is judged and shown after each change.
    type(ask->Word.left(2));
    EXPECT_EQ(view.keyLine, ask->Word.left(2)) << "every change is judged and shown";
    // A comma clears the box, the judged text and the key line together.
    type(u","_s);
    EXPECT_TRUE(view.box.isEmpty());
    EXPECT_TRUE(answer.JudgedText.isEmpty());
    EXPECT_TRUE(view.keyLine.isEmpty());

    // Worked example: the digit 7 typed after two letters is taken out of the box and sets the
    // familiarity to 5. It is also stored in WordRec.
    type(ask->Word.left(2) + u"7"_s);
    EXPECT_EQ(view.box, ask->Word.left(2)) << "the digit leaves the box";
    EXPECT_EQ(ask->NewSuxidu, 5.0f) << "7 counts as 5";
    EXPECT_EQ(view.caption, u"（已经将熟悉度设置为5）"_s);
    EXPECT_EQ(view.captionTone, CaptionTone::Warning);
    EXPECT_EQ(view.scaleMarker, 5);
    EXPECT_EQ(value(u"SELECT Suxi FROM WordRec WHERE RecID = ?"_s, {ask->RecID}).toFloat(), 5.0f);

    // After a right answer the digit neither starts a repetition nor touches the answer.
    type(u","_s + ask->Word);
    ASSERT_EQ(ask->IsRight, AnswerVerdict::Right);
    const QString marked = view.markPicture;
    // A digit after a right answer changes only the familiarity, to 2.
    type(u"2"_s);
    EXPECT_EQ(view.box, ask->Word);
    EXPECT_TRUE(answer.TypedAnswers.isEmpty()) << "no repetition started";
    EXPECT_EQ(view.markPicture, marked);
    EXPECT_TRUE(view.markShown());
    EXPECT_EQ(ask->NewSuxidu, 2.0f);
}

TEST_F(LearningLogic, ABlankOnAnUntouchedQuestionMeansKnown) {
    const Job::AskPtr ask = startSpelling();
    ASSERT_TRUE(ask);
    // A blank on an untouched question judges it as the whole word.
    type(u" "_s);
    EXPECT_EQ(ask->IsRight, AnswerVerdict::Right);
    EXPECT_EQ(answer.JudgedText, ask->Word);
    EXPECT_TRUE(ask->GoNext);
    EXPECT_TRUE(view.markPicture.startsWith(u"Right"_s)) << view.markPicture.toStdString();
    EXPECT_EQ(view.answerWord, ask->Word);
    EXPECT_EQ(view.useHints.last(), u"操作提示：按回车键学习下一个。"_s);
    // Enter moves on and saves the spelling once.
    enter();
    EXPECT_NE(current(), ask);
    EXPECT_EQ(value(u"SELECT Cs FROM WordRec WHERE RecID = ?"_s, {ask->RecID}).toInt(), 1);
}

TEST_F(LearningLogic, TypingOnAfterARightAnswerStartsARepetition) {
    const Job::AskPtr ask = startSpelling();
    ASSERT_TRUE(ask);
    type(ask->Word);
    ASSERT_EQ(ask->IsRight, AnswerVerdict::Right);
    EXPECT_EQ(view.markPicture.left(5), u"Right"_s);
    // One more key after a right answer begins a repetition.
    type(ask->Word.left(1));
    // The accepted word is moved to TypedAnswers and drawn there.
    EXPECT_EQ(answer.TypedAnswers, ask->Word);
    EXPECT_EQ(view.typedAnswersDrawn, ask->Word);
    EXPECT_EQ(view.box, ask->Word.left(1)) << "the key begins the repetition";
    // GoNext is cleared during the repetition, but Enter still moves on.
    EXPECT_FALSE(ask->GoNext);
    // Enter goes on: a word was accepted.
    enter();
    EXPECT_NE(current(), ask);
}

TEST_F(LearningLogic, EnterRevealsTheWordThenGoesOn) {
    const Job::AskPtr ask = startSpelling();
    ASSERT_TRUE(ask);
    // The first two letters are right and the third is wrong.
    const QString wrong = ask->Word.left(2) + u"q"_s;
    type(wrong);
    // Enter on a wrong attempt reveals the word and counts one error.
    enter();
    EXPECT_TRUE(ask->Mistaken);
    EXPECT_EQ(ask->Errors, 1);
    EXPECT_EQ(view.markPicture, u"error2.jpg"_s);
    EXPECT_EQ(view.answerWord, ask->Word);
    // Worked example: 3 compared letters, where index 1 matches and index 2 does not. The matching
    // part stays in the box.
    ASSERT_EQ(view.comparedLetters.size(), 3);
    EXPECT_TRUE(view.comparedLetters[1].same);
    EXPECT_FALSE(view.comparedLetters[2].same);
    EXPECT_EQ(view.box, ask->Word.left(2)) << "the right part stays in the box";
    EXPECT_EQ(view.useHints.last(), u"操作提示：对照提示输入单词，可以将生疏的单词输入多遍。"_s);
    ASSERT_FALSE(view.hints.isEmpty());
    // The revealed word sends a hint of kind 12.
    EXPECT_EQ(view.hints.last().kind, 12);

    // The second Enter moves on but keeps the word in the queue, unsaved.
    enter();
    EXPECT_NE(current(), ask);
    EXPECT_TRUE(queue().contains(ask->RecID)) << "a revealed word comes back in this group";
    EXPECT_EQ(value(u"SELECT Cs FROM WordRec WHERE RecID = ?"_s, {ask->RecID}).toInt(), 0);
}

TEST_F(LearningLogic, PageUpOverrulesAWrongVerdictAndPageDownMarksARightOneWrong) {
    const Job::AskPtr ask = startSpelling();
    ASSERT_TRUE(ask);
    // Page Up does nothing before any wrong verdict.
    release(AnswerInput::Key::PageUp);
    EXPECT_EQ(ask->IsRight, AnswerVerdict::NotJudged)
        << "Page Up does nothing on an attempt not marked wrong";

    enter(); // reveal
    ASSERT_TRUE(ask->Mistaken);
    // Page Up after a reveal makes the answer right. It clears the error, sets InGrip to 0 and
    // Jindu to 1, and fills the box with the word.
    release(AnswerInput::Key::PageUp);
    EXPECT_EQ(ask->IsRight, AnswerVerdict::Right);
    EXPECT_FALSE(ask->Mistaken);
    EXPECT_EQ(ask->Errors, 0);
    EXPECT_EQ(ask->InGrip, 0.0f);
    EXPECT_EQ(ask->Jindu, 1.0f);
    EXPECT_EQ(view.box, ask->Word);
    EXPECT_EQ(view.markPicture, u"Right12.jpg"_s);

    // Page Down turns the right verdict back to wrong, with InGrip 0.6 and Jindu 0.65.
    release(AnswerInput::Key::PageDown);
    EXPECT_EQ(ask->IsRight, AnswerVerdict::Wrong);
    EXPECT_TRUE(ask->Mistaken);
    EXPECT_EQ(ask->Errors, 1);
    EXPECT_FLOAT_EQ(ask->InGrip, 0.6f);
    EXPECT_FLOAT_EQ(ask->Jindu, 0.65f);
    EXPECT_EQ(view.markPicture, u"error2.jpg"_s);
}

TEST_F(LearningLogic, ChineseInputIsRefused) {
    const Job::AskPtr ask = startSpelling();
    ASSERT_TRUE(ask);
    // Chinese text typed into the box is refused with one message, and nothing is judged.
    type(u"苹"_s);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages[0].title, u"友情提示:"_s);
    EXPECT_EQ(reporter.messages[0].text, u"请切换到英文输入法！"_s);
    EXPECT_TRUE(answer.JudgedText.isEmpty()) << "nothing is judged";
    reporter.messages.clear();

    // An input method's text never reaches the box; one message per composition.
    EXPECT_FALSE(input->inputMethodText(QString(), u"ping"_s));
    EXPECT_FALSE(input->inputMethodText(QString(), u"pingg"_s));
    EXPECT_FALSE(input->inputMethodText(u"苹果"_s, QString()));
    EXPECT_TRUE(input->inputMethodText(u"a"_s, QString()));
    // Worked count: the four calls give two messages in all.
    EXPECT_EQ(reporter.messages.size(), 2);
    reporter.messages.clear();
}

TEST_F(LearningLogic, CtrlWithoutARecordingOffersTheVoiceLibrary) {
    // The command that the voice library message names.
    run.voiceBuildCommand = u"/opt/yh/voicesbuild --app-dir /opt/yh"_s;
    const Job::AskPtr ask = startSpelling();
    ASSERT_TRUE(ask);
    ASSERT_TRUE(ask->VoiceFile.isEmpty()) << "the test folder has no voice library";
    // Releasing Ctrl speaks the word even without a recording, and shows the message once.
    release(AnswerInput::Key::Ctrl);
    EXPECT_EQ(speaker.spoken.last(), ask->Word);
    const QStringList messages = takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], VoiceLibraryMessage(run.voiceBuildCommand));
    EXPECT_TRUE(messages[0].contains(u"/opt/yh/voicesbuild --app-dir /opt/yh"_s));
    EXPECT_EQ(view.downloadPagesOpened, 0) << "no web page: the message names the command";
    // Showing the message stores 1 under ShowNoVoice.
    EXPECT_EQ(rec->GetOptValue(u"ShowNoVoice"_s), u"1"_s);
}

TEST_F(LearningLogic, AMeaningQuestionWithoutARecordingIsHeardWhenSpeechIsOn) {
    // With speech on, starting a meaning question speaks its word.
    run.user.OpenSpeak = true;
    startWay(kMeaningButton);
    ASSERT_TRUE(current());
    ASSERT_TRUE(current()->VoiceFile.isEmpty()) << "the test folder has no voice library";
    EXPECT_EQ(speaker.spoken, QStringList{current()->Word}) << "the speaker synthesises the word";

    speaker.spoken.clear();
    run.user.OpenSpeak = false;
    // With speech off, the next meaning question stays silent.
    answerMeaning(1);
    ASSERT_TRUE(current());
    EXPECT_TRUE(speaker.spoken.isEmpty()) << "with speech off a meaning question is silent";
}

TEST_F(LearningLogic, WithASynthesiserTheSpeakButtonSpeaksAWordWithoutRecording) {
    // With a synthesiser available, the speak button works without a recording.
    speaker.synthesising = true;
    const Job::AskPtr ask = startSpelling();
    ASSERT_TRUE(ask);
    ASSERT_TRUE(ask->VoiceFile.isEmpty()) << "the test folder has no voice library";
    EXPECT_TRUE(view.reviewHasVoice) << "the speak button is not grey";
    speaker.spoken.clear();
    // Review button 3 speaks the current word.
    input->reviewButtonReleased(3, AnswerInput::Button::Left);
    EXPECT_EQ(speaker.spoken, QStringList{ask->Word});
    EXPECT_TRUE(takeMessages().isEmpty()) << "no voice library is missing";
    EXPECT_EQ(view.downloadPagesOpened, 0);
}

TEST_F(LearningLogic, DeleteDropsTheItemAndTheNextQuestionSaysSo) {
    const Job::AskPtr ask = startSpelling();
    ASSERT_TRUE(ask);
    // Delete drops the question from the queue and stores Sc 1 for it in WordRec.
    release(AnswerInput::Key::Delete);
    EXPECT_TRUE(ask->Del);
    EXPECT_NE(current(), ask);
    EXPECT_FALSE(queue().contains(ask->RecID));
    EXPECT_EQ(value(u"SELECT Sc FROM WordRec WHERE RecID = ?"_s, {ask->RecID}).toInt(), 1);
    // The next question's caption names the word that was deleted.
    EXPECT_EQ(view.caption, u"（已经删除 "_s + ask->Word + u" 的拼写学习项）"_s);
}

// The word database keeps an item whose senses have no example in its book (it never shows a
// placeholder made from the headword): the meaning question asks it with an empty example line and
// without the note about the example's words, and the item is not retired.
TEST_F(LearningLogic, AnItemWithoutAnExampleIsAskedWithoutAnExampleLine) {
    // Removes every example of the book along with the shared sentence and phrase tables.
    Execute(words->connection(), u"DELETE FROM "_s + QuoteIdentifier(SentenceBookTableName(kGaokao)));
    Execute(words->connection(), u"DELETE FROM WordSent"_s);
    Execute(words->connection(), u"DELETE FROM WordPhrase"_s);
    // Records of another book first, so that the entries' RecIDs fall where a beginner's meaning
    // question notes that the words of its example can be pointed at.
    for (int i = 0; i < 35; ++i)
        Execute(rec->records(), u"INSERT INTO MeanRec (BookID) VALUES (9)"_s);
    startWay(kMeaningButton);
    ASSERT_TRUE(current());
    const int entries = int(job().Asks.count());
    EXPECT_GT(entries, 0);
    int questions = 0;
    while (current() && !driver->groupEnded() && questions < 100) {
        ++questions;
        SCOPED_TRACE(current()->Word.toStdString());
        EXPECT_FALSE(current()->Illegal);
        // The 35 inserted records push these RecIDs above 30.
        EXPECT_GT(current()->RecID, 30);
        EXPECT_EQ(current()->SentID, 0);
        EXPECT_TRUE(view.exampleTokens.isEmpty());
        EXPECT_FALSE(view.sentenceBox.contains(u"精确即指即译"_s)) << view.sentenceBox.toStdString();
        EXPECT_EQ(view.keyLine, current()->Word);
        EXPECT_TRUE(view.choicesShown);
        choose(1);
    }
    // Every entry was asked once with choice 1, and none was dropped.
    EXPECT_EQ(questions, entries) << "every entry was asked, none dropped";
    EXPECT_EQ(value(u"SELECT count(*) FROM MeanRec WHERE BookID = 2 AND Sc = 1"_s).toInt(), 0)
        << "no entry was retired";
    EXPECT_EQ(value(u"SELECT count(*) FROM MeanRec WHERE BookID = 2 AND Cs = 1"_s).toInt(), entries);
}

TEST_F(LearningLogic, TheQuestionAfterThe500thRemindsOfARest) {
    // The counter starts at the 500th question.
    run.user.LearnCnt = 500;
    startWay(kMeaningButton);
    ASSERT_TRUE(current());
    // The first start counts its question, making 501.
    EXPECT_EQ(run.user.LearnCnt, 501) << "the 501st question since the last reminder";

    // The second start shows the rest reminder instead of a group and resets the counter to 0.
    startWay(kMeaningButton);
    const QStringList messages = takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], u" 辛苦了,休息一下吧！"_s);
    EXPECT_EQ(view.useHints.last(), u"辛苦了,休息一下吧！"_s);
    EXPECT_EQ(run.user.LearnCnt, 0);
    EXPECT_TRUE(hintShown(u" 辛苦了,休息一下吧！"_s));

    // The third start begins a group normally.
    startWay(kMeaningButton);
    EXPECT_TRUE(current()) << "the next click starts a group";
    EXPECT_TRUE(takeMessages().isEmpty());
}

TEST_F(LearningLogic, BeginnersAreToldOnceBeforeTheReaskedQuestions) {
    startWay(kMeaningButton);
    ASSERT_EQ(job().Asks.count(), 20);
    const QString notice = u"提示：即将复习答题错误或超时的单词，请准备！（本信息只提示一次）"_s;
    // Choice 2 makes the first question come back at the end.
    choose(2); // the first question comes back at the end
    while (current() && !hintShown(notice))
        choose(1);
    EXPECT_TRUE(hintShown(notice, HintPlace::ReviewNoticeMeaning));
    // The notice waits 8 seconds before the re-asked question.
    EXPECT_TRUE(waits.contains(8.0f));
    // ReviewErrors 1 records that the notice has been seen.
    EXPECT_EQ(rec->GetOptValue(u"ReviewErrors"_s), u"1"_s);
    ASSERT_TRUE(current());
    EXPECT_EQ(current()->KeyCnts, 2) << "then the question answered wrong";

    // The next group of a beginner never shows it again.
    while (current())
        choose(1);
    view.hints.clear();
    // The range is reset to the default so the next group has entries to ask.
    run.state.SelectRange = DefaultLearnRange();
    startWay(kMeaningButton);
    while (current()) {
        // The second group also answers its first question wrong, so only the once-only rule keeps
        // the notice away.
        if (current()->Sequence == 1 && current()->KeyCnts == 1)
            choose(2);
        else
            choose(1);
    }
    EXPECT_FALSE(hintShown(notice));
}

TEST_F(LearningLogic, ATabClickDuringThePassNoticeEndsTheGroup) {
    startWay(kAllRoundButton);
    // Called with the length of each wait. At the 3-second pass notice it switches to the record
    // screen and abandons the group.
    duringWait = [this](float seconds) {
        if (seconds == 3.0f) {
            run.state.FormState = ScreenState::Record;
            driver->abandon();
        }
    };
    while (run.state.LearnItem == LearningItem::Meaning && current())
        choose(1);
    EXPECT_TRUE(hintShown(u"即将拼写单词，请准备！"_s));
    EXPECT_FALSE(current()) << "nothing is asked on the other screen";
    EXPECT_FALSE(driver->groupEnded());
    EXPECT_FALSE(view.summaryShown);
    // No spelling answer was saved.
    EXPECT_EQ(value(u"SELECT count(*) FROM WordRec WHERE Cs > 0"_s).toInt(), 0);
}

TEST_F(LearningLogic, TheProgramEndingDuringTheReviewNoticeStopsTheGroup) {
    startWay(kMeaningButton);
    const Job::AskPtr first = current();
    // Choice 2 leaves one entry to ask again after the 20th question.
    choose(2); // something is left to re-ask after the 20th question
    duringWait = [this](float seconds) {
        // The program ends during the 8-second notice.
        if (seconds == 8.0f)
            run.exited = true;
    };
    const QString notice = u"提示：即将复习答题错误或超时的单词，请准备！（本信息只提示一次）"_s;
    while (current() && !hintShown(notice))
        choose(1);
    EXPECT_TRUE(hintShown(notice));
    ASSERT_TRUE(current());
    EXPECT_EQ(current()->Sequence, 20) << "nothing more is asked once the program ends";
    // The first question was never asked a second time.
    EXPECT_EQ(first->KeyCnts, 1);
}

TEST_F(LearningLogic, LeavingWhileTheGroupIsComposedStartsNoGroup) {
    struct Case {
        const char* name;
        bool programEnds;
    };
    const Case cases[] = {{"tab click", false}, {"program end", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so the state and the group are reset before each case.
        run.state.FormState = ScreenState::Learn;
        run.exited = false;
        run.job.reset();
        run.currentAsk.reset();
        // Runs while the view lets events run during composing, and leaves the learning screen
        // from there.
        view.duringEvents = [&] {
            if (c.programEnds) {
                run.exited = true;
            } else {
                run.state.FormState = ScreenState::Record;
                driver->abandon();
            }
        };
        startWay(kMeaningButton);
        view.duringEvents = nullptr;
        // Neither a group nor a question remains afterwards.
        EXPECT_FALSE(run.job) << "no group is composed for a screen that was left";
        EXPECT_FALSE(current());
    }
}

TEST_F(LearningLogic, ARangeWithNothingDueSaysSo) {
    // No entry matches this range.
    run.state.SelectRange = u"熟悉度<2"_s;
    startWay(kMeaningButton);
    EXPECT_FALSE(current());
    const QString text = EmptyRangeText(u"熟悉度<2"_s);
    EXPECT_TRUE(hintShown(text, HintPlace::Composing));
    EXPECT_EQ(view.useHints.last(), u"操作提示:"_s + text);
    // The return button is offered, and the continue button is not.
    EXPECT_TRUE(view.returnButton);
    EXPECT_FALSE(view.continueButton);
}

TEST_F(LearningLogic, DictationWithoutRecordingsDropsItsQuestionsAndPointsToTheVoiceLibrary) {
    run.voiceBuildCommand = u"/opt/yh/voicesbuild --app-dir /opt/yh"_s;
    // Dictation without recordings drops its questions and shows the voice library message.
    startWay(kDictationButton);
    EXPECT_FALSE(current());
    const QStringList messages = takeMessages();
    ASSERT_FALSE(messages.isEmpty());
    // ShowNoVoice equals the number of messages shown, and never more than 4 are shown.
    EXPECT_LE(messages.size(), 4) << "the message is shown while it has been shown fewer than 4 times";
    EXPECT_EQ(rec->GetOptValue(u"ShowNoVoice"_s), QString::number(messages.size()));
    EXPECT_TRUE(view.startPageShown);
    EXPECT_EQ(view.startPageMessage, u"    报告主人，"_s + VoiceLibraryMessage(run.voiceBuildCommand));
    // The dictation records keep Sc 0 and Cs 0.
    EXPECT_EQ(value(u"SELECT count(*) FROM DictRec WHERE Sc <> 0 OR Cs > 0"_s).toInt(), 0)
        << "the records are left as they were";
}

TEST_F(LearningLogic, UseTimeIsBookedPerQuestionShown) {
    startWay(kMeaningButton);
    ASSERT_TRUE(current());
    // 30 seconds pass while the question shows.
    pass(30);
    choose(1, 0.5);
    float today = 0;
    float total = 0;
    rec->GetUseTime(today, total);
    // Worked example: about 32 seconds in minutes is 32 / 60 ≈ 0.53, within 0.02.
    EXPECT_NEAR(total, 0.53f, 0.02f) << "about 32 seconds";
}

// The keyboard is held while a group is composed (the window lets events run before the entries
// are chosen) and given back once its first question shows.
TEST_F(LearningLogic, TypingIsHeldWhileAGroupIsComposed) {
    QList<bool> heldWhileComposing;
    // Records whether typing is held each time the view lets events run.
    view.duringEvents = [&] { heldWhileComposing.append(view.typingHeld); };
    startSpelling();
    view.duringEvents = nullptr;
    ASSERT_FALSE(heldWhileComposing.isEmpty());
    EXPECT_TRUE(
        std::all_of(heldWhileComposing.begin(), heldWhileComposing.end(), [](bool held) { return held; }));
    EXPECT_FALSE(view.typingHeld) << "the first question takes keys";
    // Typing is held exactly once and released when the first question shows.
    EXPECT_EQ(view.typingHoldsSeen, 1);
}

TEST_F(LearningLogic, AnAnswerThatCannotBeSavedKeepsItsQuestionUntilASaveWorks) {
    startWay(kMeaningButton);
    ASSERT_TRUE(current());
    const Job::AskPtr asked = current();
    const qint32 recId = asked->RecID;
    const QList<qint32> queueBefore = queue();
    const float progressBefore = asked->Jindus;

    // The disk fills up just as the learner moves on from a known meaning: the save is the first
    // statement after the right click.
    choose(1, 1.5, false);
    // Countdown 0 makes the very next SQL statement fail with a full disk; -1 switches the fault
    // off again.
    SetSqlFaultCountdown(0, kInjectedDiskFull);
    pass(1.0);
    // The right-click after the choice tries to save and fails.
    input->choiceReleased(1, AnswerInput::Button::Right, 300);
    SetSqlFaultCountdown(-1);

    // One message in plain words; the question stays on screen as it was, nothing moved on, and
    // nothing of it was stored.
    EXPECT_EQ(takeMessages(), QStringList{kDiskFullSaveMessage.toString()});
    EXPECT_EQ(current(), asked);
    EXPECT_EQ(queue(), queueBefore);
    EXPECT_EQ(current()->Jindus, progressBefore);
    EXPECT_EQ(value(u"SELECT Cs FROM MeanRec WHERE RecID = ?"_s, {recId}).toInt(), 0);
    // The user's count in Users stays 0 as well.
    EXPECT_EQ(value(u"SELECT css FROM Users"_s).toInt(), 0);

    // With room again, the same move saves the answer once and the group goes on.
    input->choiceReleased(1, AnswerInput::Button::Right, 300);
    EXPECT_TRUE(takeMessages().isEmpty());
    ASSERT_TRUE(current());
    EXPECT_NE(current()->RecID, recId);
    EXPECT_EQ(value(u"SELECT Cs FROM MeanRec WHERE RecID = ?"_s, {recId}).toInt(), 1);
    // The records agree: one answer in the user's count, the day's count and the record.
    EXPECT_EQ(value(u"SELECT css FROM Users"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT sum(Cs) FROM MeanRec"_s).toInt(), 1);
    // The day's count, stored in an option whose name ends in Gesu, is 1.
    EXPECT_EQ(value(u"SELECT OptValue FROM Options WHERE OptName LIKE '%Gesu'"_s).toString(), u"1"_s);
}
