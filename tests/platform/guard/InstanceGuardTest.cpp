#include "platform/InstanceGuard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Every test has a scope of its own, so that running programs and other tests do not count.
QString freshScope() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

TEST(InstanceGuard, FindsARegisteredTitleExactlyAndWithCase)
{
    const QString scope = freshScope();
    InstanceGuard running(scope);
    ASSERT_TRUE(running.registerTitle("PELora Quick"));

    InstanceGuard starting(scope);
    EXPECT_TRUE(starting.anyRunning({"kivquick", "Tarif_mod", "PELora Quick"}));
    EXPECT_EQ(starting.firstRunning({"kivquick", "Tarif_mod", "PELora Quick"}), "PELora Quick");
    EXPECT_EQ(starting.firstRunning({"Pelora Quick"}), "");
    EXPECT_FALSE(starting.anyRunning({"Pelora Quick"}));
    EXPECT_FALSE(starting.anyRunning({"PELora Quick "}));
    EXPECT_FALSE(InstanceGuard(freshScope()).anyRunning({"PELora Quick"}));
}

TEST(InstanceGuard, ARegistrationEndsWithItsOwnerAndIsNotCountedByIt)
{
    const QString scope = freshScope();
    InstanceGuard starting(scope);
    {
        InstanceGuard running(scope);
        ASSERT_TRUE(running.registerTitle("QT MAX Planner"));
        EXPECT_FALSE(running.anyRunning({"QT MAX Planner"}));
        EXPECT_FALSE(starting.registerTitle("QT MAX Planner"));
        EXPECT_TRUE(starting.anyRunning({"QT MAX Planner"}));
    }
    EXPECT_FALSE(starting.anyRunning({"QT MAX Planner"}));
    EXPECT_TRUE(starting.registerTitle("QT MAX Planner"));
}

struct Start {
    const char* title;
    QStringList lookedFor;
};

const QStringList plannerLooksFor{"QT MAX Planner", "Tarif_mod", "QT MAX Quick"};

// Starts the probe once per start, releases all of them at the same moment and returns what
// each one did: "run" or "halt". The probes hold their registrations until they are ended.
QStringList startTogether(const QList<Start>& starts)
{
    const QString scope = freshScope();
    std::vector<std::unique_ptr<QProcess>> probes;
    for (const Start& start : starts) {
        auto probe = std::make_unique<QProcess>();
        probe->start(QStringLiteral(VRF_GUARD_PROBE), QStringList{scope, start.title} + start.lookedFor);
        EXPECT_TRUE(probe->waitForReadyRead(10000));
        EXPECT_EQ(probe->readLine().trimmed(), "ready");
        probes.push_back(std::move(probe));
    }
    for (auto& probe : probes)
        probe->write("go\n");
    for (auto& probe : probes)
        probe->waitForBytesWritten(1000);
    QStringList outcomes;
    for (auto& probe : probes) {
        while (!probe->canReadLine() && probe->waitForReadyRead(10000)) {
        }
        outcomes << QString::fromLatin1(probe->readLine().trimmed());
    }
    for (auto& probe : probes) {
        probe->closeWriteChannel();
        probe->waitForFinished(10000);
    }
    return outcomes;
}

// Of several programs that look for each other's titles and start at the same moment, exactly
// one runs, whatever their editions; two copies of edition 2, which does not look for its own
// title, both run.
TEST(InstanceGuard, OfSimultaneousStartsExactlyOneRuns)
{
    const Start planner{"QT MAX Planner", plannerLooksFor};
    const Start quick{"QT MAX Quick", plannerLooksFor};
    const Start pelora{"Pelora Quick", {"kivquick", "Tarif_mod", "PELora Quick"}};
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        const QStringList copies = startTogether({planner, planner, planner, planner, planner, planner});
        EXPECT_EQ(copies.count("run"), 1) << copies.join(' ').toStdString();
        EXPECT_EQ(copies.count("halt"), 5);
        const QStringList editions = startTogether({planner, quick, planner, quick, planner, quick});
        EXPECT_EQ(editions.count("run"), 1) << editions.join(' ').toStdString();
        EXPECT_EQ(editions.count("halt"), 5);
    }
    EXPECT_EQ(startTogether({pelora, pelora}), QStringList({"run", "run"}));
}

// A claim registers the program's own title, so that a later start sees it; a refused claim
// names the title it found.
TEST(InstanceGuard, AClaimRegistersTheOwnTitle)
{
    const QString scope = freshScope();
    InstanceGuard first(scope), second(scope);
    QString running = "before";
    ASSERT_TRUE(first.claim(plannerLooksFor, "QT MAX Quick", &running));
    EXPECT_EQ(running, "");
    EXPECT_TRUE(first.registered());
    EXPECT_FALSE(second.claim(plannerLooksFor, "QT MAX Planner", &running));
    EXPECT_EQ(running, "QT MAX Quick");
    EXPECT_FALSE(second.registered());
}

// A program that ends without giving its registration up (killed, crashed) blocks no later
// start; one that ends cleanly leaves no file behind.
TEST(InstanceGuard, AKilledProgramsRegistrationIsTakenOver)
{
    const QString scope = freshScope();
    QProcess probe;
    probe.start(QStringLiteral(VRF_GUARD_PROBE), QStringList{scope, "QT MAX Planner"});
    ASSERT_TRUE(probe.waitForReadyRead(10000));
    probe.write("go\n");
    while (!probe.canReadLine() || probe.readLine().trimmed() != "run")
        ASSERT_TRUE(probe.waitForReadyRead(10000));
    QString path;
    {
        InstanceGuard starting(scope);
        EXPECT_TRUE(starting.anyRunning({"QT MAX Planner"}));
        probe.kill();
        ASSERT_TRUE(probe.waitForFinished(10000));
        EXPECT_FALSE(starting.anyRunning({"QT MAX Planner"}));
        EXPECT_TRUE(starting.claim(plannerLooksFor, "QT MAX Planner"));
        EXPECT_TRUE(starting.registered());
        path = starting.registrationPath("QT MAX Planner");
        EXPECT_TRUE(QFile::exists(path));
    }
    EXPECT_FALSE(QFile::exists(path));
}

