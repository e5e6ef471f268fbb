// The desktop program. It takes nothing from the command line, and neither does the toolkit.

#include "app/application.h"
#include "app/startup.h"
#include "files/process_start.h"

int main(int, char** argv) {
    morx::PrepareProcess();  // before the toolkit opens or writes anything
    // The toolkit reads options of its own from the arguments it is given: -platform would
    // open a VNC server or end the program, -stylesheet would read a pipe or /dev/zero. It is
    // given the program's name alone.
    char fallbackName[] = "morx";
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0] ? argv[0] : fallbackName, nullptr};
    morx::Application application(toolkitArgc, toolkitArgv);
    return morx::RunProgram();
}
