// SPDX-License-Identifier: GPL-3.0-or-later

#include "jiaomi.h"
#include "voicefile.h"
#include "voiceplan.h"

#include <gtest/gtest.h>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

struct TextCase {
    const char* why;
    QString input;
    QString expected;
};

// Path of an entry's voice file relative to the program folder, as the plan builds it.
QString voiceFile(const QString& text) {
    return u"Voices/"_s + EncodeVoiceName(text) + u".wav"_s;
}

// Returns a pointer into tasks, valid only while the list is unchanged, or nullptr if no task has
// that path.
const VoiceTask* findTask(const QList<VoiceTask>& tasks, const QString& path) {
    for (const VoiceTask& task : tasks) {
        if (task.relativePath == path)
            return &task;
    }
    return nullptr;
}

} // namespace

// SpokenText turns sth and sb into words and drops a period that follows them. It removes
// ellipses, merges runs of blanks and trims the ends. Only a whole word is a placeholder, so
// "sthenic" stays, and "..." leaves nothing to say.
TEST(VoicePlan, SpokenTextReadsPlaceholdersAsWords) {
    const TextCase cases[] = {
        {"plain phrase unchanged", u"look after"_s, u"look after"_s},
        {"sth in the middle", u"take sth into account"_s, u"take something into account"_s},
        {"sth. with its period", u"get rid of sth."_s, u"get rid of something"_s},
        {"sb and sb's", u"do sb a favour at sb's request"_s, u"do somebody a favour at somebody's request"_s},
        {"sb. at the end", u"look after sb."_s, u"look after somebody"_s},
        {"... glued to a word is dropped", u"a bit of a..."_s, u"a bit of a"_s},
        {"a free ... part between blanks", u"as ... as"_s, u"as as"_s},
        {"the single-character ellipsis too", u"not only … but also"_s, u"not only but also"_s},
        {"runs of blanks become one, ends trimmed", u"  spaced   out  "_s, u"spaced out"_s},
        {"a word that only starts like sth stays", u"sthenic"_s, u"sthenic"_s},
        {"nothing left to say", u"..."_s, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(SpokenText(c.input), c.expected);
    }
}

// The fallback removes a placeholder only when a blank follows it, which is why "look after sb"
// stays unchanged. sth is handled before sb. For example, in "do sb sth" the final sth has no
// blank after it and stays, then "sb " goes, leaving "do sth".
TEST(VoicePlan, LookupFallbackFollowsTheProgramsPhraseLookup) {
    const TextCase cases[] = {
        {"a single word has no fallback", u"abandon"_s, u"abandon"_s},
        {"sth between blanks goes", u"take sth into account"_s, u"take into account"_s},
        {"a placeholder at the end has no blank after it and stays", u"look after sb"_s, u"look after sb"_s},
        {"... becomes a blank, doubled blanks merge", u"as ... as"_s, u"as as"_s},
        {"a trailing ... leaves no blank behind", u"a bit of a..."_s, u"a bit of a"_s},
        {"a leading ... neither", u"... and so on"_s, u"and so on"_s},
        {"sth is replaced before sb", u"give sb sth back"_s, u"give back"_s},
        {"sb in the middle, sth at the end", u"do sb sth"_s, u"do sth"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(VoiceFallbackText(c.input), c.expected);
    }
}

// 255 bytes including the 4-byte ".wav" leaves 251 bytes for the name. Length is counted in UTF-8,
// so 84 characters of 3 bytes each make 252 bytes and are too long.
TEST(VoicePlan, OnlyNamesOfAFileInsideTheVoiceFolderAreUsable) {
    const struct {
        const char* why;
        QString name;
        bool usable;
    } cases[] = {
        {"an encoded word", u"conpg"_s, true},
        {"blanks and apostrophes are fine", u"ab c'd"_s, true},
        {"non-ASCII letters are fine", u"café"_s, true},
        {"empty", QString(), false},
        {"the folder itself", u"."_s, false},
        {"the parent folder", u".."_s, false},
        {"a slash would leave the folder", u"../x"_s, false},
        {"a backslash is a separator on Windows", u"a\\b"_s, false},
        {"control characters", u"tab\there"_s, false},
        {"251 bytes + .wav = 255: the limit", QString(251, u'x'), true},
        {"252 bytes + .wav = 256: too long", QString(252, u'x'), false},
        {"84 Chinese characters are 252 UTF-8 bytes: too long", QString(84, QChar(0x4e2d)), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(IsUsableVoiceName(c.name), c.usable);
    }
}

// " abc " trims to a duplicate of "abc", and empty or blank entries are dropped without being
// listed as unusable. That leaves two tasks.
TEST(VoicePlan, EachEntryGetsTheFileOfItsEncodedNameOnce) {
    const VoicePlan plan = PlanEntryVoices({u"abc"_s, u" abc "_s, QString(), u"   "_s, u"look after"_s});
    ASSERT_EQ(plan.tasks.size(), 2);
    // The voice-name encoding of "abc" is "conpg".
    EXPECT_EQ(plan.tasks[0].relativePath, u"Voices/conpg.wav"_s);
    EXPECT_EQ(plan.tasks[0].text, u"abc"_s);
    EXPECT_EQ(plan.tasks[0].language, SpeechLanguage::English);
    EXPECT_EQ(plan.tasks[1].relativePath, voiceFile(u"look after"_s));
    EXPECT_TRUE(plan.unusableEntries.isEmpty());
}

// Three tasks result: the own file and the fallback for "take sth into account", plus only the own
// file for "look after sb", since its fallback is itself.
TEST(VoicePlan, PhraseWithPlaceholdersAlsoGetsItsFallbackFile) {
    const VoicePlan plan = PlanEntryVoices({u"take sth into account"_s, u"look after sb"_s});
    ASSERT_EQ(plan.tasks.size(), 3);
    const VoiceTask* own = findTask(plan.tasks, voiceFile(u"take sth into account"_s));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->text, u"take something into account"_s);
    const VoiceTask* fallback = findTask(plan.tasks, voiceFile(u"take into account"_s));
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->text, u"take into account"_s);
    EXPECT_NE(findTask(plan.tasks, voiceFile(u"look after sb"_s)), nullptr);
}

// The fallback path equals the second entry's own file, so only one task is planned for it. That
// task speaks the entry's plain text.
TEST(VoicePlan, FallbackThatIsAnEntryKeepsTheEntrysOwnFile) {
    const VoicePlan plan = PlanEntryVoices({u"take sth into account"_s, u"take into account"_s});
    ASSERT_EQ(plan.tasks.size(), 2);
    QSet<QString> paths;
    for (const VoiceTask& task : plan.tasks)
        paths.insert(task.relativePath);
    EXPECT_EQ(paths.size(), 2);
    const VoiceTask* entry = findTask(plan.tasks, voiceFile(u"take into account"_s));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text, u"take into account"_s);
}

