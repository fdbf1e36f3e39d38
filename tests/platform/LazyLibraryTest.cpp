#include "platform/LazyLibrary.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zlib.h>

#include <dlfcn.h>

namespace {

using Strlen = unsigned long (*)(const char*);
using Other = int (*)();

// A library counts as complete only when it and every call asked for are found; a missing one
// leaves the later calls unlooked-for.
TEST(LazyLibrary, IsCompleteOnlyWithEveryCallFound)
{
    Strlen length = nullptr;
    Other other = nullptr;
    EXPECT_TRUE(LazyLibrary(QStringLiteral("c"), 6).resolve("strlen", length).complete());
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("four"), 4u);

    LazyLibrary missingCall(QStringLiteral("c"), 6);
    EXPECT_FALSE(missingCall.resolve("no_such_call_here", other).resolve("strlen", length).complete());
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(length, nullptr);

    EXPECT_FALSE(LazyLibrary(QStringLiteral("no-such-library-here"), 1).resolve("strlen", length).complete());
    EXPECT_EQ(length, nullptr);
}

struct ZlibCalls {
    const char* (*version)();
};

void resolveZlib(LazyLibrary& library, ZlibCalls& calls)
{
    library.resolve("zlibVersion", calls.version);
}

// The file of the compression library this program has loaded.
QString loadedZlibFile()
{
    Dl_info info{};
    EXPECT_NE(dladdr(reinterpret_cast<void*>(&zlibVersion), &info), 0);
    return QString::fromLocal8Bit(info.dli_fname);
}

// A task that needs a missing library fails with a message naming the library and why; a load
// that failed is tried again at the next use, and a library found then gives its calls.
TEST(LazyLibrary, ALoadThatFailedIsTriedAgainAtTheNextUse)
{
    const QTemporaryDir folder;
    OnDemandLibrary<ZlibCalls> library(folder.filePath(QStringLiteral("libprobe")), 1, resolveZlib);
    try {
        library.required("libprobe");
        ADD_FAILURE() << "a missing library was taken for loaded";
    } catch (const UserError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Не удалось загрузить библиотеку libprobe: библиотека не установлена."));
    }
    ASSERT_TRUE(QFile::copy(loadedZlibFile(), folder.filePath(QStringLiteral("libprobe.so.1"))));
    const ZlibCalls* calls = library.get();
    ASSERT_NE(calls, nullptr);
    EXPECT_STREQ(calls->version(), zlibVersion());
    EXPECT_EQ(&library.required("libprobe"), calls);
}

// What the loader says, told to the user as the cause: not installed, not enough memory, or a
// file that is no such library.
TEST(LazyLibrary, TheCauseOfAFailedLoad)
{
    const struct {
        const char* loaderText;
        QString reason;
    } cases[] = {
        {"Cannot load library zip: (libzip.so.4: cannot open shared object file: No such file or directory)",
         PlatformMessages::libraryNotInstalled},
        {"Cannot load library zip: (libzip.so.4: failed to map segment from shared object)",
         PlatformMessages::libraryNoMemory},
        {"Cannot load library zip: (libcrypto.so.3: cannot allocate memory)", PlatformMessages::libraryNoMemory},
        {"Cannot load library zip: (libzip.so.4: file too short)", PlatformMessages::libraryIncompatible},
        {"Cannot load library zip: (libzip.so.4: invalid ELF header)", PlatformMessages::libraryIncompatible},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LazyLibrary::LibraryLoadReason(QString::fromLatin1(c.loaderText)), c.reason) << c.loaderText;
    Strlen length = nullptr;
    LazyLibrary missingCall(QStringLiteral("c"), 6);
    EXPECT_EQ(missingCall.resolve("no_such_call_here", length).failure(), PlatformMessages::libraryIncompatible);
}

}  // namespace
