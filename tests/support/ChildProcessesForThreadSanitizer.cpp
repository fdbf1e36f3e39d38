// Built into the test programs of a thread-sanitizer build only (see scripts/sanitize-threads).
//
// Qt starts a child process (QProcess) with clone(CLONE_VM | CLONE_VFORK): the child runs in the
// parent's memory, with the parent's thread-local data, until it replaces itself by the program it
// starts. The thread sanitizer does not know of such a clone; what it does on the child's behalf
// lands in the bookkeeping of the parent's thread, which from then on misjudges the order of
// accesses (every test that started a child reported races, none without one) and believes the
// process to be a child after a fork (it refuses to start threads). This stand-in for the C
// library's clone() starts such a child with fork() instead, which the sanitizer follows, and
// hands the caller what clone() would: the child's id, and its process file descriptor when asked.
#include <cerrno>
#include <cstdarg>

#include <dlfcn.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" int clone(int (*child)(void*), void* stack, int flags, void* argument, ...)
{
    va_list rest;
    va_start(rest, argument);
    pid_t* parentTid = va_arg(rest, pid_t*);
    void* tls = va_arg(rest, void*);
    pid_t* childTid = va_arg(rest, pid_t*);
    va_end(rest);
    constexpr int SharedChild = CLONE_VM | CLONE_VFORK;
    if ((flags & SharedChild) != SharedChild) {
        using Clone = int (*)(int (*)(void*), void*, int, void*, ...);
        static const auto library = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
        return library(child, stack, flags, argument, parentTid, tls, childTid);
    }
    const pid_t id = fork();
    if (id == 0)
        _exit(child(argument));
    if (id > 0 && (flags & CLONE_PIDFD) != 0) {
        const long descriptor = syscall(SYS_pidfd_open, id, 0);
        if (descriptor < 0)
            return -1;
        *parentTid = pid_t(descriptor);
    }
    return id;
}
