#pragma once

// Stands in for the main window's progress window in the tests of a tab on its own.

#include "platform/ui/InputBlocker.h"
#include "platform/ui/ProgressScope.h"

#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

// Counts operations run inside one another as the main window does and, like it, keeps input
// from the watched pages while one runs: a page an operation left open takes no more clicks. It
// records the text (or "begin" for the selection's own), the positions and "end" of the
// outermost operation, and fails the test when an operation is still open as it goes.
class ProgressRecorder : public NestedProgress {
public:
    explicit ProgressRecorder(QStringList* calls = nullptr) : calls_(calls) {}
    ~ProgressRecorder() override { EXPECT_EQ(depth(), 0) << "an operation left the progress window up"; }

    void watch(QWidget& page) { input_.watch(page); }

protected:
    void showWindow(const QString& text) override
    {
        record(text.isEmpty() ? QStringLiteral("begin") : text);
        input_.block();
    }
    void moveBar(int position) override { record(QString::number(position)); }
    void hideWindow() override
    {
        record(QStringLiteral("end"));
        input_.unblock();
    }

private:
    void record(const QString& call)
    {
        if (calls_)
            *calls_ << call;
    }

    QStringList* calls_;
    InputBlocker input_;
};
