// SPDX-License-Identifier: GPL-3.0-or-later

// main() of every test program: Qt application object first, then GoogleTest.
// Without a display (for example while ctest lists the tests at build time) the offscreen
// platform is used, with a screen large enough for the main window.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#ifdef YH_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

namespace {

void chooseOffscreenPlatformWithoutDisplay() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY"))
        return;
    const QString config = QDir::temp().filePath(QStringLiteral("yh-offscreen-screen.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(R"({"screens":[{"name":"s","x":0,"y":0,"width":1280,"height":1024,)"
                   R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
        file.close();
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
}

} // namespace

int main(int argc, char** argv) {
    chooseOffscreenPlatformWithoutDisplay();
    QStandardPaths::setTestModeEnabled(true);
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
