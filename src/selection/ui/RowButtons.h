#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QPushButton;
class QTableWidget;
class QWidget;

// Buttons named prefix + n that stand over one column of a grid, one per row, as children of
// the page (not of the grid), so that the rest of the program finds them by name. They are made
// once per number and kept for the next listing; a listing shows the first `count` of them over
// their rows and hides the others. Scrolling the grid moves them with their rows; a button whose
// row is out of view is hidden.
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

    QTableWidget& grid_;
    QWidget& page_;
    QString prefix_;
    int firstNumber_;
    int column_;
    QString caption_;
    int fontCorrection_;
    std::function<void(int)> clicked_;
    int shown_ = 0;
    int made_ = 0;
};
