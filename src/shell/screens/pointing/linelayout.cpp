// SPDX-License-Identifier: GPL-3.0-or-later

#include "linelayout.h"

#include "texthelpers.h"

using namespace Qt::StringLiterals;

namespace {

// The first token is drawn this far right of the line's origin.
constexpr int kFirstTokenX = 2;
// A token's range starts this far left of where it is drawn.
constexpr int kLeadIn = 2;
} // namespace

LineLayout LayOutExampleLine(const QStringList& tokens, int originX, const TextMeasure& width) {
    LineLayout layout;
    int x = originX + kFirstTokenX;
    for (const QString& token : tokens) {
        layout.append({token, x - kLeadIn, x + width(token)});
        x += width(u" "_s + token);
    }
    return layout;
}

LineHit HitWordInLine(const LineLayout& layout, int x) {
    int punctuation = 0;
    for (qsizetype j = 0; j < layout.size(); ++j) {
        const WordBox& box = layout[j];
        const bool punct = hIsPunct(box.text);
        if (x > box.left && x < box.right) {
            if (punct || box.text.startsWith(u'_'))
                return {};
            QString text = box.text;
            if (text.startsWith(u'"'))
                text.remove(0, 1);
            return {text, int(j) + 1 - punctuation};
        }
        if (punct)
            ++punctuation;
    }
    return {};
}
