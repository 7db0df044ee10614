// SPDX-License-Identifier: GPL-3.0-or-later

// The picture generator, run as the build runs it: every picture the program loads is written as a
// JPEG of the size the window gives it, button states can be told apart, captions are there, and
// small pictures blend into the picture they lie on.
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <set>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int RunTimeoutMs = 60000;

// Every file the program loads from its Image folder, with the size its place in the window gives.
struct Expected {
    const char16_t* name;
    int width;
    int height;
};

constexpr Expected Pictures[] = {
    // Top bar 1000 x 83; minimise button at (950, 6), close button at (973, 5), both ending at y 26.
    {u"Maintop.jpg", 1000, 83},
    {u"Minnormal.jpg", 21, 20},
    {u"MinOver.jpg", 21, 20},
    {u"MinPress.jpg", 21, 20},
    {u"CloseNormal.jpg", 22, 21},
    {u"CloseOver.jpg", 22, 21},
    {u"ClosePress.jpg", 22, 21},
    // Bottom bar 1000 x 67: page buttons 75 pixels apart, medals 19 apart.
    {u"Bottom.jpg", 1000, 67},
    {u"NormPrev.jpg", 72, 24},
    {u"OverPrev.jpg", 72, 24},
    {u"NormMiddle.jpg", 72, 24},
    {u"NormSpeak.jpg", 72, 24},
    {u"OverSpeak.jpg", 72, 24},
    {u"NormNext.jpg", 72, 24},
    {u"OverNext.jpg", 72, 24},
    {u"NormalReturn.jpg", 72, 24},
    {u"OverReturn.jpg", 72, 24},
    {u"sun.jpg", 18, 18},
    {u"moon.jpg", 18, 18},
    {u"Star.jpg", 18, 18},
    // The six screens fill the panel area, 1000 x 549.
    {u"Fuxiback.jpg", 1000, 549},
    {u"ExamBack.jpg", 1000, 549},
    {u"RecordBack.jpg", 1000, 549},
    {u"FindBack.jpg", 1000, 549},
    {u"Aboutback.jpg", 1000, 549},
    {u"HelpBack.jpg", 1000, 549},
    // One test question panel; five of them stand 100 pixels apart.
    {u"ExamBack1.jpg", 968, 94},
    // Help titles 108 x 32.
    {u"TitleNormal.jpg", 108, 32},
    {u"TitlePress.jpg", 108, 32},
    // Learning-way buttons 157 x 66, message pictures 100 x 100, book buttons.
    {u"AutoJiyi.jpg", 157, 66},
    {u"AutoJiyiOver.jpg", 157, 66},
    {u"Cubujiyi.jpg", 157, 66},
    {u"CubujiyiOver.jpg", 157, 66},
    {u"ThinkMean.jpg", 157, 66},
    {u"ThinkMeanOver.jpg", 157, 66},
    {u"PinWord.jpg", 157, 66},
    {u"PinWordOver.jpg", 157, 66},
    {u"TinWord.jpg", 157, 66},
    {u"TinWordOver.jpg", 157, 66},
    {u"Advice.jpg", 100, 100},
    {u"Praise.jpg", 100, 100},
    {u"Flower.jpg", 100, 100},
    {u"Criticize.jpg", 100, 100},
    {u"BookBack1.jpg", 484, 34},
    {u"BookBack2.jpg", 484, 34},
    // Answer area 967 x 106 with its marks (30 x 30) and review buttons at x 2, 77 and 140.
    {u"Keybacks.jpg", 967, 106},
    {u"Right1.jpg", 30, 30},
    {u"Right12.jpg", 30, 30},
    {u"Right2.jpg", 30, 30},
    {u"Right22.jpg", 30, 30},
    {u"error.jpg", 30, 30},
    {u"error2.jpg", 30, 30},
    {u"NormalFuxiNext.jpg", 72, 26},
    {u"OverFuxiNext.jpg", 72, 26},
    {u"GrayFuxiNext.jpg", 72, 26},
    {u"NormalFuxiDel.jpg", 60, 26},
    {u"OverFuxiDel.jpg", 60, 26},
    {u"NormalFuxiSpeak.jpg", 60, 26},
    {u"OverFuxiSpeak.jpg", 60, 26},
    {u"GrayFuxiSpeak.jpg", 60, 26},
    // Hint panel 800 x 30 and the point-and-translate popup.
    {u"Hintback2.jpg", 800, 30},
    {u"Findword.jpg", 560, 58},
};

