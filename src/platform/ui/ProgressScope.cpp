/*
 * A scope holds its display until end() takes the pointer, so each begin meets one end: by hand,
 * at destruction, or in the scope it was moved to. NestedProgress counts the open scopes.
 */
#include "ProgressScope.h"

#include <utility>

ProgressScope::ProgressScope(ProgressDisplay& display, const QString& text) : display_(&display)
{
    display_->beginProgress(text);
}

ProgressScope::ProgressScope(ProgressScope&& other) noexcept : display_(std::exchange(other.display_, nullptr)) {}

ProgressScope::~ProgressScope()
{
    end();
}

void ProgressScope::step(int position)
{
    if (display_)
        display_->stepProgress(position);
}

void ProgressScope::end()
{
    if (ProgressDisplay* display = std::exchange(display_, nullptr))
        display->endProgress();
}

void NestedProgress::beginProgress(const QString& text)
{
    if (depth_ == 0)
        showWindow(text);
    ++depth_;
}

void NestedProgress::stepProgress(int position)
{
    if (depth_ == 1)
        moveBar(position);
}

void NestedProgress::endProgress()
{
    // An extra end at depth zero changes nothing.
    if (depth_ > 0 && --depth_ == 0)
        hideWindow();
}
