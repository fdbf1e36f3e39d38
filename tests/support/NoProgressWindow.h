#pragma once

#include "platform/ui/ProgressScope.h"

// The progress window of a tab measured on its own: it counts the operations and shows nothing.
class NoProgressWindow : public NestedProgress {
protected:
    void showWindow(const QString&) override {}
    void moveBar(int) override {}
    void hideWindow() override {}
};
