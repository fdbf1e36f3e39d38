#pragma once

// Qt's own pool of worker threads (QThreadPool::globalInstance), with which its painting splits
// large fills, picture conversions and scalings and waits for them, sized to the processors the
// process may use (UsableProcessors), with stacks of ThreadStackSize. Its threads are made now,
// at the program's start, and kept: Qt loses work handed to a thread that the system refuses to
// make (the painting that waits for it would wait for ever), so a process that runs short of
// threads later, during a document, finds Qt's threads made already. Threads the system refuses
// now are not waited for beyond a few seconds. Called once, after the application object is made.
void KeepQtWorkerThreads();
