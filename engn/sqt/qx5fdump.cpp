// qx5fdump: formats the diagnostic dump files of the QX5 database engine.
#include "cli.h"

int main(int argc, char** argv) { return qx5::runMain(argc, argv); }
