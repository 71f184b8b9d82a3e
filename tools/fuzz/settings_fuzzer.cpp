// The command line and the settings file that it names. The input is the file, then NUL, then the arguments, each
// ended by NUL. Either settings come out, or one line of std::invalid_argument that never shows the password that the
// file holds on a line of its own.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/settings.h"
#include "fuzz/fuzz_check.h"

namespace {

constexpr std::string_view kPassword = "Wq7-lantern-secret";

const std::filesystem::path& File() {
    static const std::filesystem::path file = [] {
        std::freopen("/dev/null", "w", stdout);  // the help
        return std::filesystem::temp_directory_path() / ("duskrun-settings-" + std::to_string(getpid()) + ".ini");
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const std::string_view input = duskrun::fuzz::AsText(data, size);
    const size_t end = std::min(input.find('\0'), input.size());
    const std::string_view contents = input.substr(0, end);

    // The password goes on a line of its own, after the first line of the file, so that the rest can break around it.
    const size_t firstLine = std::min(contents.find('\n'), contents.size());
    std::ofstream(File(), std::ios::binary | std::ios::trunc)
        << contents.substr(0, firstLine) << "\nsave-password=" << kPassword << '\n'
        << contents.substr(firstLine);

    std::vector<std::string> arguments{"--settings", File().string()};
    for (size_t start = end + 1; start < input.size();) {
        const size_t stop = std::min(input.find('\0', start), input.size());
        arguments.emplace_back(input.substr(start, stop - start));
        start = stop + 1;
    }
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());

    try {
        duskrun::Settings::FromArguments(pointers);
    } catch (const std::invalid_argument& error) {
        const std::string_view message = error.what();
        FUZZ_CHECK(message.find('\n') == std::string_view::npos);
        // Unless the input wrote it elsewhere too, which the fuzzer learns to do.
        if (input.find(kPassword) == std::string_view::npos)
            FUZZ_CHECK(message.find(kPassword) == std::string_view::npos);
    }
    return 0;
}
