// SPDX-License-Identifier: GPL-3.0-or-later

#include "jiaomi.h"
#include "voicebuilder.h"
#include "voicefile.h"
#include "voiceplan.h"
#include "wavcheck.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Sample rate every written file is expected to have. It turns sample counts into seconds and
// millisecond margins into sample counts.
constexpr int kRate = 22050;
// Speech peaks in the thousands; anything this loud is not silence or noise.
constexpr int kAudiblePeak = 1000;

// A program folder in a temporary directory and a builder that reports into a string.
class VoiceBuilderTest : public ::testing::Test {
protected:
    // If the temporary directory cannot be created, the test stops before any build writes outside
    // it.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Each call clears m_log and gives a new builder a fresh stream onto it, so progressLines
    // shows only the last build. Task paths are resolved under the temporary directory.
    VoiceBuildCounts build(const QList<VoiceTask>& tasks) {
        m_log.clear();
        QTextStream progress(&m_log);
        VoiceBuilder builder(QDir(m_dir.path()), progress);
        return builder.build(tasks);
    }
    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    QStringList progressLines() const { return m_log.split(u'\n', Qt::SkipEmptyParts); }

    QTemporaryDir m_dir;
    QString m_log;
};

// The 52 letter files and the Mandarin prompt, plus five entries. "take sth into account" also
// brings its fallback file "take into account" into the plan.
QList<VoiceTask> smallLibrary() {
    QList<VoiceTask> tasks = PlanFixedVoices();
    tasks.append(
        PlanEntryVoices({u"apple"_s, u"look after"_s, u"take sth into account"_s, u"T-shirt"_s, u"o'clock"_s})
            .tasks);
    return tasks;
}

// The file must be a valid WAV, louder than kAudiblePeak, and within the duration bounds. Duration
// is samples divided by kRate, so 11025 samples is 0.5 s.
void expectSpeech(const QString& file, double minSeconds, double maxSeconds) {
    SCOPED_TRACE(file.toStdString());
    const WavCheck check = CheckWavFile(file);
    ASSERT_TRUE(check.valid) << check.problem.toStdString();
    EXPECT_GT(PeakLevel(check.samples), kAudiblePeak);
    const double seconds = double(check.samples.size()) / kRate;
    EXPECT_GE(seconds, minSeconds);
    EXPECT_LE(seconds, maxSeconds);
}

} // namespace

TEST_F(VoiceBuilderTest, WritesEveryFileAsAudible22kHzMonoPcm) {
    const QList<VoiceTask> tasks = smallLibrary();
    const VoiceBuildCounts counts = build(tasks);
    // The folder starts empty, so every task must be written and none found present.
    EXPECT_EQ(counts.written, tasks.size());
    EXPECT_EQ(counts.present, 0);
    EXPECT_TRUE(counts.unspoken.isEmpty()) << counts.unspoken.join(u", "_s).toStdString();

    // The program finds a word under Voices/ + its encoded name + .wav; a phrase also under the
    // name of its text without the free placeholders.
    for (const QString& entry : {u"apple"_s, u"look after"_s, u"take sth into account"_s, u"T-shirt"_s,
                                 u"o'clock"_s, u"take into account"_s})
        expectSpeech(path(u"Voices/"_s + EncodeVoiceName(entry) + u".wav"_s), 0.2, 3.0);
    // Lower and upper case letters each need their own file.
    for (char16_t c = u'a'; c <= u'z'; ++c) {
        expectSpeech(path(u"Letters/"_s + QChar{c} + u".wav"_s), 0.1, 1.5);
        expectSpeech(path(u"Letters/"_s + QChar{c}.toUpper() + u".wav"_s), 0.1, 1.5);
    }
    // Three Mandarin syllables.
    expectSpeech(path(u"dict.wav"_s), 0.6, 3.0);
}

// FindVoiceFile must return the phrase's own file while it exists. Once it is removed, the lookup
// must return the file of the phrase without its free parts, which the plan also built.
TEST_F(VoiceBuilderTest, TheProgramsLookupFindsEachEntryAndFallsBackToThePlaceholderFreeFile) {
    const struct {
        QString phrase;
        QString withoutFreeParts;
    } cases[] = {
        {u"take sth into account"_s, u"take into account"_s},
        {u"a bit of a..."_s, u"a bit of a"_s},
        {u"as ... as"_s, u"as as"_s},
        {u"... and so on"_s, u"and so on"_s},
        {u"do sb a favour"_s, u"do a favour"_s},
    };
    QStringList phrases;
    for (const auto& c : cases)
        phrases.append(c.phrase);
    build(PlanEntryVoices(phrases).tasks);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phrase.toStdString());
        const QString own = path(u"Voices/"_s + EncodeVoiceName(c.phrase) + u".wav"_s);
        EXPECT_EQ(FindVoiceFile(m_dir.path(), c.phrase), own);
        // Without its own file the lookup goes on to the phrase without its free parts.
        ASSERT_TRUE(QFile::remove(own));
        const QString fallback = path(u"Voices/"_s + EncodeVoiceName(c.withoutFreeParts) + u".wav"_s);
        EXPECT_EQ(FindVoiceFile(m_dir.path(), c.phrase), fallback);
        expectSpeech(fallback, 0.2, 3.0);
    }
}

