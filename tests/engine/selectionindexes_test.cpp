// SPDX-License-Identifier: GPL-3.0-or-later

#include "schedulingfixture.h"
#include "selectionindexes.h"
#include "sql.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

class SelectionIndexesTest : public SchedulingFixture {
protected:
    QStringList indexNames() const {
        QStringList names;
        for (Records rows = QueryRows(records(), u"SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                                 u"substr(name, 1, 3) = 'yh_' ORDER BY name"_s);
             !rows.eof(); rows.next())
            names.append(rows[0].toString());
        return names;
    }
};

// The composition's indexes are made when missing, a dropped one again, and the book's own only
// for a book copy that exists; calling again when all exist leaves them as they are.
TEST_F(SelectionIndexesTest, MakesTheMissingIndexesAndOnlyThose) {
    EnsureSelectionIndexes(records(), QString());
    const QStringList recordIndexes = indexNames();
    EXPECT_EQ(recordIndexes.size(), 15);
    EXPECT_FALSE(recordIndexes.join(u' ').contains(kZhongkao));

    EnsureSelectionIndexes(records(), kZhongkao);
    const QStringList all = indexNames();
    EXPECT_EQ(all.size(), 19);
    EXPECT_TRUE(all.contains(u"yh_"_s + kZhongkao + u"_Yuxi_TitleID"_s));

    EnsureSelectionIndexes(records(), kZhongkao);
    EXPECT_EQ(indexNames(), all);

    Execute(records(), u"DROP INDEX yh_MeanRec_BookID_Riqi2"_s);
    EXPECT_FALSE(indexNames().contains(u"yh_MeanRec_BookID_Riqi2"_s));
    EnsureSelectionIndexes(records(), kZhongkao);
    EXPECT_EQ(indexNames(), all);
}

} // namespace
