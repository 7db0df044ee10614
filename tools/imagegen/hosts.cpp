// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts.h"

#include "chrome.h"
#include "layout.h"
#include "paintkit.h"
#include "panels.h"

#include <map>
#include <QPainter>

namespace imagegen {

namespace {

// Paints the whole host once on a white RGB32 image. The two bars and the answer area take their
// own layout sizes; every other host, the three panels, takes PanelSize, 1000 x 549.
QImage renderHost(Host host) {
    const QSize size = [host] {
        switch (host) {
        case Host::TopBar:
            return layout::TopBar.size();
        case Host::BottomBar:
            return layout::BottomBar.size();
        case Host::AnswerArea:
            return layout::AnswerArea.size();
        default:
            return layout::PanelSize;
        }
    }();
    // RGB32 has no alpha, so anything the host painters leave uncovered stays white.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    prepare(p);
    switch (host) {
    case Host::TopBar:
        paintTopBar(p, size);
        break;
    case Host::BottomBar:
        paintBottomBar(p, size);
        break;
    case Host::AnswerArea:
        paintAnswerArea(p, size);
        break;
    case Host::LearningPanel:
        paintPanel(p, size, PanelKind::Learning);
        break;
    case Host::HelpPanel:
        paintPanel(p, size, PanelKind::Help);
        break;
    case Host::ExamPanel:
        paintPanel(p, size, PanelKind::Exam);
        break;
    }
    return image;
}

} // namespace

QImage hostPatch(Host host, const QRect& region) {
    // One rendering per host for the life of the process; later calls only cut a copy, so a caller
    // can alter its patch without touching the cache.
    static std::map<Host, QImage> cache;
    auto it = cache.find(host);
    if (it == cache.end())
        it = cache.emplace(host, renderHost(host)).first;
    return it->second.copy(region);
}

} // namespace imagegen
