// SPDX-License-Identifier: GPL-3.0-or-later

#include "voicefile.h"

#include "guarded.h"
#include "jiaomi.h"
#include "lookups_p.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The voice folder is looked up under this exact spelling, with no case-insensitive search, so
// "<program folder>/Voices/<voice name>.wav" is the only place a voice is found.
constexpr QStringView kVoicesFolder = u"Voices";
constexpr QStringView kVoiceExtension = u".wav";

// A voice name comes from database text: it must name a file inside the voice folder.
bool isPlainFileName(const QString& name) {
    // Rejects an empty name, the two dot names, both path separators and a NUL character, so the
    // joined path names an entry directly inside the voice folder and never the folder itself or
    // its parent.
    return !name.isEmpty() && name != u"."_s && name != u".."_s && !name.contains(u'/') &&
           !name.contains(u'\\') && !name.contains(QChar(0));
}

QString existingVoiceFile(const QDir& voices, const QString& name) {
    if (!isPlainFileName(name))
        return {};
    const QString path = voices.absoluteFilePath(name + kVoiceExtension);
    // Only a regular file counts; a folder that happens to carry the voice name gives an empty
    // text.
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace

QString VoiceLookupText(const QString& word) {
    // Only blanks are cut, as everywhere the program trims a word.
    return lookups::TrimBlanks(word);
}

QString VoiceFallbackText(const QString& text) {
    if (!text.contains(u' '))
        return text;
    QString phrase = text;
    // Example: "as ... as" becomes "as   as" here and "as as" after merging; "pick sth up" becomes
    // "pick up". A trailing "sth" stays, because " sth " needs a blank on both sides.
    phrase.replace(u"..."_s, u" "_s);
    phrase.replace(u" sth "_s, u" "_s);
    phrase.replace(u" sb "_s, u" "_s);
    // A single replace pass turns three blanks into two, so it is repeated until no double blank
    // is left.
    while (phrase.contains(u"  "_s))
        phrase.replace(u"  "_s, u" "_s);
    return lookups::TrimBlanks(phrase);
}

QString FindVoiceFile(const QString& programFolder, const QString& word) {
    const QString trimmed = VoiceLookupText(word);
    if (trimmed.isEmpty())
        return {};
    QString name = EncodeVoiceName(trimmed);
    // The context lambda captures `name` by reference, so when it is built it shows the last name
    // tried, the fallback name included.
    return guarded(
        u"3070 ", [&]() -> QString { return u"Word:"_s + name + u","_s; }, QString(),
        [&] {
            const QDir voices(QDir(programFolder).filePath(kVoicesFolder.toString()));
            QString path = existingVoiceFile(voices, name);
            // The second lookup runs only for a phrase whose own file is missing.
            if (path.isEmpty() && trimmed.contains(u' ')) {
                name = EncodeVoiceName(VoiceFallbackText(trimmed));
                path = existingVoiceFile(voices, name);
            }
            return path;
        });
}
