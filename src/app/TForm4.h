#pragma once

#include <QDialog>

// The new-system dialog "Тип новой системы". It is created at start and kept, but new systems
// are made without it.
class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
};
