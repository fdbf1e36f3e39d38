#pragma once

#include "platform/ui/ProgressScope.h"

// The progress window of a tab measured on its own: it counts the operations and shows nothing.
// For benchmarks only: tests of a tab use ProgressRecorder, which checks that every operation ends.
class NoProgressWindow : public NestedProgress {
protected:
    void showWindow(const QString&) override {}
    void moveBar(int) override {}
    void hideWindow() override {}
};
