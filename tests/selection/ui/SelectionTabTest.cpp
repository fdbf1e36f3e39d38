// The selection pages on their own, over the demo catalogue of the program folder, with three
// calculated offices and the other tabs stood in for by a recorder.
#include "ProgressRecorder.h"
#include "QtPrinters.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueLoader.h"
#include "heatgain/RoomHeatGain.h"
#include "piping/PipingState.h"
#include "platform/ui/MessageBox.h"
#include "selection/SystemRecords.h"
#include "selection/messages.h"
#include "selection/ui/SelectionLinks.h"
#include "selection/ui/OptionsTab.h"
#include "selection/ui/SelectionTab.h"
#include "selection/ui/TreeImages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

QString programFile(const char* name)
{
    return QDir(QStringLiteral(VRF_PROGRAM_DIR)).filePath(QString::fromLatin1(name));
}

class RecordingLinks : public SelectionLinks {
public:
    int main = 1;
    int page = 0;
    QStringList calls;

    int mainPage() const override { return main; }
    int selectionPage() const override { return page; }
    void showSelectionPage(int shown) override { page = shown; }
    void showRoomRow(int row) override { calls << QStringLiteral("room row %1").arg(row); }
    void setUpInformationPage() override {}
    void setUpOptionsPage() override {}
    void startPic() override { calls << QStringLiteral("Pic"); }
    void clearScheme() override { calls << QStringLiteral("clearScheme"); }
    void AvtoSaveOp(int system) override { calls << QStringLiteral("AvtoSaveOp %1").arg(system); }
    void openModelPage(bool outdoor, const QString& model) override
    {
        calls << QStringLiteral("page %1 %2").arg(outdoor ? "outdoor" : "indoor", model);
    }
    void showReportFields(const QString& date, const QString& project, const QString&, const QString&) override
    {
        calls << QStringLiteral("report %1 %2").arg(date, project);
    }
    ProgressDisplay& progress() override { return progressWindow; }

    ProgressRecorder progressWindow;
};

class SelectionTabTest : public ::testing::Test {
protected:
    SelectionTabTest() : catalogue_(programFile("1.mdb"), NumberFormat())
    {
        catalogue_.tables = LoadCatalogueTables(catalogue_, IndoorModelOrder::ByTypeAndIndex);
        addOffice(3, QStringLiteral("Бухгалтерия"), 30);
        addOffice(1, QStringLiteral("Приёмная"), 20);
        addOffice(2, QStringLiteral("Директор"), 25);
        ChCity(catalogue_, project_, QStringLiteral("Москва"), rows_, coefs_, NumberFormat());
        units_.resize(1000, 590);
        scheme_.resize(1000, 590);
        for (QWidget* page : {&units_, &scheme_, &optionsPage_})
            links_.progressWindow.watch(*page);
        tab_ = std::make_unique<SelectionTab>(
            units_, scheme_, SelectionTabContext{project_, selection_, catalogue_, piping_, links_, NumberFormat(), 0,
                                                 QStringLiteral(VRF_PROGRAM_DIR)});
        options_ = std::make_unique<OptionsTab>(optionsPage_, project_, selection_, catalogue_, piping_, links_,
                                                NumberFormat());
    }

    // An office, calculated with the others in Moscow as the heat-gain tab calculates a city.
    void addOffice(int number, const QString& name, double area)
    {
        TRoom room;
        room.Number = number;
        room.Name = name;
        room.Area = area;
        const char* orientations[4] = {"З", "С", "В", "Ю"};
        for (int k = 0; k < 4; ++k) {
            room.Walls[std::size_t(k)].Orientation = QString::fromUtf8(orientations[k]);
            room.Walls[std::size_t(k)].Kind = QLatin1Char(k == 0 ? 'n' : 's');
            room.Walls[std::size_t(k)].NeighbourCooled = 1;
        }
        project_.Rooms.push_back(room);
        rows_.push_back({QString::number(number), name, QStringLiteral("Офис"), QString()});
    }

    SelectionTab& tab() { return *tab_; }
    QPushButton* button(const QString& name) { return units_.findChild<QPushButton*>(name); }
    TSystema& system(int index) { return project_.Systems[std::size_t(index)]; }

