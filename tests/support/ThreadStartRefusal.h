#pragma once

// While it lives, the system refuses to make new threads, as when the user's process limit is
// reached (ulimit -u) or no memory is left for a thread's stack: pthread_create says EAGAIN. It
// stands in for the C library's pthread_create in the test program that links it and hands every
// other call on; one may live at a time.
class ThreadStartRefusal {
public:
    ThreadStartRefusal();
    ~ThreadStartRefusal();

    ThreadStartRefusal(const ThreadStartRefusal&) = delete;
    ThreadStartRefusal& operator=(const ThreadStartRefusal&) = delete;

    // The threads refused so far.
    int refused() const;
};
