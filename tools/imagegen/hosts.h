// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The large pictures that small ones lie on. A button or medal is painted on a copy of the part of
// its host picture it covers, so that the JPEG's square corners show exactly what lies beneath.
#include <QImage>
#include <QRect>

namespace imagegen {

enum class Host { TopBar, BottomBar, LearningPanel, AnswerArea, HelpPanel, ExamPanel };

// The part `region` (in the host's own pixels) of the host picture, rendered once and cached.
QImage hostPatch(Host host, const QRect& region);

} // namespace imagegen
