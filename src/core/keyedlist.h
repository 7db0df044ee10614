// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "failure.h"

#include <QList>
#include <QString>
#include <utility>

// An ordered list whose elements may also be found by a unique text key. Positions are 1-based,
// as the group and queue rules count them. Adding a key that is already present fails, which the
// group composition relies on to skip a record that is already in the group.
template <class T> class KeyedList {
public:
    qsizetype count() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    void clear() { m_items.clear(); }

    // Appends, or inserts so that the element becomes element `position` when the list has at
    // least that many elements already; otherwise appends. Throws Failure on a duplicate key.
    void add(const QString& key, T value, qsizetype position = 0) {
        if (contains(key))
            throw Failure(QStringLiteral("该关键字已经与该集合的一个元素相关联。"));
        Entry entry{key, std::move(value)};
        if (position >= 1 && position <= m_items.size())
            m_items.insert(position - 1, std::move(entry));
        else
            m_items.append(std::move(entry));
    }

    bool contains(const QString& key) const { return indexOf(key) >= 0; }

    // Element at a 1-based position; throws Failure when out of range.
    T& at(qsizetype position) { return m_items[checked(position)].value; }
    const T& at(qsizetype position) const { return m_items[checked(position)].value; }
    const QString& keyAt(qsizetype position) const { return m_items[checked(position)].key; }

    T& byKey(const QString& key) { return m_items[checkedKey(key)].value; }
    const T& byKey(const QString& key) const { return m_items[checkedKey(key)].value; }

    void removeAt(qsizetype position) { m_items.removeAt(checked(position)); }
    void removeKey(const QString& key) { m_items.removeAt(checkedKey(key)); }

    // Iteration over the values in order.
    template <class F> void forEach(F&& f) const {
        for (const Entry& e : m_items)
            f(e.value);
    }

private:
    struct Entry {
        QString key;
        T value;
    };

    qsizetype indexOf(const QString& key) const {
        for (qsizetype i = 0; i < m_items.size(); ++i) {
            if (m_items[i].key == key)
                return i;
        }
        return -1;
    }
    qsizetype checked(qsizetype position) const {
        if (position < 1 || position > m_items.size())
            throw Failure(QStringLiteral("下标越界"));
        return position - 1;
    }
    qsizetype checkedKey(const QString& key) const {
        const qsizetype i = indexOf(key);
        if (i < 0)
            throw Failure(QStringLiteral("无效的过程调用或参数"));
        return i;
    }

    QList<Entry> m_items;
};
