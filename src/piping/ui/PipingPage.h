#pragma once

#include "piping/SchemeEditing.h"
#include "piping/SchemeLayout.h"
#include "platform/Edition.h"
#include "platform/NumberFormat.h"
#include "project/Project.h"
#include "project/Selection.h"

#include <QImage>
#include <QObject>
#include <QPoint>

#include <functional>
#include <map>
#include <vector>

class Catalogue;
struct PipingState;
class QCheckBox;
class QComboBox;
class QFocusEvent;
class QFrame;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTimer;
class QWidget;
class SchemeView;
class UserError;

// What the piping page works on, owned by the main window.
struct PipingPageContext {
    Project& project;
    Selection& selection;
    Catalogue& catalogue;
    PipingState& piping;
    EditionId edition;
    NumberFormat numbers;
    // True while the piping page is the page in front of its page control.
    std::function<bool()> pageShown;
};

// The piping page ("Схема трубопровода"): the current system's scheme computed and drawn into
// the picture Image2 inside ScrollBox1 by the redraw timer Pic, the half-scale switch, presses
// on the scheme (a branch point moves a row's pipe, a unit box opens the unit chooser, a pipe
// opens its length panel), the unit order and the segment lengths against the outdoor unit's
// limits. It takes over ScrollBox1 and Pic from the main window.
//
// Reads and writes the current system's scheme (links, row order, lengths) and its option list:
// an edit that changes the scheme derives the list's kits and total again (OnPipingEdited,
// RefreshPipingItems), a press that changes nothing changes nothing, and a branch moved that
// would drop a typed length asks first (OnBranchMoved). The scheme is computed (BuildPipeScheme)
// by the timer, the scale switch and an edit, never inside a paint event. A computation that
// fails shows its message once; the same failure again shows nothing until the scheme changes.
// The length panels and the unit chooser stand on the scheme and scroll with it; a length typed
// into a panel is entered by Enter, OK, or the focus leaving the scheme (a page switch, Save).
class PipingPage : public QObject {
    Q_OBJECT
public:
    PipingPage(QWidget& page, QScrollArea& scrollBox, QTimer& pic, const PipingPageContext& context);

    // The redraw timer's tick: computes and draws once the page shows a system with units.
    void PicTimer();
    // Computes and draws the current system's scheme now.
    void drawScheme();
    // Shows no scheme (and takes no presses on one) until the next drawing: the page is not to
    // show a picture of a system other than the current one, nor of a computation that failed.
    // The scheme shown before comes back where the dealer left it, per system, unless it was laid
    // out anew meanwhile.
    void clearScheme();
    // The current system has an outdoor unit and indoor units, so a scheme to show.
    bool currentSystemHasScheme() const;

    void CheckBox2Click();
    void Image2MouseDown(QPoint at);
    void ComboBox7Change(int chosen);
    void ComboBox7CloseUp();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void hideLengthPanels();

    // The whole picture of the last drawing at 96 dots per inch, made when first asked for (the
    // page itself paints only the part in view), and the layout the drawing left (the
    // hit-test's).
    const QImage& picture() const;
    const SchemeLayout& layout() const { return layout_; }

    QScrollArea* ScrollBox1 = nullptr;
    SchemeView* Image2 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QComboBox* ComboBox7 = nullptr;
    QFrame *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr;
    QLineEdit *MaskEdit1 = nullptr, *MaskEdit2 = nullptr, *MaskEdit3 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;
    QTimer* Pic = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* lengthPanel(const char* name, QLineEdit*& edit, const char* editName, QPushButton*& ok, const char* okName,
                        int digits);
    void showPanel(QFrame* panel, QLineEdit* edit, QPoint at, double value, bool showZero);
    void storeLength(QFrame* panel, QLineEdit* edit, const LengthTarget& target);
    void closeLengthPanel(QWidget& panel);
    void panelLeft(QWidget& control, const QFocusEvent& event);
    void reportFailure(const UserError& error);
    void keepPlace();
    void returnToPlace(const TSystema& system);
    void openUnitChooser(int row);
    void moveBranch(int row, int column);
    void scrollByWheel(QPoint angle);
    SchemePixels pixelsAround(QPoint at) const;
    void edited(const TSystema& before);
    TSystema* currentSystem();
    const TSystema* currentSystem() const;

    QWidget& page_;
    Project& project_;
    Selection& selection_;
    Catalogue& catalogue_;
    PipingState& piping_;
    EditionId edition_;
    NumberFormat numbers_;
    std::function<bool()> pageShown_;
    SchemeLayout layout_;
    mutable QImage picture_;
    LengthTarget target3_, target4_;
    int chooserRow_ = -1;
    QPoint wheelAngle_, wheelMoved_;  // the wheel's angle and pixels scrolled within the last notch
    QString lastFailure_;
    // Where each system's scheme was left: the part in view, and the layout it was in.
    struct SchemePlace {
        QString name;
        std::vector<std::int32_t> rows, units;
        TMatrInt links;
        QPoint scrolled;
    };
    std::map<int, SchemePlace> places_;
    int shownSystem_ = -1;  // the system whose scheme is shown; −1 none
};
