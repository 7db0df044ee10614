// SPDX-License-Identifier: GPL-3.0-or-later

#include "optiondefaults.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Options whose default is written into Options the first time they are read and found missing.
constexpr std::pair<QStringView, QStringView> kStoredDefaults[] = {
    {u"FlashTimes", u"0"},  {u"OpenSpeak", u"1"},  {u"NullLogin", u"1"},    {u"UpperShow", u"0"},
    {u"ShowNoVoice", u"0"}, {u"EnterAdjs", u"0"},  {u"NextMeans", u"0"},    {u"NextWords", u"0"},
    {u"MultTimes", u"0"},   {u"JudgeMeans", u"0"}, {u"InputPhrases", u"0"}, {u"SuxiduHints", u"0"},
    {u"SpeedEnter", u"0"},  {u"EnterMean", u"0"},  {u"CihuiHint", u"0"},
};

} // namespace

std::optional<QStringView> StoredOptionDefault(QStringView name) {
    const auto found = std::find_if(std::begin(kStoredDefaults), std::end(kStoredDefaults),
                                    [&](const auto& entry) { return entry.first == name; });
    if (found == std::end(kStoredDefaults))
        return std::nullopt;
    return found->second;
}
