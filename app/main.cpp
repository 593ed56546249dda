// game: the window, or --headless; `game --help` lists the options.
#include "app/App.h"

int main(int argc, char** argv) {
    return app::Main(argc, argv);
}
