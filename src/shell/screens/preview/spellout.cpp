// SPDX-License-Identifier: GPL-3.0-or-later

#include "spellout.h"

#include "speaker.h"

using namespace Qt::StringLiterals;

namespace {

constexpr float kBetweenLetters = 0.06f;
constexpr float kBeforeWord = 0.2f;

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

} // namespace

SpellOut::SpellOut(Speaker& speaker, QString lettersFolder, Wait wait)
    : m_speaker(speaker)
    , m_lettersFolder(std::move(lettersFolder))
    , m_wait(std::move(wait)) {}

QString SpellOut::letterFile(const QString& lettersFolder, QChar letter) {
    return lettersFolder + letter + u".wav"_s;
}

void SpellOut::spell(const QString& word, const QString& voiceFile, const std::function<bool()>& stillShown) {
    if (m_running) {
        m_stopped = true;
        return;
    }
    m_running = true;
    m_stopped = false;
    for (const QChar c : word) {
        if (m_stopped)
            break;
        if (!isAsciiLetter(c))
            continue;
        // Without the letter's recording the synthesiser names the letter.
        if (!m_speaker.PlayFileWait(letterFile(m_lettersFolder, c)))
            m_speaker.SpeakTextWait(QString(c.toUpper())); // a capital is read as its name
        // The waits let the window handle clicks: a button pressed now stops the letters.
        m_wait(kBetweenLetters);
    }
    if (!m_stopped)
        m_wait(kBeforeWord);
    if (!m_stopped && stillShown())
        m_speaker.SpeakWord(voiceFile, word);
    m_running = false;
}
