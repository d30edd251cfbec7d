/*
 * Hands the command-line arguments to RunTolmar and returns its result as exit status.
 */
#include "console/Driver.h"
#include "platform/Console.h"

int main(int argc, char** argv)
{
    return RunTolmar(CommandLineArguments(argc, argv));
}
