// The unit page's controls with their design names: the systems line and tree, the system panel,
// the candidate list and the outdoor-unit list.
#include "QuickSelectionTab.h"

#include "quick/QuickEditionRules.h"
#include "platform/ui/PressedLook.h"
#include "selection/ui/PageControls.h"
#include "selection/ui/UnitLists.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

// Builds the left column: the systems line, the new and copy buttons, the tree and the delete
// button. Controls that need a system to act on start disabled.
void QuickSelectionTab::buildSystemControls(QWidget& page)
{
    NavyCaption(page, "Label5", QStringLiteral("Система:"), QRect(8, 8, 60, 20));
    ComboBox1 = PlaceControl<QComboBox>(page, "ComboBox1", QRect(68, 6, 240, 24));
    // Stays disabled until enterPage fills it with the project's system names and selects the
    // current one.
    ComboBox1->setEnabled(false);
    Button1 = PlaceControl<QPushButton>(page, "Button1", QRect(8, 34, 140, 24));
    Button1->setText(QStringLiteral("Новая система"));
    Button5 = PlaceControl<QPushButton>(page, "Button5", QRect(152, 34, 156, 24));
    Button5->setText(QStringLiteral("Копировать систему"));
    Tr = PlaceControl<QTreeWidget>(page, "Tr", QRect(8, 62, 300, 214));
    SetUpSystemsTree(*Tr);
    Button3 = PlaceControl<QPushButton>(page, "Button3", QRect(8, 280, 80, 24));
    Button3->setText(QStringLiteral("Удалить"));
    // Left disabled until a node is chosen: TrChange enables it on the system's node or a unit's
    // node, but not on the outdoor unit's node.
    Button3->setEnabled(false);
    // startTimer3 starts this 20 ms timer. Timer3Timer stops it first, then places the "Выбрать"
    // buttons again over the rows in view.
    Timer3 = OneShotTimer(this, "Timer3", 20);
}

// The panel "Параметры системы": the operability, the conditions of the system and the place and
// required capacity of the current unit.
void QuickSelectionTab::buildSystemPanel(QWidget& page)
{
    Panel5 = PlaceControl<QFrame>(page, "Panel5", QRect(8, 310, 300, 262));
    Panel5->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QWidget& panel = *Panel5;
    auto* heading = NavyCaption(panel, "Label99", QStringLiteral("Параметры системы"), QRect(8, 6, 284, 18));
    // The heading's bold font is kept so that Label100 uses the same font.
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setAlignment(Qt::AlignCenter);
    // Stays empty until showOperability writes the operability message, blue when the system is
    // operable and red when it is not.
    Label100 = PlaceControl<QLabel>(panel, "Label100", QRect(8, 26, 284, 18));
    Label100->setAlignment(Qt::AlignCenter);
    Label100->setFont(bold);
    // Each row pairs a two-line caption with its edit's design name and the member pointer that
    // receives the new edit. The loop therefore fills Edit5, Edit4, Edit17, Edit7a and Edit2
    // without repeating code.
    struct Row {
        const char* label;
        const char* line1;
        const char* line2;
        const char* edit;
        QLineEdit** target;
    };
    const Row rows[] = {{"Label101", "Температура", "в помещении", "Edit5", &Edit5},
                        {"Label102", "Температура", "наружного воздуха", "Edit4", &Edit4},
                        {"Label103", "Влажность", "в помещении", "Edit17", &Edit17},
                        {"Label104", "Наим-ние", "помещения", "Edit7a", &Edit7a},
                        {"Label105", "Требуемая", "холод-ть, Вт", "Edit2", &Edit2}};
    for (int k = 0; k < 5; ++k) {
        // Rows are 34 px apart. The last row, k = 4, has its caption at 186 and its edit from 190
        // to 212, which leaves room for the "Рассчитать" control at 226.
        const int top = 50 + 34 * k;
        NavyCaption(panel, rows[k].label,
                QString::fromUtf8(rows[k].line1) + QLatin1Char('\n') + QString::fromUtf8(rows[k].line2),
                QRect(8, top, 150, 30));
        *rows[k].target = ValueEdit(panel, rows[k].edit, QRect(160, top + 4, 132, 22));
    }
    Edit7a->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A line edit with a pressed look serves as the "Рассчитать" control. Edit4Exit moves the
    // focus here after Tab or Enter, and TrEdTimer and TsEdTimer raise its look after a range
    // message.
    Edit3 = PlaceControl<QLineEdit>(panel, "Edit3", QRect(160, 226, 132, 26));
    Edit3->setText(QStringLiteral("  Рассчитать"));
    GivePressedLook(*Edit3);
    // VlazEd and QpEd are started by typing in the humidity and required capacity edits, and they
    // store those values. TrEd and TsEd are started by leaveTemperature when a value is out of
    // range, and they show the range message. Each handler stops its own timer first.
    VlazEd = OneShotTimer(this, "VlazEd", 10);
    QpEd = OneShotTimer(this, "QpEd", 10);
    TrEd = OneShotTimer(this, "TrEd", 10);
    TsEd = OneShotTimer(this, "TsEd", 10);
}

