#include "aboutcontroller.h"

#include "aboutview.h"

using namespace Qt::StringLiterals;

AboutController::AboutController(QString programFolder, AboutView& view)
    : m_programFolder(std::move(programFolder))
    , m_view(view) {}

void AboutController::enter() {
    m_view.loadIntroduction(m_programFolder);
}

QString AboutController::useHint() const {
    return u"语汇宝盒，快速又轻松！"_s;
}
