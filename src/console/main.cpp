/*
 * Passes the converted command line to RunTolmar, whose result becomes the exit code.
 */
#include "console/Driver.h"
#include "platform/Console.h"

int main(int argc, char** argv)
{
    std::vector<bool> Lossy;
    const std::vector<std::string> Arguments = CommandLineArguments(argc, argv, &Lossy);
    return RunTolmar(Arguments, Lossy);
}
