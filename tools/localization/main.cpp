// dustlantern-localization: makes the game's language files from the master table.

#include "localization/LocalizationMasterTable.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr const char* Usage = "usage: dustlantern-localization MASTER OUTDIR\n"
                              "  Writes OUTDIR/<Language>.csv for every language column of the master table MASTER\n"
                              "  (key column, then one column per language named in the first row), and\n"
                              "  OUTDIR/Languages.csv listing them. Files whose text is unchanged are left alone.\n";

// Binary mode keeps line endings as they are on disk, so the text can be compared byte for byte
// with what would be written. A file that cannot be opened gives an empty string and no error,
// which is why callers look for the file first.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes only what changed, so that a rebuild copies nothing new.
bool WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
    std::error_code error;
    // Existence is tested separately because ReadFile gives an empty string for a missing file
    // too: with empty text, the comparison alone would match and the file would never be created.
    if (std::filesystem::exists(path, error) && ReadFile(path) == text) return true;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// A language name becomes a file name: letters only.
bool IsPlainName(const std::string& name) {
    // An empty name would otherwise pass the loop and produce a file called just ".csv". The
    // letters test also keeps out dots and slashes, so the path stays inside the output folder;
    // "pt-BR" is refused for its hyphen.
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << Usage;
        return 2;
    }
    std::filesystem::path master(argv[1]), outDir(argv[2]);
    std::error_code error;
    if (!std::filesystem::is_regular_file(master, error)) {
        std::cerr << "dustlantern-localization: no master table " << master.string() << '\n';
        return 1;
    }
    auto table = LocalizeService::LocalizationMasterTable::Parse(ReadFile(master));
    if (table.Languages().empty()) {
        std::cerr << "dustlantern-localization: " << master.string() << " row 0: no language columns after the key column\n";
        return 1;
    }
    // The error is not looked at here: if the folder could not be made, the first write into it
    // fails and is reported there.
    std::filesystem::create_directories(outDir, error);
    std::string manifest = "Language\n";
    // Column 0 holds the keys, so the first language is column 1. The counter must advance once
    // per language to keep each name paired with its own texts.
    int column = 1;
    for (const std::string& language : table.Languages()) {
        if (!IsPlainName(language)) {
            std::cerr << "dustlantern-localization: " << master.string() << " row 0 column " << column
                      << ": a language name is letters only, found \"" << language << "\"\n";
            return 1;
        }
        if (!WriteIfChanged(outDir / (language + ".csv"), table.LanguageFile(column))) {
            std::cerr << "dustlantern-localization: cannot write " << (outDir / (language + ".csv")).string() << '\n';
            return 1;
        }
        manifest += language + "\n";
        ++column;
    }
    // Written last, so a run that stops at a bad name or a failed write leaves the earlier list in
    // place, though language files before that point may already be updated.
    if (!WriteIfChanged(outDir / "Languages.csv", manifest)) {
        std::cerr << "dustlantern-localization: cannot write " << (outDir / "Languages.csv").string() << '\n';
        return 1;
    }
    return 0;
}
