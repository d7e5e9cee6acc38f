#include "shell/run.h"

int main(int argc, char** argv) {
    return zanto::shell::run(argc, argv);
}
