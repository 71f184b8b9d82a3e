#pragma once

#include <string>
#include <string_view>

namespace duskrun {

/// Encrypts with AES-128-GCM under a key derived from the password. The result is a format mark, a fresh random
/// IV (which also salts the key), the cipher text and the authentication tag.
std::string EncryptSave(std::string_view plain, const std::string& password);

/// The reverse of `EncryptSave`. Throws `SaveError` for anything truncated, altered, foreign or encrypted under
/// another password.
std::string DecryptSave(std::string_view sealed, const std::string& password);

}  // namespace duskrun
