// SPDX-License-Identifier: GPL-3.0-or-later

#include "postagger.h"

#include "failure.h"

#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

// Tagging 30 000 short sentences takes a few seconds; this leaves room for a slow machine.
constexpr int kTaggerTimeoutMs = 300000;

} // namespace

QList<QStringList> TagSentences(const PosTaggerSetup& setup, const QList<QStringList>& sentences) {
    QByteArray input;
    for (const QStringList& tokens : sentences) {
        for (const QString& token : tokens) {
            // Each sentence is sent as one line with its tokens joined by tabs, so an empty token,
            // a tab or a line break would put the tags out of step with the tokens; such a token
            // is rejected before the process is started.
            if (token.isEmpty() || token.contains(u'\t') || token.contains(u'\n'))
                throw Failure(u"tagger: a token that cannot be passed: \""_s + token + u'"');
        }
        // For example, {"I", "run"} is sent as "I\trun\n".
        input += tokens.join(u'\t').toUtf8() + '\n';
    }
    QProcess tagger;
    // Node gets the script and the modules folder as its two arguments.
    tagger.start(setup.node, {setup.script, setup.modules});
    if (!tagger.waitForStarted())
        throw Failure(u"tagger: "_s + setup.node + u" does not start: "_s + tagger.errorString());
    tagger.write(input);
    // Closing the input tells the script that no more sentences follow; without this the script
    // would keep waiting and the wait would time out.
    tagger.closeWriteChannel();
    // A crash, a non-zero exit code or a run past the timeout is a failure, and the tagger's error
    // output becomes the message.
    if (!tagger.waitForFinished(kTaggerTimeoutMs) || tagger.exitStatus() != QProcess::NormalExit ||
        tagger.exitCode() != 0)
        throw Failure(u"tagger failed: "_s + QString::fromUtf8(tagger.readAllStandardError()).trimmed());

    // The final line break leaves an empty piece after the last sentence, and the loop ignores it
    // because it stops at sentences.size().
    const QList<QByteArray> lines = tagger.readAllStandardOutput().split('\n');
    QList<QStringList> tags;
    for (qsizetype i = 0; i < sentences.size(); ++i) {
        // A missing line reads as no tags, and the count check rejects it unless the sentence has
        // no tokens.
        const QString line = i < lines.size() ? QString::fromUtf8(lines[i]) : QString();
        const QStringList lineTags = line.isEmpty() ? QStringList() : line.split(u'\t');
        if (lineTags.size() != sentences[i].size())
            throw Failure(u"tagger: sentence %1 has %2 tokens but %3 tags"_s.arg(i + 1)
                              .arg(sentences[i].size())
                              .arg(lineTags.size()));
        tags.append(lineTags);
    }
    return tags;
}

// All VB* tags become "v" and all JJ* tags become "adj" (VBD → "v", JJR → "adj"). NNP and NNPS
// give an empty family, so a capitalised word says nothing about its class.
QString FamilyOfTag(const QString& tag) {
    if (tag == u"NN"_s || tag == u"NNS"_s)
        return u"n"_s;
    if (tag.startsWith(u"VB"_s))
        return u"v"_s;
    if (tag.startsWith(u"JJ"_s))
        return u"adj"_s;
    if (tag == u"RB"_s || tag == u"RBR"_s || tag == u"RBS"_s)
        return u"adv"_s;
    if (tag == u"IN"_s)
        return u"prep."_s;
    if (tag == u"CC"_s)
        return u"conj."_s;
    // A modal ("whatever might happen") is the auxiliary, never the noun might (力量) or can (罐头).
    if (tag == u"MD"_s)
        return u"aux."_s;
    if (tag == u"PRP"_s || tag == u"PRP$"_s)
        return u"pron."_s;
    return {};
}

bool IsProperNounTag(const QString& tag) {
    return tag == u"NNP"_s || tag == u"NNPS"_s;
}
