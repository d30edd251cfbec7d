#include "console/Driver.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    return RunTolmar(std::vector<std::string>(argv + 1, argv + argc));
}
