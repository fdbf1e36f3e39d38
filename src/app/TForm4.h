#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QPushButton;
class QRadioButton;
class QGroupBox;

// The new-system dialog "Тип новой системы": a choice of two system types and OK. It is created
// at start and kept; the planner makes its systems without it. Opening it selects the first
// type; closing it by the title bar is refused; OK hides it and hands the chosen type on.
class TForm4 : public QDialog {
    Q_OBJECT
public:
    // `types`: the two items; the first is the planner's and QT MAX Quick's "QT MAX III".
    explicit TForm4(const QStringList& types = {QStringLiteral("QT MAX III"), QStringLiteral("QT MAX IV")},
                    QWidget* parent = nullptr);

    QGroupBox* RGD;
    QPushButton* BitBtn1;

    // Makes a system of the chosen type (the main window's new-system operation).
    std::function<void(const QString& type)> typeChosen;

    void FormActivate();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QList<QRadioButton*> items_;
};
