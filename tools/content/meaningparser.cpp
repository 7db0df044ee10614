// SPDX-License-Identifier: GPL-3.0-or-later

#include "meaningparser.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace {

// A piece longer than this is an explanation rather than a meaning; it is kept only when nothing
// shorter is left in its line.
constexpr int kLongPiece = 24;

// Line breaks in the translation field are the two characters backslash and n, so lines are split
// on that text, and any literal backslash-r is removed from each line.
const QString kLiteralNewline = u"\\n"_s;
const QString kLiteralReturn = u"\\r"_s;

bool isOpenBracket(QChar c) {
    return c == u'(' || c == u'（' || c == u'[' || c == u'<' || c == u'【';
}
bool isCloseBracket(QChar c) {
    return c == u')' || c == u'）' || c == u']' || c == u'>' || c == u'】';
}

// Brackets of every shape become "(" and ")", separators inside them become "、", so that cutting at
// separators never splits a note; unbalanced brackets are dropped.
QString normaliseBrackets(const QString& text) {
    // Only the outermost bracket pair is written, so "a(b[c,d])e" becomes "a(bc、d)e"; a closing
    // bracket with nothing open is dropped.
    QString out;
    out.reserve(text.size());
    int depth = 0;
    for (QChar c : text) {
        if (isOpenBracket(c)) {
            if (depth == 0)
                out += u'(';
            ++depth;
        } else if (isCloseBracket(c)) {
            if (depth > 0) {
                --depth;
                if (depth == 0)
                    out += u')';
            }
        } else if (depth > 0 && (c == u',' || c == u'，' || c == u';' || c == u'；')) {
            out += u'、';
        } else {
            out += c;
        }
    }
    // Inner opening brackets are never written, so the last "(" in the output is the one left
    // unclosed.
    if (depth > 0) {
        // An unclosed note: drop its opening bracket.
        const qsizetype open = out.lastIndexOf(u'(');
        if (open >= 0)
            out.remove(open, 1);
    }
    return out;
}

// Removes empty "()" notes, leading quotes and 、, and trailing quotes, 、, 。 and colons: "'雾。'"
// becomes "雾".
QString cleanPiece(QString piece) {
    piece = piece.trimmed();
    static const QRegularExpression emptyNote(u"\\(\\s*\\)"_s);
    piece.remove(emptyNote);
    while (!piece.isEmpty() && (piece.front() == u'"' || piece.front() == u'\'' || piece.front() == u'、'))
        piece.remove(0, 1);
    while (!piece.isEmpty() && (piece.back() == u'"' || piece.back() == u'\'' || piece.back() == u'、' ||
                                piece.back() == u'。' || piece.back() == u'：' || piece.back() == u':'))
        piece.chop(1);
    return piece.trimmed();
}

// Splits only at separators outside parentheses; the result always has at least one part, and
// empty parts between adjacent separators are kept and later dropped for having no Chinese
// character.
QStringList splitTopLevel(const QString& text, QStringView separators) {
    QStringList parts;
    QString current;
    int depth = 0;
    for (QChar c : text) {
        if (c == u'(')
            ++depth;
        else if (c == u')' && depth > 0)
            --depth;
        if (depth == 0 && separators.contains(c)) {
            parts.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    parts.append(current);
    return parts;
}

} // namespace

// The ranges are the CJK Unified Ideographs, Extension A and the Compatibility Ideographs; any
// surrogate half also counts, so a character beyond the basic plane passes IsHan.
bool IsHan(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0xF900 && u <= 0xFAFF) ||
           c.isSurrogate();
}

bool HasHan(QStringView text) {
    for (QChar c : text) {
        // Surrogates are not counted here, so a piece needs at least one basic-plane ideograph.
        if (IsHan(c) && !c.isSurrogate())
            return true;
    }
    return false;
}

QString KeepGbk(const QString& text) {
    // The verdict for each character is cached in a static table shared by all calls, so each
    // character is encoded only once.
    static QHash<char32_t, bool> known;
    const QString normal = text.normalized(QString::NormalizationForm_C);
    QString out;
    out.reserve(normal.size());
    for (qsizetype i = 0; i < normal.size(); ++i) {
        const QChar c = normal[i];
        if (c.isHighSurrogate()) {
            // Characters beyond the basic plane are never in GBK.
            ++i;
            continue;
        }
        // ASCII characters are kept without asking the encoder.
        if (c.unicode() < 0x80) {
            out += c;
            continue;
        }
        auto it = known.constFind(c.unicode());
        if (it == known.constEnd()) {
            // A fresh encoder per character makes hasError refer to that character alone; a result
            // of exactly "?" is also taken as a character GBK cannot hold.
            QStringEncoder gbk("GBK");
            const QByteArray bytes = gbk.encode(QString(c));
            it = known.insert(c.unicode(), !gbk.hasError() && bytes != "?");
        }
        if (*it)
            out += c;
    }
    return out;
}

