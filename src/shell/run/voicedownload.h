#pragma once

#include <QStringView>

// The web page where the learner downloads the complete voice library. An installation sets its
// own address with -DYH_VOICE_DOWNLOAD_PAGE=... when it configures the build.
inline constexpr QStringView kVoiceDownloadPage = u"" YH_VOICE_DOWNLOAD_PAGE;
