// "Сгенерировать" on a machine that refuses the program new threads (the user's process limit
// reached, no memory left for a thread's stack): the documents are written all the same, on the
// main thread where no worker can be had, within a bounded time, and the window stays usable;
// once threads may be made again, the next run writes them too.
#include "Deadline.h"
#include "PlannerProject.h"
#include "ThreadStartRefusal.h"
#include "WindowTestHelpers.h"
#include "app/TForm1.h"
#include "documents/ui/ReportsTab.h"
#include "platform/ui/FileDialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DocumentsWithThreadsRefused : public PlannerWindowTest {
protected:
    DocumentsWithThreadsRefused()
        : PlannerWindowTest({QStringLiteral("24"), QStringLiteral("30"), QStringLiteral("18")}, 1, QStringLiteral("28"))
    {
    }

    // Every report ticked, "Сгенерировать" into `path`: the texts of the boxes shown.
    QStringList generate(const QString& path)
    {
        ReportsTab& reports = *form().reportsTab();
        for (const auto& [number, box] : reports.boxesByNumber)
            box->setChecked(true);
        FileDialogRecorder dialogs;
        dialogs.queueAnswer(path);
        const auto from = boxes_.records().size();
        reports.Button2->click();
        return MessageTexts(boxes_, from);
    }
};

TEST_F(DocumentsWithThreadsRefused, AreWrittenAndTheNextRunWritesThemToo)
{
    const Deadline deadline(std::chrono::seconds(240), "a document run with threads refused");
    ClickTab(form(), *form().PC1, 2);
    QTemporaryDir out;
    const QString path = QDir(out.path()).filePath(QStringLiteral("Документ.docx"));
    {
        const ThreadStartRefusal refusal;
        EXPECT_EQ(generate(path), QStringList());
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_GT(refusal.refused(), 0) << "the documents asked for no thread";
        ExpectWindowUsable(form());
    }
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(generate(path), QStringList());
    EXPECT_TRUE(QFile::exists(path));
    ExpectWindowUsable(form());
}

}  // namespace
