// The unit page coming to the front: the current system shown, or the first system made.
#include "QuickSelectionTab.h"

#include "project/Project.h"

#include <QComboBox>

// Once a system has been shown only the tree is rebuilt; otherwise the current system (the first
// when none is current) is shown with its outdoor node selected, or the first system is made.
void QuickSelectionTab::enterPage()
{
    if (selection_.SysSelected) {
        ShowTree(selection_.CurSys);
        return;
    }
    if (project_.Systems.empty()) {
        Button1Click();
    } else {
        if (selection_.CurSys < 0 || std::size_t(selection_.CurSys) >= project_.Systems.size())
            selection_.CurSys = 0;
        ShowTree(selection_.CurSys);
        ComboBox1->clear();
        for (const TSystema& system : project_.Systems)
            ComboBox1->addItem(system.Name.text());
        ComboBox1->setCurrentIndex(selection_.CurSys);
        ComboBox1->setEnabled(true);
        OtbrSys(selection_.CurSys, -1);
        selection_.TrNodeIndex = currentSystem()->TreeNode + 1;
        selectNode(selection_.TrNodeIndex);
        VneshCvt();
    }
    selection_.SysSelected = true;
    startTimer3();
}
