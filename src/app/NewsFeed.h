#pragma once

#include "platform/http/HttpDownload.h"

#include <QByteArray>
#include <QList>
#include <QString>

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

// Whether a link may be handed to the browser: http and https addresses only.
bool IsWebLink(const QString& link);

// The news of the main window: fetches the feed into a file and keeps its items and the
// position of the item shown.
class NewsFeed {
public:
    NewsFeed(QString url, QString feedPath, HttpLimits limits = {});

    // Empties the items, downloads the feed into the feed file and reads it.
    NewsStatus getNews();

    const QList<Tnew>& NewsItems() const { return NewsItems_; }
    int NewsPos = 0;
    int NewsNodeCount = 0;

    // Moves to the next item, from the last back to the first; returns its index.
    int advance();

private:
    QString url_;
    QString feedPath_;
    HttpLimits limits_;
    QList<Tnew> NewsItems_;
};
