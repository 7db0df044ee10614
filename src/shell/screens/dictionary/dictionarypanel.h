// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dictionaryview.h"
#include "screenpanel.h"

#include <QLineEdit>
#include <QTextEdit>

class FrameView;
class QComboBox;
class QListWidget;
class QPushButton;
class Speaker;

// The line of the dictionary's query box: reports each key press before it changes the text, and
// Esc, which it keeps from the box.
class QueryLine final : public QLineEdit {
    Q_OBJECT

public:
    explicit QueryLine(QWidget* parent);

Q_SIGNALS:
    void keyPressed();
    void escapePressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The read-only box of the dictionary entry: reports Esc.
class EntryBox final : public QTextEdit {
    Q_OBJECT

public:
    explicit EntryBox(QWidget* parent);

Q_SIGNALS:
    void escapePressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The dictionary screen (词典): the query box with its history, the buttons beside it, the entry
// box and the list of phrases or words found. It reports what the user does through its signals
// and shows what the dictionary's controller asks for.
class DictionaryPanel final : public ScreenPanel, public DictionaryView {
    Q_OBJECT

public:
    DictionaryPanel(PictureStore& pictures, FrameView& frame, Speaker& speaker, QString programFolder,
                    QWidget* parent);

    QComboBox* queryBox() const { return m_query; }
    QueryLine* queryLine() const { return m_line; }
    EntryBox* entryBox() const { return m_entry; }
    QListWidget* phraseList() const { return m_list; }
    QPushButton* findButton() const { return m_find; }
    QPushButton* previousButton() const { return m_previous; }
    QPushButton* nextButton() const { return m_next; }
    QPushButton* copyButton() const { return m_copy; }
    QPushButton* speakButton() const { return m_speak; }

    // ---- DictionaryView
    void showQuery(const QString& text) override;
    void showEntry(const EntryText& entry) override;
    void setEntryVisible(bool visible) override;
    void showList(const QStringList& items) override;
    void showHistory(const QStringList& words) override;
    void focusQuery() override;
    void copyText(const QString& text) override;
    void speak(const QString& word) override;
    void leaveEntry() override;
    // Hands Esc to the window, whose exit routine ends the program.
    void exitProgram() override;

Q_SIGNALS:
    void queryKeyPressed();
    void queryEscapePressed();
    void queryTextChanged(const QString& text);
    void findRequested(const QString& text);
    void historyWordChosen(const QString& text);
    void listEntryChosen(const QString& text);
    void previousClicked();
    void nextClicked();
    void copyClicked();
    void speakClicked();
    void entrySelectionChanged(qsizetype length);
    void entryEscapePressed();

private:
    QPushButton* makeButton(const QString& caption, const QString& toolTip, int left);

    FrameView& m_frame;
    Speaker& m_speaker;
    QString m_programFolder;
    QComboBox* m_query;
    QueryLine* m_line;
    QPushButton* m_find = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_speak = nullptr;
    EntryBox* m_entry;
    QListWidget* m_list;
};
