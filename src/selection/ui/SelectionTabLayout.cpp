// The unit page's controls: the systems line and tree, the rooms list, the candidate list, the
// room's information panel and the outdoor-unit controls, with their design names.
#include "SelectionTab.h"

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

QComboBox* listCombo(QWidget& parent, const char* name, const QRect& geometry, const QStringList& items = {})
{
    auto* combo = place<QComboBox>(parent, name, geometry);
    combo->addItems(items);
    return combo;
}

QLineEdit* valueEdit(QWidget& parent, const char* name, const QRect& geometry, bool enabled)
{
    auto* edit = place<QLineEdit>(parent, name, geometry);
    edit->setEnabled(enabled);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

}  // namespace

void SelectionTab::buildSystemControls(QWidget& page)
{
    caption(page, "Label5", QStringLiteral("Система:"), QRect(8, 8, 60, 20));
    ComboBox1 = listCombo(page, "ComboBox1", QRect(68, 6, 150, 24));
    ComboBox1->setEnabled(false);
    Button1 = place<QPushButton>(page, "Button1", QRect(222, 6, 100, 24));
    Button1->setText(QStringLiteral("Новая система"));
    Button3 = place<QPushButton>(page, "Button3", QRect(8, 268, 80, 24));
    Button3->setText(QStringLiteral("Удалить"));
    Button3->setEnabled(false);
    Tr = place<QTreeWidget>(page, "Tr", QRect(8, 34, 314, 230));
    Tr->setHeaderHidden(true);
    Tr->setIndentation(28);
    Tr->setRootIsDecorated(false);
    Tr->setItemsExpandable(false);
    Tr->setStyleSheet(QStringLiteral("QTreeView::branch { image: none; border-image: none; }"));
    Tr->setSelectionMode(QAbstractItemView::NoSelection);
    Tr->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    Zag4 = caption(page, "Zag4", QString(), QRect(96, 270, 226, 20));
    QFont bold = Zag4->font();
    bold.setBold(true);
    Zag4->setFont(bold);
    NewSys = new QTimer(this);
    NewSys->setObjectName(QStringLiteral("NewSys"));
    NewSys->setInterval(5);
    NewSys->setSingleShot(true);
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(20);
    Timer3->setSingleShot(true);
}

void SelectionTab::buildRoomsList(QWidget& page)
{
    StringGrid1 = place<QTableWidget>(page, "StringGrid1", QRect(330, 6, 542, 112));
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->verticalHeader()->setDefaultSectionSize(22);
    NSPom = caption(page, "NSPom", QStringLiteral(" -  нет свободных помещений"), QRect(330, 120, 300, 16));
    NSPom->hide();
}

void SelectionTab::buildCandidateList(QWidget& page)
{
    Zag3 = caption(page, "Zag3", QString(), QRect(330, 140, 220, 20));
    QFont bold = Zag3->font();
    bold.setBold(true);
    Zag3->setFont(bold);
    ComboBox2 = listCombo(page, "ComboBox2", QRect(560, 138, 210, 24),
                          {QStringLiteral("все"), QStringLiteral("канальный высоконапорный"),
                           QStringLiteral("канальный низконапорный"), QStringLiteral("канальный средненапорный"),
                           QStringLiteral("кассетный"), QStringLiteral("кассетный 600х600"),
                           QStringLiteral("кассетный однопоточный"), QStringLiteral("настенный (HWAY)"),
                           QStringLiteral("настенный (HWAZ-New)"), QStringLiteral("универсальный")});
    ComboBox3 = listCombo(page, "ComboBox3", QRect(776, 138, 110, 24),
                          {QStringLiteral("все"), QStringLiteral("подходящие")});
    Ob = takeOver<QTableWidget>(page, "Ob", QRect(330, 166, 664, 150));
    Ob->verticalHeader()->hide();
    Ob->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Ob->setSelectionMode(QAbstractItemView::NoSelection);
    Ob->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Ob->verticalHeader()->setDefaultSectionSize(22);
}

