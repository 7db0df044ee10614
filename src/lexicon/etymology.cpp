// SPDX-License-Identifier: GPL-3.0-or-later

#include "etymology.h"

#include "guarded.h"
#include "jiaomi.h"
#include "lookups_p.h"
#include "sql.h"
#include "worddb.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Rule keys and the texts shown for them. The text of "ad" has no "拼写规则：" in front.
constexpr std::array<std::pair<QStringView, QStringView>, 17> kRuleTexts{{
    {u"派生", u"派生构词法：由词根加上一个或多个词缀(前缀或后缀)构成新词的方法称为派生构词法"},
    {u"合成", u"合成构词法：由几个词根或单词结合在一起构成新词的方法称为合成构词法"},
    {u"con", u"拼写规则：当前缀con后面词根的首字母是l、m(b、p)或r时要相应地变为col、com或cor"},
    {u"ad", u"当前缀ad后面词根的首字母是c(q)"
            u"、s、f、g、l、n、p、r或t时要相应地变为ac、as、af、ag、al、an、ap、ar或at"},
    {u"in", u"拼写规则：当前缀in后面词根的首字母是l、m(b、p)或r时要相应地变为il、im或ir"},
    {u"di", u"拼写规则：当前缀di后面词根的首字母是f或s时要相应地变为dif或dis"},
    {u"e元音", u"拼写规则：当单词以e结尾，后缀以元音字母开头时，应去掉词尾e后再加上后缀"},
    {u"ii", u"拼写规则：当词根以i结尾，后缀以i开头时，应去掉词根的i后再加上后缀"},
    {u"ob", u"拼写规则：当前缀ob后面词根的首字母是c、f、p或s时要相应地变为oc、of、op或os"},
    {u"sub",
     u"拼写规则：当前缀sub后面词根的首字母是c、f、g、m、p或r时要相应地变为suc、suf、sug、sum、sup或sur"},
    {u"yi1", u"拼写规则：当单词以y结尾，后缀以元音字母开头时，应改y为i后再加上后缀"},
    {u"yi2", u"拼写规则：当单词以y结尾，后缀是ic或ist时，应去掉y后再加上后缀"},
    {u"yly", u"拼写规则：当副词后缀ly加在以y结尾的单词后面时，要改y为i后再加上ly"},
    {u"双写", u"拼写规则：有时需要将某个词根的尾字母双写，例如：末音节是重读音节的单辅音字母等"},
    {u"重复", u"拼写规则：当前一个词根的尾字母与后一个的首字母相同时，应去掉前面词根的尾字母"},
    {u"er元音", u"拼写规则：当单词以er结尾，后缀以元音字母开头时，应去掉词尾e后再加上后缀"},
    {u"ieing", u"拼写规则：当单词以ie结尾，后缀是ing时，应将ie改为y后再加上ing"},
}};

} // namespace

QString GouciRuleText(const QString& key) {
    for (const auto& [rule, text] : kRuleTexts) {
        if (key == rule)
            return text.toString();
    }
    return key;
}

void GetEtymon(const WordDb& words, qint32 indexId, QString& etymon, QString& etymonMean, QString& gouci) {
    guarded(u"7075 ", u"IndexID:"_s + QString::number(indexId) + u","_s, [&] {
        // SY holds the index ID as text.
        Records row =
            QueryRows(words.connection(),
                      u"SELECT ID, PHone, EtymonMean, Gouci FROM MainWords WHERE SY = ? ORDER BY ID"_s,
                      {QString::number(indexId)});
        if (row.eof())
            return;
        const qint32 id = row[0].toInt();
        const QString storedEtymon = row[1].toString();
        const QString storedMean = row[2].toString();
        const QVariant rule = row[3];
        // A note without an etymon still has its explanation deciphered, so that no enciphered
        // text ever reaches the screen as a memory hint.
        if (!storedEtymon.isEmpty())
            etymon = lookups::TrimBlanks(DecodeEtymon(id, storedEtymon));
        etymonMean = lookups::TrimBlanks(DecodeMeaning(id, storedMean));
        if (!rule.isNull())
            gouci = GouciRuleText(rule.toString());
    });
}