// Samples whose absolute value is above 64 count as sound. Leading silence may be at most 20 ms
// (441 samples) and trailing silence at most 80 ms (1764 samples).
TEST_F(VoiceBuilderTest, SilenceAroundTheWordIsCutToShortMargins) {
    build({{u"apple"_s, SpeechLanguage::English, u"Voices/apple.wav"_s}});
    const WavCheck check = CheckWavFile(path(u"Voices/apple.wav"_s));
    ASSERT_TRUE(check.valid);
    const auto audible = [](qint16 s) { return std::abs(int(s)) > 64; };
    const auto lead =
        std::find_if(check.samples.begin(), check.samples.end(), audible) - check.samples.begin();
    const auto tail =
        std::find_if(check.samples.rbegin(), check.samples.rend(), audible) - check.samples.rbegin();
    EXPECT_LE(lead, kRate * 20 / 1000);
    EXPECT_LE(tail, kRate * 80 / 1000);
}

// A second build over the same tasks must write only the removed apple file and count the others
// present.
TEST_F(VoiceBuilderTest, SecondRunKeepsEveryExistingFileAndRefillsOnlyWhatIsMissing) {
    const QList<VoiceTask> tasks = smallLibrary();
    build(tasks);
    const QString apple = path(u"Voices/"_s + EncodeVoiceName(u"apple"_s) + u".wav"_s);
    const QString letterB = path(u"Letters/b.wav"_s);
    // An existing file, even one that is not speech, is left exactly as it is.
    {
        QFile file(letterB);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("kept");
    }
    ASSERT_TRUE(QFile::remove(apple));

    const VoiceBuildCounts counts = build(tasks);
    EXPECT_EQ(counts.written, 1);
    EXPECT_EQ(counts.present, tasks.size() - 1);
    expectSpeech(apple, 0.2, 3.0);
    QFile kept(letterB);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("kept"));
}

// "..." and an empty text have nothing to speak. They are listed in unspoken in task order and get
// no file, while "yes" is written.
TEST_F(VoiceBuilderTest, TextWithoutSoundIsListedAndGetsNoFile) {
    const VoiceBuildCounts counts = build({
        {u"..."_s, SpeechLanguage::English, u"Voices/dots.wav"_s},
        {QString(), SpeechLanguage::English, u"Voices/empty.wav"_s},
        {u"yes"_s, SpeechLanguage::English, u"Voices/yes.wav"_s},
    });
    EXPECT_EQ(counts.unspoken, (QStringList{u"..."_s, QString()}));
    EXPECT_EQ(counts.written, 1);
    EXPECT_FALSE(QFileInfo::exists(path(u"Voices/dots.wav"_s)));
    EXPECT_FALSE(QFileInfo::exists(path(u"Voices/empty.wav"_s)));
}

// 1100 empty files are created first, so the builder counts them present without synthesising
// them. Only the last task, "new", is written.
TEST_F(VoiceBuilderTest, ProgressIsShownEveryFiveHundredFilesAndAtTheEnd) {
    // Existing files are counted without speaking, which keeps this run short.
    QList<VoiceTask> tasks;
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(u"Voices"_s));
    for (int i = 0; i < 1100; ++i) {
        const QString relative = u"Voices/w%1.wav"_s.arg(i);
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        tasks.append({u"word"_s, SpeechLanguage::English, relative});
    }
    tasks.append({u"new"_s, SpeechLanguage::English, u"Voices/new.wav"_s});

    build(tasks);
    // A line is printed after 500 and after 1000 tasks, and a final one after all 1101. The
    // written count only reaches 1 on the last line because the new file comes last.
    EXPECT_EQ(progressLines(), (QStringList{u"voices: 500/1101 (0 written, 500 already present)"_s,
                                            u"voices: 1000/1101 (0 written, 1000 already present)"_s,
                                            u"voices: 1101/1101 (1 written, 1100 already present)"_s}));
}
