#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/files.h"

namespace duskrun {

/// How a save file is stored: encrypted when there is a password, plain when there is none.
struct SaveFileSettings {
    std::optional<std::string> password;
};

/// A file of texts under keys, with a backup copy beside it. The file is read once, whole or not at all, and
/// rewritten whole on every change. A file that cannot be read is never written over: set it aside first.
/// Every failure is a `std::runtime_error` that names the file.
class SaveFile {
public:
    /// For a test that kills the game in the middle of a save: runs at each step of every write of a save file or of
    /// its backup, with the path being written. Empty in the game.
    static inline std::function<void(const std::filesystem::path&, WriteStep)> onWriteStep;

    SaveFile(std::filesystem::path filePath, SaveFileSettings fileSettings);

    const std::filesystem::path& Path() const { return path_; }
    bool Exists() const;
    bool HasKey(const std::string& key);
    std::string Read(const std::string& key);

    /// When the disk refuses, the file stays as it was and the change goes out with the next write. A key or a value
    /// that is not UTF-8 is refused, and changes nothing.
    void Write(const std::string& key, std::string value);
    /// Sets every key of `changes` in one write, so that they last together or not at all.
    void Write(std::map<std::string, std::string> changes);
    void DeleteKey(const std::string& key);
    void Delete();

    /// The backup, as a file of its own.
    SaveFile Backup() const;
    /// Copies the file over its backup.
    void CreateBackup() const;
    /// Puts the backup's content in place of the file's. Answers whether there was a backup.
    bool RestoreBackup();

    /// Where a copy is kept aside. Bytes that a copy kept aside for the same reason holds already are not kept again:
    /// a launch killed after it kept them would otherwise add a file each time.
    struct KeptAside {
        std::filesystem::path path;
        /// The copy was there before: none was written.
        bool wasThere = false;
    };

    /// Renames the file to a free name ending in ".unreadable-N". When such a name holds its bytes already, the file
    /// is removed instead, and that name answered.
    KeptAside SetAside();
    /// Copies the file to a free name ending in ".WHY-N", unless such a name holds its bytes already. The file stays
    /// as it is.
    KeptAside CopyAside(std::string_view why) const;

private:
    using Entries = std::map<std::string, std::string>;

    std::filesystem::path FreeNameAside(std::string_view why) const;
    std::optional<std::filesystem::path> SameCopyAside(std::string_view why) const;
    void RequireUtf8(const std::string& text) const;
    Entries& Content();
    Entries Decode(const std::string& bytes) const;
    void Flush();

    std::filesystem::path path_;
    SaveFileSettings settings_;
    std::optional<Entries> entries_;
};

}  // namespace duskrun
