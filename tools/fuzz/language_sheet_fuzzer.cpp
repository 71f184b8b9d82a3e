// A file of the game's texts (term,en,ja). Any text loads without a crash; each term that it yields holds both its
// texts, and writing them out again in the quoted form loads back the same terms and texts.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/log.h"
#include "engine/ui/localization.h"
#include "fuzz/fuzz_check.h"

namespace {

namespace fs = std::filesystem;
using Texts = std::map<std::string, std::pair<std::string, std::string>>;

const fs::path& Folder() {
    static const fs::path folder = [] {
        const fs::path made = fs::temp_directory_path() / ("duskrun-texts-" + std::to_string(getpid()));
        fs::create_directories(made);
        duskrun::SetPrintedLogLevel(duskrun::LogLevel::Fault);
        return made;
    }();
    return folder;
}

Texts LoadFile(std::string_view contents) {
    using duskrun::Localization;
    std::ofstream(Folder() / "texts.csv", std::ios::binary | std::ios::trunc) << contents;
    Localization::Load(Folder());
    Texts texts;
    for (const std::string& term : Localization::Terms()) {
        texts[term] = {Localization::Translate(term, Localization::kEnglish),
                       Localization::Translate(term, Localization::kJapanese)};
    }
    return texts;
}

/// A cell in quotes: a quote doubled, a line break as \n.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char character : text) {
        if (character == '"')
            quoted += "\"\"";
        else if (character == '\n')
            quoted += "\\n";
        else
            quoted += character;
    }
    return quoted + '"';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const Texts texts = LoadFile(duskrun::fuzz::AsText(data, size));
    std::string written = "term,en,ja\n";
    for (const auto& [term, both] : texts) {
        FUZZ_CHECK(term.find('\r') == std::string::npos && both.first.find('\r') == std::string::npos);
        written += Quoted(term) + ',' + Quoted(both.first) + ',' + Quoted(both.second) + '\n';
    }
    FUZZ_CHECK(LoadFile(written) == texts);
    return 0;
}
