// The unit page's controls: the systems line and tree, the rooms list, the candidate list, the
// room's information panel and the outdoor-unit controls, with their design names.
#include "SelectionTab.h"

#include "PageControls.h"
#include "UnitLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

namespace {

QComboBox* listCombo(QWidget& parent, const char* name, const QRect& geometry, const QStringList& items = {})
{
    auto* combo = PlaceControl<QComboBox>(parent, name, geometry);
    combo->addItems(items);
    return combo;
}

}  // namespace

void SelectionTab::buildSystemControls(QWidget& page)
{
    NavyCaption(page, "Label5", QStringLiteral("Система:"), QRect(8, 8, 60, 20));
    ComboBox1 = listCombo(page, "ComboBox1", QRect(68, 6, 150, 24));
    // Stays disabled until newSystem adds a system and enables it; deleteSystem clears and
    // disables it again when the project's only system is deleted.
    ComboBox1->setEnabled(false);
    Button1 = PlaceControl<QPushButton>(page, "Button1", QRect(222, 6, 100, 24));
    Button1->setText(QStringLiteral("Новая система"));
    Button3 = PlaceControl<QPushButton>(page, "Button3", QRect(8, 268, 80, 24));
    Button3->setText(QStringLiteral("Удалить"));
    // Enabled by newSystem; Button3Click disables it while a deletion runs and a scope guard
    // enables it again on every way out, and deleteSystem leaves it disabled once no system
    // remains.
    Button3->setEnabled(false);
    Tr = PlaceControl<QTreeWidget>(page, "Tr", QRect(8, 34, 314, 230));
    SetUpSystemsTree(*Tr);
    Zag4 = BoldCaption(page, "Zag4", QRect(96, 270, 226, 20));
    // NewSysTimer stops this timer itself and then makes the first system under the progress
    // window held in waitingForFirstSystem_.
    NewSys = OneShotTimer(this, "NewSys", 5);
    // Restarted by startTimer3 after each rating and on every wheel turn over NiceGrid1's
    // viewport. Timer3Timer stops it and places the "Выбрать" buttons again over the rows in view.
    Timer3 = OneShotTimer(this, "Timer3", 20);
}

void SelectionTab::buildRoomsList(QWidget& page)
{
    StringGrid1 = PlaceControl<QTableWidget>(page, "StringGrid1", QRect(330, 6, 542, 112));
    SetUpListGrid(*StringGrid1, 22);
    // Shown only while FreeRoomCount is zero; doDobPom and createRoomButtons set its visibility
    // after each change to the rooms list.
    NSPom = NavyCaption(page, "NSPom", QStringLiteral(" -  нет свободных помещений"), QRect(330, 120, 300, 16));
    NSPom->hide();
}

void SelectionTab::buildCandidateList(QWidget& page)
{
    Zag3 = BoldCaption(page, "Zag3", QRect(330, 140, 220, 20));
    // Item 0 of both filter lists is "все", so index 0 always stands for no filter.
    ComboBox2 = listCombo(page, "ComboBox2", QRect(560, 138, 210, 24),
                          {QStringLiteral("все"), QStringLiteral("канальный высоконапорный"),
                           QStringLiteral("канальный низконапорный"), QStringLiteral("канальный средненапорный"),
                           QStringLiteral("кассетный"), QStringLiteral("кассетный 600х600"),
                           QStringLiteral("кассетный однопоточный"), QStringLiteral("настенный (HWAY)"),
                           QStringLiteral("настенный (HWAZ-New)"), QStringLiteral("универсальный")});
    ComboBox3 = listCombo(page, "ComboBox3", QRect(776, 138, 110, 24),
                          {QStringLiteral("все"), QStringLiteral("подходящие")});
    // Ob, like Panel1, Memo1, EditTT, ComboBox6 and NiceGrid1, is taken over from the main
    // window's unit page rather than created here.
    Ob = TakeOverControl<QTableWidget>(page, "Ob", QRect(330, 166, 664, 150));
    SetUpListGrid(*Ob, 22);
}

