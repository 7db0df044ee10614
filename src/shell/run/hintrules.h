// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <QPoint>
#include <QSet>
#include <QStringView>

class UserOptions;

// The kinds of operation hint the screens show in the hint panel. Kind 0 is a plain message that
// shows every time; the others are counted: each has a counter in the user's options, and once
// the counter has passed its limit the hint never comes again for that user.
namespace HintKinds {
inline constexpr int Plain = 0;
inline constexpr int NextWords = 3;    // right spelling answer; preview
inline constexpr int NextDicts = 4;    // right dictation answer
inline constexpr int ClickNexts = 5;   // first right meaning answer of a group
inline constexpr int ClickErrors = 6;  // wrong meaning answer
inline constexpr int JudgeMeans = 7;   // choice "知道"
inline constexpr int InputPhrases = 9; // phrase question
inline constexpr int SpeedInputs = 10; // quick right typing
inline constexpr int EraseAlls = 11;   // long wrong typing
inline constexpr int MultTimes = 12;   // Enter revealing a spelling
inline constexpr int SuxiduTip = 14;   // familiarity set on the scale: the tip dialog
inline constexpr int LongThinks = 19;  // slow choice "知道"
inline constexpr int AutoModes2 = 22;  // group start in 全面记忆
inline constexpr int YuxiDeletes = 26; // preview's delete box
} // namespace HintKinds

// One counted kind: its counter option, the highest counter value at which it still shows, whether
// it is considered only once per run, and where the panel goes (window pixels).
struct HintKindRule {
    int kind = 0;
    QStringView option;
    int limit = 0;
    bool oncePerRun = true;
    QPoint place;
    // Kind 3 sits lower in preview, below the preview's entry.
    std::optional<QPoint> previewPlace;
};

// The rule of a counted kind; nullptr for kind 0 and for numbers that are no hint kind.
const HintKindRule* FindHintKind(int kind);

// What the screen is doing when a hint is asked for.
struct HintSituation {
    bool phraseQuestion = false; // the question on screen is a phrase
    bool preview = false;        // the preview runs on the learning screen
    bool tipOpen = false;        // a tip dialog is open
};

// What ShowHint is to do with a hint.
struct HintVerdict {
    enum class Action { Nothing, ShowPanel, OpenTip };
    Action action = Action::Nothing;
    // Where the panel goes; none means where the caller put it.
    std::optional<QPoint> place;
};

// The counting rule of the operation hints, without any widget. A counted kind is considered at
// most once per run (kind 11 at every call); when it is considered its counter is read, and while
// the counter is not above the limit it is raised by one and the hint shows. The tip of kind 14
// comes while its counter is below 4, never while a tip dialog is open, and never again once the
// learner switched it off. The per-run marks live as long as this object: one per run.
class HintRules {
public:
    // The value the tip dialog's button stores: above every limit, so the tip never comes again.
    static constexpr int kSwitchedOff = 5;

    explicit HintRules(UserOptions* options = nullptr);

    // Where the counters are read and written; without options no counted hint shows.
    void setOptions(UserOptions* options) { m_options = options; }

    HintVerdict consider(int kind, const HintSituation& situation);
    bool consideredThisRun(int kind) const { return m_considered.contains(kind); }

    // The tip dialog's button "我已明白此功能，不再提示": the tip of `kind` never comes again.
    void switchOff(int kind);

private:
    // Reads the counter of `rule`; true (and the counter raised by one) while it is within the limit.
    bool count(const HintKindRule& rule);

    UserOptions* m_options;
    QSet<int> m_considered;
};
