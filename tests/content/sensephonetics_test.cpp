// SPDX-License-Identifier: GPL-3.0-or-later

// Transcriptions by word class: espeak-ng's readings in the notation of the data, and which senses
// get one of their own.

#include "contentmodel.h"
#include "espeakreader.h"
#include "sensephonetics.h"

#include <gtest/gtest.h>
#include <QHash>

using namespace Qt::StringLiterals;

namespace {

TEST(TextbookTranscription, WritesTheEnginesReadingAsTheDataDoes) {
    const struct {
        QString engine;
        QString textbook;
    } cases[] = {
        {u"hˈaʊs"_s, u"haʊs"_s},              // one syllable: no stress mark
        {u"tˈiə"_s, u"tɪə"_s},                // iə is the diphthong ɪə
        {u"ɹɪkˈɔːd"_s, u"rɪˈkɔːd"_s},         // ɹ is r; the mark goes before the onset k
        {u"ɹˈɛkɔːd"_s, u"ˈrekɔːd"_s},         // ɛ is e; a word-initial onset
        {u"ɐbjˈuːs"_s, u"əˈbjuːs"_s},         // ɐ is ə; bj is an onset
        {u"kəntɹˈakt"_s, u"kənˈtrækt"_s},     // a is æ; tr is an onset, ntr is not
        {u"kənstɹˈʌkt"_s, u"kənˈstrʌkt"_s},   // str
        {u"ɪŋkɹˈiːs"_s, u"ɪŋˈkriːs"_s},       // ŋkr is no onset
        {u"ɛkspˈɔːt"_s, u"ekˈspɔːt"_s},       // sp, not ksp
        {u"ɒbdʒˈɛkt"_s, u"ɒbˈdʒekt"_s},       // dʒ is one consonant
        {u"ˈatɹɪbjˌuːt"_s, u"ˈætrɪˌbjuːt"_s}, // secondary stress too
        {u"faɪnˈans"_s, u"faɪˈnæns"_s},       // a of aɪ stays
        {u"ɡɹˈadjuːˌeɪt"_s, u"ˈgrædjuːˌeɪt"_s},
        {u"pɹədjˈuːs"_s, u"prəˈdjuːs"_s},
        {u"lˈɒx"_s, QString()},  // x is no letter of the notation
        {u"bˈʌʔn"_s, QString()}, // nor the glottal stop
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.engine.toStdString());
        EXPECT_EQ(TextbookTranscription(c.engine), c.textbook);
    }
}

// A headword of the given senses (class, meaning) with the dictionary's transcription.
Headword Word(const QString& text, const QString& phonetic, const QStringList& classes) {
    Headword word;
    word.text = text;
    word.phonetic = phonetic;
    for (const QString& wordClass : classes) {
        Sense sense;
        sense.wordClass = wordClass;
        sense.pieces = {u"义"_s};
        word.senses.append(sense);
    }
    return word;
}

// The engine's readings as espeak-ng 1.51 gives them, by text.
const QHash<QString, QString> kReadings{
    {u"the record"_s, u"ðə ɹˈɛkɔːd"_s},
    {u"to record"_s, u"tə ɹɪkˈɔːd"_s},
    {u"it is record"_s, u"ɪt ɪz ɹˈɛkɔːd"_s},
    {u"the house"_s, u"ðə hˈaʊs"_s},
    {u"to house"_s, u"tə hˈaʊz"_s},
    {u"the close"_s, u"ðə klˈəʊs"_s},
    {u"to close"_s, u"tə klˈəʊz"_s},
    {u"it is close"_s, u"ɪt ɪz klˈəʊs"_s},
    {u"to live"_s, u"tə lˈɪv"_s},
    {u"it is live"_s, u"ɪt ɪz lˈaɪv"_s},
    {u"the minute"_s, u"ðə mˈɪnɪt"_s},
    {u"to minute"_s, u"tə mˈɪnɪt"_s},
    {u"the export"_s, u"ðɪ ˈɛkspɔːt"_s},
    {u"to export"_s, u"tʊ ɛkspˈɔːt"_s},
    {u"the ok"_s, u"ðɪ ˌəʊkˈeɪ"_s},
    {u"to ok"_s, u"tʊ ˈəʊ kˈeɪ"_s},
};

