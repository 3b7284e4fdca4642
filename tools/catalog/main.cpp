#include "CatalogTool.h"

#include <iostream>

int main(int argc, char *argv[])
{
    return RunCatalogTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
