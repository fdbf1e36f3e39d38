#pragma once

#include <QList>

#include <utility>

class QLineEdit;

// The record the fields of a unit page's system panel were last filled from: a system, and one
// of its units or room slots (−1 none). A field that is left (or whose timer runs) stores only
// what the user typed into it since then, and only while that record is still the current one:
// a field that still shows a deleted system's values, or another system's, stores nothing.
class PanelSource {
public:
    PanelSource() = default;
    // Watches the text each field shows (WatchShownText).
    explicit PanelSource(QList<QLineEdit*> fields);

    // The panel now shows system `system` and its unit or slot `item`; nothing in it is typed.
    void filledFrom(int system, int item);
    // The systems moved (one deleted, another project): the panel shows no current record until
    // it is filled again.
    void forget();

    // Whether `field` holds text the user typed for system `system` (and, when given, for its
    // unit or slot `item`): a text other than the one it showed (ChangedFromShown).
    bool typedFor(const QLineEdit& field, int system) const;
    bool typedFor(const QLineEdit& field, int system, int item) const;

private:
    QList<QLineEdit*> fields_;
    int system_ = -1;
    int item_ = -1;
};
