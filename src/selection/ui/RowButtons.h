#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QPushButton;
class QRegion;
class QTableWidget;
class QWidget;

// Buttons named prefix + n that stand over one column of a grid, one per row, on the page (not
// in the grid), so that the rest of the program finds them by name. They are made once per
// number and kept for the next listing; a listing shows the first `count` of them over their
// rows and hides the others. Scrolling the grid moves them with their rows; a button whose row
// is out of view is hidden.
//
// A list may have many thousand rows: the buttons are kept by number, only those of the rows in
// view are placed, and they stand on a layer of their own over the grid, a widget of the page
// that covers the grid's rows and lets every press beside its buttons through to the grid. As
// the buttons' only parent it also lets them be destroyed one after the other cheaply, which
// among the page's controls would cost a move of all the others each time.
class RowButtons : public QObject {
public:
    // Button n stands over row n − firstNumber of the grid (its data rows, from 0).
    RowButtons(QTableWidget& grid, QWidget& page, QString prefix, int firstNumber, int column, QString caption,
               int fontCorrection, std::function<void(int number)> clicked);

    // Shows the buttons of the first `count` rows (making those that do not exist yet) and
    // hides every other one.
    void show(int count);
    void hideAll();
    void setEnabled(int number, bool enabled);

    // The button of that number, if it was made.
    QPushButton* button(int number) const;

    // Puts every shown button over its row again.
    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* make(int number);
    void widenColumnFor(const QPushButton& control);
    // The layer over the grid's rows, kept in place and shaped to the buttons shown.
    void fitLayer(const QRegion& buttons);
    // The button of index k (number firstNumber + k), if it was made and still exists.
    QPushButton* at(int index) const;
    // The shown rows in view: from first to last, both included; first > last when none.
    std::pair<int, int> rowsInView() const;

    QTableWidget& grid_;
    QWidget& page_;
    QString prefix_;
    int firstNumber_;
    int column_;
    QString caption_;
    std::function<void(int)> clicked_;
    QWidget* layer_;  // the buttons' parent, a child of the page
    std::vector<QPointer<QPushButton>> buttons_;  // button of number firstNumber + k at k
    std::vector<int> placed_;                     // indices of the buttons standing over their rows
    int shown_ = 0;
};
