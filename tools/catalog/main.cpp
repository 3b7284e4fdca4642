#include "CatalogTool.h"
#include "ToolApplication.h"
#include "ToolTranslation.h"

#include <iostream>

int main(int argc, char *argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ToolApplication application(!args.empty() && args[0] == "sheet");
    // German on a German system (LANG, LC_MESSAGES or LC_ALL), English otherwise.
    const ToolTranslation language(QLocale::system());
    return RunCatalogTool(args, std::cout, std::cerr);
}
