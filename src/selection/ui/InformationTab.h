#pragma once

#include "platform/NumberFormat.h"
#include "project/Project.h"
#include "project/Selection.h"
#include "selection/InformationPage.h"

#include <QObject>

#include <functional>
#include <utility>
#include <vector>

class Catalogue;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The information page of the selection (TS22): every system as one tree Tr2 with its own node
// numbering (item data, never the systems tree's), and for the chosen system its totals, its
// outdoor unit and limits (Panel2), its rooms with a status circle each (StringGrid2), its indoor
// units (StringGrid4) and the chosen room's verdict text.
//
// Reads the project; writes the selection's InfoSys, InfoSlot, InfoBlock, Tr2NodeIndex and
// InfoValid. The information pages of the models open through `openModelPage`.
class InformationTab : public QObject {
    Q_OBJECT
public:
    InformationTab(QWidget& page, Project& project, Selection& selection, Catalogue& catalogue,
                   const NumberFormat& numbers);

    // The page set-up when the page is entered.
    void enterPage();
    void ShowTr2();
    void Tr2Change(QTreeWidgetItem* node);
    void ProsmSys(int system, int slot);

    // Opens the information page of a model (an outdoor one from VRVoutS, an indoor one from
    // VRVinS); the main window hands the file to the desktop.
    std::function<void(bool outdoor, const QString& model)> openModelPage;

    QTreeWidget* Tr2 = nullptr;
    QTableWidget *StringGrid2 = nullptr, *StringGrid4 = nullptr;
    QLabel *Label6a = nullptr, *P14 = nullptr, *P15 = nullptr, *Label32 = nullptr;
    QPlainTextEdit* Label33 = nullptr;
    QLineEdit *Edit2 = nullptr, *Edit19 = nullptr, *Edit3 = nullptr, *Edit8 = nullptr, *Edit20 = nullptr,
              *Edit21 = nullptr, *Edit22 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr, *Edit11 = nullptr,
              *Edit9 = nullptr, *Edit10 = nullptr, *Edit23 = nullptr;

private:
    void buildPanel(QWidget& page);
    void buildGrids(QWidget& page);
    void paintRows();
    void paintTree();
    static void styleNode(QTreeWidgetItem& node, bool chosen);
    // The text and the picture of a node.
    std::pair<QString, int> nodeLook(const InfoNode& node) const;
    void rebuildTree(const std::vector<InfoNode>& nodes);
    void refreshTree();
    QTreeWidgetItem* findNode(int index) const;
    void selectNode(int index);

    Project& project_;
    Selection& selection_;
    Catalogue& catalogue_;
    NumberFormat numbers_;
    bool refreshing_ = false;
    QTreeWidgetItem* chosenNode_ = nullptr;  // the node in the chosen look; none after the tree is cleared
    std::vector<InfoNode> shownNodes_;       // what the nodes of the tree stand for, by absolute index
    std::vector<QTreeWidgetItem*> items_;    // the nodes of the tree, by absolute index
};
