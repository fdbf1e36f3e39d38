#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QTextBrowser;
class QUrl;

// The help window: the program's help page in a browser, opened at the section of a help context
// (the anchor "ctx" + number). Links to other pages of the help folder open in the window; http
// and https links go to the desktop's browser; any other link is ignored.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page at the context's anchor. Throws FileError when the page cannot be read.
    void showContext(const QString& pagePath, int context);

    QTextBrowser* browser() const { return browser_; }

    // Hands a link to the desktop's browser.
    static void openInBrowser(const QUrl& url);

    // Opens a web link; the desktop's browser unless a test replaces it.
    std::function<void(const QUrl&)> openWebLink;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void followLink(const QUrl& url);

    QTextBrowser* browser_;
    QString helpFolder_;
};
