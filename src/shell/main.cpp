#include "memfiles/ftypes.h"
#include "shell/app.h"

int main(int argc, char* argv[])
{
    // The file types exist before the application object.
    Ftypes::_Initialize();
    App app(argc, argv);
    app.start();
    return App::exec();
}
