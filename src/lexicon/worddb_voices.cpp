// SPDX-License-Identifier: GPL-3.0-or-later

#include "guarded.h"
#include "sql.h"
#include "worddb.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView kVoiceFolderName = u"Voices";
constexpr QStringView kComplete = u"yes";

} // namespace

QString VoiceFolder(const QString& programFolder) {
    const QDir folder(programFolder);
    // The exact spelling is tried first with a case-sensitive filter; only when it is absent are
    // the subfolders scanned for any casing.
    const QStringList found =
        folder.entryList({kVoiceFolderName.toString()}, QDir::Dirs | QDir::CaseSensitive);
    if (!found.isEmpty())
        return folder.filePath(found.constFirst());
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (name.compare(kVoiceFolderName, Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    // Without any such folder the path of "Voices" is still returned, so callers can create it
    // there.
    return folder.filePath(kVoiceFolderName.toString());
}

int CountVoiceFiles(const QString& programFolder) {
    // Hidden files count too; subfolders do not. A missing folder lists nothing, which gives 0.
    return int(QDir(VoiceFolder(programFolder)).entryList(QDir::Files | QDir::Hidden).size());
}

bool WordDb::hIsFullVoice() const {
    return guarded(u"7015 ", QString(), false, [&] {
        const QString stored = QueryValue(connection(), u"SELECT IsFull FROM Phones LIMIT 1"_s).toString();
        // A stored "yes" answers without listing the folder.
        if (stored == kComplete)
            return true;
        if (CountVoiceFiles(m_programFolder) < kFullVoiceFileCount)
            return false;
        // Storing "yes" lets later calls skip the folder count. SetCopyVoices throws on failure,
        // and guarded turns that into false.
        SetCopyVoices();
        return true;
    });
}

void WordDb::SetCopyVoices() const {
    // When the update changes no row, which is the case for an empty Phones table, a single row is
    // inserted instead.
    if (Execute(connection(), u"UPDATE Phones SET IsFull = ?"_s, {kComplete.toString()}) == 0)
        Execute(connection(), u"INSERT INTO Phones(IsFull) VALUES (?)"_s, {kComplete.toString()});
}
