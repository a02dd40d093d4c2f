// dustlantern-data: checks the game's tables the way the game reads them.

#include "services/staticdata/DirectoryTableTextLoader.h"
#include "services/staticdata/checks/DataChecker.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* Usage = "usage: dustlantern-data check [DIR]\n"
                              "  Loads every table of DIR (default: the game's resources folder) with the game's own\n"
                              "  readers and checks items, generators, orders, levels, the board and prices, and that\n"
                              "  every language file (Localization/) has every text the code and the tables use.\n"
                              "  Prints one line per problem (file, row, column, what is wrong; rows and columns\n"
                              "  count from 0, the header is row 0) and exits with 1 when there is any.\n";

// Problem lines go to standard output and their total to standard error, so redirected output
// holds no summary when there are problems. The exit status separates bad data (1) from a check
// that could not be made (2); a script that relies on it needs both kept apart.
int RunCheck(const std::filesystem::path& directory) {
    if (!std::filesystem::is_directory(directory)) {
        std::cerr << "dustlantern-data: " << directory.string() << " is not a folder\n";
        return 2;
    }
    Services::DataChecker checker{Services::DirectoryTableTextLoader(directory)};
    std::vector<Services::DataProblem> problems = checker.Check();
    for (const Services::DataProblem& problem : problems) std::cout << problem.ToString() << '\n';
    if (!problems.empty()) {
        std::cerr << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " in " << directory.string() << '\n';
        return 1;
    }
    std::cout << "All tables in " << directory.string() << " are fine.\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << Usage;
        return 0;
    }
    // The empty test has to come first because args[0] is read right after it. One or two
    // arguments pass, so "check" and "check DIR" run, while "check A B" gets the usage text and
    // status 2.
    if (args.empty() || args[0] != "check" || args.size() > 2) {
        std::cerr << Usage;
        return 2;
    }
    // An exception thrown while tables load or are checked ends with status 2, not 1, since it
    // means the check did not finish rather than that it found a problem.
    try {
        return RunCheck(args.size() == 2 ? std::filesystem::path(args[1]) : std::filesystem::path(DUSTLANTERN_RESOURCES_DIR));
    } catch (const std::exception& error) {
        std::cerr << "dustlantern-data: " << error.what() << '\n';
        return 2;
    }
}
