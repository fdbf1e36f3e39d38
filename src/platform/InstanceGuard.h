#pragma once

#include <QString>
#include <QStringList>

// Tells running programs apart by their application titles. Each running program registers its
// title; a program about to start asks whether any of a list of titles is registered. Titles
// compare exactly, with case. A registration is a lock held on a file of the user's runtime folder,
// named from the scope (by default the user's id) and the title, so the programs of one user see
// each other and no one else's. The system lets the lock go when its program ends in any way, so
// a program that crashed leaves nothing that blocks the next start. Whatever else stands under a
// lock's name in the user's runtime folder (a pipe, a link, a folder, another user's file) is put
// aside, under a name of its own beside it, and the lock taken as usual. Only where no lock can be
// had at all (a folder others may write to, where nothing is moved, or one that takes no files)
// does the start go on without it. A start never waits for ever.
class InstanceGuard {
public:
    // scope: what keeps registrations apart; empty means the user's id. Tests pass a scope of
    // their own so that they meet neither running programs nor each other.
    explicit InstanceGuard(QString scope = {});
    ~InstanceGuard();

    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    // True when a program of this scope has registered one of the titles.
    bool anyRunning(const QStringList& titles) const;
    // The first of the titles that a program of this scope has registered; empty when none.
    QString firstRunning(const QStringList& titles) const;

    // The start-up check: looks for the titles and, when none is registered, registers
    // `ownTitle`, as one step that no other program of the scope can come between (a lock file
    // in the user's runtime folder is held for it, the same for every scope). Of several programs starting at the same
    // moment, only one can then go on when each looks for the others' titles. Returns whether
    // the program may run; its title is registered unless another program holds it already.
    // runningTitle, when given, receives the title found running (empty when none).
    bool claim(const QStringList& titles, const QString& ownTitle, QString* runningTitle = nullptr);

    // Registers the title for as long as this object lives (or until another registerTitle),
    // under the same lock as claim. A registration left behind by a program that ended
    // abnormally is taken over. Returns false when a running program holds the title already or
    // the file cannot be made.
    bool registerTitle(const QString& title);

    // Whether this object holds a registration.
    bool registered() const { return descriptor_ >= 0; }

    // The registration file of a title in this scope.
    QString registrationPath(const QString& title) const;

private:
    bool registerUnlocked(const QString& title);
    void unregister();
    void releaseUnlocked();

    QString scope_;
    QString folder_;
    bool ownFolder_ = false;  // the user's alone: what stands in a lock's way is put aside
    QString registeredPath_;
    int descriptor_ = -1;  // the open registration file whose lock this object holds
};
