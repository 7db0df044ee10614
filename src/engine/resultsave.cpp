#include "resultsave.h"

#include "clock.h"
#include "guarded.h"
#include "resultstore.h"
#include "vocabulary.h"
#include "worddb.h"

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

void SaveResult(ResultStore& store, const QString& userName, LearningItem learnKind, LearningWay learnWay,
                Ask& theAsk, const ModelFigures& figures) {
    guarded(u"6150 ", QString(), [&] {
        const ResultOutcome outcome =
            DecideResult(theAsk, learnKind, learnWay, figures, CurrentClock().now());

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

        // The question shows its new values in the group summary even if the write fails.
        ApplyResult(theAsk, outcome);
        store.WriteResult(userName, row);
    });
}
