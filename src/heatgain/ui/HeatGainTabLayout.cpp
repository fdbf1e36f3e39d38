// The heat-gain tab's controls as designed: names, captions, fonts, sizes and positions.
#include "HeatGainTab.h"

#include "RoomGridDelegate.h"
#include "TabPictures.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueSql.h"
#include "heatgain/RoomPlan.h"
#include "platform/Errors.h"
#include "platform/ui/CellPaste.h"
#include "platform/ui/ImageFile.h"
#include "platform/ui/WholeColumnTexts.h"
#include "platform/ui/PressedLook.h"
#include "platform/ui/TextColour.h"
#include "project/TRoom.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Text colour for every control on the page; stylePage hands it to the palette roles of labels, of
// editable text and of button captions.
const QColor navy(0, 0, 128);

// The font of the tab, set once on the page so that every control on it takes it: a condensed
// sans serif of 8 points less the font correction (the condensed face keeps the captions within
// the widths the layout gives them), its texts navy, those of disabled controls as disabled
// controls show them.
void stylePage(QWidget& page, int fontCorrection)
{
    // Starting from the page's own font keeps its other attributes, so only the family and the
    // size change; with a font correction of 1 the page gets 7 points.
    QFont font = page.font();
    font.setFamily(QStringLiteral("DejaVu Sans Condensed"));
    font.setPointSize(8 - fontCorrection);
    page.setFont(font);
    ColourText(page, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, navy);
}

// A control of 10 points (less the font correction) or bold sets its own size and weight on the
// page's font; one of 8 points takes the page's font as it is.
void styleControl(QWidget* control, int points, int fontCorrection, bool bold = false)
{
    // With a font correction of 1, a 10-point request gives 9 points and is set, while an 8-point,
    // non-bold request on a control that already has the page's 7 points returns at the check
    // below and keeps following the page font.
    QFont font = control->font();
    if (font.pointSize() == points - fontCorrection && font.bold() == bold)
        return;
    font.setPointSize(points - fontCorrection);
    font.setBold(bold);
    control->setFont(font);
}

// Creates a control owned by the page, so the page deletes it, and gives it the designed object
// name; show() is called because a child added to a widget that is already shown stays hidden
// until shown.
template <class Control>
Control* place(QWidget& page, const char* name, const QRect& geometry)
{
    auto* control = new Control(&page);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    control->show();
    return control;
}

// The 10 by 10 size is only a start: adjustSize at the end fits the label to its text once the
// font is final, so styling must come before it, and each carriage return in a caption becomes a
// line break.
QLabel* label(QWidget& page, const char* name, const QString& text, QPoint at, int points, int fontCorrection,
              bool bold = false)
{
    auto* control = place<QLabel>(page, name, QRect(at, QSize(10, 10)));
    control->setText(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    styleControl(control, points, fontCorrection, bold);
    control->adjustSize();
    return control;
}

QLineEdit* edit(QWidget& page, const char* name, const QRect& geometry, int points, int fontCorrection)
{
    auto* control = place<QLineEdit>(page, name, geometry);
    control->setFrame(false);
    styleControl(control, points, fontCorrection);
    return control;
}

QComboBox* combo(QWidget& page, const char* name, const QRect& geometry, const QStringList& items, int points,
                 int fontCorrection)
{
    auto* control = place<QComboBox>(page, name, geometry);
    control->setFrame(false);
    styleControl(control, points, fontCorrection);  // before the items, which it would measure again
    control->addItems(items);
    // No item is current until the caller or the project picks one, so the field starts empty.
    control->setCurrentIndex(-1);
    return control;
}

QPushButton* button(QWidget& page, const char* name, const QString& text, const QRect& geometry, int points,
                    int fontCorrection, bool bold = false)
{
    auto* control = place<QPushButton>(page, name, geometry);
    control->setText(text);
    styleControl(control, points, fontCorrection, bold);
    return control;
}

// The image is read before the button is made, so a missing or unreadable file throws FileError
// naming the path, and no button is placed.
QPushButton* glyphButton(QWidget& page, const char* name, const QString& glyphPath, const QRect& geometry)
{
    const QImage glyph = ReadImageFile(glyphPath);
    if (glyph.isNull())
        throw FileError(QStringLiteral("Не удалось загрузить рисунок \"%1\".").arg(glyphPath));
    auto* control = place<QPushButton>(page, name, geometry);
    control->setIcon(QIcon(QPixmap::fromImage(glyph)));
    return control;
}

// The seven parameter rows: edit name, label name and its caption.
struct ParameterRow {
    const char* edit;
    const char* label;
    const char* caption;
};
// Entry k pairs with the k-th pointer in buildParameterBlock's edits array, so the two orders must
// stay the same; a carriage return marks where a caption breaks its line.
const ParameterRow parameterRows[7] = {
    {"EH", "Label2", "Высота помещения, (2-10 м):"},
    {"ETr", "Label3", "Температура воздуха в по-\rмещении, (20-28 С):"},
    {"ETs", "Label4", "Температура наружного воз-\rдуха, (22-35 С):"},
    {"EQeq", "Label5", "Теплопритоки от оборудова-\rния, (0-100 кВт):"},
    {"EQl", "Label6", "Теплопритоки от освещения,\r(0-100 кВт):"},
    {"EGven", "Label7", "Расход наружного воздуха,\r(куб.м/ч):"},
    {"Enp", "Label8", "Количество людей:"},
};

}  // namespace

