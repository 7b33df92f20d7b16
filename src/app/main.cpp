/*
 * Passes on the arguments without the program's own name.
 */
#include "app/launch.h"

int main(int argc, char** argv) { return app::Launch({argv + 1, argv + argc}); }
