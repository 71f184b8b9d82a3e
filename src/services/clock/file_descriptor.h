#pragma once

#include <unistd.h>

namespace duskrun {

/// Owns an open file or socket and closes it. Tests as false when opening failed.
class FileDescriptor {
public:
    explicit FileDescriptor(int opened) : descriptor_(opened) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (*this) close(descriptor_);
    }

    int Get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

private:
    int descriptor_;
};

}  // namespace duskrun
