#pragma once

#include "heatgain/RoomEntry.h"
#include "heatgain/RoomHeatGain.h"
#include "heatgain/RoomTypeCoefs.h"
#include "platform/NumberFormat.h"
#include "project/Invalidation.h"
#include "project/Project.h"
#include "project/Selection.h"

#include <QFont>
#include <QObject>
#include <QString>

#include <array>
#include <functional>

class Catalogue;
class EntryKeyFilter;
class HeatGainLinks;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

// What the heat-gain tab works on, owned by the main window.
struct HeatGainTabContext {
    Project& project;
    Selection& selection;
    Catalogue& catalogue;
    TRoomTypeCoefs& coefs;  // the coefficients of the room type calculated last
    HeatGainLinks& links;
    NumberFormat numbers;
    int fontCorrection = 0;
    QString programDir;  // where the turn buttons' glyphs are (Bmp/)
};

// The heat-gain tab of the planner: the city, the room list SPom, the room editor, the room's
// plan and the results. It builds its controls on the page it is given (with their design
// names) and owns their handlers, which keep their design names.
//
// Reads and writes: the project's rooms and city, the room slots' loads and the rooms' slot
// references (a deleted room), the selection's flags of a room change. Every calculation is a
// plain function of src/heatgain (ZapMass, ChCity, TeploPrit, the room entry and room list
// rules, the plan). Asks of the other tabs, through HeatGainLinks: the re-evaluation of the
// system of a changed room, the systems tree after a deletion, the report, help and the
// progress window.
//
// A handler that fails shows the error's message once and leaves the records as they were
// before the handler started.
class HeatGainTab : public QObject {
    Q_OBJECT
public:
    // Builds the tab on the page (DrowTabSh): reads the cities and the room types from the
    // catalogue; throws CatalogueError or FileError (a turn button's glyph) when it cannot.
    HeatGainTab(QWidget& page, const HeatGainTabContext& context);
    ~HeatGainTab() override;

    // Destroys the tab's controls (the main window is closing); the tab does nothing afterwards.
    void DelAll();

    // May the heat-gain tab be left? Not while a room lacks an area or a type: a warning for
    // each kind of gap.
    bool mayLeave();

    // The grid row painted as selected (1-based; 0 when there is no room) and the city list's
    // position of the default city.
    int SelRoomRow() const { return selRoomRow_; }
    int DefaultCityIndex() const { return defaultCityIndex_; }

    // Moves the grid to room row `row` and shows that room (the selection tab's entry).
    void selectRoomRow(int row);

    // The texts of room `room`'s grid row (number, name, type, area), as typed.
    RoomGridRow roomRow(int room) const { return gridRow(room); }
    // A project read from a file was taken over: the city list shows cityName (when the project
    // has a city), the grid one row per room, room 1 is selected with its plan and, when it has a
    // type, an area and the project a city, its editor.
    void showReadProject(const QString& cityName);
    // New: one empty grid row, no results, the default city, the editor emptied and disabled, the
    // plan painted over.
    void clearProject();

    // Enter (or leaving) in a temperature edit of the selection page: Edit5 (room temperature,
    // RoomEntry::RoomTemp) or Edit4 (outdoor, RoomEntry::OutdoorTemp), for the room of the
    // current room slot. The edit then shows the kept or the stored value.
    void enterSlotTemperature(QLineEdit& edit, RoomEntry entry);
    // The editor's key rule (digits, one decimal separator) on such an edit of another page.
    void filterEntryKeys(QLineEdit& edit);

    // The handlers, by their design names.
    void ChCity();
    void ChangeType();
    void doPomCl();
    void copyPom();
    void ydPomCl();
    void Box(int row);
    void SelectRow();
    void proChCl();
    void poChCl();
    void doRascht();
    void TemKeyPress();  // Enter in the area field
    void EditKeyPress(QLineEdit& edit, RoomEntry entry, int wall);  // Enter in an editor field
    void ComBoxChange(QComboBox& combo);

    // The room editor and the plan.
    void SetValue(int room);
    void EnbDisenb(bool enabled);
    void ClearEdit();
    void ShowRoom(int room);
    void NewRoomPic(int room);

