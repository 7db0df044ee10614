// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sentencetext.h"

#include <functional>
#include <optional>
#include <QList>
#include <QString>
#include <QStringList>

// A dictionary phrase ("take care of", "look forward to sth", "make up one's mind") as a pattern
// that finds it in an example sentence: its words in any inflected form, its placeholders ("sb",
// "sth", "one's", "oneself", "doing", "...") standing for the words that fill them.
class PhrasePattern {
public:
    // True when `tokenKey` is `literal` or one of its inflected forms.
    using FormTest = std::function<bool(const QString& tokenKey, const QString& literal)>;

    explicit PhrasePattern(const QString& phrase);

    // False for a text that is no usable phrase (digits, symbols, fewer than two fixed words).
    bool isValid() const { return m_valid; }
    bool hasPlaceholder() const { return m_placeholder; }
    // The fixed words, in lower case ("be" included).
    QStringList literals() const;
    QString firstLiteral() const;
    // The fixed word right after the first one, or empty when a placeholder follows it.
    QString secondLiteral() const;

    // A match whose first fixed word is token `start`: the indices of the tokens of the fixed
    // words, or no value.
    std::optional<QList<int>> matchAt(const QList<SentenceToken>& tokens, int start,
                                      const FormTest& isForm) const;

    // The words of a match as they stand, "..." where other words come between them: the form that
    // links the phrase to the sentence.
    static QString formOf(const QList<SentenceToken>& tokens, const QList<int>& matched);

private:
    enum class Kind { Literal, Be, Possessive, Reflexive, Ing, Slot };
    struct Element {
        Kind kind = Kind::Literal;
        QString word;
        int minTokens = 1;
        int maxTokens = 1;
    };

    bool matchFrom(const QList<SentenceToken>& tokens, int element, int token, const FormTest& isForm,
                   QList<int>& matched) const;
    bool matchesOne(const Element& e, const SentenceToken& token, const FormTest& isForm) const;

    QList<Element> m_elements;
    int m_first = -1; // index of the first fixed word
    bool m_valid = false;
    bool m_placeholder = false;
};
