// SPDX-License-Identifier: GPL-3.0-or-later

#include "voicebuilder.h"

#include "failure.h"
#include "speechsynth.h"
#include "wavfile.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The files must be 22 050 Hz mono 16-bit; the engine's native rate, checked once it runs.
constexpr int kSampleRate = 22050;

const QStringList& voicesFor(SpeechLanguage language) {
    // British English ("en"), as the phonetics the program shows are British (ˈwɔːtə, ˈʃedjuːl).
    static const QStringList english{u"en"_s, u"en-us"_s};
    // espeak-ng 1.51's "cmn" voice reads the tone digits of its pinyin as English numbers
    // ("qing three ting one xie three"); its pinyin variant reads the same characters correctly.
    static const QStringList mandarin{u"cmn-latn-pinyin"_s, u"cmn"_s};
    return language == SpeechLanguage::Mandarin ? mandarin : english;
}

} // namespace

VoiceBuilder::VoiceBuilder(const QDir& programFolder, QTextStream& progress)
    : m_folder(programFolder)
    , m_progress(progress) {}

void VoiceBuilder::selectLanguage(SpeechLanguage language) {
    if (!m_synth) {
        m_synth = &SpeechSynth::instance();
        if (m_synth->sampleRate() != kSampleRate)
            throw Failure(
                u"espeak-ng speaks at %1 Hz instead of %2 Hz"_s.arg(m_synth->sampleRate()).arg(kSampleRate));
        m_synth->setWordsPerMinute(kEnglishWordsPerMinute);
    }
    if (m_hasLanguage && m_language == language)
        return;
    m_synth->useVoice(voicesFor(language));
    m_language = language;
    m_hasLanguage = true;
}

VoiceBuildCounts VoiceBuilder::build(const QList<VoiceTask>& tasks) {
    VoiceBuildCounts counts;
    const auto total = tasks.size();
    qsizetype done = 0;
    const auto report = [&] {
        m_progress << u"voices: %1/%2 (%3 written, %4 already present)"_s.arg(done)
                          .arg(total)
                          .arg(counts.written)
                          .arg(counts.present)
                   << Qt::endl;
    };
    for (const VoiceTask& task : tasks) {
        const QString path = m_folder.filePath(task.relativePath);
        if (QFileInfo::exists(path)) {
            ++counts.present;
        } else {
            selectLanguage(task.language);
            QList<qint16> samples;
            try {
                samples = m_synth->speak(task.text);
            } catch (const Failure&) {
                samples.clear(); // listed as unspoken below, like a text without sound
            }
            if (samples.isEmpty()) {
                counts.unspoken.append(task.text);
            } else {
                const QString folder = QFileInfo(path).path();
                if (!m_folder.mkpath(folder))
                    throw Failure(u"cannot create the folder "_s + folder);
                WriteWavFile(path, samples, m_synth->sampleRate());
                ++counts.written;
            }
        }
        ++done;
        if (done % kProgressStep == 0 && done < total)
            report();
    }
    report();
    return counts;
}
