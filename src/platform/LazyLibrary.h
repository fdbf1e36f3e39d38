#pragma once

#include "platform/Errors.h"
#include "platform/messages.h"

#include <QLibrary>

#include <optional>

// A C library loaded when the program first needs it rather than at its start, and the calls
// taken from it by name. The library stays loaded until the program ends.
class LazyLibrary {
public:
    LazyLibrary(const QString& name, int version) : library_(name, version) { complete_ = library_.load(); }

    // Takes the call of that name; once the library or one call is missing, the library counts as
    // incomplete and the later calls are not looked for.
    template <class Function>
    LazyLibrary& resolve(const char* name, Function& function)
    {
        function = complete_ ? reinterpret_cast<Function>(library_.resolve(name)) : nullptr;
        complete_ = function != nullptr;
        return *this;
    }

    // Whether the library and every call asked for were found.
    bool complete() const { return complete_; }

private:
    QLibrary library_;
    bool complete_ = false;
};

// The calls of a library, found by `resolveAll`; nothing when the library or one of its calls is
// missing. The library stays loaded.
template <class Calls>
std::optional<Calls> LoadCalls(const QString& name, int version, void (*resolveAll)(LazyLibrary&, Calls&))
{
    LazyLibrary library(name, version);
    Calls calls{};
    resolveAll(library, calls);
    if (!library.complete())
        return std::nullopt;
    return calls;
}

// The calls of a library that a task cannot do without: a missing library fails the task with a
// message for the user naming it (PlatformMessages::libraryNotLoaded).
template <class Calls>
const Calls& RequiredCalls(const std::optional<Calls>& loaded, const char* libraryName)
{
    if (!loaded)
        throw UserError(PlatformMessages::libraryNotLoaded(QLatin1String(libraryName)));
    return *loaded;
}
