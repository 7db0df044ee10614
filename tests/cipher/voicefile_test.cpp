// SPDX-License-Identifier: GPL-3.0-or-later

// The voice-file lookup in a program folder.

#include "jiaomi.h"
#include "recordingreporter.h"
#include "voicefile.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Each test gets a fresh temporary folder that holds an empty Voices subfolder. The reporter
// collects whatever is reported while the test runs, so a test can check its messages list stays
// empty.
class VoiceFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir(folder.path()).mkpath(u"Voices"_s)); }

    // Writes a four-byte file at Voices/<relativeName>.wav and returns its absolute path, which is
    // the form FindVoiceFile is expected to return.
    QString addVoice(const QString& relativeName) {
        const QString path = folder.filePath(u"Voices/"_s + relativeName + u".wav"_s);
        // Creates any subfolders the name contains, as in the "d.k./h" case, whose file lies one
        // folder down.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
        return QFileInfo(path).absoluteFilePath();
    }

    QTemporaryDir folder;
    RecordingReporter reporter;
};

} // namespace

TEST_F(VoiceFileTest, FindsTheFileOfTheEncodedTrimmedWord) {
    const QString apple = addVoice(EncodeVoiceName(u"apple"_s));
    // Blanks around the word are cut before it is encoded, so "  apple " finds the file of
    // "apple". An empty string stands for no file found.
    EXPECT_EQ(FindVoiceFile(folder.path(), u"  apple "_s), apple);
    EXPECT_EQ(FindVoiceFile(folder.path(), u"cat"_s), u""_s) << "no recording";
    EXPECT_EQ(FindVoiceFile(folder.path(), u"   "_s), u""_s);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(VoiceFileTest, APhraseFallsBackToItsTextWithoutFreeParts) {
    const QString lookForward = addVoice(EncodeVoiceName(u"look forward to"_s));
    const QString askFor = addVoice(EncodeVoiceName(u"ask for sth"_s));
    // Each case holds the phrase, the expected path (empty when nothing should be found) and the
    // reason SCOPED_TRACE prints on failure.
    const struct {
        QString phrase;
        QString path;
        const char* why;
    } cases[] = {
        {u"look forward to"_s, lookForward, "its own file"},
        {u"look forward to..."_s, lookForward, "\"...\" becomes a blank; the blank left at the end is cut"},
        {u"look forward to ... "_s, lookForward, "double blanks become one"},
        {u"ask sb for sth"_s, askFor, "\" sb \" becomes a blank; \"sth\" at the end has no blank after it"},
        {u"look after sb"_s, u""_s, "no file for either text"},
        {u"forward..."_s.remove(u' '), u""_s, "a single word is not looked up again"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // All cases share one folder holding just two files, so the cases differ only in how the
        // phrase is reduced to a text that is looked up.
        EXPECT_EQ(FindVoiceFile(folder.path(), c.phrase), c.path);
    }
}

TEST_F(VoiceFileTest, ANameThatIsNoPlainFileNameFindsNothing) {
    // "../x" encodes to "d.k./h": a file "h.wav" in a folder "d.k." would match a path, not a name.
    ASSERT_EQ(EncodeVoiceName(u"../x"_s), u"d.k./h"_s);
    // The file lies exactly where joining the encoded name onto the Voices folder would lead, so
    // finding nothing shows the name is refused.
    addVoice(u"d.k./h"_s);
    EXPECT_EQ(FindVoiceFile(folder.path(), u"../x"_s), u""_s);
    // Refusing such a name shows the user no message.
    EXPECT_TRUE(reporter.messages.isEmpty());
}
