// The desktop program. It takes nothing from the command line.

#include "app/application.h"
#include "app/startup.h"
#include "files/process_start.h"

int main(int argc, char** argv) {
    morx::PrepareProcess();  // before the toolkit opens or writes anything
    morx::Application application(argc, argv);
    return morx::RunProgram();
}
