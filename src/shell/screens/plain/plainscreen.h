#pragma once

#include "screen.h"

// A screen that shows its panel and its operation hint and nothing more yet.
class PlainScreen final : public Screen {
public:
    explicit PlainScreen(QString useHint)
        : m_useHint(std::move(useHint)) {}

    void enter() override {}
    QString useHint() const override { return m_useHint; }

private:
    QString m_useHint;
};