void HeatGainTab::stylePageFont(QWidget& page)
{
    // The font is saved before stylePage changes it; buildPlanAndResults later gives this unstyled
    // font to EditAll, whose style sheet sets size and weight itself.
    plainFont_ = page.font();
    stylePage(page, fontCorrection_);
}

void HeatGainTab::buildCityAndRoomLines(QWidget& page)
{
    const int fc = fontCorrection_;
    LabelCity = label(page, "LabelCity", QStringLiteral("Город:  "), {20, 12}, 10, fc);
    LabelZ = label(page, "LabelZ", QStringLiteral("Данные о помещениях"), {20, 44}, 10, fc, true);
    // The combo starts one pixel right of the city label, so its x depends on the label's width
    // after adjustSize, and the trailing spaces in the caption widen that gap.
    City = combo(page, "City", QRect(LabelCity->geometry().right() + 1, 8, 200, 24), {}, 10, fc);
    Label20 = label(page, "Label20", QStringLiteral("Начать расчет нового помещения"), {20, 74}, 10, fc);
    StartPom = button(page, "StartPom", QStringLiteral("Новое"), QRect(300, 70, 100, 25), 8, fc, true);
    Label21 = label(page, "Label21", QStringLiteral("Площадь помещения (3 - 999 кв.м)"), {20, 106}, 10, fc);
    PlPom = edit(page, "PlPom", QRect(300, 102, 100, 24), 10, fc);
    Label22 = label(page, "Label22", QStringLiteral("Назначение помещения"), {20, 138}, 10, fc);
    tPom = combo(page, "tPom", QRect(300, 134, 300, 24), {}, 10, fc);
}

void HeatGainTab::buildGrid(QWidget& page)
{
    SPom = place<QTableWidget>(page, "SPom", QRect(20, 165, 800, 150));
    SPom->setColumnCount(7);
    SPom->setHorizontalHeaderLabels({QStringLiteral(" №"), QStringLiteral("Номер"), QStringLiteral("Название"),
                                     QStringLiteral("Назначение"), QStringLiteral("Площадь"),
                                     QStringLiteral("Теплоприток (полн)"), QStringLiteral("Теплоприток (явн)")});
    // The widths add up to 772 of the grid's 800 pixels; horizontal scrolling is off, so a wider
    // total would be cut off at the right.
    const int widths[7] = {22, 60, 150, 260, 70, 110, 100};
    for (int column = 0; column < 7; ++column)
        SPom->setColumnWidth(column, widths[column]);
    KeepColumnTextsWhole(*SPom);
    SPom->verticalHeader()->hide();
    // Row height follows the type combo, so buildCityAndRoomLines must have run before this,
    // because tPom is dereferenced here.
    SPom->verticalHeader()->setDefaultSectionSize(tPom->height());
    SPom->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SPom->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SPom->setSelectionMode(QAbstractItemView::NoSelection);
    SPom->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                          | QAbstractItemView::EditKeyPressed);
    PasteOpensCellEditors(*SPom);
    // The delegate reports two events back to the tab: each change of a cell's text goes to
    // gridCellTyped and Enter goes to gridCellEntered, both receiving column first, then row.
    SPom->setItemDelegate(new RoomGridDelegate(
        SPom, [this](int column, int row, const QString& text) { gridCellTyped(column, row, text); },
        [this](int column, int row) { gridCellEntered(column, row); }));
    // Two rows: row 0 and row 1, the first room's row, which stays in the grid even when the
    // project has no room.
    setGridRowCount(2);
}

