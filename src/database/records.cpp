// SPDX-License-Identifier: GPL-3.0-or-later

#include "records.h"

#include "failure.h"

using namespace Qt::StringLiterals;

// Only a Records built from rows counts as opened; a default one is unopened even though it has no
// rows either, which is how OpenRecords marks an empty statement or a failed query.
Records::Records(QList<QSqlRecord> rows)
    : m_rows(std::move(rows))
    , m_open(true) {}

// The closed test comes first: an unopened Records also has no rows, so checking the end first
// would report EOF instead of the misuse.
const QSqlRecord& Records::current() const {
    if (!m_open)
        throw Failure(u"对象关闭时，不允许操作。"_s);
    if (eof())
        throw Failure(u"BOF 或 EOF 中有一个是“真”，或者当前记录已被删除。"_s);
    return m_rows[m_pos];
}

QVariant Records::value(int field) const {
    const QSqlRecord& row = current();
    if (field < 0 || field >= row.count())
        throw Failure(u"在对应所需名称或序数的集合中，未找到项目。"_s);
    return row.value(field);
}

// QSqlRecord::indexOf gives -1 for an unknown name; the column is named in the message so the
// caller's trap shows which one.
QVariant Records::value(const QString& column) const {
    const QSqlRecord& row = current();
    const int field = row.indexOf(column);
    if (field < 0)
        throw Failure(u"在对应所需名称或序数的集合中，未找到项目：%1"_s.arg(column));
    return row.value(field);
}
