#include "ProgramFolder.h"
#include "TestFiles.h"
#include "TestHttpServer.h"
#include "app/NewsFeed.h"
#include "app/TForm1.h"
#include "app/messages.h"
#include "platform/ui/MessageBox.h"

#include <QTest>
#include <QTextBlock>
#include <QThread>
#include <QTextEdit>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A feed whose channel has five leading children and then the given items.
QByteArray feed(const QList<QByteArray>& items)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>"
                     "<title>VORMAK</title><link>https://news.example.ru/</link><description>d</description>"
                     "<language>ru</language><lastBuildDate>today</lastBuildDate>";
    for (const QByteArray& item : items)
        xml += "<item>" + item + "</item>";
    return xml + "</channel></rss>";
}

QByteArray item(const QByteArray& title, const QByteArray& link = "https://news.example.ru/1")
{
    return "<title>" + title + "</title><pubDate>Mon, 14 Dec 2026</pubDate><description>Text of " + title
           + "</description><link>" + link + "</link>";
}

TEST(NewsFeed, ReadsTheItemsAfterTheChannelsFirstFiveChildren)
{
    const QByteArray longDate(60, '7');
    const NewsDocument document = ParseNewsFeed(feed({
        item("One &amp;quot;word&amp;quot; in quotes"),
        "<pubDate>" + longDate + "</pubDate><description>a <![CDATA[<b>b</b>]]></description>",
        item("Three"),
    }));
    ASSERT_EQ(document.status, NewsStatus::Ok);
    EXPECT_EQ(document.nodeCount, 8);
    ASSERT_EQ(document.items.size(), 3);
    EXPECT_EQ(document.items[0].Title, "One \"word\" in quotes");
    EXPECT_EQ(document.items[0].PubDate, "Mon, 14 Dec 2026");
    EXPECT_EQ(document.items[0].Description, "Text of One &quot;word&quot; in quotes");
    EXPECT_EQ(document.items[0].Link, "https://news.example.ru/1");
    // Missing children read as empty; the date is cut to 50 characters; markup stays text.
    EXPECT_EQ(document.items[1].Title, "");
    EXPECT_EQ(document.items[1].PubDate, QString(50, '7'));
    EXPECT_EQ(document.items[1].Description, "a <b>b</b>");
}

TEST(NewsFeed, RefusesDocumentsThatAreNotWellFormedFeeds)
{
    const QByteArray cases[] = {
        "<rss><channel><title>unclosed</channel></rss>",
        "not xml at all",
        "",
        "<rss/>",                                                         // no channel
        "<rss><channel><a/><b/><c/><d/></channel></rss>",                 // four children
        "<!DOCTYPE rss [<!ENTITY x \"y\">]><rss><channel><a/><b/><c/><d/><e/><f>&x;</f></channel></rss>",
        "<!DOCTYPE rss SYSTEM \"file:///etc/passwd\"><rss/>",
        "<rss><channel><a/><b/><c/><d/><e/></channel></rss><extra/>",
    };
    for (const QByteArray& xml : cases)
        EXPECT_EQ(ParseNewsFeed(xml).status, NewsStatus::Malformed) << xml.constData();
    EXPECT_EQ(ParseNewsFeed("<rss><channel><a/><b/><c/><d/><e/></channel></rss>").status, NewsStatus::Ok);
}

// About 60,000 nested elements (well under the download limit) inside an item's fields and in a
// child that is passed over: read without running out of stack, the texts of the nested
// elements joined as for any field with markup inside.
TEST(NewsFeed, ReadsDeeplyNestedItemsWithoutRunningOutOfStack)
{
    const int depth = 60000;
    const QByteArray nested = QByteArray("<b>").repeated(depth) + "deep" + QByteArray("</b>").repeated(depth);
    for (const char* field : {"title", "description", "category"}) {
        SCOPED_TRACE(field);
        const QByteArray tag(field);
        const NewsDocument document =
            ParseNewsFeed(feed({"<" + tag + ">" + nested + "</" + tag + "><link>https://news.example.ru/1</link>"}));
        ASSERT_EQ(document.status, NewsStatus::Ok);
        ASSERT_EQ(document.items.size(), 1);
        EXPECT_EQ(tag == "title" ? document.items[0].Title : document.items[0].Description,
                  tag == "category" ? "" : "deep");
        EXPECT_EQ(document.items[0].Link, "https://news.example.ru/1");
    }
    // Cut off in the depth, the document is not well-formed.
    EXPECT_EQ(ParseNewsFeed(feed({"<title>" + QByteArray("<b>").repeated(depth)})).status, NewsStatus::Malformed);
}

