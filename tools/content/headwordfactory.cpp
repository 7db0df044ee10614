// SPDX-License-Identifier: GPL-3.0-or-later

#include "headwordfactory.h"

#include "difficulty.h"
#include "ecdict.h"
#include "meaningparser.h"

#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSensesPerLine = 3;
constexpr int kPiecesPerSense = 3;
constexpr int kPiecesForOneSense = 4; // a line of up to this many pieces stays one sense
constexpr int kSensesPerFamily = 4;
constexpr int kSpecialistLines = 2;
constexpr int kPhraseSenses = 1; // a phrase is learned as one meaning

// Packs the groups of a line into senses of at most kPiecesPerSense pieces without splitting a
// group (a longer group keeps its first pieces); a line of one short group stays one sense.
QList<QStringList> sensesOfLine(const MeaningLine& line) {
    QList<QStringList> senses;
    if (line.groups.size() == 1) {
        const QStringList& pieces = line.groups.first();
        if (pieces.size() <= kPiecesForOneSense)
            return {pieces};
        for (qsizetype i = 0; i < pieces.size() && senses.size() < 2; i += kPiecesPerSense)
            senses.append(pieces.mid(i, kPiecesPerSense));
        return senses;
    }
    QStringList current;
    for (const QStringList& group : line.groups) {
        const QStringList pieces = group.mid(0, kPiecesPerSense);
        if (!current.isEmpty() && current.size() + pieces.size() > kPiecesPerSense) {
            senses.append(current);
            current.clear();
            if (senses.size() == kSensesPerLine)
                return senses;
        }
        current += pieces;
    }
    if (!current.isEmpty() && senses.size() < kSensesPerLine)
        senses.append(current);
    return senses;
}

QList<MeaningLine> usableLines(const QList<MeaningLine>& lines) {
    QList<MeaningLine> general;
    QList<MeaningLine> specialist;
    QList<MeaningLine> web;
    // A name ("[人名] 坎斯") is a transliteration, no meaning to learn.
    // Slang, vulgar or derogatory lines ("n. [俚]灾难") are not for school learners either.
    static const QStringList nameFields = {u"人名"_s, u"地名"_s, u"姓氏"_s};
    static const QStringList slangFields = {u"俚"_s, u"俗"_s, u"粗"_s, u"卑"_s, u"贬"_s, u"俚语"_s};
    for (const MeaningLine& line : lines) {
        if (nameFields.contains(line.domain) || slangFields.contains(line.domain))
            continue;
        if (line.network)
            web.append(line);
        else if (!line.domain.isEmpty())
            specialist.append(line);
        else
            general.append(line);
    }
    if (!general.isEmpty())
        return general;
    if (!specialist.isEmpty())
        return specialist.mid(0, kSpecialistLines);
    return web.mid(0, 1);
}

bool isCapitalised(const QString& word) {
    return !word.isEmpty() && word[0].isUpper();
}

} // namespace

QString SenseMeaning(const Sense& sense) {
    return sense.pieces.join(u"，"_s);
}

QString NormalizePhonetic(const QString& phonetic) {
    QString p = phonetic;
    // Only the first of alternative transcriptions: "dʌz; dәz", "'ælɒi. ә'lɒi", "'bai,pedəl,bai'pe-".
    for (const QString& separator : {u";"_s, u". "_s}) {
        const qsizetype alternative = p.indexOf(separator);
        if (alternative >= 0)
            p.truncate(alternative);
    }
    const qsizetype lastComma = p.lastIndexOf(u',');
    if (lastComma >= 0 && p.trimmed().endsWith(u'-'))
        p.truncate(lastComma);
    p.replace(QChar(0x04D9), QChar(0x0259)); // Cyrillic schwa → IPA schwa
    p.replace(QChar(0x0454), QChar(0x025B)); // Cyrillic ie → open e
    p.replace(QChar(0x03B5), QChar(0x025B)); // Greek epsilon → open e
    p.replace(QChar(0x0261), u'g');          // script g → g, as the rest of the data writes it
    static const QRegularExpression lostSchwa(u"\\\\+"_s);
    p.replace(lostSchwa, u"ə"_s); // a damaged long schwa: "v\\\\:s" is "vəːs"
    p.replace(u'^', u'g');        // a damaged script g: "'^rændtʃaild" is grandchild
    p.remove(u'@');
    p.remove(u'?');
    static const QRegularExpression emptyNote(u"\\(\\s*\\)"_s);
    p.remove(emptyNote);
    // ASCII marks as the IPA writes them: length ː, primary stress ˈ, secondary stress ˌ.
    p.replace(u':', QChar(0x02D0));
    p.replace(u'\'', QChar(0x02C8));
    p.replace(u'.', QChar(0x02CC));
    p.replace(u',', QChar(0x02CC));
    // ECDICT writes the long and the diphthong open o with the short-o letter: "ɒː" → "ɔː", "ɒi" → "ɔi".
    p.replace(u"ɒː"_s, u"ɔː"_s);
    p.replace(u"ɒi"_s, u"ɔi"_s);
    return ModernIpa(p.simplified());
}