// Sets an environment variable (none: removes it) for as long as it lives.
class EnvironmentSetting {
public:
    EnvironmentSetting(const char* name, const char* value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name))
    {
        set(value);
    }
    ~EnvironmentSetting() { set(had_ ? old_.constData() : nullptr); }
    void set(const char* value) const
    {
        if (value)
            qputenv(name_, value);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

// The default scope is the user's: programs of one user see each other whatever the environment
// calls the user, also when it names no one.
TEST(InstanceGuard, TheDefaultScopeIsTheUsersIdNotTheEnvironmentsName)
{
    const QString title = QStringLiteral("guard test ") + freshScope();
    EnvironmentSetting user("USER", "alice"), logname("LOGNAME", "alice");
    InstanceGuard running;
    ASSERT_TRUE(running.registerTitle(title));
    const struct {
        const char* user;
        const char* logname;
    } starts[] = {{"alice", "alice"}, {"bob", "bob"}, {nullptr, "bob"}, {nullptr, nullptr}};
    for (const auto& start : starts) {
        SCOPED_TRACE(std::string(start.user ? start.user : "-") + "/" + (start.logname ? start.logname : "-"));
        user.set(start.user);
        logname.set(start.logname);
        EXPECT_TRUE(InstanceGuard().anyRunning({title}));
    }
}

// Starts the probe once and releases it: its outcome ("run" or "halt", or "no answer" when it did
// not say within a generous time). The probe holds its registration until it is closed.
struct ProbeStart {
    std::unique_ptr<QProcess> probe = std::make_unique<QProcess>();
    QString outcome = QStringLiteral("no answer");

    ProbeStart(const QString& scope, const QString& title, const QStringList& lookedFor)
    {
        probe->start(QStringLiteral(VRF_GUARD_PROBE), QStringList{scope, title} + lookedFor);
        if (probe->waitForReadyRead(10000) && probe->readLine().trimmed() == "ready") {
            probe->write("go\n");
            while (!probe->canReadLine() && probe->waitForReadyRead(10000)) {
            }
            if (probe->canReadLine())
                outcome = QString::fromLatin1(probe->readLine().trimmed());
        }
    }
    ~ProbeStart()
    {
        probe->closeWriteChannel();
        if (!probe->waitForFinished(10000))
            probe->kill();
        probe->waitForFinished(10000);
    }
};

QString probeStart(const QString& scope, const QString& title, const QStringList& lookedFor)
{
    return ProbeStart(scope, title, lookedFor).outcome;
}

// Whatever stands under the names of the start lock and of a registration in the user's runtime
// folder (a pipe, a link, a folder, another user's file) is put aside, kept under a name of its
// own, and the locks are taken as usual: a second copy started while the first runs halts, and
// no start waits for ever.
TEST(InstanceGuard, ObjectsUnderTheLocksNamesArePutAside)
{
    QTemporaryDir elsewhere;
    const QByteArray linked = QFile::encodeName(elsewhere.filePath(QStringLiteral("linked")));
    QFile(elsewhere.filePath(QStringLiteral("linked"))).open(QIODevice::WriteOnly);
    const struct {
        const char* kind;
        std::function<bool(const QByteArray& path)> plant;
    } kinds[] = {
        {"pipe", [](const QByteArray& path) { return ::mkfifo(path.constData(), 0600) == 0; }},
        {"link", [&](const QByteArray& path) { return ::symlink(linked.constData(), path.constData()) == 0; }},
        {"folder", [](const QByteArray& path) { return ::mkdir(path.constData(), 0700) == 0; }},
        {"another user's file",
         [](const QByteArray& path) {
             QFile(QFile::decodeName(path)).open(QIODevice::WriteOnly);
             return ::chown(path.constData(), ::getuid() + 4321, ::getgid() + 4321) == 0;
         }},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        QTemporaryDir runtime;
        ASSERT_TRUE(runtime.isValid());
        EnvironmentSetting folder("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()).constData());
        const QString scope = freshScope();
        // A first start in the folder leaves the start lock's file there.
        ASSERT_EQ(probeStart(scope, "QT MAX Planner", plannerLooksFor), QStringLiteral("run"));
        QStringList names = QDir(runtime.path()).entryList(QDir::Files);
        names << QFileInfo(InstanceGuard(scope).registrationPath("QT MAX Planner")).fileName();
        ASSERT_EQ(names.size(), 2);
        for (const QString& name : names) {
            const QByteArray path = QFile::encodeName(QDir(runtime.path()).filePath(name));
            ::unlink(path.constData());
            if (!k.plant(path))
                GTEST_SKIP() << "cannot make " << k.kind << " here (another user's file needs root)";
        }
        {
            const ProbeStart first(scope, "QT MAX Planner", plannerLooksFor);
            EXPECT_EQ(first.outcome, QStringLiteral("run"));
            EXPECT_EQ(probeStart(scope, "QT MAX Planner", plannerLooksFor), QStringLiteral("halt"));
            EXPECT_TRUE(InstanceGuard(scope).anyRunning(plannerLooksFor));
        }
        EXPECT_EQ(QDir(runtime.path()).entryList({QStringLiteral("*.aside-*")}, QDir::AllEntries | QDir::System).size(), 2)
            << "kept aside";
    }
}

}  // namespace