    // The tree's node texts, one per line, indented by depth.
    QStringList treeTexts() const
    {
        QStringList texts;
        std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* node, int depth) {
            texts << QString(depth * 2, QLatin1Char(' ')) + node->text(0);
            for (int k = 0; k < node->childCount(); ++k)
                walk(node->child(k), depth + 1);
        };
        for (int k = 0; k < tab_->Tr->topLevelItemCount(); ++k)
            walk(tab_->Tr->topLevelItem(k), 0);
        return texts;
    }

    QTreeWidgetItem* nodeWithIndex(int index) const
    {
        QTreeWidgetItemIterator it(tab_->Tr);
        for (; *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == index)
                return *it;
        return nullptr;
    }

    // Adds the candidate of this capacity index to the current room by its "Добавить" button.
    void addCandidate(const QString& index)
    {
        for (int row = 1; row <= tab().Ob->rowCount(); ++row) {
            if (tab().Ob->item(row - 1, 3)->text() == index) {
                button(QStringLiteral("DobK%1").arg(row))->click();
                return;
            }
        }
        FAIL() << "no candidate of index " << index.toStdString();
    }

    // Chooses the first listed outdoor unit whose limits take the system, by its "Выбрать" button.
    void chooseFittingOutdoorUnit()
    {
        const TSystema& s = system(selection_.CurSys);
        for (int row = 0; row < tab().NiceGrid1->rowCount(); ++row) {
            const QStringList units = tab().NiceGrid1->item(row, 5)->text().split('/');
            const QStringList sums = tab().NiceGrid1->item(row, 6)->text().split('/');
            if (units[0].toInt() <= s.UnitCount && s.UnitCount <= units[1].toInt()
                && sums[0].toDouble() <= s.IndexSum && s.IndexSum <= sums[1].toDouble()) {
                button(QStringLiteral("Vib%1").arg(row))->click();
                return;
            }
        }
        FAIL() << "no outdoor unit takes the system";
    }

    // Entering the page without a system makes the first one a moment later.
    void enterWithFirstSystem()
    {
        tab().enterSelectionPage();
        ASSERT_TRUE(tab().NewSys->isActive());
        ASSERT_TRUE(QTest::qWaitFor([this] { return !project_.Systems.empty(); }));
        ASSERT_EQ(project_.Systems.size(), 1u);
    }

    Catalogue catalogue_;
    Project project_;
    Selection selection_;
    PipingState piping_;
    TRoomTypeCoefs coefs_;
    std::vector<RoomGridRow> rows_;
    RecordingLinks links_;
    QWidget units_;
    QWidget scheme_;
    QWidget optionsPage_;
    MessageBoxRecorder boxes_;
    std::unique_ptr<SelectionTab> tab_;
    std::unique_ptr<OptionsTab> options_;
};

// Entering the page lists the rooms by number, free ones first, and makes the first system.
TEST_F(SelectionTabTest, EnteringThePageListsTheRoomsAndMakesTheFirstSystem)
{
    enterWithFirstSystem();
    EXPECT_EQ(tab().StringGrid1->rowCount(), 3);
    EXPECT_EQ(tab().StringGrid1->item(0, 1)->text(), QStringLiteral("1"));
    EXPECT_EQ(tab().StringGrid1->item(2, 2)->text(), QStringLiteral("Бухгалтерия"));
    EXPECT_EQ(tab().StringGrid1->item(0, 4)->text(), RoomGainsText(project_.Rooms[1], NumberFormat()));
    EXPECT_EQ(system(0).Name.text(), QStringLiteral("Система1"));
    EXPECT_EQ(treeTexts(), QStringList({"Система1", "  внешний блок"}));
    EXPECT_EQ(tab().ComboBox1->currentText(), QStringLiteral("Система1"));
    EXPECT_EQ(tab().ComboBox6->currentText(), QStringLiteral("120"));
    for (const char* name : {"Dob1", "Dob2", "Dob3"}) {
        ASSERT_NE(button(QString::fromLatin1(name)), nullptr) << name;
        EXPECT_TRUE(button(QString::fromLatin1(name))->isEnabled()) << name;
    }
    EXPECT_TRUE(selection_.SysSelected);
    EXPECT_TRUE(boxes_.records().isEmpty());
}

// A project replaced by New or Open leaves nothing of the old one in the lists.
TEST_F(SelectionTabTest, ClearingTheViewsLeavesEmptyListsAndHiddenButtons)
{
    enterWithFirstSystem();
    tab().CheckBox1->setChecked(true);
    tab().clearProjectViews();
    EXPECT_EQ(tab().StringGrid1->rowCount(), 1);
    for (int column = 0; column <= 4; ++column)
        EXPECT_EQ(tab().StringGrid1->item(0, column)->text(), QString()) << column;
    for (const char* name : {"Dob1", "Dob2", "Dob3"})
        EXPECT_FALSE(button(QString::fromLatin1(name))->isVisible()) << name;
    EXPECT_FALSE(tab().CheckBox1->isChecked());
    EXPECT_EQ(tab().Tr->topLevelItemCount(), 0);
}

