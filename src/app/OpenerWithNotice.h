#pragma once

#include "platform/docx/DocumentOpener.h"

class QWidget;

// Opens the documents the program writes through another opener. When nothing on the desktop
// could open one (no opener, or none that found an application for its type), the user is told
// where the file was written, so that it can be opened by hand.
class OpenerWithNotice : public DocumentOpener {
public:
    OpenerWithNotice(DocumentOpener& opener, QWidget* parent) : opener_(opener), parent_(parent) {}

    void Open(const QString& path, std::function<void()> failed) override;

private:
    DocumentOpener& opener_;
    QWidget* parent_;
};