// A slash would leave the voice folder, so "and/or" is listed as unusable and gets no task.
TEST(VoicePlan, EntryWhoseNameHoldsASlashIsListedNotPlanned) {
    const VoicePlan plan = PlanEntryVoices({u"and/or"_s, u"apple"_s});
    EXPECT_EQ(plan.unusableEntries, QStringList{u"and/or"_s});
    ASSERT_EQ(plan.tasks.size(), 1);
    EXPECT_EQ(plan.tasks[0].text, u"apple"_s);
}

// 26 letters in two cases plus the prompt make 53 tasks. The upper-case file is also spoken from
// the lower-case letter.
TEST(VoicePlan, FixedFilesAreTheLettersBothCasesAndTheMandarinPrompt) {
    const QList<VoiceTask> tasks = PlanFixedVoices();
    ASSERT_EQ(tasks.size(), 26 * 2 + 1);
    for (char16_t c = u'a'; c <= u'z'; ++c) {
        const QString letter(QChar{c});
        SCOPED_TRACE(letter.toStdString());
        for (const QString& name : {letter, letter.toUpper()}) {
            const VoiceTask* task = findTask(tasks, u"Letters/"_s + name + u".wav"_s);
            ASSERT_NE(task, nullptr);
            // The lower-case letter is what the engine reads as the letter's name.
            EXPECT_EQ(task->text, letter);
            EXPECT_EQ(task->language, SpeechLanguage::English);
        }
    }
    const VoiceTask* prompt = findTask(tasks, u"dict.wav"_s);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text, u"请听写"_s);
    EXPECT_EQ(prompt->language, SpeechLanguage::Mandarin);
}