void SelectionTab::buildInformationPanel(QWidget& page)
{
    Panel1 = takeOver<QFrame>(page, "Panel1", QRect(8, 296, 314, 286));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QWidget& panel = *Panel1;
    Image1 = place<QLabel>(panel, "Image1", QRect(8, 8, 40, 90));
    Image1->setScaledContents(true);
    caption(panel, "Label120", QStringLiteral("Задано"), QRect(140, 6, 70, 16));
    caption(panel, "Label121", QStringLiteral("Получено"), QRect(224, 6, 80, 16));
    caption(panel, "Label122", QStringLiteral("Qx, кВт"), QRect(60, 28, 80, 20));
    caption(panel, "Label123", QStringLiteral("Тпом, С"), QRect(60, 54, 80, 20));
    auto* humidity = place<QLabel>(panel, "Image6", QRect(60, 82, 12, 16));
    humidity->setText(QStringLiteral("φ"));
    caption(panel, "Label124", QStringLiteral("пом, %"), QRect(74, 80, 66, 20));
    Edit12 = valueEdit(panel, "Edit12", QRect(140, 26, 74, 22), false);
    Edit14 = valueEdit(panel, "Edit14", QRect(224, 26, 74, 22), false);
    Edit29 = valueEdit(panel, "Edit29", QRect(140, 52, 74, 22), false);
    Edit30 = valueEdit(panel, "Edit30", QRect(224, 52, 74, 22), false);
    Edit17 = valueEdit(panel, "Edit17", QRect(140, 78, 74, 22), false);
    Edit16 = valueEdit(panel, "Edit16", QRect(224, 78, 74, 22), false);
    caption(panel, "Label125", QStringLiteral("Тпом, С"), QRect(60, 110, 70, 20));
    Edit5 = valueEdit(panel, "Edit5", QRect(140, 108, 74, 22), true);
    caption(panel, "Label126", QStringLiteral("Тнар, С"), QRect(60, 136, 70, 20));
    Edit4 = valueEdit(panel, "Edit4", QRect(140, 134, 74, 22), true);
    caption(panel, "Label127", QStringLiteral("Примечание:"), QRect(8, 162, 120, 18));
    Memo1 = takeOver<QPlainTextEdit>(panel, "Memo1", QRect(8, 182, 298, 64));
    Memo1->setReadOnly(true);
    EditTT = takeOver<QLineEdit>(panel, "EditTT", QRect(8, 252, 100, 24));

    Panel7 = place<QFrame>(page, "Panel7", QRect(8, 296, 314, 286));
    Image3 = place<QLabel>(*Panel7, "Image3", QRect(8, 8, 298, 220));
    Image3->setAlignment(Qt::AlignCenter);
    Label161 = caption(*Panel7, "Label161", QStringLiteral("Тип системы"), QRect(8, 236, 120, 18));
    Label361 = caption(*Panel7, "Label361", QString(), QRect(130, 236, 176, 18));
    Panel1->hide();
    Panel7->hide();
}

void SelectionTab::buildOutdoorControls(QWidget& page)
{
    caption(page, "Label30", QStringLiteral("Серия"), QRect(330, 324, 46, 20));
    ComboBox4 = listCombo(page, "ComboBox4", QRect(376, 322, 140, 24));
    caption(page, "Label31", QStringLiteral("Тип"), QRect(522, 324, 30, 20));
    ComboBox5 = listCombo(page, "ComboBox5", QRect(552, 322, 146, 24));
    caption(page, "Label32", QStringLiteral("Планируемая\nзагрузка"), QRect(706, 318, 86, 30));
    ComboBox6 = takeOver<QComboBox>(page, "ComboBox6", QRect(794, 322, 60, 24));
    CheckBox1 = place<QCheckBox>(page, "CheckBox1", QRect(862, 324, 18, 20));
    CheckBox1->setEnabled(false);
    Label36 = caption(page, "Label36", QStringLiteral("рассчитывать"), QRect(880, 318, 110, 16));
    Label35 = caption(page, "Label35", QStringLiteral("систему"), QRect(880, 334, 110, 16));
    caption(page, "Label33", QStringLiteral("Текущая сумма индексов внутренних блоков"), QRect(330, 352, 300, 20));
    Edit1 = valueEdit(page, "Edit1", QRect(632, 350, 80, 22), false);
    NiceGrid1 = takeOver<QTableWidget>(page, "NiceGrid1", QRect(330, 376, 664, 206));
}

// The columns and headers of the rooms list and the candidate list.
void SelectionTab::setUpGridHeaders()
{
    struct Column {
        const char* header;
        int width;
    };
    const Column rooms[] = {{" Система", 70}, {" №", 50}, {"Название", 130}, {"S, м2", 50},
                            {"Теплопр-ки(пол/явн),кВт", 160}, {"", 60}};
    const Column candidates[] = {{" №", 50}, {"Тип", 160}, {"Модель", 120}, {"Индекс", 60},
                                 {"Холодопр.(полн/явн)", 120}, {"Цена, у.е.", 70}, {"", 60}};
    auto apply = [](QTableWidget* grid, const Column* columns, int count) {
        grid->setColumnCount(count);
        QStringList headers;
        for (int c = 0; c < count; ++c) {
            headers << QString::fromUtf8(columns[c].header);
            grid->setColumnWidth(c, columns[c].width);
        }
        grid->setHorizontalHeaderLabels(headers);
    };
    apply(StringGrid1, rooms, 6);
    apply(Ob, candidates, 7);
}
