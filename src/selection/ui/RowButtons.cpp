/*
 * Keeps one push button per grid row on a layer widget over the grid's viewport; buttons are made
 * by number when first needed and reused across listings. show() makes the missing ones and calls
 * place(), which sets the buttons of the rows in view over their cells, hides the others and masks
 * the layer to exactly those buttons. Scrolling, column resizes, and the viewport's resize and
 * show events all run place() again. placed_ records which buttons are up, so each pass hides only
 * those.
 */
#include "RowButtons.h"

#include "platform/ui/TextColour.h"

#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

RowButtons::RowButtons(QTableWidget& grid, QWidget& page, QString prefix, int firstNumber, int column,
                       QString caption, int fontCorrection, std::function<void(int)> clicked)
    : grid_(grid),
      page_(page),
      prefix_(std::move(prefix)),
      firstNumber_(firstNumber),
      column_(column),
      caption_(std::move(caption)),
      clicked_(std::move(clicked)),
      layer_(new QWidget(&page_))
{
    layer_->setObjectName(prefix_ + QStringLiteral("Layer"));
    layer_->hide();
    // The buttons' font and caption colour, set once on their layer for all of them; a disabled
    // button keeps the look of one.
    QFont font = layer_->font();
    // fontCorrection lowers the base size of 8 points; a correction of 1 gives 7 points.
    font.setPointSize(8 - fontCorrection);
    layer_->setFont(font);
    ColourText(*layer_, {QPalette::ButtonText}, QColor(0, 0, 128));
    // Any scroll or column resize moves the cells, so each of these signals reruns place().
    connect(grid_.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { place(); });
    connect(grid_.horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { place(); });
    connect(grid_.horizontalHeader(), &QHeaderView::sectionResized, this, [this] { place(); });
    // The viewport's resize and show events reach eventFilter, which also runs place().
    grid_.viewport()->installEventFilter(this);
}

QPushButton* RowButtons::at(int index) const
{
    // QPointer turns a destroyed button into null, so at() returns null both past the end of the
    // vector and for a button deleted elsewhere.
    return index >= 0 && std::size_t(index) < buttons_.size() ? buttons_[std::size_t(index)].data() : nullptr;
}

QPushButton* RowButtons::button(int number) const
{
    return at(number - firstNumber_);
}

QPushButton* RowButtons::make(int number)
{
    auto* control = new QPushButton(caption_, layer_);
    control->setObjectName(prefix_ + QString::number(number));
    control->hide();
    // The number is captured, not the index, so the callback receives firstNumber + index; with
    // firstNumber 1, the button of row 0 reports 1.
    connect(control, &QPushButton::clicked, this, [this, number] { clicked_(number); });
    return control;
}

void RowButtons::show(int count)
{
    // Hiding first means buttons of a longer previous listing, beyond count, stay hidden.
    hideAll();
    // The vector only grows: buttons beyond count are kept for a later, longer listing.
    if (buttons_.size() < std::size_t(count))
        buttons_.resize(std::size_t(count));
    for (int index = 0; index < count; ++index) {
        if (!at(index))
            buttons_[std::size_t(index)] = make(firstNumber_ + index);
    }
    // Measured on the first button only, since every button has the same caption and the layer's
    // font.
    if (QPushButton* first = at(0))
        widenColumnFor(*first);
    shown_ = count;
    place();
}

// The column is made wide enough for the whole caption inside the button's frame, which stands
// 2 pixels inside the cell on the left and 1 on the right.
void RowButtons::widenColumnFor(const QPushButton& control)
{
    const int frame = control.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &control);
    // With a 2-pixel frame and a 60-pixel caption, the width needed is 60 + 4 + 3 + 1 = 68.
    const int needed = control.fontMetrics().horizontalAdvance(caption_) + 2 * frame + 3 + 1;
    if (grid_.columnWidth(column_) < needed)
        grid_.setColumnWidth(column_, needed);
}

void RowButtons::hideAll()
{
    for (int index : placed_) {
        if (QPushButton* control = at(index))
            control->hide();
    }
    placed_.clear();
    layer_->hide();
    shown_ = 0;
}

void RowButtons::setEnabled(int number, bool enabled)
{
    if (QPushButton* control = button(number))
        control->setEnabled(enabled);
}

std::pair<int, int> RowButtons::rowsInView() const
{
    // Rows past the grid's rowCount get no button, even when count is larger.
    const int rows = std::min(shown_, grid_.rowCount());
    const int height = grid_.viewport()->height();
    const int first = grid_.rowAt(0);
    // {0, -1} makes the loop in place() run no times.
    if (rows == 0 || height <= 0 || first < 0 || first >= rows)
        return {0, -1};
    const int last = grid_.rowAt(height - 1);
    // rowAt gives −1 below the last row, and then the view is taken to end at the last shown row.
    return {first, last < 0 ? rows - 1 : std::min(last, rows - 1)};
}

void RowButtons::place()
{
    const auto [first, last] = rowsInView();
    std::vector<int> placed;
    for (int index : placed_) {
        // Only buttons placed in the last pass can be showing, so only those are checked here for
        // hiding.
        if (index < first || index > last) {
            if (QPushButton* control = at(index))
                control->hide();
        }
    }
    const QRect visible = grid_.viewport()->rect();
    QRegion shape;
    for (int index = first; index <= last; ++index) {
        QPushButton* control = at(index);
        if (!control)
            continue;
        const QRect cell = grid_.visualRect(grid_.model()->index(index, column_));
        // The cell is inset by 2 pixels at the left and top and 1 at the right and bottom, then
        // clipped to the viewport, so a half-visible row gets a cut button.
        const QRect shown = cell.adjusted(2, 2, -1, -1).intersected(visible);
        // Slivers under 4 pixels high or wide are hidden rather than shown.
        if (shown.height() < 4 || shown.width() < 4) {
            control->hide();
            continue;
        }
        control->setGeometry(shown);  // the layer stands where the viewport does
        control->show();
        shape += shown;
        placed.push_back(index);
    }
    placed_ = std::move(placed);
    fitLayer(shape);
}

void RowButtons::fitLayer(const QRegion& buttons)
{
    if (buttons.isEmpty()) {
        layer_->hide();
        return;
    }
    const QWidget& viewport = *grid_.viewport();
    // The layer is a child of the page, so the viewport's origin is mapped into page coordinates;
    // button places given in viewport coordinates then land on their cells.
    layer_->setGeometry(QRect(viewport.mapTo(&page_, QPoint(0, 0)), viewport.size()));
    // The mask is the union of the button rectangles; outside it the layer takes no presses, and
    // they reach the grid below.
    layer_->setMask(buttons);
    layer_->show();
    // Raised so the layer stays above the grid.
    layer_->raise();
}

bool RowButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_.viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        place();
    // Returns false, so the viewport still handles the event itself.
    return false;
}