struct StatePair {
    const char16_t* normal;
    const char16_t* other;
};

// Pictures the program swaps while the pointer hovers, presses or a button is unusable.
constexpr StatePair States[] = {
    {u"Minnormal.jpg", u"MinOver.jpg"},
    {u"Minnormal.jpg", u"MinPress.jpg"},
    {u"MinOver.jpg", u"MinPress.jpg"},
    {u"CloseNormal.jpg", u"CloseOver.jpg"},
    {u"CloseNormal.jpg", u"ClosePress.jpg"},
    {u"CloseOver.jpg", u"ClosePress.jpg"},
    {u"NormPrev.jpg", u"OverPrev.jpg"},
    {u"NormSpeak.jpg", u"OverSpeak.jpg"},
    {u"NormNext.jpg", u"OverNext.jpg"},
    {u"NormalReturn.jpg", u"OverReturn.jpg"},
    {u"NormalFuxiNext.jpg", u"OverFuxiNext.jpg"},
    {u"NormalFuxiNext.jpg", u"GrayFuxiNext.jpg"},
    {u"NormalFuxiDel.jpg", u"OverFuxiDel.jpg"},
    {u"NormalFuxiSpeak.jpg", u"OverFuxiSpeak.jpg"},
    {u"NormalFuxiSpeak.jpg", u"GrayFuxiSpeak.jpg"},
    {u"BookBack1.jpg", u"BookBack2.jpg"},
    {u"TitleNormal.jpg", u"TitlePress.jpg"},
    {u"AutoJiyi.jpg", u"AutoJiyiOver.jpg"},
    {u"Cubujiyi.jpg", u"CubujiyiOver.jpg"},
    {u"ThinkMean.jpg", u"ThinkMeanOver.jpg"},
    {u"PinWord.jpg", u"PinWordOver.jpg"},
    {u"TinWord.jpg", u"TinWordOver.jpg"},
};

// Where small pictures lie on a bigger one: their corners must show what lies beneath.
struct Placement {
    const char16_t* picture;
    const char16_t* host;
    int x;
    int y;
};

constexpr Placement Placements[] = {
    {u"Minnormal.jpg", u"Maintop.jpg", 950, 6},
    {u"CloseNormal.jpg", u"Maintop.jpg", 973, 5},
    {u"NormPrev.jpg", u"Bottom.jpg", 765, 4},
    {u"NormNext.jpg", u"Bottom.jpg", 840, 4},
    {u"NormalReturn.jpg", u"Bottom.jpg", 915, 4},
    {u"sun.jpg", u"Bottom.jpg", 118, 40},
    {u"Star.jpg", u"Bottom.jpg", 156, 40},
    {u"NormalFuxiNext.jpg", u"Keybacks.jpg", 2, 77},
    {u"NormalFuxiDel.jpg", u"Keybacks.jpg", 77, 77},
    {u"NormalFuxiSpeak.jpg", u"Keybacks.jpg", 140, 77},
    {u"Right1.jpg", u"Keybacks.jpg", 300, 36},
    {u"error2.jpg", u"Keybacks.jpg", 120, 37},
    {u"BookBack1.jpg", u"Fuxiback.jpg", 258, 185},
    {u"BookBack2.jpg", u"Fuxiback.jpg", 258, 425},
    {u"Cubujiyi.jpg", u"Fuxiback.jpg", 16 + 80, 75 + 88},
    {u"AutoJiyi.jpg", u"Fuxiback.jpg", 16 + 80, 75 + 231},
    {u"Advice.jpg", u"Fuxiback.jpg", 16 + 35, 75 + 345},
    {u"TitleNormal.jpg", u"HelpBack.jpg", 18, 47},
    {u"TitlePress.jpg", u"HelpBack.jpg", 18, 47 + 31 * 7},
};

