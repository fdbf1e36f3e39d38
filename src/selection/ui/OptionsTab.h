#pragma once

#include "platform/NumberFormat.h"
#include "project/Project.h"
#include "project/Selection.h"
#include "selection/OptionsPage.h"

#include <QObject>

#include <vector>

class Catalogue;
struct PipingState;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class QTreeWidget;
class QWidget;
class SelectionLinks;

// The options page of the selection (TS24): the current system's accessories with prices, their
// quantities typed in the grid StringGrid3, the total in Edit15, and "Сохранить", which stores
// the list in the system. Also the default list made without the page (AvtoSaveOp).
//
// Reads the project, the catalogue and the piping items of the last computation; writes the
// current system's option list (on save), the selection's OptionsValid, and the piping state
// (the page computes the system's piping first; in stored mode it empties the items).
class OptionsTab : public QObject {
    Q_OBJECT
public:
    OptionsTab(QWidget& page, Project& project, Selection& selection, Catalogue& catalogue, PipingState& piping,
               SelectionLinks& links, const NumberFormat& numbers);

    // The page build when the page is entered.
    void enterPage();
    void ShowTr3();
    // "Сохранить" (also when the page is left).
    void ktBevelButton1Click();
    // The default option list of system `system`, whose piping was just computed.
    void AvtoSaveOp(int system);

    QTreeWidget* Tr3 = nullptr;
    QTableWidget* StringGrid3 = nullptr;
    QLineEdit* Edit15 = nullptr;
    QLineEdit* Label15 = nullptr;  // the total's caption
    QPushButton* ktBevelButton1 = nullptr;
    QTimer* ShowKomp = nullptr;

private:
    void setUpGrid();
    void showRows(const std::vector<OptionRow>& rows);
    std::vector<OptionRow> rowsOfGrid() const;
    void quantityTyped(int row, const QString& text);
    void quantityEntered(int row);
    void showTotal();
    void StringGrid3SelectCell(int row, int column);

    Project& project_;
    Selection& selection_;
    Catalogue& catalogue_;
    PipingState& piping_;
    SelectionLinks& links_;
    NumberFormat numbers_;
    QWidget& page_;
};
