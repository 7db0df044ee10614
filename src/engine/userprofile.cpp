// SPDX-License-Identifier: GPL-3.0-or-later

#include "userprofile.h"

#include "recdb.h"
#include "statistics.h"
#include "user.h"
#include "vocabulary.h"

using namespace Qt::StringLiterals;

// Only the name and LearnCnt are set directly. The usage time, spelling level, option flags,
// learned counts, preview count, Jiyilu and Jiyili are all read from the records database.
void SetNewUser(User& user, RecDB& records, const QString& userName) {
    user.Name = userName;
    user.LearnCnt = 0;
    records.GetUserInfo(userName, user.UseTime, user.SpellLevel);
    user.OpenSpeak = OptionFlag(records.GetOptValue(u"OpenSpeak"_s));
    user.TTSKind = records.GetOptValue(u"TTSKind"_s);
    user.NullLogin = OptionFlag(records.GetOptValue(u"NullLogin"_s));
    user.UpperShow = OptionFlag(records.GetOptValue(u"UpperShow"_s));
    UpdateLearnCnt(user, records);
    user.YuxiCnt = records.GetYuxiCnt();
    user.Jiyilu = hJiyilu(records, userName);
    user.Jiyili = hJiyili(records, userName);
}

// Each count is the learned count of one learning item: spelling, meaning and dictation. The
// function can also run on its own to refresh them.
void UpdateLearnCnt(User& user, RecDB& records) {
    user.LearnWordCnt = records.GetLearnedCnt(LearningItem::Spelling);
    user.LearnMeanCnt = records.GetLearnedCnt(LearningItem::Meaning);
    user.LearnDictCnt = records.GetLearnedCnt(LearningItem::Dictation);
}
