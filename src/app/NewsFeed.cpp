/*
 * Reads a channel-shaped XML feed with QXmlStreamReader, fetches it, and holds its items for the
 * main window. ParseNewsFeed goes from the document element to the channel and counts every child
 * in nodeCount, skipping the first five and reading each later child as an item. FetchNewsFeed
 * downloads the feed to a file and then parses it. NewsFeed runs one fetch at a time through
 * BackgroundWork, optionally after a timer; takeFetched stores the items and the count on Ok and
 * emits fetched; advance cycles NewsPos using that count.
 */
#include "NewsFeed.h"

#include <QFile>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

constexpr int skippedChannelChildren = 5;
constexpr int pubDateLength = 50;

// Moves to the document element; false on a document type declaration or an error.
bool readToDocumentElement(QXmlStreamReader& reader)
{
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        // A document type declaration before the first element refuses the whole document.
        if (token == QXmlStreamReader::DTD)
            return false;
        if (token == QXmlStreamReader::StartElement)
            return true;
    }
    return false;
}

// The text of the current element with the texts of all elements inside it, read in one loop
// over the depth: a feed may nest elements far deeper than a recursive reading could follow.
QString readNestedText(QXmlStreamReader& reader)
{
    QString text;
    int depth = 1;
    // Depth starts at 1 for the element already entered, so the loop stops on its matching end
    // element and leaves the reader there for the caller.
    while (depth > 0 && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: ++depth; break;
        case QXmlStreamReader::EndElement: --depth; break;
        case QXmlStreamReader::Characters: text += reader.text(); break;
        default: break;
        }
    }
    return text;
}

Tnew readItem(QXmlStreamReader& reader)
{
    Tnew item;
    bool seenTitle = false, seenDate = false, seenDescription = false, seenLink = false;
    auto take = [&reader](bool& seen, QString& field) {
        const QString text = readNestedText(reader);
        // Only the first occurrence of each field is kept, but later duplicates are still read
        // through so that the reader stays in step.
        if (!seen)
            field = text;
        seen = true;
    };
    while (reader.readNextStartElement()) {
        const auto name = reader.name();
        if (name == QLatin1String("title"))
            take(seenTitle, item.Title);
        else if (name == QLatin1String("pubDate"))
            take(seenDate, item.PubDate);
        else if (name == QLatin1String("description"))
            take(seenDescription, item.Description);
        else if (name == QLatin1String("link"))
            take(seenLink, item.Link);
        else
            reader.skipCurrentElement();
    }
    item.Title.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    item.PubDate.truncate(pubDateLength);
    return item;
}

void readChannel(QXmlStreamReader& reader, NewsDocument& document)
{
    while (reader.readNextStartElement()) {
        // Every child is counted, skipped ones included: counts 0 to 4 are passed over, and the
        // sixth child onward becomes an item.
        if (document.nodeCount++ < skippedChannelChildren)
            reader.skipCurrentElement();
        else
            document.items.append(readItem(reader));
    }
}

}  // namespace

NewsDocument ParseNewsFeed(const QByteArray& xml)
{
    NewsDocument document;
    QXmlStreamReader reader(xml);
    if (!readToDocumentElement(reader) || !reader.readNextStartElement())
        return document;
    readChannel(reader, document);
    // The rest of the document is read only to catch a later DTD token or a well-formedness error,
    // which hasError then reports.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::DTD)
            return {};
    }
    // Returning {} gives the default Malformed status and drops any items read, for example with a
    // channel of four children.
    if (reader.hasError() || document.nodeCount < skippedChannelChildren)
        return {};
    document.status = NewsStatus::Ok;
    return document;
}

bool IsWebLink(const QString& link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

NewsDocument FetchNewsFeed(const QString& url, const QString& feedPath, const HttpLimits& limits,
                           DownloadCancel* cancel)
{
    NewsDocument unavailable;
    unavailable.status = NewsStatus::Unavailable;
    // Download and open failures give Unavailable; parse failures come back from ParseNewsFeed as
    // Malformed.
    if (!DownloadToFile(url, feedPath, limits, cancel).ok)
        return unavailable;
    QFile file(feedPath);
    if (!file.open(QIODevice::ReadOnly))
        return unavailable;
    return ParseNewsFeed(file.readAll());
}

NewsFeed::NewsFeed(QString url, QString feedPath, HttpLimits limits)
    : url_(std::move(url)), feedPath_(std::move(feedPath)), limits_(limits)
{
    // Single-shot, so one delayed getNews starts exactly one download.
    delay_.setSingleShot(true);
    connect(&delay_, &QTimer::timeout, this, &NewsFeed::startDownload);
}

NewsFeed::~NewsFeed()
{
    if (cancel_)
        cancel_->cancel();
}

void NewsFeed::getNews(std::chrono::milliseconds after)
{
    // Clearing happens even when a fetch is already under way and the call returns early; NewsPos
    // is not reset here.
    NewsItems_.clear();
    NewsNodeCount = 0;
    if (fetching_)
        return;
    fetching_ = true;
    if (after.count() > 0)
        delay_.start(after);
    else
        startDownload();
}

void NewsFeed::startDownload()
{
    cancel_ = std::make_shared<DownloadCancel>();
    // The lambda captures values and a shared_ptr, so the worker thread touches no member of
    // NewsFeed and the cancel object outlives the object that issued it.
    fetch_.start([url = url_, path = feedPath_, limits = limits_, cancel = cancel_] {
        return FetchNewsFeed(url, path, limits, cancel.get());
    });
}

void NewsFeed::takeFetched(NewsDocument document)
{
    // The flag is cleared on every outcome, so the next getNews can start a fetch; after a failure
    // the items stay empty.
    fetching_ = false;
    if (document.status == NewsStatus::Ok) {
        NewsItems_ = std::move(document.items);
        NewsNodeCount = document.nodeCount;
    }
    emit fetched(document.status);
}

int NewsFeed::advance()
{
    if (NewsItems_.isEmpty())
        return NewsPos;
    // The item count is nodeCount minus five: 8 channel children give 3 items, so NewsPos runs 0,
    // 1, 2, 0.
    if (++NewsPos >= NewsNodeCount - skippedChannelChildren)
        NewsPos = 0;
    return NewsPos;
}
