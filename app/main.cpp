#include "app/ProgramWindows.h"
#include "shell/Startup.h"

int main(int argc, char **argv)
{
    RegisterProgramWindows();
    return RunProgram(argc, argv);
}