void HeatGainTab::buildParameterBlock(QWidget& page)
{
    const int fc = fontCorrection_;
    Label1 = label(page, "Label1", QStringLiteral("Дополнительные параметры"), {275, 322}, 10, fc, true);
    // Pointers to the member slots, so the loop can fill each one; their order matches
    // parameterRows.
    QLineEdit** edits[7] = {&EH, &ETr, &ETs, &EQeq, &EQl, &EGven, &Enp};
    for (int k = 0; k < 7; ++k) {
        // Rows are 34 pixels apart: k = 0 sits at 352 and k = 6 at 556, with the label at x 20 and
        // the edit at x 180.
        const int top = 352 + 34 * k;
        ParameterLabels[std::size_t(k)] = label(page, parameterRows[k].label,
                                                QString::fromUtf8(parameterRows[k].caption), {20, top}, 8, fc);
        *edits[k] = edit(page, parameterRows[k].edit, QRect(180, top, 73, 22), 8, fc);
    }
}

void HeatGainTab::buildWallTable(QWidget& page)
{
    const int fc = fontCorrection_;
    static const char* const rowTitles[6] = {"длина (м)", "тип (смеж., наруж.)", "площадь остекления", "жалюзи",
                                            "ориентация", "смеж. помещ. коонд."};
    static const int lefts[4] = {396, 466, 536, 606};
    static const int tops[6] = {420, 449, 477, 506, 534, 562};
    // WallTableLabels is filled at indexes 0 to 10: 0 is this title, 1 to 6 the row titles, 7 to
    // 10 the column numbers.
    WallTableLabels[0] = label(page, "Label9", QStringLiteral("Стены"), {275, 372}, 10, fc);
    for (int row = 0; row < 6; ++row) {
        // Row titles are named Label10 to Label15 and sit 3 pixels below the top of their row of
        // controls.
        const QByteArray name = "Label" + QByteArray::number(10 + row);
        WallTableLabels[std::size_t(1 + row)] =
            label(page, name.constData(), QString::fromUtf8(rowTitles[row]), {275, tops[row] + 3}, 8, fc);
    }
    QStringList orientations;
    for (const QString& text : OrientationTexts)
        orientations << text;
    const QStringList kinds{QStringLiteral("наруж."), QStringLiteral("смеж.")};
    const QStringList yesNo{QStringLiteral("да"), QStringLiteral("нет")};
    // The four wall columns are 70 pixels apart; for k = 2 the column starts at x 536, its number
    // label reads 3 at x 564, and its controls are named EL3, Etps3, Eost3, Ezhal3, Eort3 and
    // Ekond3.
    for (int k = 0; k < 4; ++k) {
        const QByteArray n = QByteArray::number(k + 1);
        const int x = lefts[k];
        // Column numbers take Label16 to Label19, after the six row titles.
        WallTableLabels[std::size_t(7 + k)] = label(page, ("Label" + QByteArray::number(16 + k)).constData(),
                                                    QString::fromLatin1(n), {x + 28, 400}, 8, fc);
        EL[std::size_t(k)] = edit(page, ("EL" + n).constData(), QRect(x, tops[0], 63, 22), 8, fc);
        Etps[std::size_t(k)] = combo(page, ("Etps" + n).constData(), QRect(x, tops[1], 63, 22), kinds, 8, fc);
        Eost[std::size_t(k)] = edit(page, ("Eost" + n).constData(), QRect(x, tops[2], 63, 22), 8, fc);
        Ezhal[std::size_t(k)] = combo(page, ("Ezhal" + n).constData(), QRect(x, tops[3], 63, 22), yesNo, 8, fc);
        Eort[std::size_t(k)] = combo(page, ("Eort" + n).constData(), QRect(x, tops[4], 63, 22), orientations, 8, fc);
        Ekond[std::size_t(k)] = combo(page, ("Ekond" + n).constData(), QRect(x, tops[5], 63, 22), yesNo, 8, fc);
    }
}