QString FakeRead(const QString& text) {
    return kReadings.value(text);
}

TEST(GiveSensePhonetics, ClassesThatReadDifferentlyGetTheirOwnTranscriptions) {
    ContentModel model;
    model.add(Word(u"record"_s, u"rɪˈkɔːd"_s, {u"n."_s, u"vt."_s, u"adj."_s}));
    model.add(Word(u"house"_s, u"haʊs"_s, {u"n."_s, u"vt."_s, u"vi."_s}));
    model.add(Word(u"close"_s, u"kləʊz"_s, {u"adj."_s, u"vt."_s, u"n."_s}));
    model.add(Word(u"live"_s, u"lɪvˌlaɪv"_s, {u"adj."_s, u"vi."_s}));
    model.add(Word(u"minute"_s, u"ˈmɪnɪt"_s, {u"n."_s, u"vt."_s}));
    model.add(Word(u"export"_s, u"ɪkˈspɔːt"_s, {u"n."_s, u"vt."_s}));
    model.add(Word(u"ok"_s, u"ˌəʊˈkeɪ"_s, {u"n."_s, u"vt."_s}));
    Headword tear = Word(u"tear"_s, u"tɪə"_s, {u"n."_s, u"n."_s, u"vi."_s, u"vt."_s});
    const QStringList tearMeanings{u"泪滴，眼泪"_s, u"扯，撕"_s, u"流泪"_s, u"撕裂"_s};
    for (qsizetype i = 0; i < tearMeanings.size(); ++i)
        tear.senses[i].pieces = tearMeanings[i].split(u'，');
    model.add(tear);

    EXPECT_EQ(GiveSensePhonetics(model, FakeRead), 6);

    const auto phonetics = [&](const QString& word) {
        QStringList list;
        for (const Sense& sense : model.headwords[model.find(word)].senses)
            list.append(sense.phonetic);
        return list;
    };
    // The dictionary's transcription stays with the class it was written for (empty: the headword's).
    EXPECT_EQ(phonetics(u"record"_s), (QStringList{u"ˈrekɔːd"_s, QString(), u"ˈrekɔːd"_s}));
    EXPECT_EQ(phonetics(u"house"_s), (QStringList{QString(), u"haʊz"_s, u"haʊz"_s}));
    EXPECT_EQ(phonetics(u"export"_s), (QStringList{u"ˈekspɔːt"_s, QString()})) << "ekˈspɔːt is near enough";
    // Written by hand: close is kləʊs as an adjective, kləʊz as a verb and as a noun (结束); tear is
    // tɪə where the meaning is about tears, teə otherwise, whatever the class.
    EXPECT_EQ(phonetics(u"close"_s), (QStringList{u"kləʊs"_s, QString(), QString()}));
    EXPECT_EQ(phonetics(u"tear"_s), (QStringList{QString(), u"teə"_s, QString(), u"teə"_s}));
    // A transcription near neither reading stands for none of them.
    EXPECT_EQ(phonetics(u"live"_s), (QStringList{u"laɪv"_s, u"lɪv"_s}));
    EXPECT_EQ(phonetics(u"minute"_s), (QStringList{QString(), QString()})) << "the classes read alike";
    EXPECT_EQ(phonetics(u"ok"_s), (QStringList{QString(), QString()})) << "a reading of two words is left";
}

// The real engine: its British voice tells the classes of record and house apart.
TEST(EspeakReadAloud, ReadsNounsAndVerbsApart) {
    const ReadAloud read = EspeakReadAloud();
    ContentModel model;
    model.add(Word(u"record"_s, u"rɪˈkɔːd"_s, {u"n."_s, u"vt."_s}));
    model.add(Word(u"house"_s, u"haʊs"_s, {u"n."_s, u"vt."_s}));
    model.add(Word(u"apple"_s, u"ˈæpl"_s, {u"n."_s}));
    EXPECT_EQ(GiveSensePhonetics(model, read), 2);
    EXPECT_EQ(model.headwords[model.find(u"record"_s)].senses[0].phonetic, u"ˈrekɔːd"_s);
    EXPECT_EQ(model.headwords[model.find(u"house"_s)].senses[1].phonetic, u"haʊz"_s);
    EXPECT_TRUE(model.headwords[model.find(u"apple"_s)].senses[0].phonetic.isEmpty());
}

} // namespace