QString NormalizeWordClass(QStringView mark) {
    static const QHash<QString, QString> classes = {
        {u"n."_s, u"n."_s},       {u"v."_s, u"v."_s},        {u"vt."_s, u"vt."_s},     {u"vi."_s, u"vi."_s},
        {u"a."_s, u"adj."_s},     {u"adj."_s, u"adj."_s},    {u"ad."_s, u"adv."_s},    {u"adv."_s, u"adv."_s},
        {u"prep."_s, u"prep."_s}, {u"conj."_s, u"conj."_s},  {u"pron."_s, u"pron."_s}, {u"num."_s, u"num."_s},
        {u"int."_s, u"int."_s},   {u"interj."_s, u"int."_s}, {u"art."_s, u"art."_s},   {u"aux."_s, u"aux."_s},
        {u"abbr."_s, u"abbr."_s}, {u"pl."_s, u"n."_s},       {u"pref."_s, u"pref."_s}, {u"suf."_s, u"suf."_s},
        {u"det."_s, u"det."_s},   {u"excl."_s, u"int."_s},   {u"modal."_s, u"aux."_s},
    };
    // Keys are matched in lower case, so "N." maps to "n."; an unknown mark gives an empty string.
    return classes.value(mark.toString().toLower());
}

QString WordClassFamily(const QString& wordClass) {
    if (wordClass == u"n."_s)
        return u"n"_s;
    if (wordClass == u"v."_s || wordClass == u"vt."_s || wordClass == u"vi."_s)
        return u"v"_s;
    if (wordClass == u"adj."_s)
        return u"adj"_s;
    if (wordClass == u"adv."_s)
        return u"adv"_s;
    // Any other class is its own family, e.g. "prep." stays "prep.".
    return wordClass;
}

bool IsInflectionNote(QStringView line) {
    // Matches only at the start of the line: an English word, optional spaces, 的, up to six
    // characters, then a grammatical term, as in "bear的过去式".
    static const QRegularExpression note(
        u"^[A-Za-z'-]+\\s*的.{0,6}(过去|现在|复数|单数|第三人称|比较级|最高级|分词|变体|进行时)"_s);
    return note.match(line.toString()).hasMatch();
}

// Text inside parentheses, dots and ellipses are dropped; a trailing 的 or 地 is cut only when more
// than one character remains, so "(割后的)最生草" gives "最生草" and "安全的" gives "安全", while a lone "的"
// stays.
QString PieceCore(const QString& piece) {
    QString core;
    int depth = 0;
    for (QChar c : piece) {
        if (c == u'(' || c == u'（')
            ++depth;
        else if ((c == u')' || c == u'）') && depth > 0)
            --depth;
        else if (depth == 0 && c != u'.' && c != u'…')
            core += c;
    }
    core = core.trimmed();
    if (core.size() > 1 && (core.endsWith(u'的') || core.endsWith(u'地')))
        core.chop(1);
    return core;
}

QList<MeaningLine> ParseTranslation(const QString& translation) {
    // A class mark is one to seven letters and a dot; a subject field is one to eight characters
    // in square brackets, both read at the line start.
    static const QRegularExpression classMark(u"^([A-Za-z]{1,7}\\.)\\s*"_s);
    static const QRegularExpression domainMark(u"^\\[([^\\]]{1,8})\\]\\s*"_s);
    QList<MeaningLine> lines;
    for (QString raw : translation.split(kLiteralNewline)) {
        raw.remove(kLiteralReturn);
        QString text = raw.trimmed();
        if (text.isEmpty() || IsInflectionNote(text))
            continue;
        MeaningLine line;
        // The subject field may stand before or after the class mark: "[计] n. …", "art. [计] …";
        // a second class mark ("vt. vi. 窃取") is dropped, the first one counts.
        for (int pass = 0; pass < 3; ++pass) {
            const QRegularExpressionMatch domain = domainMark.match(text);
            if (domain.hasMatch()) {
                const QString field = domain.captured(1);
                if (field == u"网络"_s)
                    line.network = true;
                else
                    line.domain = field;
                text = text.mid(domain.capturedLength());
            }
            const QRegularExpressionMatch mark = classMark.match(text);
            if (mark.hasMatch()) {
                // An unknown mark ("un.") is dropped with the class left empty.
                if (line.wordClass.isEmpty())
                    line.wordClass = NormalizeWordClass(mark.captured(1));
                text = text.mid(mark.capturedLength());
            }
        }
        // Characters outside GBK are removed before brackets are unified, so the splitting below
        // only has to look for "(" and ")".
        text = normaliseBrackets(KeepGbk(text));
        // Groups are cut at semicolons and pieces at commas, both outside brackets; commas inside
        // notes have already become 、.
        for (const QString& group : splitTopLevel(text, u";；")) {
            QStringList pieces;
            QStringList longPieces;
            for (const QString& part : splitTopLevel(group, u",，")) {
                const QString piece = cleanPiece(part);
                // A piece without a Chinese character is dropped, and a repeat of a short piece
                // already kept in the same group is skipped.
                if (!HasHan(piece) || pieces.contains(piece))
                    continue;
                if (piece.size() > kLongPiece)
                    longPieces.append(piece);
                else
                    pieces.append(piece);
            }
            // A group keeps a long piece only when it has no short one, and then only its first.
            if (pieces.isEmpty() && !longPieces.isEmpty())
                pieces.append(longPieces.first());
            if (!pieces.isEmpty())
                line.groups.append(pieces);
        }
        // A line whose groups all came out empty is left out, even when it had a class mark.
        if (!line.groups.isEmpty())
            lines.append(line);
    }
    return lines;
}
