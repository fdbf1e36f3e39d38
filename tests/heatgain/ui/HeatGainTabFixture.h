#pragma once

// The heat-gain tab on a page of its own, over a small catalogue, with the other tabs stood in
// for by a recorder of what the tab asks of them.

#include "ProgressRecorder.h"
#include "TestCatalogue.h"
#include "catalogue/Catalogue.h"
#include "heatgain/ui/HeatGainLinks.h"
#include "heatgain/ui/HeatGainTab.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// Types: 1 office, 2 store. Cities: Сочи first, then Москва (the default city), then Казань
// whose latitude has no sun row.
inline const char* const heatGainTabRows = R"sql(
INSERT INTO room_ (Num, Type, h, Tr, KL1, KSw, KQeq, KQl, Kgven1, Kgven2, Kgven3, Knp,
                   KQst, KQsm, KQfl, KQcel, KQw2, KQw3, KQpp, KQpex) VALUES
  (1, 'Офис', 3, 24, 1.5, 0.3, 20, 12, 2, 4, 10, 6, 1, 2, 1, 1, 0.6, 1.2, 120, 70),
  (2, 'Склад', 4, 20, 1, 0.1, 5, 8, 1, 2, 30, 20, 1, 2, 1, 1, 0.6, 1.2, 120, 70);
INSERT INTO City_ (Ind, CityName, lat, ent, tem, ddhp) VALUES
  (7, 'Сочи', 44, 60, 31.27, 1500),
  (3, 'Москва', 56, 54, 28.5, 5000),
  (9, 'Казань', 10, 55, 29, 5200);
INSERT INTO radiation_ (lat, north, n_east_west, east_west, s_east_west, south, no_rad) VALUES
  (56, 100, 150, 300, 250, 200, 50),
  (44, 110, 160, 320, 270, 230, 60);
)sql";

// What the tab asked of the other tabs.
class RecordingLinks : public HeatGainLinks {
public:
    bool heatGainShown = true;
    bool unitsShown = false;
    bool calcBoxTicked = false;
    QStringList calls;

    bool heatGainPageShown() const override { return heatGainShown; }
    bool unitsPageShown() const override { return unitsShown; }
    bool CheckBox1Checked() const override { return calcBoxTicked; }
    void CzvPom() override { calls << QStringLiteral("CzvPom"); }
    void VneshCvt() override { calls << QStringLiteral("VneshCvt"); }
    void startTimer3() override { calls << QStringLiteral("Timer3"); }
    void ShowTree(int system) override { calls << QStringLiteral("ShowTree %1").arg(system); }
    void ShowTabl(int system, int slot, int unit) override
    {
        calls << QStringLiteral("ShowTabl %1 %2 %3").arg(system).arg(slot).arg(unit);
    }
    void OtbrSys() override { calls << QStringLiteral("OtbrSys"); }
    void showRoomLoads() override { calls << QStringLiteral("showRoomLoads"); }
    void OtchCl() override { calls << QStringLiteral("OtchCl"); }
    void doHelp() override { calls << QStringLiteral("doHelp"); }
    ProgressDisplay& progress() override { return progressWindow; }

    ProgressRecorder progressWindow{&calls};
};

class HeatGainTabTest : public ::testing::Test {
protected:
    HeatGainTabTest() : file_({QString::fromUtf8(heatGainTabRows)}), catalogue_(file_.path(), numbers_)
    {
        QDir(glyphs_.path()).mkpath(QStringLiteral("Bmp"));
        QImage glyph(16, 16, QImage::Format_RGB32);
        glyph.fill(Qt::darkGreen);
        for (const char* name : {"Bmp/undo_.bmp", "Bmp/redo_.bmp"})
            glyph.save(glyphs_.filePath(QString::fromLatin1(name)), "BMP");
        page_.resize(1005, 650);
        links_.progressWindow.watch(page_);
        tab_ = std::make_unique<HeatGainTab>(
            page_, HeatGainTabContext{project_, selection_, catalogue_, coefs_, links_, numbers_, 0, glyphs_.path()});
    }

    HeatGainTab& tab() { return *tab_; }
    TRoom& room(int index) { return project_.Rooms[std::size_t(index)]; }

    // The text of the grid cell (column, design row r ≥ 1).
    QString cell(int column, int row) const
    {
        const QTableWidgetItem* item = tab_->SPom->item(row - 1, column);
        return item ? item->text() : QString();
    }

    static void choose(QComboBox* combo, const QString& text)
    {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    // Types the text into an empty field and presses Enter.
    static void enter(QLineEdit* edit, const QString& text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // A new room of the given type and area, calculated.
    void addRoom(const QString& type, const QString& area)
    {
        tab().StartPom->click();
        choose(tab().tPom, type);
        enter(tab().PlPom, area);
    }

    NumberFormat numbers_{QLatin1Char(',')};
    TestCatalogue file_;
    Catalogue catalogue_;
    QTemporaryDir glyphs_;
    Project project_;
    Selection selection_;
    TRoomTypeCoefs coefs_;
    RecordingLinks links_;
    QWidget page_;
    MessageBoxRecorder boxes_;
    std::unique_ptr<HeatGainTab> tab_;
};
