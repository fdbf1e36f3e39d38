#pragma once

#include "platform/Errors.h"
#include "platform/messages.h"

#include <QString>

#include <atomic>
#include <mutex>
#include <optional>

// A C library loaded when the program first needs it rather than at its start, and the calls
// taken from it by name. The library stays loaded until the program ends.
class LazyLibrary {
public:
    // The library "lib<name>.so.<version>", found as the system's loader finds libraries, or the
    // file of that name in a folder when the name has one.
    LazyLibrary(const QString& name, int version);

    // Takes the call of that name; once the library or one call is missing, the library counts as
    // incomplete and the later calls are not looked for.
    template <class Function>
    LazyLibrary& resolve(const char* name, Function& function)
    {
        function = complete_ ? reinterpret_cast<Function>(symbol(name)) : nullptr;
        if (complete_ && !function)
            failure_ = PlatformMessages::libraryIncompatible;
        complete_ = function != nullptr;
        return *this;
    }

    // Whether the library and every call asked for were found.
    bool complete() const { return complete_; }
    // Why not, for the user: not installed, not enough memory, or another library under its name.
    const QString& failure() const { return failure_; }

    // The reason of the loader's text for a library that could not be loaded.
    static QString LibraryLoadReason(const QString& loaderText);

private:
    void* symbol(const char* name) const;

    void* handle_ = nullptr;
    bool complete_ = false;
    QString failure_;
};

// The calls of a library, found by `resolveAll` at the first use that finds the library whole.
// A use that does not (the library not installed, no memory to map it) gets nothing, and the next
// use tries again: a failure lasts no longer than its cause. Any thread may use it.
template <class Calls>
class OnDemandLibrary {
public:
    using ResolveAll = void (*)(LazyLibrary&, Calls&);

    OnDemandLibrary(QString name, int version, ResolveAll resolveAll)
        : name_(std::move(name)), version_(version), resolveAll_(resolveAll)
    {
    }

    // The calls, the library loaded first when it is not; nullptr when it cannot be, with why in
    // `failure` when given.
    const Calls* get(QString* failure = nullptr)
    {
        if (const Calls* calls = loaded_.load(std::memory_order_acquire))
            return calls;
        const std::lock_guard lock(mutex_);
        if (!calls_) {
            LazyLibrary library(name_, version_);
            Calls calls{};
            resolveAll_(library, calls);
            if (!library.complete()) {
                if (failure)
                    *failure = library.failure();
                return nullptr;
            }
            calls_ = calls;
            loaded_.store(&*calls_, std::memory_order_release);
        }
        return &*calls_;
    }

    // The calls for a task that cannot do without them: one that cannot load them fails with a
    // message for the user naming the library and why (PlatformMessages::libraryNotLoaded).
    const Calls& required(const char* libraryName)
    {
        QString failure;
        if (const Calls* calls = get(&failure))
            return *calls;
        throw UserError(PlatformMessages::libraryNotLoaded(QLatin1String(libraryName), failure));
    }

private:
    const QString name_;
    const int version_;
    const ResolveAll resolveAll_;
    std::mutex mutex_;
    std::optional<Calls> calls_;
    std::atomic<const Calls*> loaded_{nullptr};
};
