#pragma once

#include "plainscreen.h"
#include "vocabulary.h"

#include <QPointer>

class ScreenHost;
#include "screenpanel.h"

// A tab whose screen is its background picture and its operation hint.
class PlainTab {
public:
    PlainTab(ScreenHost& host, ScreenState state, const QString& background, const QString& useHint);

private:
    PlainScreen m_screen;
    QPointer<ScreenPanel> m_panel;
};
