#include "persistence/store/save_file.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "persistence/store/save_cipher.h"
#include "persistence/store/save_error.h"

namespace duskrun {
namespace {

constexpr const char* kBackupSuffix = ".bac";
/// Far above any real save: a well-played one is some 14 KB, and each piece of equipment adds some 95 bytes, so this
/// holds some 700,000 of them. Past it the name holds something else, which would only fill the memory.
constexpr size_t kMostBytes = size_t{64} << 20;

/// A file that cannot even be examined counts as present, so that it is never taken for a free name.
bool IsPresent(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

std::function<void(WriteStep)> StepsOf(const std::filesystem::path& path) {
    if (!SaveFile::onWriteStep) return {};
    return [&path](WriteStep step) { SaveFile::onWriteStep(path, step); };
}

}  // namespace

SaveFile::SaveFile(std::filesystem::path filePath, SaveFileSettings fileSettings)
    : path_(std::move(filePath)), settings_(std::move(fileSettings)) {}

bool SaveFile::Exists() const { return IsPresent(path_); }

bool SaveFile::HasKey(const std::string& key) { return Content().contains(key); }

std::string SaveFile::Read(const std::string& key) {
    if (!HasKey(key)) throw SaveError(fmt::format("{} holds no {}", path_.string(), key));
    return Content().at(key);
}

void SaveFile::Write(const std::string& key, std::string value) { Write({{key, std::move(value)}}); }

void SaveFile::Write(std::map<std::string, std::string> changes) {
    for (const auto& [key, value] : changes) {
        RequireUtf8(key);
        RequireUtf8(value);
    }
    Entries& entries = Content();
    for (auto& [key, value] : changes) entries[key] = std::move(value);
    Flush();
}

void SaveFile::DeleteKey(const std::string& key) {
    if (Content().erase(key) > 0) Flush();
}

void SaveFile::Delete() {
    std::error_code error;
    std::filesystem::remove(path_, error);
    if (error) throw SaveError(fmt::format("cannot delete {}: {}", path_.string(), error.message()));
    entries_.reset();
}

SaveFile SaveFile::Backup() const { return SaveFile(path_.string() + kBackupSuffix, settings_); }

void SaveFile::CreateBackup() const {
    const SaveFile backup = Backup();
    WriteFileAtomically(backup.path_, ReadRegularFile(path_, kMostBytes), StepsOf(backup.path_));
}

bool SaveFile::RestoreBackup() {
    SaveFile backup = Backup();
    if (!backup.Exists()) return false;
    entries_ = backup.Content();
    Flush();
    return true;
}

std::filesystem::path SaveFile::FreeNameAside(std::string_view why) const {
    std::filesystem::path aside;
    int number = 1;
    do {
        aside = fmt::format("{}.{}-{}", path_.string(), why, number++);
    } while (IsPresent(aside));
    return aside;
}

/// Only regular files are compared, so that nothing at these names is opened that would wait for a writer or never
/// end; whatever cannot be compared counts as other bytes, which are kept.
std::optional<std::filesystem::path> SaveFile::SameCopyAside(std::string_view why) const {
    namespace fs = std::filesystem;
    const auto isRegular = [](const fs::path& path) {
        std::error_code ignored;
        return fs::symlink_status(path, ignored).type() == fs::file_type::regular;
    };
    const auto sizeOf = [](const fs::path& path) {
        std::error_code ignored;
        return fs::file_size(path, ignored);
    };
    if (!isRegular(path_)) return std::nullopt;
    const std::string prefix = fmt::format("{}.{}-", path_.filename().string(), why);
    std::map<int, fs::path> asides;
    std::error_code error;
    const fs::path folder = path_.has_parent_path() ? path_.parent_path() : fs::path(".");
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string_view number = std::string_view(name).substr(prefix.size());
        int value = 0;
        const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
        if (parsed.ec == std::errc{} && parsed.ptr == number.data() + number.size())
            asides.emplace(value, entry->path());
    }
    std::optional<std::string> bytes;
    for (const auto& [number, aside] : asides) {
        if (!isRegular(aside) || sizeOf(aside) != sizeOf(path_)) continue;
        try {
            if (!bytes) bytes = ReadRegularFile(path_, kMostBytes);
            if (ReadRegularFile(aside, kMostBytes) == *bytes) return aside;
        } catch (const std::runtime_error&) {
        }
    }
    return std::nullopt;
}

SaveFile::KeptAside SaveFile::CopyAside(std::string_view why) const {
    if (auto same = SameCopyAside(why)) return {std::move(*same), true};
    const std::filesystem::path aside = FreeNameAside(why);
    // The file is only ever replaced whole, never written in place, so a second name keeps these very bytes. It needs
    // no room on the disk either.
    std::error_code linkError;
    std::filesystem::create_hard_link(path_, aside, linkError);
    if (!linkError) return {aside};
    try {
        WriteFileAtomically(aside, ReadRegularFile(path_, kMostBytes));
    } catch (const std::runtime_error& error) {
        throw SaveError(fmt::format("cannot keep a copy of {}: {}", path_.string(), error.what()));
    }
    return {aside};
}

SaveFile::KeptAside SaveFile::SetAside() {
    std::error_code error;
    if (auto same = SameCopyAside("unreadable")) {
        std::filesystem::remove(path_, error);
        if (error) throw SaveError(fmt::format("cannot set {} aside: {}", path_.string(), error.message()));
        entries_.reset();
        return {std::move(*same), true};
    }
    const std::filesystem::path aside = FreeNameAside("unreadable");
    std::filesystem::rename(path_, aside, error);
    if (error) throw SaveError(fmt::format("cannot set {} aside: {}", path_.string(), error.message()));
    entries_.reset();
    return {aside};
}

/// The file is JSON, which holds only UTF-8. A text that is not must be refused before it joins the content, or every
/// later write would fail on it.
void SaveFile::RequireUtf8(const std::string& text) const {
    try {
        nlohmann::json(text).dump();
    } catch (const nlohmann::json::exception&) {
        throw SaveError(fmt::format("cannot write to {}: a key or a value is not UTF-8", path_.string()));
    }
}

SaveFile::Entries& SaveFile::Content() {
    if (!entries_) entries_ = Exists() ? Decode(ReadRegularFile(path_, kMostBytes)) : Entries{};
    return *entries_;
}

SaveFile::Entries SaveFile::Decode(const std::string& bytes) const {
    try {
        return nlohmann::json::parse(settings_.password ? DecryptSave(bytes, *settings_.password) : bytes)
            .get<Entries>();
    } catch (const std::exception& error) {
        throw SaveError(fmt::format("cannot read {}: {}", path_.string(), error.what()));
    }
}

void SaveFile::Flush() {
    const std::string plain = nlohmann::json(*entries_).dump();
    WriteFileAtomically(path_, settings_.password ? EncryptSave(plain, *settings_.password) : plain, StepsOf(path_));
}

}  // namespace duskrun
