/*
 * Builds the new-system dialog: one radio button per given type inside a group box, and an OK
 * button. Showing the dialog checks the first button. OK hides the dialog, re-enables its parent
 * and passes the chosen type's text to typeChosen when that is set. Close requests and reject are
 * both ignored, so OK is the only way out.
 */
#include "TForm4.h"

#include "messages.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TForm4::TForm4(const QStringList& types, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(AppMessages::newSystemDialogCaption);
    setFixedSize(260, 150);
    RGD = new QGroupBox(QStringLiteral("Выберите тип новой системы"), this);
    RGD->setObjectName(QStringLiteral("RGD"));
    RGD->setGeometry(10, 8, 240, 90);
    auto* layout = new QVBoxLayout(RGD);
    for (const QString& type : types) {
        auto* item = new QRadioButton(type, RGD);
        layout->addWidget(item);
        items_.append(item);
    }
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(90, 108, 80, 28);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm4::BitBtn1Click);
}

void TForm4::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TForm4::FormActivate()
{
    if (!items_.isEmpty())
        items_.first()->setChecked(true);
}

// Closing by the title bar or Escape leaves the dialog open.
void TForm4::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void TForm4::reject() {}

void TForm4::BitBtn1Click()
{
    // With the default types and the second button checked, type becomes "QT MAX IV"; any other
    // choice gives the first item's text, and no items give an empty string.
    QString type = items_.isEmpty() ? QString() : items_.first()->text();
    if (items_.size() > 1 && items_[1]->isChecked())
        type = items_[1]->text();
    hide();
    if (parentWidget())
        parentWidget()->setEnabled(true);
    if (typeChosen)
        typeChosen(type);
}
