// The save file: whatever bytes lie on the disk, reading them either works or throws a SaveError, and a file that
// cannot be read is never written over. What is written is read back unchanged, plain or encrypted.
//
// The first byte chooses plain or encrypted. The rest is taken twice: as the bytes of a file found on the disk, and
// as a list of writes and deletions to make in a new file.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "fuzz/fuzz_check.h"
#include "persistence/store/save_cipher.h"
#include "persistence/store/save_error.h"
#include "persistence/store/save_file.h"
#include "persistence/store/save_recovery.h"

namespace duskrun {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPassword = "dusk4lantern27";
constexpr const char* kCheckedKey = "key_playerSaveData";

fs::path folder;

fs::path Fresh(const char* name) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path(), ignored);
    return folder / name;
}

bool IsReadable(SaveFile& file) {
    try {
        file.HasKey(kCheckedKey);
        return true;
    } catch (const SaveError&) {
        return false;
    }
}

/// A file found on the disk. If it cannot be read, it must survive every attempt to write to it, and the recovery
/// must keep it aside and bring in the backup. If it can, what it holds must come back from a copy.
void ReadFoundFile(std::string_view bytes, const SaveFileSettings& settings) {
    const fs::path path = Fresh("found");
    WriteFileAtomically(path, bytes);
    SaveFile file(path, settings);

    if (!IsReadable(file)) {
        bool refused = false;
        try {
            file.Write(kCheckedKey, "{}");
        } catch (const SaveError&) {
            refused = true;
        }
        FUZZ_CHECK(refused && ReadFile(path) == bytes);

        SaveFile(path.string() + ".bac", settings).Write(kCheckedKey, "good");
        RecoverSaveFile(file, [](SaveFile& copy) { copy.Read(kCheckedKey); });
        FUZZ_CHECK(file.Read(kCheckedKey) == "good");
        FUZZ_CHECK(ReadFile(path.string() + ".unreadable-1") == bytes);
        return;
    }
    if (!file.HasKey(kCheckedKey)) return;
    const std::string value = file.Read(kCheckedKey);
    SaveFile copy(folder / "copy", settings);
    copy.Write("copied", value);
    FUZZ_CHECK(SaveFile(folder / "copy", settings).Read("copied") == value);
    FUZZ_CHECK(ReadFile(path) == bytes);
}

/// Takes `count` bytes from the front of `input`, or what is left of it.
std::string Take(std::string_view& input, size_t count) {
    const std::string taken(input.substr(0, count));
    input.remove_prefix(taken.size());
    return taken;
}

/// Writes and deletions, read back by a fresh reader of the file. A write that is refused changes nothing.
void WriteAndReadBack(std::string_view input, const SaveFileSettings& settings) {
    constexpr int kMostChanges = 24;
    const fs::path path = Fresh("written");
    SaveFile file(path, settings);
    std::map<std::string, std::optional<std::string>> expected;
    for (int change = 0; change < kMostChanges && !input.empty(); ++change) {
        const auto operation = static_cast<unsigned char>(input.front());
        input.remove_prefix(1);
        const std::string key = Take(input, operation % 8);
        if (operation >= 0xF0) {
            file.DeleteKey(key);
            expected[key].reset();
            continue;
        }
        const std::string value = Take(input, operation / 8);
        try {
            file.Write(key, value);
            expected[key] = value;
        } catch (const SaveError&) {
            expected.try_emplace(key);
        }
    }
    SaveFile reader(path, settings);
    for (const auto& [key, value] : expected) {
        FUZZ_CHECK(reader.HasKey(key) == value.has_value());
        if (value) FUZZ_CHECK(reader.Read(key) == *value);
    }
}

void SealAndOpen(std::string_view bytes) {
    FUZZ_CHECK(DecryptSave(EncryptSave(bytes, kPassword), kPassword) == bytes);
    try {
        DecryptSave(bytes, kPassword);
    } catch (const SaveError&) {
    }
}

}  // namespace
}  // namespace duskrun

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace duskrun;
    SetPrintedLogLevel(LogLevel::Fault);
    std::string pattern = "/dev/shm/duskrun-fuzz-XXXXXX";
    if (!fs::is_directory("/dev/shm")) pattern = (fs::temp_directory_path() / "duskrun-fuzz-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace duskrun;
    if (size == 0) return 0;
    const SaveFileSettings settings = data[0] & 1 ? SaveFileSettings{kPassword} : SaveFileSettings{};
    const std::string_view rest = fuzz::AsText(data + 1, size - 1);
    ReadFoundFile(rest, settings);
    WriteAndReadBack(rest, settings);
    if (settings.password) SealAndOpen(rest);
    return 0;
}
