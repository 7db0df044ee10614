// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictionaryscreen.h"

#include "dictionarydata.h"
#include "dictionaryview.h"

using namespace Qt::StringLiterals;

DictionaryScreen::DictionaryScreen(DictionaryData* data, DictionaryView& view)
    : m_data(data)
    , m_view(view) {}

DictionaryScreen::~DictionaryScreen() = default;

void DictionaryScreen::enter() {
    m_view.focusQuery();
}

QString DictionaryScreen::useHint() const {
    return u"操作提示：输入单词或词组可查询其词义，在索引栏点击一个词组可查询其词义。也可输入词义查询单词。"_s;
}

// Looks up the text the controller holds for the query; before a controller can exist, Enter does
// nothing.
void DictionaryScreen::enterPressed() {
    if (DictionaryController* c = controller())
        c->find(c->queryText());
}

bool DictionaryScreen::takeFocus() {
    m_view.focusQuery();
    return true;
}

// Builds the controller lazily and only once. While m_data is null or lookups() returns null it
// yields nullptr and every caller skips its action, so a later call tries again after the word
// database opens.
DictionaryController* DictionaryScreen::controller() {
    if (!m_controller && m_data) {
        if (const DictionaryLookups* lookups = m_data->lookups())
            m_controller = std::make_unique<DictionaryController>(*lookups, m_view);
    }
    return m_controller.get();
}

// Without a controller, Esc still ends the program through the view, so the key works even with no
// word database.
void DictionaryScreen::escapeInQuery() {
    if (DictionaryController* c = controller())
        c->escapeInQuery();
    else
        m_view.exitProgram();
}

void DictionaryScreen::escapeInEntry() {
    if (DictionaryController* c = controller())
        c->escapeInEntry();
    else
        m_view.exitProgram();
}
