#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;

// Tells running programs apart by their application titles. Each running program registers its
// title; a program about to start asks whether any of a list of titles is registered. Titles
// compare exactly, with case. A registration is a local socket named from the scope (by default
// the user's name) and the title, so the programs of one user see each other and no one else's.
class InstanceGuard {
public:
    // scope: what keeps registrations apart; empty means the user's name. Tests pass a scope of
    // their own so that they meet neither running programs nor each other.
    explicit InstanceGuard(QString scope = {});
    ~InstanceGuard();

    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    // True when a program of this scope has registered one of the titles.
    bool anyRunning(const QStringList& titles) const;

    // Registers the title for as long as this object lives (or until another registerTitle).
    // A registration left behind by a program that ended abnormally is taken over. Returns false
    // when a running program holds the title already or the socket cannot be made.
    bool registerTitle(const QString& title);

    // The socket name of a title in this scope.
    QString serverName(const QString& title) const;

private:
    QString scope_;
    std::unique_ptr<QLocalServer> server_;
};
