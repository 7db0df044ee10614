#include "voicefile.h"

#include "guarded.h"
#include "jiaomi.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView kVoicesFolder = u"Voices";
constexpr QStringView kVoiceExtension = u".wav";

// Only blanks are cut, as everywhere the program trims a word.
QString trimmedBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.sliced(first, last - first);
}

// A voice name comes from database text: it must name a file inside the voice folder.
bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && name != u"."_s && name != u".."_s && !name.contains(u'/') &&
           !name.contains(u'\\') && !name.contains(QChar(0));
}

QString existingVoiceFile(const QDir& voices, const QString& name) {
    if (!isPlainFileName(name))
        return {};
    const QString path = voices.absoluteFilePath(name + kVoiceExtension);
    return QFileInfo(path).isFile() ? path : QString();
}

// The phrase without its free parts: "..." and the placeholders " sth " and " sb " become one blank.
QString withoutFreeParts(QString phrase) {
    phrase.replace(u"..."_s, u" "_s);
    phrase.replace(u" sth "_s, u" "_s);
    phrase.replace(u" sb "_s, u" "_s);
    while (phrase.contains(u"  "_s))
        phrase.replace(u"  "_s, u" "_s);
    return trimmedBlanks(phrase);
}

} // namespace

QString FindVoiceFile(const QString& programFolder, const QString& word) {
    const QString trimmed = trimmedBlanks(word);
    if (trimmed.isEmpty())
        return {};
    QString name = EncodeVoiceName(trimmed);
    return guarded(
        u"3070 ", [&]() -> QString { return u"Word:"_s + name + u","_s; }, QString(),
        [&] {
            const QDir voices(QDir(programFolder).filePath(kVoicesFolder.toString()));
            QString path = existingVoiceFile(voices, name);
            if (path.isEmpty() && trimmed.contains(u' ')) {
                name = EncodeVoiceName(withoutFreeParts(trimmed));
                path = existingVoiceFile(voices, name);
            }
            return path;
        });
}
