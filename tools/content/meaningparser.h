// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Reading ECDICT's Chinese translations ("n. 环境, 状况\nvt. 节约；省用") into word classes and
// meaning pieces.

// One line of a translation: its word class ("n.", "vt.", "adj.", … or empty), and its meaning
// pieces grouped as the line groups them ("；" separates groups, "," or "，" pieces).
struct MeaningLine {
    QString wordClass;
    QString domain;       // the subject field of a specialist line ("计", "医"), empty otherwise
    bool network = false; // a "[网络]" line: translations collected from the web
    QList<QStringList> groups;
};

// The lines of a translation that carry meanings. Lines that only name an inflection ("bear的过去式")
// are left out; pieces without a Chinese character are dropped; characters that the GBK code page
// cannot hold are removed.
QList<MeaningLine> ParseTranslation(const QString& translation);

// The class label we show for an ECDICT class mark: "a." → "adj.", "ad." → "adv.", "pl." → "n.",
// "interj." → "int."; other marks unchanged. An empty text for something that is no class mark.
QString NormalizeWordClass(QStringView mark);

// The family of a word class, which decides how senses are grouped into learning items: "n" for
// nouns, "v" for verbs (v., vt., vi.), "adj", "adv"; any other class is its own family.
QString WordClassFamily(const QString& wordClass);

// True when a translation line only says which form of another word this is ("be的过去式").
bool IsInflectionNote(QStringView line);

// True when `c` is a Chinese character.
bool IsHan(QChar c);
bool HasHan(QStringView text);

// `text` without the characters that the GBK code page cannot hold (compatibility ideographs are
// first mapped to their unified forms).
QString KeepGbk(const QString& text);

// A meaning piece without bracketed notes and without a final 的 or 地: the part that a Chinese
// sentence would contain.
QString PieceCore(const QString& piece);
