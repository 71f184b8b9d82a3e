#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/core/folder_lock.h"

namespace duskrun {
namespace {

constexpr const char* kTemporarySuffix = ".tmp-";
constexpr size_t kUniqueLength = 6;

class OpenFile {
public:
    OpenFile(std::filesystem::path path, int flags)
        : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        if (descriptor_ < 0) Fail("cannot open ");
    }
    /// Makes a file of a name that nothing else has, from `pattern`, whose last six characters are "XXXXXX".
    static OpenFile Fresh(const std::string& pattern) { return OpenFile(pattern); }
    ~OpenFile() { close(descriptor_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll(size_t mostBytes = std::string::npos) const {
        std::string bytes;
        std::array<char, 1 << 16> chunk;
        while (const ssize_t count = read(descriptor_, chunk.data(), chunk.size())) {
            if (count > 0) bytes.append(chunk.data(), static_cast<size_t>(count));
            if (count < 0 && errno != EINTR) Fail("cannot read ");
            if (bytes.size() > mostBytes) TooLarge(mostBytes);
        }
        return bytes;
    }

    void RequireRegular(size_t mostBytes) const {
        struct stat status{};
        if (fstat(descriptor_, &status) != 0) Fail("cannot examine ");
        if (!S_ISREG(status.st_mode)) NotAFile(path_);
        if (static_cast<std::uintmax_t>(status.st_size) > mostBytes) TooLarge(mostBytes);
    }

    [[noreturn]] static void NotAFile(const std::filesystem::path& path) {
        throw std::runtime_error(path.string() + " is not a file but a pipe, a device or a folder");
    }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
            if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
            if (count < 0 && errno != EINTR) Fail("cannot write ");
        }
    }

    void WriteAndFlush(std::string_view bytes) const {
        Write(bytes);
        if (!Flush()) Fail("cannot flush ");
    }

    bool Flush() const { return fsync(descriptor_) == 0; }

    const std::filesystem::path& Path() const { return path_; }

private:
    explicit OpenFile(std::string pattern) : descriptor_(mkostemp(pattern.data(), O_CLOEXEC)) {
        path_ = pattern;
        if (descriptor_ < 0) Fail("cannot create ");
    }

    [[noreturn]] void TooLarge(size_t mostBytes) const {
        throw std::runtime_error(path_.string() + " is larger than any such file, at over " +
                                 std::to_string(mostBytes) + " bytes");
    }

    [[noreturn]] void Fail(const char* what) const {
        const int error = errno;
        throw std::system_error(error, std::generic_category(), what + path_.string());
    }

    std::filesystem::path path_;
    int descriptor_;
};

}  // namespace

std::string ReadFile(const std::filesystem::path& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

std::string ReadRegularFile(const std::filesystem::path& path, size_t mostBytes) {
    // Opening a pipe waits for a writer, and some devices act on being opened: neither is opened at all. A link to
    // a file is read as the file.
    std::error_code missing;
    const std::filesystem::file_type type = std::filesystem::status(path, missing).type();
    if (!missing && type != std::filesystem::file_type::regular) OpenFile::NotAFile(path);
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    file.RequireRegular(mostBytes);  // what the name held a moment ago may have been replaced since
    return file.ReadAll(mostBytes);
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const std::function<void(WriteStep)>& onStep) {
    const OpenFile folder(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
    // A fixed name could already be taken, by a folder or by a file that is not ours, and then no write would ever
    // get through.
    const OpenFile temporary = OpenFile::Fresh(path.string() + kTemporarySuffix + "XXXXXX");
    try {
        if (onStep) {
            const size_t half = bytes.size() / 2;
            temporary.Write(bytes.substr(0, half));
            onStep(WriteStep::HalfWritten);
            bytes.remove_prefix(half);
        }
        temporary.WriteAndFlush(bytes);
        if (onStep) onStep(WriteStep::Written);
        std::filesystem::rename(temporary.Path(), path);
    } catch (...) {
        unlink(temporary.Path().c_str());
        throw;
    }
    if (onStep) onStep(WriteStep::Replaced);
    folder.Flush();  // makes the rename last; not every file system can, and the new file is whole either way
}

void RemoveLeftoverTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    // While another program holds the folder, a temporary file may be the one that it is writing.
    std::optional<FolderLock> forTheSweep;
    if (!FolderLock::IsHeld(folder)) {
        try {
            forTheSweep.emplace(folder);
        } catch (const std::exception&) {
            return;
        }
    }
    const std::string prefix = path.filename().string() + kTemporarySuffix;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == prefix.size() + kUniqueLength && name.starts_with(prefix) && entry.is_regular_file(error)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

}  // namespace duskrun
