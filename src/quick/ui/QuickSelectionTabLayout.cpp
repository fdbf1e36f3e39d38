// The unit page's controls with their design names: the systems line and tree, the system panel,
// the candidate list and the outdoor-unit list.
#include "QuickSelectionTab.h"

#include "quick/QuickEditionRules.h"
#include "platform/ui/PressedLook.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

namespace {

const QColor navy(0, 0, 128);

template <class Control>
Control* place(QWidget& parent, const char* name, const QRect& geometry)
{
    auto* control = new Control(&parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

// A control the main window placed on the page, taken over and put where this page has it.
template <class Control>
Control* takeOver(QWidget& page, const char* name, const QRect& geometry)
{
    auto* control = page.findChild<Control*>(QLatin1String(name));
    if (!control)
        control = place<Control>(page, name, geometry);
    control->setGeometry(geometry);
    return control;
}

QLabel* caption(QWidget& parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* label = place<QLabel>(parent, name, geometry);
    label->setText(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, navy);
    label->setPalette(palette);
    return label;
}

QLineEdit* valueEdit(QWidget& parent, const char* name, const QRect& geometry, bool enabled = true)
{
    auto* edit = place<QLineEdit>(parent, name, geometry);
    edit->setEnabled(enabled);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

QTimer* oneShot(QObject* owner, const char* name, int intervalMs)
{
    auto* timer = new QTimer(owner);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(intervalMs);
    timer->setSingleShot(true);
    return timer;
}

}  // namespace

void QuickSelectionTab::buildSystemControls(QWidget& page)
{
    caption(page, "Label5", QStringLiteral("Система:"), QRect(8, 8, 60, 20));
    ComboBox1 = place<QComboBox>(page, "ComboBox1", QRect(68, 6, 240, 24));
    ComboBox1->setEnabled(false);
    Button1 = place<QPushButton>(page, "Button1", QRect(8, 34, 140, 24));
    Button1->setText(QStringLiteral("Новая система"));
    Button5 = place<QPushButton>(page, "Button5", QRect(152, 34, 156, 24));
    Button5->setText(QStringLiteral("Копировать систему"));
    Tr = place<QTreeWidget>(page, "Tr", QRect(8, 62, 300, 214));
    Tr->setHeaderHidden(true);
    Tr->setIndentation(28);
    Tr->setRootIsDecorated(false);
    Tr->setItemsExpandable(false);
    Tr->setStyleSheet(QStringLiteral("QTreeView::branch { image: none; border-image: none; }"));
    Tr->setSelectionMode(QAbstractItemView::NoSelection);
    Tr->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    Button3 = place<QPushButton>(page, "Button3", QRect(8, 280, 80, 24));
    Button3->setText(QStringLiteral("Удалить"));
    Button3->setEnabled(false);
    Timer3 = oneShot(this, "Timer3", 20);
}

// The panel "Параметры системы": the operability, the conditions of the system and the place and
// required capacity of the current unit.
void QuickSelectionTab::buildSystemPanel(QWidget& page)
{
    Panel5 = place<QFrame>(page, "Panel5", QRect(8, 310, 300, 262));
    Panel5->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QWidget& panel = *Panel5;
    auto* heading = caption(panel, "Label99", QStringLiteral("Параметры системы"), QRect(8, 6, 284, 18));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setAlignment(Qt::AlignCenter);
    Label100 = place<QLabel>(panel, "Label100", QRect(8, 26, 284, 18));
    Label100->setAlignment(Qt::AlignCenter);
    Label100->setFont(bold);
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
        const int top = 50 + 34 * k;
        caption(panel, rows[k].label,
                QString::fromUtf8(rows[k].line1) + QLatin1Char('\n') + QString::fromUtf8(rows[k].line2),
                QRect(8, top, 150, 30));
        *rows[k].target = valueEdit(panel, rows[k].edit, QRect(160, top + 4, 132, 22));
    }
    Edit7a->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Edit3 = place<QLineEdit>(panel, "Edit3", QRect(160, 226, 132, 26));
    Edit3->setText(QStringLiteral("  Рассчитать"));
    GivePressedLook(*Edit3);
    VlazEd = oneShot(this, "VlazEd", 10);
    QpEd = oneShot(this, "QpEd", 10);
    TrEd = oneShot(this, "TrEd", 10);
    TsEd = oneShot(this, "TsEd", 10);
}

void QuickSelectionTab::buildCandidateList(QWidget& page)
{
    Zag3 = caption(page, "Zag3", QString(), QRect(316, 8, 220, 20));
    QFont bold = Zag3->font();
    bold.setBold(true);
    Zag3->setFont(bold);
    ComboBox2 = place<QComboBox>(page, "ComboBox2", QRect(540, 6, 230, 24));
    ComboBox2->addItems(rules_.unitTypes);
    ComboBox3 = place<QComboBox>(page, "ComboBox3", QRect(776, 6, 130, 24));
    ComboBox3->addItems(QuickSizeFilterItems);
    Ob = takeOver<QTableWidget>(page, "Ob", QRect(316, 34, 682, 270));
    setUpCandidateGrid();
}

void QuickSelectionTab::buildOutdoorControls(QWidget& page)
{
    caption(page, "Label30", QStringLiteral("Серия"), QRect(316, 312, 46, 20));
    ComboBox4 = place<QComboBox>(page, "ComboBox4", QRect(362, 310, 150, 24));
    caption(page, "Label31", QStringLiteral("Система"), QRect(520, 312, 56, 20));
    ComboBox5 = place<QComboBox>(page, "ComboBox5", QRect(578, 310, 150, 24));
    caption(page, "Label32", QStringLiteral("Планируемая\nзагрузка"), QRect(736, 306, 86, 30));
    ComboBox6 = takeOver<QComboBox>(page, "ComboBox6", QRect(824, 310, 60, 24));
    caption(page, "Label33", QStringLiteral("Сумма индексов"), QRect(316, 340, 110, 20));
    Edit1 = valueEdit(page, "Edit1", QRect(426, 338, 70, 22), false);
    caption(page, "Label34", QStringLiteral("Внутр. блоков"), QRect(506, 340, 100, 20));
    Edit6 = valueEdit(page, "Edit6", QRect(606, 338, 50, 22), false);
    caption(page, "Label10", QStringLiteral("Тип системы"), QRect(666, 340, 90, 20));
    Label11 = caption(page, "Label11", QString(), QRect(756, 340, 230, 20));
    NiceGrid1 = takeOver<QTableWidget>(page, "NiceGrid1", QRect(316, 366, 682, 206));
    setUpOutdoorGrid();
}

// The candidate grid keeps the columns and headers the start-up gave it (a page built without the
// main window gives them itself); the button column is made wide enough for "Заменить".
void QuickSelectionTab::setUpCandidateGrid()
{
    if (Ob->columnCount() != 7) {
        const struct {
            const char* header;
            int width;
        } columns[] = {{" №", 50}, {"Тип", 160}, {"Модель", 120}, {"Индекс", 60}, {"Холодопр.(полн/явн)", 120},
                       {"Цена, у.е.", 70}};
        Ob->setColumnCount(7);
        QStringList headers;
        for (int c = 0; c < 6; ++c) {
            headers << QString::fromUtf8(columns[c].header);
            Ob->setColumnWidth(c, columns[c].width);
        }
        Ob->setHorizontalHeaderLabels(headers << QString());
    }
    Ob->setColumnWidth(6, 78);
    Ob->verticalHeader()->hide();
    Ob->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Ob->setSelectionMode(QAbstractItemView::NoSelection);
    Ob->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Ob->verticalHeader()->setDefaultSectionSize(22);
}

// The outdoor grid's nine columns with their two- and three-line headers.
void QuickSelectionTab::setUpOutdoorGrid()
{
    const struct {
        const char* header;
        int width;
    } columns[] = {{"инф", 30},
                   {"модель", 120},
                   {"текущая;загрузка,;%", 70},
                   {"текущая;Qx полн,;кВт", 70},
                   {"Qx полн,;кВт", 70},
                   {"кол-во;внут.бл.,;мин/макс", 75},
                   {"сумма;индексов,;мин/макс", 80},
                   {"цена,;у.е.", 70},
                   {"", 65}};
    NiceGrid1->setColumnCount(9);
    QStringList headers;
    for (int c = 0; c < 9; ++c) {
        headers << QString::fromUtf8(columns[c].header).replace(QLatin1Char(';'), QLatin1Char('\n'));
        NiceGrid1->setColumnWidth(c, columns[c].width);
    }
    NiceGrid1->setHorizontalHeaderLabels(headers);
    NiceGrid1->verticalHeader()->hide();
    NiceGrid1->verticalHeader()->setDefaultSectionSize(24);
    NiceGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    NiceGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    NiceGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
