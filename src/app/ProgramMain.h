#pragma once

#include <memory>

struct Edition;
struct StartupEnvironment;
class TForm1;
class TForm4;
class TForm5;
class TForm7;

// The four windows of a program, created in this order and living until it ends.
struct ProgramWindows {
    std::unique_ptr<TForm1> Form1;  // the main window
    std::unique_ptr<TForm5> Form5;  // the progress window
    std::unique_ptr<TForm4> Form4;  // the new-system dialog
    std::unique_ptr<TForm7> Form7;  // the order e-mail dialog

    ProgramWindows();
    ProgramWindows(ProgramWindows&&) noexcept;
    ~ProgramWindows();

    // False when the start-up ended the program: nothing is to be shown.
    bool shouldRun() const;
};

// Creates the windows; the main window's creation runs the start-up pass. When the pass halts
// the program, only the main window is made.
ProgramWindows CreateProgramWindows(const Edition& edition, const StartupEnvironment& environment);

// The main block of every program: sets up the application for the edition, creates the
// windows (whose start-up registers the application title for the start-up guard of later
// programs) and runs the message loop.
int ProgramMain(const Edition& edition, int argc, char** argv);
