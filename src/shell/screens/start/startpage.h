// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "paintsurface.h"
#include "startchoices.h"

#include <array>
#include <QStringList>

class PictureButton;
class PictureStore;

// The start page of the learning screen (968 × 456 at (16, 75) of the learning panel): the five
// learning-way picture buttons, a title, an explanation line, and the start-page message (its
// picture at (35, 345) and up to three lines beside it). The page keeps what it shows and prints
// it again whenever a part changes.
class StartPage : public PaintSurface {
    Q_OBJECT

public:
    static constexpr QRect kGeometry{16, 75, 968, 456};

    StartPage(PictureStore& pictures, QWidget* parent);

    // Loads the normal and hover pictures of the learning-way buttons (once).
    void loadWayPictures();
    PictureButton* wayButton(int button) const { return m_ways[static_cast<std::size_t>(button)]; }
    // Where learning-way button `button` stands on the page.
    static QPoint wayButtonPos(int button);

    // The title and the explanation line; either may be empty.
    void setTitleAndLine(const QString& title, const QString& line);
    void setLine(const QString& line);
    // Removes the title, the line and the message lines.
    void clearTexts();

    // Shows `picture` and `text` cut into the message lines; an empty text shows no message.
    void showMessage(const QString& picture, const QString& text);
    // Hides the message picture (the message lines stay until the page is cleared).
    void hideMessagePicture();
    PaintSurface* messagePicture() const { return m_picture; }
    const QStringList& messageLines() const { return m_messageLines; }

    const QString& title() const { return m_title; }
    const QString& line() const { return m_line; }

Q_SIGNALS:
    void wayClicked(int button);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void render();

    PictureStore& m_pictures;
    std::array<PictureButton*, kLearnWayButtons> m_ways{};
    PaintSurface* m_picture;
    QString m_title;
    QString m_line;
    QStringList m_messageLines;
    bool m_picturesLoaded = false;
};
