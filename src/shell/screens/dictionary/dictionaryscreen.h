// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dictionarycontroller.h"
#include "screen.h"

#include <memory>

class DictionaryData;
class DictionaryView;

// The dictionary tab (词典) as the window sees it: entering it puts the keyboard into the query
// box, and Enter looks the query up in full. The dictionary's controller is built the first time
// it is needed while the word database is open; until then (or without a word database) the
// widget's reports are passed over, except Esc, which always ends the program.
class DictionaryScreen final : public Screen {
public:
    // `data` may be null (a session without a word database); it outlives the screen, as does `view`.
    DictionaryScreen(DictionaryData* data, DictionaryView& view);
    ~DictionaryScreen() override;

    void enter() override;
    QString useHint() const override;
    void enterPressed() override;
    bool takeFocus() override;

    // The controller, or nullptr while the word database is not open.
    DictionaryController* controller();

    // Esc in the query box or the entry box: the program ends through its exit routine.
    void escapeInQuery();
    void escapeInEntry();

private:
    DictionaryData* m_data;
    DictionaryView& m_view;
    std::unique_ptr<DictionaryController> m_controller;
};
