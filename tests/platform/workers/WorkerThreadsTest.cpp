// The shared worker threads end with the application object, so that what Qt keeps for each of
// them (a cache of fonts once a thread has measured a text) is freed while Qt's fonts stand.
#include <QProcess>

#include <gtest/gtest.h>

namespace {

TEST(WorkerThreads, EndWithTheApplicationObject)
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(VRF_WORKER_PROBE), QStringList());
    ASSERT_TRUE(probe.waitForFinished(60000));
    ASSERT_EQ(probe.exitCode(), 0);
    const QList<QByteArray> counts = probe.readAllStandardOutput().trimmed().split(' ');
    ASSERT_EQ(counts.size(), 3);
    EXPECT_EQ(counts[2], "1") << "the text was measured on a worker thread";
    EXPECT_LE(counts[1].toInt(), counts[0].toInt()) << "threads with the application object, then left after it";
}

}  // namespace
