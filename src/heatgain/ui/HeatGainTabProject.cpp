// What the tab shows when the whole project is replaced: a project read from a file, or New.
#include "HeatGainTab.h"


#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTableWidget>

namespace {

// Fill colour for the blank room plan that clearProject paints.
const QColor buttonFace(240, 240, 240);

// Zero shows as an empty cell: 0 gives an empty string and 1500 gives "1500".
QString nonZero(long long value)
{
    return value != 0 ? QString::number(value) : QString();
}

}  // namespace

// Room 1 is selected: the editor and the results box show it, as selecting its row does.
void HeatGainTab::showReadProject(const QString& cityName)
{
    // A city index of 0 leaves the city list as it is; otherwise the city is found by its exact
    // name, and a name that is not found leaves the combo with no current item.
    if (project_.City.CityIndex != 0) {
        City->setCurrentIndex(City->findText(cityName, Qt::MatchExactly));
        cityShown_ = City->currentIndex();
    }
    const int count = int(project_.Rooms.size());
    // Row k holds room k, with row 0 before them.
    resizeGrid(count + 1);  // painted once filled
    for (int column = 0; column <= 6; ++column)
        setCell(column, 1, QString());
    for (int k = 1; k <= count; ++k) {
        const TRoom& room = project_.Rooms[std::size_t(k - 1)];
        setCell(0, k, QString::number(k));
        setCell(1, k, QString::number(room.Number));
        setCell(2, k, room.Name.text());
        // A type of 0 means none, and type t shows tPom's item t - 1.
        setCell(3, k, room.RoomType != 0 ? tPom->itemText(room.RoomType - 1) : QString());
        setCell(4, k, room.Area != 0 ? numbers_.toText(room.Area) : QString());
        setCell(5, k, nonZero(room.TotalGain));
        setCell(6, k, nonZero(room.SensibleGain));
    }
    setResultLabels(QString(), QString());
    selRoomRow_ = 1;
    paintRows();
    if (count > 0) {
        ShowRoom(0);
        PlPom->setEnabled(true);
        tPom->setEnabled(true);
        const TRoom& first = project_.Rooms.front();
        PlPom->setText(numbers_.toText(first.Area));
        tPom->setCurrentIndex(int(first.RoomType) - 1);
    }
    SPom->setEnabled(true);
    setCurrentCell(1, 1);
    EnbDisenb(false);
    const RoomGridRow row = gridRow(0);
    // Results and editing are enabled only when the first room's row has a type and an area and
    // the project has a city.
    if (count > 0 && !row.Type.isEmpty() && !row.Area.isEmpty() && project_.City.CityIndex != 0) {
        const TRoom& first = project_.Rooms.front();
        setResultLabels(QString::number(first.TotalGain), QString::number(first.SensibleGain));
        SetValue(0);
        EnbDisenb(true);
    }
}

void HeatGainTab::clearProject()
{
    // Back to row 0 and one empty room row.
    setGridRowCount(2);
    for (int column = 0; column <= 6; ++column)
        setCell(column, 1, QString());
    setResultLabels(QString(), QString());
    project_.City.CityIndex = defaultCityIndex_;
    City->setCurrentIndex(defaultCityIndex_);
    cityShown_ = City->currentIndex();
    tPom->setCurrentIndex(-1);
    ClearEdit();
    // The room plan becomes a plain button-face rectangle at the label's current size.
    QImage blank(Room->size(), QImage::Format_RGB32);
    blank.fill(buttonFace);
    Room->setPixmap(QPixmap::fromImage(blank));
    EnbDisenb(false);
    PlPom->clear();
    PlPom->setEnabled(false);
    tPom->setEnabled(false);
    SPom->setEnabled(false);
    selRoomRow_ = 1;
    paintRows();
}
