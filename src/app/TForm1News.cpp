// The news strip at the top of the main window.
#include "TForm1.h"

#include "messages.h"

#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

namespace {

const QColor red(0xFF, 0x00, 0x00);
const QColor black(0x00, 0x00, 0x00);

QTextCharFormat lineFormat(const QColor& colour, bool bold, bool italic)
{
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    return format;
}

// Adds one line of plain text: nothing in the feed is read as markup.
void addLine(QTextEdit& box, const QString& text, const QTextCharFormat& format)
{
    QTextCursor cursor(box.document());
    cursor.movePosition(QTextCursor::End);
    if (!box.document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text, format);
}

}  // namespace

// Starts fetching the feed (after that long); the window goes on and the news shows when it
// arrives.
void TForm1::getNews(std::chrono::milliseconds after)
{
    news_->getNews(after);
}

// A fetch ended: its first item shows, or the failure in bold red.
void TForm1::newsFetched(NewsStatus status)
{
    if (status == NewsStatus::Ok) {
        if (!news_->NewsItems().isEmpty()) {
            news_->NewsPos = 0;
            showNewsItem(0);
        }
        return;
    }
    RE_News->clear();
    addLine(*RE_News, status == NewsStatus::Unavailable ? AppMessages::newsUnavailable : AppMessages::newsMalformed,
            lineFormat(red, true, false));
}

void TForm1::showNewsItem(int position)
{
    const Tnew& item = news_->NewsItems().at(position);
    RE_News->clear();
    addLine(*RE_News, item.Title, lineFormat(red, true, false));
    addLine(*RE_News, item.PubDate, lineFormat(black, false, true));
    addLine(*RE_News, item.Description, lineFormat(black, false, false));
    RE_News->moveCursor(QTextCursor::Start);
    RE_News->ensureCursorVisible();
}

// Every activation shows the first item again; while none is held it starts a fetch, unless one
// is under way, and the item shows when the feed arrives.
void TForm1::FormActivate()
{
    if (!news_)
        return;
    if (news_->NewsItems().isEmpty()) {
        if (!news_->fetching())
            getNews();
        return;
    }
    news_->NewsPos = 0;
    showNewsItem(0);
}

void TForm1::NewsTimer()
{
    if (!news_ || news_->NewsItems().isEmpty())
        return;
    showNewsItem(news_->advance());
}

// A click opens the shown item's link, when it is a web address.
void TForm1::RE_NewsMouseDown()
{
    if (!news_ || news_->NewsItems().isEmpty())
        return;
    const QString link = news_->NewsItems().at(news_->NewsPos).Link.trimmed();
    if (IsWebLink(link))
        openWebLink(QUrl(link));
}
