#pragma once

#include "platform/TextLines.h"

#include <QStringList>
#include <QStringView>

// The lines a project file's reader reads: a list of lines, or a file's text kept whole as its
// lines (TextLines), which is read without a string for each line. Refers to them; they must
// outlive it.
class ReaderLines {
public:
    ReaderLines(const QStringList& lines) : list_(&lines) {}
    ReaderLines(const TextLines& lines) : text_(&lines) {}

    qsizetype size() const { return list_ ? list_->size() : text_->size(); }
    QStringView operator[](qsizetype k) const { return list_ ? QStringView((*list_)[k]) : (*text_)[k]; }

private:
    const QStringList* list_ = nullptr;
    const TextLines* text_ = nullptr;
};
