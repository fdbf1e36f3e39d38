#pragma once

#include "platform/BackgroundWork.h"
#include "platform/http/HttpDownload.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>

// One item of the distributor's news feed.
struct Tnew {
    QString Title;        // every "&quot;" turned into a double quote
    QString PubDate;      // as written in the feed, at most 50 characters
    QString Description;
    QString Link;
};

enum class NewsStatus {
    Ok,           // the feed was read (it may hold no items)
    Unavailable,  // the download failed
    Malformed,    // the document is not well-formed XML or not shaped like a feed
};

struct NewsDocument {
    NewsStatus status = NewsStatus::Malformed;
    QList<Tnew> items;
    int nodeCount = 0;  // child elements of the channel
};

// Reads a feed: the document element's first child element is the channel; its first five child
// elements are passed over and every later one is an item, whatever its name, with the texts of
// its child elements "title", "pubDate", "description" and "link" (empty when missing). A
// document with a document type declaration is refused, so no entity of its own is expanded
// and nothing outside is loaded. A channel with fewer than five children is Malformed.
NewsDocument ParseNewsFeed(const QByteArray& xml);

// Downloads the feed into the feed file and reads it; Unavailable when the download fails (a
// cancel among the causes). Blocks the calling thread for the download.
NewsDocument FetchNewsFeed(const QString& url, const QString& feedPath, const HttpLimits& limits = {},
                           DownloadCancel* cancel = nullptr);

// Whether a link may be handed to the browser: http and https addresses only.
bool IsWebLink(const QString& link);

// The news of the main window: fetches the feed into a file and keeps its items and the
// position of the item shown. The fetch runs on a thread of its own, so that the window never
// waits for the network; its outcome comes back on the thread that started it.
class NewsFeed : public QObject {
    Q_OBJECT
public:
    NewsFeed(QString url, QString feedPath, HttpLimits limits = {});
    // Stops a fetch under way at once and waits for its thread.
    ~NewsFeed() override;

    // Empties the items and starts fetching the feed, unless a fetch is under way already.
    // Returns at once; `fetched` follows. `after` puts the download off for that long; the
    // fetch counts as under way meanwhile.
    void getNews(std::chrono::milliseconds after = {});
    bool fetching() const { return fetching_; }

    const QList<Tnew>& NewsItems() const { return NewsItems_; }
    int NewsPos = 0;
    int NewsNodeCount = 0;

    // Moves to the next item, from the last back to the first; returns its index.
    int advance();

signals:
    // A fetch ended; with Ok the items read are held.
    void fetched(NewsStatus status);

private:
    void startDownload();
    void takeFetched(NewsDocument document);

    QString url_;
    QString feedPath_;
    HttpLimits limits_;
    QList<Tnew> NewsItems_;
    bool fetching_ = false;
    std::shared_ptr<DownloadCancel> cancel_;
    QTimer delay_;
    // On a thread of its own, apart from the documents' workers that it would hold up.
    BackgroundWork<NewsDocument> fetch_{[this](NewsDocument document) { takeFetched(std::move(document)); }};
};

// How long the fetch at the start waits: until the main window is up, so that loading the
// network library and the download take nothing from the start itself.
constexpr std::chrono::milliseconds NewsDelayAtStart{500};