    // Recalculates a room whole and shows the result (the window side of ZapMass); recomputes
    // only its gains (TeploPrit).
    void ZapMass(int room);
    void TeploPrit(int room);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the controls.
    void stylePageFont(QWidget& page);
    void buildCityAndRoomLines(QWidget& page);
    void buildGrid(QWidget& page);
    void buildParameterBlock(QWidget& page);
    void buildWallTable(QWidget& page);
    void buildPlanAndResults(QWidget& page);
    void fitParameterFrames();
    void fillCityList();
    void fillTypeList();
    void wireHandlers();
    void connectEntry(QLineEdit* edit, RoomEntry entry, int wall);

    // The grid by the design's coordinates: column c, row r ≥ 1 for room r − 1.
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);
    int gridRowCount() const;  // data rows + the header row, at least 2
    int currentGridRow() const;
    void setGridRowCount(int rows);
    void resizeGrid(int rows);  // setGridRowCount without painting, for a caller that paints after filling
    void setCurrentCell(int column, int row);
    void moveToCell(int column, int row);  // the current cell, and the row selected (Box)
    void paintRows();
    RoomGridRow gridRow(int room) const;
    void showRoomRow(int row, const TRoom& room);
    void clearNewRow(int row);
    void setResultLabels(const QString& total, const QString& sensible);
    void gridCellTyped(int column, int row, const QString& text);
    void gridCellEntered(int column, int row);
    void deleteRoomRow(int row);
    ActionQuestion roomInSystemAsked();

    // The editor.
    int currentRoom() const;
    QLineEdit* entryEdit(RoomEntry entry, int wall) const;
    void showEntry(int room, RoomEntry entry, int wall);
    void showRecalculation(int room, const ZapMassOutcome& outcome);
    void recalculateAfterEntry(int room, RoomEntry entry);
    void reevaluateSystemOf(int room);
    void refreshSlotViews(int system, int slot);
    void turnPlan(bool counterClockwise);
    void chooseOrientation(int wall, int chosen);

    // Runs a handler: on failure the records go back to what they were and the message shows.
    void guarded(const std::function<void()>& handler);

    QWidget& page_;
    Project& project_;
    Selection& selection_;
    Catalogue& catalogue_;
    TRoomTypeCoefs& coefs_;
    HeatGainLinks& links_;
    NumberFormat numbers_;
    int fontCorrection_;
    QString programDir_;
    EntryKeyFilter* entryKeys_ = nullptr;  // the key rule of the number fields, owned by this tab
    bool built_ = false;
    bool framesDrawn_ = false;  // the parameter frames are drawn for the page's present size
    QFont plainFont_;           // the page's font before the tab set its own
    bool fillingGrid_ = false;
    int selRoomRow_ = 1;
    int defaultCityIndex_ = 0;
    int cityShown_ = -1;  // the city list's position of the project's city

public:
    // The controls, by their design names.
    QLabel *LabelCity = nullptr, *LabelZ = nullptr;
    QComboBox *City = nullptr, *tPom = nullptr;
    QTableWidget* SPom = nullptr;
    QLabel* Room = nullptr;
    QPushButton *proCh = nullptr, *poCh = nullptr, *newPom = nullptr, *delPom = nullptr;
    QLabel *Label1 = nullptr, *ImagRam = nullptr;
    QLineEdit *EH = nullptr, *ETr = nullptr, *ETs = nullptr, *EQeq = nullptr, *EQl = nullptr, *EGven = nullptr,
              *Enp = nullptr;
    std::array<QLabel*, 7> ParameterLabels{};  // Label2 … Label8
    std::array<QLabel*, 11> WallTableLabels{};  // Label9 … Label19
    std::array<QLineEdit*, 4> EL{}, Eost{};
    std::array<QComboBox*, 4> Etps{}, Ezhal{}, Eort{}, Ekond{};
    QLabel *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr;
    QPushButton *StartPom = nullptr, *Raschet = nullptr, *Otchet = nullptr, *Instr = nullptr;
    QLineEdit *PlPom = nullptr, *EditAll = nullptr;
    QLabel *RezSetk = nullptr, *Label24 = nullptr, *Label25 = nullptr, *Label26 = nullptr, *Label27 = nullptr,
           *Label28 = nullptr;
};