void HeatGainTab::buildPlanAndResults(QWidget& page)
{
    const int fc = fontCorrection_;
    // Placed at 1 by 1 and then sized by fitParameterFrames; lowered so that the parameter labels
    // and edits made before it are drawn above it.
    ImagRam = place<QLabel>(page, "ImagRam", QRect(17, 346, 1, 1));
    fitParameterFrames();
    ImagRam->lower();
    page.installEventFilter(this);
    Room = place<QLabel>(page, "Room", QRect(680, 320, RoomPlanWidth, RoomPlanHeight));
    // Both glyphs come from the Bmp folder in the program directory; glyphButton throws if either
    // cannot be read, and the tab is then left only partly built.
    const QString bmp = QDir(programDir_).filePath(QStringLiteral("Bmp"));
    proCh = glyphButton(page, "proCh", QDir(bmp).filePath(QStringLiteral("undo_.bmp")), QRect(790, 595, 25, 25));
    poCh = glyphButton(page, "poCh", QDir(bmp).filePath(QStringLiteral("redo_.bmp")), QRect(825, 595, 25, 25));
    newPom = button(page, "newPom", QStringLiteral("Копировать"), QRect(20, 318, 120, 25), 8, fc);
    delPom = button(page, "delPom", QStringLiteral("Удалить помещение"), QRect(145, 318, 120, 25), 8, fc);

    Label23 = label(page, "Label23", QStringLiteral(" Результаты расчета"), {600, 8}, 10, fc, true);
    Label25 = label(page, "Label25", QStringLiteral("теплопритоки (Вт)"), {600, 30}, 8, fc);
    Label25->setFixedWidth(160);
    Label25->setAlignment(Qt::AlignHCenter);
    // RezSetk shows the drawn results box, and the four labels below sit on it: the headings in
    // its upper row at y 51 and the two bold cells in its lower row at y 78.
    RezSetk = place<QLabel>(page, "RezSetk", QRect(600, 48, 170, 60));
    RezSetk->setPixmap(QPixmap::fromImage(DrawResultsBox()));
    Label26 = place<QLabel>(page, "Label26", QRect(605, 51, 70, 16));
    Label24 = place<QLabel>(page, "Label24", QRect(685, 51, 70, 16));
    Label27 = place<QLabel>(page, "Label27", QRect(605, 78, 70, 18));
    Label28 = place<QLabel>(page, "Label28", QRect(685, 78, 70, 18));
    Label26->setText(QStringLiteral("полные"));
    Label24->setText(QStringLiteral("явные"));
    for (QLabel* cell : {Label26, Label24, Label27, Label28}) {
        cell->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        styleControl(cell, 8, fc, cell == Label27 || cell == Label28);
    }

    // Raschet is made but hidden, and EditAll takes the very same place at 635, 115.
    Raschet = button(page, "Raschet", QStringLiteral("Рассчитать"), QRect(635, 115, 100, 30), 10, fc, true);
    Raschet->hide();
    EditAll = place<QLineEdit>(page, "EditAll", QRect(635, 115, 97, 22));
    EditAll->setFont(plainFont_);  // its style sheet sets size and weight on the program's font
    EditAll->setText(QStringLiteral(" Рассчитать"));
    EditAll->setStyleSheet(QStringLiteral("color: red; font-weight: bold; font-size: 13px; background: palette(button);"));
    GivePressedLook(*EditAll);
    Otchet = button(page, "Otchet", QStringLiteral("Отчет"), QRect(845, 200, 100, 25), 8, fc);
    Instr = button(page, "Instr", QStringLiteral("Инструкция"), QRect(845, 230, 100, 25), 8, fc);
}

// The background of the parameter block reaches to 30 pixels short of the page's width and 5
// short of its height, also when the page is resized.
// The frames are drawn for the page's size once it is shown: the sizes the page takes while the
// window is made would be drawn for nothing.
void HeatGainTab::fitParameterFrames()
{
    // With a page of 960 by 640 the frame is 913 by 289; std::max keeps at least 1 by 1 on a page
    // smaller than the block's offsets.
    ImagRam->setGeometry(17, 346, std::max(1, page_.width() - 30 - 17), std::max(1, page_.height() - 5 - 346));
    // framesDrawn_ records whether a pixmap was drawn, and it is false while the page is hidden.
    framesDrawn_ = page_.isVisible();
    if (framesDrawn_)
        ImagRam->setPixmap(DrawParameterFrames(ImagRam->size()));
}

// One city per row, in the table's order; the default city is the last row named "Москва".
void HeatGainTab::fillCityList()
{
    // Zapros runs the city query, and MS_QT hands back its result, which is read row by row until
    // Eof.
    catalogue_.Zapros(QString::fromLatin1(CatalogueSql::CityNames));
    CatalogueQuery& query = catalogue_.MS_QT();
    // count is the index of the item just added, so defaultCityIndex_ is a combo index; each later
    // match overwrites an earlier one, and with no match it keeps the value it had.
    for (int count = 0; !query.Eof(); ++count, query.Next()) {
        const QString name = query.Fields(0).AsString();
        City->addItem(name);
        if (name == QStringLiteral("Москва"))
            defaultCityIndex_ = count;
    }
    project_.City.CityIndex = defaultCityIndex_;
    City->setCurrentIndex(defaultCityIndex_);
    // cityShown_ is read back from the combo rather than copied, so it holds what the combo
    // actually shows.
    cityShown_ = City->currentIndex();
}

void HeatGainTab::fillTypeList()
{
    // Item i of tPom is room type i + 1, since the project code reads a room's type name as
    // itemText(RoomType - 1).
    catalogue_.Zapros(QString::fromLatin1(CatalogueSql::RoomTypeNames));
    CatalogueQuery& query = catalogue_.MS_QT();
    for (; !query.Eof(); query.Next())
        tPom->addItem(query.Fields(0).AsString());
    tPom->setCurrentIndex(-1);
}
