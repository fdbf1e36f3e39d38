#pragma once

struct Edition;

// The main block of every program: sets up the application for the edition, opens its
// catalogue, creates the main window and runs the message loop.
int ProgramMain(const Edition& edition, int argc, char** argv);
