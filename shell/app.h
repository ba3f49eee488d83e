// The whole program as a function of its command line, so tests can run it in-process.
#pragma once

int app_main(int argc, char** argv);
