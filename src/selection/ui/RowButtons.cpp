#include "RowButtons.h"

#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

RowButtons::RowButtons(QTableWidget& grid, QWidget& page, QString prefix, int firstNumber, int column,
                       QString caption, int fontCorrection, std::function<void(int)> clicked)
    : grid_(grid),
      page_(page),
      prefix_(std::move(prefix)),
      firstNumber_(firstNumber),
      column_(column),
      caption_(std::move(caption)),
      fontCorrection_(fontCorrection),
      clicked_(std::move(clicked))
{
    connect(grid_.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { place(); });
    connect(grid_.horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { place(); });
    connect(grid_.horizontalHeader(), &QHeaderView::sectionResized, this, [this] { place(); });
    grid_.viewport()->installEventFilter(this);
}

QPushButton* RowButtons::button(int number) const
{
    return page_.findChild<QPushButton*>(prefix_ + QString::number(number));
}

QPushButton* RowButtons::make(int number)
{
    auto* control = new QPushButton(caption_, &page_);
    control->setObjectName(prefix_ + QString::number(number));
    QFont font = control->font();
    font.setPointSize(8 - fontCorrection_);
    control->setFont(font);
    QPalette palette = control->palette();
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    control->setPalette(palette);
    control->hide();
    connect(control, &QPushButton::clicked, this, [this, number] { clicked_(number); });
    return control;
}

void RowButtons::show(int count)
{
    hideAll();
    for (int number = firstNumber_; number < firstNumber_ + count; ++number) {
        if (!button(number))
            make(number);
    }
    if (QPushButton* first = button(firstNumber_))
        widenColumnFor(*first);
    made_ = std::max(made_, count);
    shown_ = count;
    place();
}

// The column is made wide enough for the whole caption inside the button's frame, which stands
// 2 pixels inside the cell on the left and 1 on the right.
void RowButtons::widenColumnFor(const QPushButton& control)
{
    const int frame = control.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &control);
    const int needed = control.fontMetrics().horizontalAdvance(caption_) + 2 * frame + 3 + 1;
    if (grid_.columnWidth(column_) < needed)
        grid_.setColumnWidth(column_, needed);
}

void RowButtons::hideAll()
{
    for (int number = firstNumber_; number < firstNumber_ + made_; ++number) {
        if (QPushButton* control = button(number))
            control->hide();
    }
    shown_ = 0;
}

void RowButtons::setEnabled(int number, bool enabled)
{
    if (QPushButton* control = button(number))
        control->setEnabled(enabled);
}

void RowButtons::place()
{
    const QRect visible = grid_.viewport()->rect();
    for (int number = firstNumber_; number < firstNumber_ + shown_; ++number) {
        QPushButton* control = button(number);
        if (!control)
            continue;
        const QRect cell = grid_.visualRect(grid_.model()->index(number - firstNumber_, column_));
        const QRect shown = cell.adjusted(2, 2, -1, -1).intersected(visible);
        if (shown.height() < 4 || shown.width() < 4) {
            control->hide();
            continue;
        }
        control->setGeometry(QRect(grid_.viewport()->mapTo(&page_, shown.topLeft()), shown.size()));
        control->show();
        control->raise();
    }
}

bool RowButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_.viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        place();
    return false;
}