constexpr const char16_t* WayPictures[] = {
    u"AutoJiyi.jpg",      u"AutoJiyiOver.jpg", u"Cubujiyi.jpg",    u"CubujiyiOver.jpg", u"ThinkMean.jpg",
    u"ThinkMeanOver.jpg", u"PinWord.jpg",      u"PinWordOver.jpg", u"TinWord.jpg",      u"TinWordOver.jpg"};

QString str(const char16_t* s) {
    return QString::fromUtf16(s);
}

// Share of pixels whose colour differs by more than `noise` in some channel.
double changedShare(const QImage& a, const QImage& b, int noise) {
    qsizetype changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            if (d > noise)
                ++changed;
        }
    }
    return double(changed) / (double(a.width()) * a.height());
}

struct RunResult {
    int exitCode = -1;
    QString errors;
};

// Runs the generator without a display, as a build machine would.
RunResult runGenerator(const QString& outdir) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"DISPLAY"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    env.remove(u"QT_QPA_PLATFORM"_s);
    process.setProcessEnvironment(env);
    process.start(QString::fromUtf8(YH_IMAGEGEN), {outdir});
    if (!process.waitForFinished(RunTimeoutMs))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

class GeneratedPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(folder->isValid());
        run = runGenerator(folder->filePath(u"Image"_s));
    }
    static void TearDownTestSuite() { folder.reset(); }

    void SetUp() override { ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString(); }

    static QString path(const QString& name) { return folder->filePath(u"Image/"_s + name); }
    static QImage load(const char16_t* name) {
        return QImage(path(str(name))).convertToFormat(QImage::Format_RGB32);
    }

    static inline std::unique_ptr<QTemporaryDir> folder;
    static inline RunResult run;
};

} // namespace

TEST_F(GeneratedPictures, EveryPictureTheProgramLoadsIsAJpegOfItsSize) {
    for (const Expected& e : Pictures) {
        SCOPED_TRACE(QString(str(e.name)).toStdString());
        QImageReader reader(path(str(e.name)));
        ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
        EXPECT_EQ(reader.format(), QByteArray("jpeg"));
        EXPECT_EQ(reader.size(), QSize(e.width, e.height));
    }
}

TEST_F(GeneratedPictures, TheFolderHoldsExactlyThoseNames) {
    // Names are compared case for case: the program folder may lie on a case-sensitive file system.
    std::set<QString> expected;
    for (const Expected& e : Pictures)
        expected.insert(str(e.name));
    const QStringList written = QDir(folder->filePath(u"Image"_s)).entryList(QDir::Files);
    EXPECT_EQ(std::set<QString>(written.cbegin(), written.cend()), expected);
}

TEST_F(GeneratedPictures, EveryPictureHasSomethingToSee) {
    for (const Expected& e : Pictures) {
        SCOPED_TRACE(QString(str(e.name)).toStdString());
        const QImage image = load(e.name);
        int darkest = 255;
        int lightest = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int grey = qGray(image.pixel(x, y));
                darkest = std::min(darkest, grey);
                lightest = std::max(lightest, grey);
            }
        }
        EXPECT_GE(lightest - darkest, 16) << "a flat picture";
    }
}

TEST_F(GeneratedPictures, HoverPressedAndGreyStatesDifferFromEachOther) {
    for (const StatePair& pair : States) {
        SCOPED_TRACE(QString(str(pair.normal) + u" / "_s + str(pair.other)).toStdString());
        const QImage a = load(pair.normal);
        const QImage b = load(pair.other);
        ASSERT_EQ(a.size(), b.size());
        // A state the pointer brings must be plain to see, well above JPEG noise.
        EXPECT_GE(changedShare(a, b, 24), 0.05);
    }
}

