#pragma once

#include "selection/ui/SelectionLinks.h"

// The progress window around one operation of the page: begun on construction, stepped, and
// ended on every way out, a failure included.
class ProgressSteps {
public:
    explicit ProgressSteps(SelectionLinks& links) : links_(links) { links_.beginProgress(); }
    ~ProgressSteps()
    {
        links_.stepProgress(100);
        links_.endProgress();
    }
    ProgressSteps(const ProgressSteps&) = delete;
    ProgressSteps& operator=(const ProgressSteps&) = delete;

    void step(int position) { links_.stepProgress(position); }

private:
    SelectionLinks& links_;
};