void QuickSelectionTab::buildCandidateList(QWidget& page)
{
    Zag3 = BoldCaption(page, "Zag3", QRect(316, 8, 220, 20));
    ComboBox2 = PlaceControl<QComboBox>(page, "ComboBox2", QRect(540, 6, 230, 24));
    // ShowTabl passes the chosen text, together with ComboBox3's index, as the candidate filter.
    ComboBox2->addItems(rules_.unitTypes);
    ComboBox3 = PlaceControl<QComboBox>(page, "ComboBox3", QRect(776, 6, 130, 24));
    ComboBox3->addItems(QuickSizeFilterItems);
    Ob = TakeOverControl<QTableWidget>(page, "Ob", QRect(316, 34, 682, 270));
    setUpCandidateGrid();
}

void QuickSelectionTab::buildOutdoorControls(QWidget& page)
{
    NavyCaption(page, "Label30", QStringLiteral("Серия"), QRect(316, 312, 46, 20));
    ComboBox4 = PlaceControl<QComboBox>(page, "ComboBox4", QRect(362, 310, 150, 24));
    NavyCaption(page, "Label31", QStringLiteral("Система"), QRect(520, 312, 56, 20));
    ComboBox5 = PlaceControl<QComboBox>(page, "ComboBox5", QRect(578, 310, 150, 24));
    NavyCaption(page, "Label32", QStringLiteral("Планируемая\nзагрузка"), QRect(736, 306, 86, 30));
    // plannedLoad reads both the text, as a percent number, and the index of this list.
    ComboBox6 = TakeOverControl<QComboBox>(page, "ComboBox6", QRect(824, 310, 60, 24));
    fillPlannedLoads();
    NavyCaption(page, "Label33", QStringLiteral("Сумма индексов"), QRect(316, 340, 110, 20));
    Edit1 = ValueEdit(page, "Edit1", QRect(426, 338, 70, 22), false);
    NavyCaption(page, "Label34", QStringLiteral("Внутр. блоков"), QRect(506, 340, 100, 20));
    Edit6 = ValueEdit(page, "Edit6", QRect(606, 338, 50, 22), false);
    NavyCaption(page, "Label10", QStringLiteral("Тип системы"), QRect(666, 340, 90, 20));
    // Stays empty until VneshCvt or doVib writes the refrigerant label of the system's type.
    Label11 = NavyCaption(page, "Label11", QString(), QRect(756, 340, 230, 20));
    NiceGrid1 = TakeOverControl<QTableWidget>(page, "NiceGrid1", QRect(316, 366, 682, 206));
    SetUpOutdoorGrid(*NiceGrid1);
}

// The candidate grid's columns and headers, the button column wide enough for "Заменить"; the
// planned loads from 50 to 130 %, 120 chosen.
void QuickSelectionTab::setUpCandidateGrid()
{
    SetCandidateColumns(*Ob);
    Ob->setColumnWidth(6, 78);
    SetUpListGrid(*Ob, 22);
}

void QuickSelectionTab::fillPlannedLoads()
{
    // Clearing first keeps a repeated call from adding the loads twice.
    ComboBox6->clear();
    // Adds nine items, 50, 60 and so on up to 130, so the chosen 120 sits at index 7.
    for (int load = 50; load <= 130; load += 10)
        ComboBox6->addItem(QString::number(load));
    ComboBox6->setCurrentText(QStringLiteral("120"));
}