TEST_F(GeneratedPictures, NoTwoPicturesOfOneSizeLookAlike) {
    for (size_t i = 0; i < std::size(Pictures); ++i) {
        for (size_t j = i + 1; j < std::size(Pictures); ++j) {
            const Expected& a = Pictures[i];
            const Expected& b = Pictures[j];
            if (a.width != b.width || a.height != b.height)
                continue;
            SCOPED_TRACE(QString(str(a.name) + u" / "_s + str(b.name)).toStdString());
            // Screens share their frame and differ in a faint emblem; JPEG keeps untouched blocks
            // identical, so a low threshold already tells a second painter from a copied one.
            EXPECT_GE(changedShare(load(a.name), load(b.name), 6), 0.005);
        }
    }
}

TEST_F(GeneratedPictures, LearningWayPicturesCarryTheirCaptions) {
    // The program writes nothing on these buttons: the caption right of the icon is the picture's.
    const QRect caption(59, 12, 92, 26);
    for (const char16_t* name : WayPictures) {
        SCOPED_TRACE(QString(str(name)).toStdString());
        const QImage image = load(name);
        int inked = 0;
        for (int y = caption.top(); y <= caption.bottom(); ++y) {
            for (int x = caption.left(); x <= caption.right(); ++x)
                inked += qGray(image.pixel(x, y)) < 140 ? 1 : 0;
        }
        EXPECT_GE(inked, 200);
    }
}

TEST_F(GeneratedPictures, SmallPicturesBlendIntoWhatTheyLieOn) {
    // Each corner block (2 x 2, averaged against JPEG ringing from the button edge beside it) shows
    // the host picture at that place.
    constexpr int Block = 2;
    constexpr double Tolerance = 10;
    const auto mean = [](const QImage& image, QPoint at) {
        double r = 0, g = 0, b = 0;
        for (int dy = 0; dy < Block; ++dy) {
            for (int dx = 0; dx < Block; ++dx) {
                const QRgb p = image.pixel(at + QPoint(dx, dy));
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
            }
        }
        constexpr double n = Block * Block;
        return std::array<double, 3>{r / n, g / n, b / n};
    };
    for (const Placement& place : Placements) {
        SCOPED_TRACE(QString(str(place.picture)).toStdString());
        const QImage picture = load(place.picture);
        const QImage host = load(place.host);
        const int right = picture.width() - Block;
        const int bottom = picture.height() - Block;
        for (const QPoint& corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            const auto seen = mean(picture, corner);
            const auto beneath = mean(host, corner + QPoint(place.x, place.y));
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(seen[channel], beneath[channel], Tolerance) << corner.x() << "," << corner.y();
        }
    }
}

TEST(ImagegenRun, AFolderThatCannotBeCreatedFailsWithAMessage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile blocker(dir.filePath(u"file"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const RunResult result = runGenerator(dir.filePath(u"file/Image"_s));
    EXPECT_NE(result.exitCode, 0);
    EXPECT_TRUE(result.errors.contains(u"cannot create"_s)) << result.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"file/Image/Maintop.jpg"_s)));
}

TEST(ImagegenRun, APictureIsReplacedNotOverwrittenInPlace) {
    // A picture that shares its file with a name outside the folder (a hard link, as copies made
    // with `cp -al` leave) is replaced by a new file; the other name keeps what it held.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"Image"_s));
    const QByteArray kept = "not a picture";
    const QString outside = dir.filePath(u"kept.jpg"_s);
    QFile original(outside);
    ASSERT_TRUE(original.open(QIODevice::WriteOnly));
    ASSERT_EQ(original.write(kept), kept.size());
    original.close();
    const QString inside = dir.filePath(u"Image/Maintop.jpg"_s);
    ASSERT_EQ(::link(QFile::encodeName(outside).constData(), QFile::encodeName(inside).constData()), 0);

    const RunResult result = runGenerator(dir.filePath(u"Image"_s));
    ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_EQ(QImage(inside).size(), QSize(1000, 83));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), kept);
}
