#pragma once

#include <QString>

#include <utility>

// A ';'-joined list read from its end: each item taken is the text after the last ';' (the
// whole text when no ';' is left) and is removed from the list. An empty list gives "" and
// stays empty.
class ListFromEnd {
public:
    explicit ListFromEnd(QString list) : rest_(std::move(list)) {}

    bool isEmpty() const { return rest_.isEmpty(); }
    QString takeLast();

private:
    QString rest_;
};
