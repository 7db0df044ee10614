// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

// One answer choice of a meaning question ("知道", "不知道", "有印象"): a round mark, filled when
// chosen, and its caption. The caption turns blue under the pointer. A released mouse button is
// reported with the pointer's screen x.
class ChoiceOption : public QWidget {
    Q_OBJECT

public:
    ChoiceOption(int index, QWidget* parent);

    int index() const { return m_index; }
    void setCaption(const QString& caption, qreal size);
    const QString& caption() const { return m_caption; }
    void setColour(const QColor& colour);
    QColor colour() const { return m_colour; }
    // The colour the caption shows now (blue while hovered).
    QColor shownColour() const;
    void setChosen(bool chosen);
    bool isChosen() const { return m_chosen; }
    void setHovered(bool hovered);
    bool isHovered() const { return m_hovered; }

Q_SIGNALS:
    void released(int index, Qt::MouseButton button, int screenX);
    void hovered(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_index;
    QString m_caption;
    qreal m_size = 14;
    QColor m_colour;
    bool m_chosen = false;
    bool m_hovered = false;
};
