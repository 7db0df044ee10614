// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsave.h"

#include "clock.h"
#include "guarded.h"
#include "reporter.h"
#include "resultstore.h"
#include "storagefault.h"
#include "vocabulary.h"
#include "worddb.h"

// For meaning questions WordUseCnt and ActiveWord keep the defaults of ModelFigures, and the word
// database is not read at all.
ModelFigures ModelFiguresFor(const WordDb& words, float jiyili, LearningItem learnKind, const Ask& ask) {
    ModelFigures figures;
    figures.Jiyili = jiyili;
    // Only the pass test of spelling and dictation reads the headword's figures.
    if (learnKind == LearningItem::Spelling || learnKind == LearningItem::Dictation) {
        figures.WordUseCnt = words.hWordUseCnt(ask.IndexID, ask.Kind);
        figures.ActiveWord = words.hIsActiveWord(ask.Word);
    }
    return figures;
}

bool SaveResult(ResultStore& store, const QString& userName, LearningItem learnKind, LearningWay learnWay,
                Ask& theAsk, const ModelFigures& figures) {
    try {
        // The outcome is only computed here, with the program clock's time; nothing is written and
        // the question is unchanged until the store succeeds.
        const ResultOutcome outcome =
            DecideResult(theAsk, learnKind, learnWay, figures, CurrentClock().now());

        // The saved row takes the entry's identity and sentence from the question and every new
        // value from the outcome. TimesBefore is the count before this answer, since the
        // question's own Times changes only in ApplyResult.
        SavedResult row;
        row.LearnKind = learnKind;
        row.RecID = theAsk.RecID;
        row.BookID = theAsk.BookID;
        row.BookName = theAsk.BookName;
        row.ItemID = theAsk.ItemID;
        row.WordID = theAsk.WordID;
        row.Kind = theAsk.Kind;
        row.SentID = theAsk.SentID;
        row.SentKind = theAsk.SentKind;
        row.Errors = theAsk.Errors;
        row.TimesBefore = theAsk.Times;
        row.Riqi1 = outcome.Riqi1;
        row.Riqi2 = outcome.Riqi2;
        row.Cs = outcome.Cs;
        row.Jg = outcome.Jg;
        row.Suxi = outcome.Suxi;
        row.Hg = outcome.Hg;
        row.Ljf = outcome.Ljf;
        row.Jfs = outcome.Jfs;
        row.Sk = outcome.Sk;
        row.Pjf = outcome.Pjf;
        row.Pjg = outcome.Pjg;

        // The question takes its new values only once they are stored.
        store.WriteResult(userName, row);
        // WriteResult throws on failure, so this step is skipped and the catch blocks below run
        // instead.
        ApplyResult(theAsk, outcome);
        return true;
    } catch (const ProgramEnd&) {
        throw;
    } catch (const Failure& failure) {
        // A full disk gets a plain message under the program's title; any other storage failure is
        // reported with code 6150 and its own description.
        if (ClassifyStorageFailure(failure.description()) == StorageFault::DiskFull)
            CurrentReporter().showMessage(kMessageTitle.toString(), kDiskFullSaveMessage.toString());
        else
            ReportError(FailureReportText(u"6150 ", QString(), failure.description()));
    } catch (const std::exception& e) {
        // Errors outside Failure are reported the same way, with their text read in the local
        // 8-bit encoding.
        ReportError(FailureReportText(u"6150 ", QString(), QString::fromLocal8Bit(e.what())));
    }
    // Every caught failure ends here: the result was not stored.
    return false;
}
