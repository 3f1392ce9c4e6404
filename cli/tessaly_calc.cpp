// tessaly-calc: Tessaly's calculators from the command line. A sub-command
// fills an in-memory page from its options, runs the page's own creation and
// compute routines, and prints the fields the routine wrote, once or for
// each point of a sweep, or for each line of a batch: the digits and the
// messages are the window's own, because the code is.
#include "cli.h"

int main(int argc, char **argv)
{
    return RunProgram(argc, argv);
}
