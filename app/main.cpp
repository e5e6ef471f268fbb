// The desktop program. It takes nothing from the command line.

#include "app/application.h"
#include "app/startup.h"

int main(int argc, char** argv) {
    morx::Application application(argc, argv);
    return morx::RunProgram();
}
