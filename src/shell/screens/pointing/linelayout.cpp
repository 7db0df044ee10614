#include "linelayout.h"

#include "texthelpers.h"

using namespace Qt::StringLiterals;

namespace {

// The first token is drawn this far right of the line's origin.
constexpr int kFirstTokenX = 2;
// A token's range starts this far left of where it is drawn.
constexpr int kLeadIn = 2;
// Where a test line's first token starts, by the number of digits of the question number.
constexpr int kTestStartOneDigit = 34;
constexpr int kTestStartTwoDigits = 45;
constexpr int kTestStartThreeDigits = 55;
constexpr int kTestStartMore = 67;
constexpr int kTwoDigits = 10;
constexpr int kThreeDigits = 100;
constexpr int kFourDigits = 1000;
// The width a fill-in blank of a test line takes.
constexpr int kFillInWidth = 33;

int testLineStart(int number) {
    if (number < kTwoDigits)
        return kTestStartOneDigit;
    if (number < kThreeDigits)
        return kTestStartTwoDigits;
    if (number < kFourDigits)
        return kTestStartThreeDigits;
    return kTestStartMore;
}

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

LineLayout LayOutTestLine(const QStringList& tokens, int number, const TextMeasure& width) {
    LineLayout layout;
    int x = testLineStart(number) + kLeadIn;
    for (const QString& token : tokens) {
        // A fill-in blank is drawn as a short rule whatever its length: it reaches no further.
        const bool fillIn = token.endsWith(u'_');
        layout.append({token, x, x + (fillIn ? kFillInWidth - kLeadIn : width(token))});
        x += fillIn ? kFillInWidth : width(u" "_s + token);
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
