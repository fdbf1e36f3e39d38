#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

class QWidget;

// Builds the objects of a page the first time they are needed: when the page is first shown, or
// when anything asks for them before that (ensure). Until then the window starts without them.
//
// Controls made on a page that is already on the screen stay hidden unless shown; after a build
// on a shown page, the new controls that nothing hid are shown (or marked to show with their
// parent), as they would have been had the page been built while hidden.
class PagesOnDemand : public QObject {
public:
    PagesOnDemand();
    PagesOnDemand(const PagesOnDemand&) = delete;
    PagesOnDemand& operator=(const PagesOnDemand&) = delete;

    // `build` makes the objects of `page`; it runs at most once.
    void arm(QWidget& page, std::function<void()> build);
    // Builds now unless built (or being built) already; does nothing when not armed.
    void ensure();
    // Builds after `delay` of the event loop's own time unless built by then, so that neither the
    // start nor the page's first showing pays for it; while `busy` says an operation runs (or a
    // dialog waits for the user), it waits another `delay`.
    void ensureLater(std::chrono::milliseconds delay, std::function<bool()> busy);
    // Armed: the objects exist or will on first need.
    bool available() const { return page_ != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* page_ = nullptr;
    std::function<void()> build_;
    bool started_ = false;
    QTimer later_;
    std::function<bool()> busy_;
};

// Shows the controls under `root` that were made while their parent was already shown and that
// nothing has shown or hidden since; a control whose parent is hidden now shows with it.
void ShowControlsMadeLate(QWidget& root);
