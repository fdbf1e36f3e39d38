#include "platform/LazyLibrary.h"

#include <gtest/gtest.h>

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

struct CStringCalls {
    Strlen length;
};

// A task that needs a missing library fails with a message naming the library; a library found
// whole gives its calls.
TEST(LazyLibrary, ARequiredLibraryThatIsMissingFailsWithItsName)
{
    const auto resolveAll = [](LazyLibrary& library, CStringCalls& calls) { library.resolve("strlen", calls.length); };
    const auto found = LoadCalls<CStringCalls>(QStringLiteral("c"), 6, resolveAll);
    EXPECT_EQ(RequiredCalls(found, "libc").length("four"), 4u);
    const auto missing = LoadCalls<CStringCalls>(QStringLiteral("no-such-library-here"), 1, resolveAll);
    EXPECT_FALSE(missing);
    try {
        RequiredCalls(missing, "libnothing");
        ADD_FAILURE() << "a missing library was taken for loaded";
    } catch (const UserError& error) {
        EXPECT_EQ(error.message(), PlatformMessages::libraryNotLoaded(QStringLiteral("libnothing")));
    }
}

}  // namespace