TEST(NewsFeed, OnlyWebLinksOpen)
{
    const struct {
        const char* link;
        bool opens;
    } cases[] = {
        {"https://news.example.ru/a?b=1", true}, {"http://news.example.ru/", true}, {" HTTPS://x.ru/ ", true},
        {"javascript:alert(1)", false},          {"file:///etc/passwd", false},     {"mailto:a@b.ru", false},
        {"news.example.ru/a", false},            {"", false},                       {"http://", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsWebLink(QString::fromUtf8(c.link)), c.opens) << c.link;
}

// The news strip of a main window started against a feed of the test's own server.
class NewsStrip : public ::testing::Test {
protected:
    void start(const QString& url)
    {
        folder.writeOwnSettings(url);
        form = std::make_unique<TForm1>(Edition::planner(), folder.environment());
        form->openWebLink = [this](const QUrl& link) { opened.append(link.toString()); };
    }

    // Lets the window's event loop run until the fetch under way has ended.
    void waitForNews() const
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !form->news()->fetching(); }, 20000));
    }

    QStringList lines() const
    {
        QStringList result;
        for (QTextBlock block = form->RE_News->document()->begin(); block.isValid(); block = block.next())
            result.append(block.text());
        return result;
    }

    QTextCharFormat formatOfLine(int index) const
    {
        return form->RE_News->document()->findBlockByNumber(index).begin().fragment().charFormat();
    }

    TestHttpServer server;
    ProgramFolder folder{Edition::planner()};
    std::unique_ptr<TForm1> form;
    QStringList opened;
};