QString ModernIpa(const QString& phonetic) {
    // A transcription with a letter of the modern notation is already written in it.
    static const QRegularExpression modernLetter(u"[ɪʊɜ]"_s);
    if (phonetic.contains(modernLetter))
        return phonetic;
    QString p = phonetic;
    // Diphthongs first, so that their second letters are not read as short vowels.
    const std::pair<QStringView, QStringView> diphthongs[] = {
        {u"ai", u"aɪ"}, {u"au", u"aʊ"}, {u"ei", u"eɪ"}, {u"ɔi", u"ɔɪ"}, {u"əu", u"əʊ"},
        {u"ou", u"əʊ"}, {u"iə", u"ɪə"}, {u"uə", u"ʊə"}, {u"ɛə", u"eə"},
    };
    for (const auto& [old, modern] : diphthongs)
        p.replace(old.toString(), modern.toString());
    p.replace(u"əː"_s, u"ɜː"_s);
    p.replace(u"aː"_s, u"ɑː"_s);
    p.replace(u'ɛ', u'e');
    // Short i, u and o: a letter not lengthened by ː; a final i or u (happy, to) keeps its letter.
    static const QRegularExpression shortI(u"i(?!ː)(?=.)"_s);
    static const QRegularExpression shortU(u"u(?!ː)(?=.)"_s);
    static const QRegularExpression shortO(u"ɔ(?![ːɪ])"_s);
    p.replace(shortI, u"ɪ"_s);
    p.replace(shortU, u"ʊ"_s);
    p.replace(shortO, u"ɒ"_s);
    return p;
}

std::optional<Headword> MakeWordHeadword(const EcdictEntry& entry) {
    Headword word;
    word.text = entry.word;
    word.kind = 1;
    word.phonetic = NormalizePhonetic(entry.phonetic);
    word.exams = entry.exams;
    word.rank = FrequencyRank(entry);
    word.nandu = WordNandu(entry.exams, word.rank, isCapitalised(entry.word));
    word.familyOrder = entry.pos;

    QStringList families;
    QHash<QString, int> perFamily;
    QSet<QString> seenPieces;
    for (const MeaningLine& line : usableLines(ParseTranslation(entry.translation))) {
        const QString family = WordClassFamily(line.wordClass);
        for (QStringList pieces : sensesOfLine(line)) {
            if (perFamily.value(family) >= kSensesPerFamily)
                break;
            // The same meaning under two classes of one family (vt. and vi.) is shown once.
            QStringList fresh;
            for (const QString& piece : pieces) {
                if (!seenPieces.contains(family + u'|' + piece))
                    fresh.append(piece);
            }
            if (fresh.isEmpty())
                continue;
            for (const QString& piece : fresh)
                seenPieces.insert(family + u'|' + piece);
            Sense sense;
            sense.wordClass = line.wordClass;
            sense.pieces = fresh;
            sense.nandu = word.nandu;
            if (!families.contains(family)) {
                families.append(family);
                word.items.append(Item{});
            }
            word.items[families.indexOf(family)].senses.append(int(word.senses.size()));
            word.senses.append(sense);
            perFamily[family] += 1;
        }
    }
    if (word.senses.isEmpty())
        return std::nullopt;
    const QList<int> counts = SplitUseCount(WordUseCount(word.rank), int(word.senses.size()));
    for (int i = 0; i < word.senses.size(); ++i)
        word.senses[i].cnt = counts[i];
    return word;
}

std::optional<Headword> MakePhraseHeadword(const EcdictEntry& entry) {
    const QList<MeaningLine> lines = usableLines(ParseTranslation(entry.translation));
    if (lines.isEmpty())
        return std::nullopt;
    Headword phrase;
    // "help sb. to" is written with the placeholders as the program expands them: "help sb to".
    phrase.text = entry.word;
    static const QRegularExpression placeholderDot(u"\\b(sb|sth)\\.(?=\\s|$)"_s);
    phrase.text.replace(placeholderDot, u"\\1"_s);
    phrase.kind = 2;
    phrase.exams = entry.exams;
    phrase.rank = kUnknownRank;
    for (const QStringList& pieces : sensesOfLine(lines.first())) {
        if (phrase.senses.size() == kPhraseSenses)
            break;
        Sense sense;
        sense.wordClass = lines.first().wordClass;
        sense.pieces = pieces;
        // The rest of the line: the phrase's sentences may show one of them ("turn out": 打扫,
        // 驱逐, … 结果是), see ChoosePhraseMeanings.
        for (const QStringList& group : lines.first().groups) {
            for (const QString& piece : group) {
                if (!sense.pieces.contains(piece) && !sense.laterPieces.contains(piece))
                    sense.laterPieces.append(piece);
            }
        }
        phrase.items.append(Item{{int(phrase.senses.size())}});
        phrase.senses.append(sense);
    }
    return phrase;
}
