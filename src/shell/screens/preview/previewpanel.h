// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "linelayout.h"
#include "paintsurface.h"
#include "previewview.h"

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QToolButton;

// The preview page on the learning panel (under its top strip): the entry printed line by line,
// the familiarity row with the delete box, the spelling box with its right mark, the five buttons
// 上一个 / 下一个 / 自动播放 / 拼读 / 朗读, auto play's player bar and the note pane.
class PreviewPanel : public PaintSurface, public PreviewView {
    Q_OBJECT

public:
    // Where the page lies on the learning panel.
    static constexpr QRect kGeometry{15, 33, 970, 510};
    // The buttons under the entry, in order.
    enum Button { Previous, Next, AutoPlay, SpellOut, Speak, ButtonCount };
    // The player bar's buttons, in order.
    enum PlayerButton { Stop, Backward, Pause, Forward, PlayerButtonCount };

    explicit PreviewPanel(QWidget* parent);

    // What a key in the spelling box does first; true when it is used up there.
    void setKeyHandler(std::function<bool(int key, const QString& text)> handler) {
        m_keyHandler = std::move(handler);
    }

    QPushButton* button(Button which) const { return m_buttons[std::size_t(which)]; }
    QToolButton* playerButton(PlayerButton which) const { return m_playerButtons[std::size_t(which)]; }
    QRadioButton* fastButton() const { return m_fast; }
    QRadioButton* slowButton() const { return m_slow; }
    QWidget* playerBar() const { return m_playerBar; }
    PaintSurface* familiarityRow() const { return m_familiarity; }
    QCheckBox* deleteBox() const { return m_delete; }
    QLineEdit* spellingBox() const { return m_spelling; }
    QLabel* rightMark() const { return m_rightMark; }
    QTextEdit* notePane() const { return m_notes; }
    // The digit shown as current in the familiarity row; -1 for none.
    int currentDigit() const { return m_digit; }
    // The English example as drawn, word by word (page coordinates); empty without one.
    const LineLayout& exampleLayout() const { return m_exampleLayout; }
    // The band of the page where the example line lies.
    static QRect exampleBand();

    // ---- PreviewView
    void showPreview() override;
    void hidePreview() override;
    void showEntry(const PreviewPage& page) override;
    void showFamiliarity(int digit) override;
    void showDeleted(bool deleted) override;
    void setMarkingVisible(bool visible) override;
    void showFamiliarityNote(const QString& text) override;
    QString spellingText() const override;
    void setSpellingText(const QString& text) override;
    bool showsInvitation() const override { return m_invitation; }
    void setSpellingEnabled(bool enabled) override;
    void focusSpelling() override;
    void showRightMark(bool shown) override;
    void showPlayerBar(PlaySpeed speed, bool paused) override;
    void hidePlayerBar() override;

Q_SIGNALS:
    void buttonClicked(int button);
    void playerButtonClicked(int button);
    void speedChosen(PlaySpeed speed);
    void digitClicked(int digit);
    void deleteToggled(bool deleted);
    void spellingEdited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The pointer over the page gives the spelling box the keyboard once practice has begun.
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void drawFamiliarityRow(int hovered);
    void showInvitation();

    std::array<QPushButton*, ButtonCount> m_buttons{};
    std::array<QToolButton*, PlayerButtonCount> m_playerButtons{};
    QWidget* m_playerBar;
    QRadioButton* m_fast;
    QRadioButton* m_slow;
    PaintSurface* m_familiarity;
    QCheckBox* m_delete;
    PaintSurface* m_familiarityNote;
    QLineEdit* m_spelling;
    QLabel* m_rightMark;
    QTextEdit* m_notes;
    std::function<bool(int, const QString&)> m_keyHandler;
    int m_digit = -1;
    bool m_invitation = true;
    bool m_settingText = false;
    LineLayout m_exampleLayout;
};