TEST_F(NewsStrip, ShowsTheFirstItemOnActivationAndRotatesThroughTheItems)
{
    server.setReply("/rss.xml", {200, feed({item("First"), item("Second"), item("Third", "javascript:alert(1)")}), {}});
    start(server.url("/rss.xml"));
    EXPECT_EQ(form->News->interval(), 5000);
    EXPECT_TRUE(form->News->isActive());
    waitForNews();  // the feed fetched at start shows its first item when it arrives
    EXPECT_EQ(lines(), QStringList({"First", "Mon, 14 Dec 2026", "Text of First"}));
    form->NewsTimer();
    form->FormActivate();
    EXPECT_EQ(lines(), QStringList({"First", "Mon, 14 Dec 2026", "Text of First"}));
    EXPECT_EQ(formatOfLine(0).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatOfLine(0).foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(formatOfLine(1).fontItalic());
    EXPECT_EQ(formatOfLine(2).fontWeight(), QFont::Normal);
    EXPECT_TRUE(QFile::exists(QDir(folder.dataDir()).filePath("rss.xml")));

    QStringList shown;
    for (int tick = 0; tick < 4; ++tick) {
        form->NewsTimer();
        shown.append(lines().first());
    }
    EXPECT_EQ(shown, QStringList({"Second", "Third", "First", "Second"}));

    // Another activation starts again from the first item.
    form->FormActivate();
    EXPECT_EQ(lines().first(), "First");

    // A click opens the shown item's link, unless it is not a web address.
    QTest::mouseClick(form->RE_News->viewport(), Qt::LeftButton);
    form->NewsTimer();
    form->NewsTimer();
    QTest::mouseClick(form->RE_News->viewport(), Qt::LeftButton);
    EXPECT_EQ(opened, QStringList({"https://news.example.ru/1"}));
}

TEST_F(NewsStrip, ShowsAFailureTextInBoldRed)
{
    server.setReply("/broken.xml", {200, "<rss><channel>", {}});
    server.setReply("/short.xml", {200, "<rss><channel><title>t</title></channel></rss>", {}});
    const struct {
        QString url;
        QString text;
    } cases[] = {
        {server.url("/missing.xml"), AppMessages::newsUnavailable},
        {TestHttpServer::refusedUrl(), AppMessages::newsUnavailable},
        {server.url("/broken.xml"), AppMessages::newsMalformed},
        {server.url("/short.xml"), AppMessages::newsMalformed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        MessageBoxRecorder boxes;
        start(c.url);
        waitForNews();
        EXPECT_TRUE(boxes.records().isEmpty());
        EXPECT_EQ(lines(), QStringList({c.text}));
        // An activation without items fetches again.
        form->FormActivate();
        EXPECT_TRUE(form->news()->fetching());
        waitForNews();
        EXPECT_EQ(lines(), QStringList({c.text}));
        EXPECT_EQ(formatOfLine(0).fontWeight(), QFont::Bold);
        EXPECT_EQ(formatOfLine(0).foreground().color(), QColor(Qt::red));
        // Neither the rotation nor a click does anything while the failure shows.
        form->NewsTimer();
        QTest::mouseClick(form->RE_News->viewport(), Qt::LeftButton);
        EXPECT_EQ(lines(), QStringList({c.text}));
        EXPECT_TRUE(opened.isEmpty());
    }
}

// A server that does not answer holds nothing up: the start and every activation return while
// the feed is on its way, no second fetch starts meanwhile, and the news shows when it arrives.
TEST_F(NewsStrip, TheWindowNeverWaitsForTheFeed)
{
    server.setReply("/rss.xml", {200, feed({item("First"), item("Second")}), {}, true});
    start(server.url("/rss.xml"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.requests() == 1; }, 20000));
    EXPECT_TRUE(form->news()->fetching());
    form->FormActivate();
    form->FormActivate();
    EXPECT_TRUE(lines().join(QString()).isEmpty());
    server.release();
    waitForNews();
    EXPECT_EQ(lines().first(), "First");
    EXPECT_EQ(server.requests(), 1);
}

// The fetch at the start waits until the window is up: while the start goes on (no event has
// been handled yet) nothing reaches the server, yet the fetch counts as under way, so that an
// activation meanwhile starts no second one; the feed then arrives as usual.
TEST_F(NewsStrip, TheFetchAtTheStartWaitsUntilTheWindowIsUp)
{
    server.setReply("/rss.xml", {200, feed({item("First")}), {}});
    start(server.url("/rss.xml"));
    EXPECT_TRUE(form->news()->fetching());
    QThread::msleep(300);  // time enough for a fetch started at once to reach the server
    EXPECT_EQ(server.requests(), 0);
    form->FormActivate();
    waitForNews();
    EXPECT_EQ(lines().first(), "First");
    EXPECT_EQ(server.requests(), 1);
}

// Closing the window while the feed is on its way ends the fetch at once; the feed copy of
// an earlier start stays as it was.
TEST_F(NewsStrip, TheWindowClosesWhileTheFeedIsOnItsWay)
{
    const QString copy = QDir(folder.dataDir()).filePath("rss.xml");
    QDir().mkpath(folder.dataDir());
    TestFiles::write(copy, "earlier copy");
    server.setReply("/rss.xml", {200, feed({item("First")}), {}, true});
    start(server.url("/rss.xml"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.requests() == 1; }, 20000));
    EXPECT_TRUE(form->close());
    form.reset();
    EXPECT_TRUE(QTest::qWaitFor([this] { return server.abandoned() == 1; }, 20000));
    EXPECT_EQ(TestFiles::read(copy), "earlier copy");
}

// The feed's fetch alone, with a time limit of an hour: dropping it while the server stalls
// returns at once.
TEST(NewsFeed, ADroppedFetchEndsAtOnce)
{
    TestHttpServer server;
    server.setReply("/rss.xml", {200, "<rss/>", {}, true});
    QTemporaryDir folder;
    HttpLimits patient;
    patient.totalTimeoutMs = 3600 * 1000;
    {
        NewsFeed news(server.url("/rss.xml"), folder.filePath("rss.xml"), patient);
        news.getNews();
        ASSERT_TRUE(QTest::qWaitFor([&server] { return server.requests() == 1; }, 20000));
        EXPECT_TRUE(news.fetching());
    }
    EXPECT_TRUE(QTest::qWaitFor([&server] { return server.abandoned() == 1; }, 20000));
}

}  // namespace
