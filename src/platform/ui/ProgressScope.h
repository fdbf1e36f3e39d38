#pragma once

#include <QString>

// The progress window of long operations as the operations see it. Operations reach it only
// through ProgressScope, which pairs every begin with its end on every way out of the
// operation, a failure included; a begin without its end would leave the main window taking no
// input for good.
class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;

protected:
    friend class ProgressScope;
    // text: the window's text; empty for the selection's "Подождите, пожалуйста.".
    virtual void beginProgress(const QString& text) = 0;
    virtual void stepProgress(int position) = 0;
    virtual void endProgress() = 0;
};

// One long operation under the progress window: begun when made, ended by end() or, at the
// latest, when it goes out of scope. It can be handed on (moved) to the code that finishes the
// operation, such as a timer that runs later.
class ProgressScope {
public:
    explicit ProgressScope(ProgressDisplay& display, const QString& text = QString());
    ProgressScope(ProgressScope&& other) noexcept;
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
    ProgressScope& operator=(ProgressScope&&) = delete;

    // Moves the bar; nothing once ended.
    void step(int position);
    // Ends the operation before the scope does; the rest of the code runs without the window.
    void end();

private:
    ProgressDisplay* display_;
};

// A progress display for operations run inside one another: the outermost one shows the window,
// moves its bar and hides it again; an inner one leaves the window to it.
class NestedProgress : public ProgressDisplay {
public:
    // Operations running now (0 when the window is hidden).
    int depth() const { return depth_; }

protected:
    virtual void showWindow(const QString& text) = 0;
    virtual void moveBar(int position) = 0;
    virtual void hideWindow() = 0;

private:
    void beginProgress(const QString& text) final;
    void stepProgress(int position) final;
    void endProgress() final;

    int depth_ = 0;
};
