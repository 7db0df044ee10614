// SPDX-License-Identifier: GPL-3.0-or-later

// Entry point: finds the program folder (portable, or a user's folder beside an installation),
// makes sure only one copy runs on it, installs the message boxes and the fonts, checks the display
// and shows the main window.
#include "clock.h"
#include "databaserecordsfigures.h"
#include "databasesession.h"
#include "failure.h"
#include "fonts.h"
#include "mainwindow.h"
#include "mediaspeaker.h"
#include "messageboxreporter.h"
#include "programfolder.h"
#include "recordslearningdata.h"
#include "reporter.h"
#include "runstate.h"
#include "screenset.h"
#include "singleinstance.h"
#include "speechtext.h"
#include "standardtexts.h"
#include "startupstamp.h"
#include "useroptions.h"
#include "voicebuild.h"

#include <optional>
#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// For tests only: YH_TEST_CLOCK=yyyy-MM-ddTHH:mm:ss starts the program's clock at that moment
// (it then runs on with the system clock), so that a test can start the program on a chosen day.
constexpr const char* kTestClockVariable = "YH_TEST_CLOCK";

class ShiftedClock final : public Clock {
public:
    explicit ShiftedClock(const QDateTime& start)
        : m_offsetMs(QDateTime::currentDateTime().msecsTo(start)) {}
    QDateTime now() const override { return QDateTime::currentDateTime().addMSecs(m_offsetMs); }

private:
    qint64 m_offsetMs;
};

std::optional<ShiftedClock> testClockFromEnvironment() {
    const QString value = qEnvironmentVariable(kTestClockVariable);
    if (value.isEmpty())
        return std::nullopt;
    const QDateTime start = QDateTime::fromString(value, Qt::ISODate);
    if (!start.isValid())
        return std::nullopt;
    return ShiftedClock(start);
}

QString dataDirOption(const QApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(u"语汇宝盒"_s);
    parser.addHelpOption();
    const QCommandLineOption dataDir(u"data-dir"_s, u"Use DIR as the program folder."_s, u"DIR"_s);
    parser.addOption(dataDir);
    parser.process(app);
    return parser.isSet(dataDir) ? parser.value(dataDir) : QString();
}

// The desktop user's own folder of an installed program: $XDG_DATA_HOME/yuhuibaohe.
QString userDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/yuhuibaohe"_s;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const ProgramFolder place =
        ChooseProgramFolder(dataDirOption(app), QCoreApplication::applicationDirPath(), userDataFolder());
    const QString& folder = place.folder;
    InstallChineseStandardTexts(app);
    if (!place.problem.isEmpty()) {
        MessageBoxReporter().showMessage(u"语汇宝盒"_s, place.problem);
        return 1;
    }

    // A second copy on the same program folder ends at once, without a message.
    SingleInstance instance(folder);
    if (!instance.acquire())
        return 0;

    std::optional<ShiftedClock> testClock = testClockFromEnvironment();
    if (testClock)
        SetClock(&*testClock);

    MessageBoxReporter reporter;
    SetReporter(&reporter);
    InstallFontSubstitutions();

    // A newer shared word database (an upgrade) reaches the user's copy; when that fails he is told
    // and goes on with his old copy.
    if (place.installed) {
        const QString problem =
            UpdateUserWordDatabase(SharedProgramFolder(QCoreApplication::applicationDirPath()), folder);
        if (!problem.isEmpty())
            reporter.showMessage(kMessageTitle.toString(), problem);
    }

    int result = 0;
    try {
        RunState run;
        const QString executableFolder = QCoreApplication::applicationDirPath();
        run.voiceBuildCommand = VoiceBuildCommand(place, SharedProgramFolder(executableFolder),
                                                  VoiceBuilderProgram(executableFolder));
        DatabaseSession session(folder);
        MainWindow window(folder, session, run);
        // The learning tab: groups on the word database and the user's records, the words spoken
        // through the sound device.
        RecordsLearningData learningData([&session] { return session.wordDb(); },
                                         [&session] { return session.recDb(); });
        // The records tab: its figures on the user's records.
        DatabaseRecordsFigures recordsFigures([&session] { return session.recDb(); });
        MediaSpeaker speaker;
        // Words without a recording are synthesised in the voice and at the speed the learner's
        // options choose; a machine without sound says so once in the operation-hint line.
        speaker.setVoiceSource([&run, &session] {
            return SpeechVoiceOf(run.user.TTSKind,
                                 session.isOpen() ? session.options().GetOptValue(u"TTSSpeed"_s) : QString());
        });
        speaker.setNoDeviceNotice(
            [&window] { window.ShowUseHint(u"操作提示：本机没有可用的声音输出设备，无法播放读音。"_s); });
        ScreenSet screens(window, run, session, learningData, recordsFigures, speaker);
        // For the benchmarks: the moment the start page is painted, when asked for.
        StartupStamp stamp(window);
        window.checkDisplay();
        window.show();
        result = app.exec();
    } catch (const ProgramEnd&) {
        // A message that ends the program has been shown.
    }
    SetReporter(nullptr);
    SetClock(nullptr);
    return result;
}
