/*
 * Builds a tab from a background picture and a hint: a panel for `state` and a screen holding the
 * hint, both registered with the host.
 */
#include "plaintab.h"

#include "screenhost.h"
#include "screenpanel.h"

PlainTab::PlainTab(ScreenHost& host, ScreenState state, const QString& background, const QString& useHint)
    : m_screen(useHint)
    , m_panel(new ScreenPanel(state, background, host.pictures(), nullptr)) {
    host.registerScreen(state, m_screen, *m_panel);
}
