// SPDX-License-Identifier: GPL-3.0-or-later

#include "voiceplan.h"

#include "jiaomi.h"
#include "voicefile.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// The longest file name most file systems accept, in bytes of its UTF-8 form.
constexpr qsizetype kMaxFileNameBytes = 255;
constexpr QStringView kWavSuffix = u".wav";
// "请听写" (please write down what you hear), read before a dictation group.
constexpr QStringView kDictationPrompt = u"请听写";

// Only a whole blank-separated part is replaced, and the match is case-sensitive, so "sth" becomes
// "something" while "Sth" or "sths" pass through unchanged.
QString placeholderWord(const QString& part) {
    if (part == u"sth" || part == u"sth.")
        return u"something"_s;
    if (part == u"sth's")
        return u"something's"_s;
    if (part == u"sb" || part == u"sb.")
        return u"somebody"_s;
    if (part == u"sb's")
        return u"somebody's"_s;
    return part;
}

QString voicePath(const QString& name) {
    return kVoicesFolder + u'/' + name + kWavSuffix;
}

} // namespace

QString SpokenText(const QString& entry) {
    QStringList words;
    // SkipEmptyParts collapses runs of blanks, and dots are removed before the placeholder check.
    // So "do sth... for sb." gives "do", "something", "for" and "somebody". A part made only of
    // dots becomes empty and is dropped.
    for (QString part : entry.split(u' ', Qt::SkipEmptyParts)) {
        part.remove(u"..."_s);
        part.remove(u'…');
        if (!part.isEmpty())
            words.append(placeholderWord(part));
    }
    return words.join(u' ');
}

bool IsUsableVoiceName(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    // The limit counts the UTF-8 bytes of the full file name with ".wav": 251 ASCII characters fit
    // and 252 do not, while each CJK character counts three bytes.
    return (name + kWavSuffix).toUtf8().size() <= kMaxFileNameBytes;
}

VoicePlan PlanEntryVoices(const QStringList& entries) {
    QStringList texts;
    QSet<QString> entrySet;
    // Entries are deduplicated after VoiceLookupText, keeping the first occurrence, so the task
    // order follows the input order.
    for (const QString& raw : entries) {
        const QString entry = VoiceLookupText(raw);
        if (!entry.isEmpty() && !entrySet.contains(entry)) {
            entrySet.insert(entry);
            texts.append(entry);
        }
    }

    VoicePlan plan;
    QSet<QString> plannedNames;
    // Every text goes through add. Two texts whose encoded names coincide get one task, the one
    // planned first. Only an entry with an unusable name is reported; an unusable fallback is
    // skipped silently.
    const auto add = [&](const QString& text, bool isEntry) {
        const QString name = EncodeVoiceName(text);
        if (!IsUsableVoiceName(name)) {
            if (isEntry)
                plan.unusableEntries.append(text);
            return;
        }
        if (plannedNames.contains(name))
            return;
        plannedNames.insert(name);
        plan.tasks.append({SpokenText(text), SpeechLanguage::English, voicePath(name)});
    };
    for (const QString& entry : texts)
        add(entry, true);
    // Fallback names come after all entries, so that an entry of the same text keeps its own file.
    for (const QString& entry : texts) {
        const QString fallback = VoiceFallbackText(entry);
        // A fallback that is itself an entry already got its task in the first loop, and one whose
        // spoken text is empty would give the engine nothing to read.
        if (fallback != entry && !entrySet.contains(fallback) && !SpokenText(fallback).isEmpty())
            add(fallback, false);
    }
    return plan;
}

QList<VoiceTask> PlanFixedVoices() {
    QList<VoiceTask> tasks;
    for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
        const QString lower(QChar{letter});
        tasks.append({lower, SpeechLanguage::English, kLettersFolder + u'/' + lower + kWavSuffix});
    }
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        const QString upper(QChar{letter});
        // The capital-letter file speaks the lower-case letter, so "Letters/T.wav" and
        // "Letters/t.wav" say the same.
        tasks.append({upper.toLower(), SpeechLanguage::English, kLettersFolder + u'/' + upper + kWavSuffix});
    }
    // The prompt lies at the top of the program folder rather than under Voices or Letters, and it
    // is the only Mandarin task.
    tasks.append({kDictationPrompt.toString(), SpeechLanguage::Mandarin, kDictationPromptFile.toString()});
    return tasks;
}
