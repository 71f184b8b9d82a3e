#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace duskrun {

/// The whole file. Throws `std::system_error`, naming the path.
std::string ReadFile(const std::filesystem::path& path);

/// The whole file, when it is a regular file, or a link to one, of at most `mostBytes`. A pipe, a device or a folder
/// is refused without being opened, and a larger file without being read past the limit. Throws
/// `std::runtime_error`, naming the path.
std::string ReadRegularFile(const std::filesystem::path& path, size_t mostBytes);

/// The moments within `WriteFileAtomically`: the new bytes are half in the temporary file, all of them are in it and
/// on the disk, and it has taken the file's place.
enum class WriteStep { HalfWritten, Written, Replaced };

/// Replaces the file so that a crash or a power cut at any moment leaves either the old bytes or the new.
/// Throws `std::system_error`, naming the path; the old file is then untouched. `onStep`, if given, runs at each
/// step, which lets a test stop the program in the middle of a write.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const std::function<void(WriteStep)>& onStep = {});

/// Deletes the temporary files that writes of `path` left behind when the program was killed in the middle of them.
/// Only one program may write the file at a time: this deletes nothing while another holds the folder (`FolderLock`).
void RemoveLeftoverTemporaries(const std::filesystem::path& path);

}  // namespace duskrun