void SelectionTab::buildInformationPanel(QWidget& page)
{
    // Panel1 (the room's figures) and Panel7 (the system's picture) share one rectangle. newSystem
    // hides Panel1 and shows Panel7, so the two take turns in the same place.
    Panel1 = TakeOverControl<QFrame>(page, "Panel1", QRect(8, 296, 314, 286));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QWidget& panel = *Panel1;
    Image1 = PlaceControl<QLabel>(panel, "Image1", QRect(8, 8, 40, 90));
    Image1->setScaledContents(true);
    NavyCaption(panel, "Label120", QStringLiteral("Задано"), QRect(140, 6, 70, 16));
    NavyCaption(panel, "Label121", QStringLiteral("Получено"), QRect(224, 6, 80, 16));
    NavyCaption(panel, "Label122", QStringLiteral("Qx, кВт"), QRect(60, 28, 80, 20));
    NavyCaption(panel, "Label123", QStringLiteral("Тпом, С"), QRect(60, 54, 80, 20));
    auto* humidity = PlaceControl<QLabel>(panel, "Image6", QRect(60, 82, 12, 16));
    humidity->setText(QStringLiteral("φ"));
    NavyCaption(panel, "Label124", QStringLiteral("пом, %"), QRect(74, 80, 66, 20));
    // The first column at x=140 holds the "Задано" values and the second at x=224 the "Получено"
    // values. The rows are Qx, Тпом and φ.
    Edit12 = ValueEdit(panel, "Edit12", QRect(140, 26, 74, 22), false);
    Edit14 = ValueEdit(panel, "Edit14", QRect(224, 26, 74, 22), false);
    Edit29 = ValueEdit(panel, "Edit29", QRect(140, 52, 74, 22), false);
    Edit30 = ValueEdit(panel, "Edit30", QRect(224, 52, 74, 22), false);
    Edit17 = ValueEdit(panel, "Edit17", QRect(140, 78, 74, 22), false);
    Edit16 = ValueEdit(panel, "Edit16", QRect(224, 78, 74, 22), false);
    NavyCaption(panel, "Label125", QStringLiteral("Тпом, С"), QRect(60, 110, 70, 20));
    // Unlike the six edits above, Edit5 and Edit4 are passed true. PanelSource panel_ tracks what
    // they show, and Button3Click and clearProjectViews make it forget.
    Edit5 = ValueEdit(panel, "Edit5", QRect(140, 108, 74, 22), true);
    NavyCaption(panel, "Label126", QStringLiteral("Тнар, С"), QRect(60, 136, 70, 20));
    Edit4 = ValueEdit(panel, "Edit4", QRect(140, 134, 74, 22), true);
    NavyCaption(panel, "Label127", QStringLiteral("Примечание:"), QRect(8, 162, 120, 18));
    Memo1 = TakeOverControl<QPlainTextEdit>(panel, "Memo1", QRect(8, 182, 298, 64));
    // Read-only. newSystem writes the AddRoomFirst note into it.
    Memo1->setReadOnly(true);
    EditTT = TakeOverControl<QLineEdit>(panel, "EditTT", QRect(8, 252, 100, 24));

    Panel7 = PlaceControl<QFrame>(page, "Panel7", QRect(8, 296, 314, 286));
    Image3 = PlaceControl<QLabel>(*Panel7, "Image3", QRect(8, 8, 298, 220));
    Image3->setAlignment(Qt::AlignCenter);
    Label161 = NavyCaption(*Panel7, "Label161", QStringLiteral("Тип системы"), QRect(8, 236, 120, 18));
    Label361 = NavyCaption(*Panel7, "Label361", QString(), QRect(130, 236, 176, 18));
    // Both panels start hidden; nothing of a room or system shows until one is selected or made.
    Panel1->hide();
    Panel7->hide();
}

void SelectionTab::buildOutdoorControls(QWidget& page)
{
    NavyCaption(page, "Label30", QStringLiteral("Серия"), QRect(330, 324, 46, 20));
    // ComboBox4 and ComboBox5 start empty; setComboBox4 fills them from the catalogue and the
    // current system. fillOutdoorGrid reads ComboBox4 index 0 as every series.
    ComboBox4 = listCombo(page, "ComboBox4", QRect(376, 322, 140, 24));
    NavyCaption(page, "Label31", QStringLiteral("Тип"), QRect(522, 324, 30, 20));
    ComboBox5 = listCombo(page, "ComboBox5", QRect(552, 322, 146, 24));
    NavyCaption(page, "Label32", QStringLiteral("Планируемая\nзагрузка"), QRect(706, 318, 86, 30));
    ComboBox6 = TakeOverControl<QComboBox>(page, "ComboBox6", QRect(794, 322, 60, 24));
    CheckBox1 = PlaceControl<QCheckBox>(page, "CheckBox1", QRect(862, 324, 18, 20));
    // Only CalcBoxFor's result enables it, in doVib and balanceAfterDeletion; newSystem disables
    // and clears it again.
    CheckBox1->setEnabled(false);
    Label36 = NavyCaption(page, "Label36", QStringLiteral("рассчитывать"), QRect(880, 318, 110, 16));
    Label35 = NavyCaption(page, "Label35", QStringLiteral("систему"), QRect(880, 334, 110, 16));
    NavyCaption(page, "Label33", QStringLiteral("Текущая сумма индексов внутренних блоков"), QRect(330, 352, 300, 20));
    // VneshCvt writes the current system's IndexSum here before rating the outdoor rows.
    Edit1 = ValueEdit(page, "Edit1", QRect(632, 350, 80, 22), false);
    NiceGrid1 = TakeOverControl<QTableWidget>(page, "NiceGrid1", QRect(330, 376, 664, 206));
}

// The columns and headers of the rooms list and the candidate list.
void SelectionTab::setUpGridHeaders()
{
    // showRoomLoads rewrites column 4 alone after a temperature changes. fillRoomsList leaves the
    // unheaded last column's cells empty.
    const GridColumn rooms[] = {{" Система", 70}, {" №", 50}, {"Название", 130}, {"S, м2", 50},
                                {"Теплопр-ки(пол/явн),кВт", 160}, {"", 60}};
    SetGridColumns(*StringGrid1, rooms);
    SetCandidateColumns(*Ob);
}
