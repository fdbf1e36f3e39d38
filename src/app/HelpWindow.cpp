/*
 * Shows local help pages in a QTextBrowser inside a top-level window. The browser's own link
 * handling is switched off, so every click goes through followLink. followLink resolves the link
 * against the current page, then either hands it to openWebLink or loads it if it lies inside the
 * folder of the page last opened by showContext. showContext therefore has to run before any local
 * link can open, since it sets that folder.
 */
#include "HelpWindow.h"

#include "NewsFeed.h"
#include "messages.h"
#include "platform/Errors.h"
#include "platform/messages.h"
#include "platform/ui/WindowOnScreen.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(AppMessages::helpCaption);
    resize(760, 600);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // With link opening off, anchorClicked reports every click and the browser loads nothing by
    // itself.
    browser_->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    // The default handler is the static openInBrowser; the member can be reassigned to catch web
    // links instead.
    openWebLink = &HelpWindow::openInBrowser;
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
}

void HelpWindow::showContext(const QString& pagePath, int context)
{
    const QFileInfo page(pagePath);
    if (!page.isFile() || !page.isReadable())
        throw FileError(PlatformMessages::fileReadFailed(pagePath));
    helpFolder_ = page.absolutePath();
    QUrl url = QUrl::fromLocalFile(page.absoluteFilePath());
    // The fragment picks the section, for example context 12 gives "#ctx12".
    url.setFragment(QStringLiteral("ctx") + QString::number(context));
    browser_->setSource(url);
    if (!isVisible())  // opening; afterwards it stays where the user puts it
        FitOnScreen(*this);
    show();
    raise();
    activateWindow();
}

// Escape closes the window, as it closes the program's dialogs.
void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    // Only an unmodified Escape closes; any other key, Shift+Escape included, goes to QWidget's
    // handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::followLink(const QUrl& url)
{
    const QUrl target = browser_->source().resolved(url);
    if (IsWebLink(target.toString())) {
        openWebLink(target);
        return;
    }
    if (!target.isLocalFile())
        return;
    // Only the pages of the help folder open here.
    const QString path = QFileInfo(target.toLocalFile()).absoluteFilePath();
    // The appended slash keeps a sibling folder with the same prefix out, such as "/help2/x.html"
    // for the folder "/help"; isFile also turns away folders and missing files.
    if (path.startsWith(helpFolder_ + QLatin1Char('/')) && QFileInfo(path).isFile())
        browser_->setSource(target);
}

void HelpWindow::openInBrowser(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}