// Turning the wheel over the outdoor grid places its buttons again a moment later.
TEST_F(SelectionTabTest, TheWheelOverTheOutdoorGridStartsTheButtonTimer)
{
    enterWithFirstSystem();
    tab().Timer3->stop();
    QWidget* viewport = tab().NiceGrid1->viewport();
    QWheelEvent wheel(QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    EXPECT_TRUE(tab().Timer3->isActive());
}

// A user makes two systems, places rooms, adds a unit by its "Добавить" button and replaces it;
// the tree shows what the records hold.
TEST_F(SelectionTabTest, TwoSystemsWithRoomsAndAUnitAddedAndReplaced)
{
    enterWithFirstSystem();
    button("Dob2")->click();  // Директор, number 2
    ASSERT_EQ(system(0).Slots.size(), 1u);
    EXPECT_EQ(system(0).Slots[0].Room, 2);
    EXPECT_EQ(system(0).Slots[0].VerdictText, SelectionMessages::NoUnit);
    EXPECT_EQ(selection_.CurSlot, 0);
    EXPECT_EQ(tab().Zag4->text(), QStringLiteral("Помещение  №2"));
    EXPECT_EQ(tab().StringGrid1->item(2, 0)->text(), QStringLiteral("Система1"));
    EXPECT_FALSE(button("Dob3")->isEnabled());

    // The candidates for the room, each with its button.
    ASSERT_GT(tab().Ob->rowCount(), 1);
    EXPECT_EQ(tab().Zag3->text(), QStringLiteral("Добавить внутренний блок"));
    ASSERT_NE(button("DobK1"), nullptr);
    const QString first = tab().Ob->item(0, 2)->text();
    button("DobK1")->click();
    ASSERT_EQ(system(0).Slots[0].Blocks.size(), 1u);
    const TBlocks& unit = system(0).Slots[0].Blocks[0];
    EXPECT_EQ(unit.Mod, first);
    EXPECT_EQ(system(0).UnitCount, 1);
    EXPECT_EQ(system(0).IndexSum, unit.Ind);
    EXPECT_EQ(system(0).SysPrice, unit.Price);
    EXPECT_TRUE(selection_.SchemeDirty);

    // Selecting the unit offers replacements.
    tab().Tr->setCurrentItem(nodeWithIndex(unit.TreeNode));
    EXPECT_EQ(selection_.CurBlock, 0);
    EXPECT_EQ(tab().Zag3->text(), QStringLiteral("Заменить внутренний блок"));
    ASSERT_NE(button("ZamK2"), nullptr);
    EXPECT_TRUE(button("ZamK2")->isVisible() || !tab().Ob->isVisible());
    const QString second = tab().Ob->item(1, 2)->text();
    const double secondIndex = tab().Ob->item(1, 3)->text().toDouble();
    button("ZamK2")->click();
    EXPECT_EQ(system(0).Slots[0].Blocks[0].Mod, second);
    EXPECT_EQ(system(0).IndexSum, secondIndex);
    EXPECT_EQ(system(0).UnitCount, 1);

    // A second system takes another room.
    tab().Button1->click();
    ASSERT_EQ(project_.Systems.size(), 2u);
    EXPECT_EQ(system(1).Name.text(), QStringLiteral("Система2"));
    EXPECT_EQ(selection_.CurSys, 1);
    button("Dob1")->click();
    ASSERT_EQ(system(1).Slots.size(), 1u);
    EXPECT_EQ(system(1).Slots[0].Room, 1);  // Приёмная, number 1
    EXPECT_EQ(treeTexts(),
              QStringList({"Система2", "  внешний блок", "    № 1 (Приёмная, 20м2)"}));

    // Back to the first system: its tree with the room and the replaced unit.
    tab().ComboBox1->setCurrentIndex(0);
    emit tab().ComboBox1->activated(0);
    EXPECT_EQ(treeTexts(), QStringList({"Система1", "  внешний блок", "    № 2 (Директор, 25м2)", "      " + second}));
    EXPECT_TRUE(boxes_.records().isEmpty());
}

TEST_F(SelectionTabTest, ANewSystemNeedsAFreeRoom)
{
    enterWithFirstSystem();
    tab().Button1->click();
    tab().Button1->click();  // two systems without rooms for three free rooms: still allowed
    EXPECT_EQ(project_.Systems.size(), 3u);
    tab().Button1->click();  // three empty systems, three free rooms: refused
    EXPECT_EQ(project_.Systems.size(), 3u);
    ASSERT_EQ(boxes_.records().size(), 1);
    EXPECT_EQ(boxes_.records()[0].text, SelectionMessages::NoFreeRooms);
}

// The room node's picture follows the verdict only while the system is calculated; the system
// and outdoor-unit nodes set the delete button.
TEST_F(SelectionTabTest, TheTreeShowsTheSystemItsOutdoorUnitRoomsAndUnits)
{
    enterWithFirstSystem();
    button("Dob1")->click();
    system(0).Slots[0].Verdict = 3;
    tab().ShowTree(0);
    QTreeWidgetItem* slotNode = nodeWithIndex(system(0).Slots[0].TreeNode);
    ASSERT_NE(slotNode, nullptr);
    EXPECT_EQ(slotNode->data(0, TreeImageRole).toInt(), 8);
    tab().Tr->setCurrentItem(nodeWithIndex(1));
    EXPECT_FALSE(tab().Button3->isEnabled());
    EXPECT_EQ(tab().Zag4->text(), QStringLiteral("Внешний блок"));
    EXPECT_EQ(selection_.CurSlot, -1);
    tab().Tr->setCurrentItem(nodeWithIndex(0));
    EXPECT_TRUE(tab().Button3->isEnabled());
    EXPECT_EQ(tab().Zag4->text(), QStringLiteral("Система1"));
    EXPECT_TRUE(tab().Panel7->isVisibleTo(&units_));
    EXPECT_FALSE(tab().Panel1->isVisibleTo(&units_));
}

// Renaming the system in the tree: shown in full, kept to 20 characters.
TEST_F(SelectionTabTest, RenamingTheSystemInTheTree)
{
    enterWithFirstSystem();
    button("Dob1")->click();
    const QString name = QStringLiteral("Третий этаж, восточное крыло");
    tab().Tr->topLevelItem(0)->setText(0, name);
    EXPECT_EQ(system(0).Name.text(), name.left(20));
    EXPECT_EQ(tab().Zag4->text(), name);
    EXPECT_EQ(tab().ComboBox1->itemText(0), name);
    EXPECT_EQ(tab().StringGrid1->item(2, 0)->text(), name);
}

TEST_F(SelectionTabTest, TheSchemePageSaysWhyItHasNoScheme)
{
    tab().enterSchemePage();
    EXPECT_EQ(tab().Label46->text(), QStringLiteral("нет системы"));
    enterWithFirstSystem();
    tab().enterSchemePage();
    EXPECT_EQ(tab().Label46->text(), QStringLiteral("Система1   - в системе нет прикрепленных внутренних блоков"));
    button("Dob1")->click();
    button("DobK1")->click();
    tab().enterSchemePage();
    EXPECT_EQ(tab().Label46->text(), QStringLiteral("Система1   - в системе не задан наружный блок"));
    EXPECT_FALSE(links_.calls.contains(QStringLiteral("Pic")));
}

// A balanced system gets its outdoor unit by its "Выбрать" button; with the calculation ticked
// every room has its verdict and light, and the tree shows them.
TEST_F(SelectionTabTest, ChoosingAnOutdoorUnitAndCalculatingTheRooms)
{
    enterWithFirstSystem();
    button("Dob1")->click();
    addCandidate(QStringLiteral("36"));
    button("Dob1")->click();
    addCandidate(QStringLiteral("28"));
    ASSERT_EQ(system(0).UnitCount, 2);
    // The outdoor units are rated with the system's units: each row coloured by its mark.
    ASSERT_GT(tab().NiceGrid1->rowCount(), 0);
    for (int row = 0; row < tab().NiceGrid1->rowCount(); ++row) {
        const int mark = button(QStringLiteral("Vib%1").arg(row))->property("Tag").toInt();
        EXPECT_GE(mark, 1);
        EXPECT_LE(mark, 5);
        if (mark == 5) {
            EXPECT_EQ(tab().NiceGrid1->item(row, 3)->text(), QString()) << row;
        }
    }
    boxes_.setDefaultAnswer(MessageAnswer::Ok);
    chooseFittingOutdoorUnit();
    EXPECT_FALSE(system(0).OutdoorModel.isEmpty());
    EXPECT_GT(system(0).OutdoorPrice, 0);
    EXPECT_TRUE(tab().CheckBox1->isEnabled());
    EXPECT_EQ(tab().Tr->topLevelItem(0)->child(0)->text(0), system(0).OutdoorModel.text());

    tab().CheckBox1->setChecked(true);
    EXPECT_EQ(system(0).CalcEnabled, 1);
    for (const TNum& slot : system(0).Slots) {
        EXPECT_GE(slot.Verdict, 1);
        EXPECT_GT(slot.SlotTotal, 0);
        EXPECT_FALSE(slot.VerdictText.isEmpty());
        const int image = nodeWithIndex(slot.TreeNode)->data(0, TreeImageRole).toInt();
        EXPECT_NE(image, 8);
    }
    EXPECT_NE(tab().Image1->property("picture").toString(), QStringLiteral("svetof_.bmp"));
}

// The options page lists the system's options; a quantity typed and saved comes back when the
// page is built again.
TEST_F(SelectionTabTest, OptionsTypedAndSavedComeBack)
{
    enterWithFirstSystem();
    button("Dob1")->click();
    addCandidate(QStringLiteral("36"));
    button("Dob1")->click();
    addCandidate(QStringLiteral("28"));
    boxes_.setDefaultAnswer(MessageAnswer::Ok);
    chooseFittingOutdoorUnit();
    options_->enterPage();
    QTableWidget& grid = *options_->StringGrid3;
    ASSERT_GT(grid.rowCount(), 2);
    int editable = -1;
    for (int row = 0; row < grid.rowCount() && editable < 0; ++row)
        if (grid.item(row, 4) && (grid.item(row, 4)->flags() & Qt::ItemIsEditable))
            editable = row;
    ASSERT_GE(editable, 0);
    grid.setCurrentCell(editable, 4);
    grid.editItem(grid.item(editable, 4));
    auto* editor = grid.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->clear();
    QTest::keyClicks(editor, QStringLiteral("7"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid.item(editable, 4)->text(), QStringLiteral("7"));
    const QString total = options_->Edit15->text();
    EXPECT_FALSE(total.isEmpty());
    options_->ktBevelButton1Click();
    EXPECT_FALSE(system(0).OptCodes.isEmpty());
    EXPECT_TRUE(system(0).OptQuantities.contains(QStringLiteral("7")));

    selection_.OptionsValid = false;
    options_->enterPage();
    EXPECT_EQ(grid.item(editable, 4)->text(), QStringLiteral("7"));
    EXPECT_EQ(options_->Edit15->text(), total);
}

// "Удалить" takes what the tree has selected: a unit, a room, a system (after the question).
TEST_F(SelectionTabTest, DeletingAUnitARoomAndASystem)
{
    enterWithFirstSystem();
    button("Dob1")->click();
    addCandidate(QStringLiteral("36"));
    addCandidate(QStringLiteral("28"));
    button("Dob1")->click();
    ASSERT_EQ(system(0).UnitCount, 2);

    tab().Tr->setCurrentItem(nodeWithIndex(system(0).Slots[0].Blocks[1].TreeNode));
    tab().Button3->click();
    EXPECT_EQ(system(0).UnitCount, 1);
    EXPECT_EQ(system(0).Slots[0].Blocks.size(), 1u);

    tab().Tr->setCurrentItem(nodeWithIndex(system(0).Slots[1].TreeNode));
    tab().Button3->click();
    EXPECT_EQ(system(0).Slots.size(), 1u);
    EXPECT_TRUE(button("Dob1")->isEnabled());  // the room is free again

    // The system still holds a unit: it goes only after "Да".
    tab().Tr->setCurrentItem(nodeWithIndex(system(0).TreeNode));
    boxes_.queueAnswer(MessageAnswer::Yes);
    tab().Button3->click();
    EXPECT_TRUE(project_.Systems.empty());
    // Until the fresh system comes, nothing of the deleted one is listed.
    EXPECT_EQ(tab().NiceGrid1->rowCount(), 0);
    EXPECT_FALSE(button("Vib0")->isVisibleTo(&units_));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !project_.Systems.empty(); }));  // a fresh system follows
    EXPECT_EQ(project_.Systems.size(), 1u);
    EXPECT_TRUE(system(0).Slots.empty());
    ASSERT_EQ(boxes_.records().size(), 1);
    EXPECT_EQ(boxes_.records()[0].text, SelectionMessages::DeleteSystemQuestion(QStringLiteral("Система1")));
}

}  // namespace
