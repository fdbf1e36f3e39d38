#pragma once

#include <QDialog>

// The order e-mail dialog. Its fields and the sending are added with the order e-mail.
class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);
};
