/*
 * Starts the planner edition of the program through the shared ProgramMain.
 */
#include "ProgramMain.h"
#include "platform/Edition.h"

int main(int argc, char** argv)
{
    return ProgramMain(Edition::planner(), argc, argv);
}
