/*
 * Seals a save text with a password and opens it again, using OpenSSL. Both directions run through
 * CipherPass, which sets itself up from password and IV, transforms the text once and then
 * finishes by producing or checking the tag. A pass serves a single text in that order and is then
 * discarded. Failures surface as SaveError.
 */
#include "persistence/store/save_cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>

#include "persistence/store/save_error.h"

namespace duskrun {
namespace {

constexpr std::string_view kFormatMark = "DUSKSAV1";
constexpr int kKeySize = 16;
constexpr int kIvSize = 16;
constexpr int kTagSize = 16;
constexpr int kKeyIterations = 100;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// The OpenSSL calls made here answer 1 for success; anything else counts as failure.
void Require(int status) {
    if (status != 1) throw SaveError("the cipher failed");
}

/// One pass of AES-128-GCM over one text.
class CipherPass {
public:
    // The values are those OpenSSL expects for its direction argument.
    enum class Direction { Decrypt = 0, Encrypt = 1 };

    CipherPass(Direction direction, const std::string& password, std::string_view iv) {
        if (!context_) throw SaveError("the cipher could not be set up");
        std::array<unsigned char, kKeySize> key{};
        Require(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(iv), kIvSize,
                                  kKeyIterations, EVP_sha256(), kKeySize, key.data()));
        const int mode = static_cast<int>(direction);
        Require(EVP_CipherInit_ex(context_.get(), EVP_aes_128_gcm(), nullptr, nullptr, nullptr, mode));
        // The order matters: the cipher must be chosen before its IV length can be set, and the
        // length must be set before the IV is given. GCM otherwise assumes 12 bytes and would
        // ignore the last 4 of these 16.
        Require(EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_SET_IVLEN, kIvSize, nullptr));
        Require(EVP_CipherInit_ex(context_.get(), nullptr, nullptr, key.data(), Bytes(iv), mode));
    }

    std::string Transform(std::string_view input) {
        // GCM output is as long as its input, so the buffer needs no spare block.
        std::string output(input.size(), '\0');
        int written = 0;
        Require(EVP_CipherUpdate(context_.get(), WritableBytes(output), &written, Bytes(input),
                                 static_cast<int>(input.size())));
        return output;
    }

    std::string FinishWithTag() {
        // The tag exists only once the pass is finished.
        Require(Finish());
        std::string tag(kTagSize, '\0');
        Require(EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()));
        return tag;
    }

    bool FinishMatches(std::string tag) {
        // The expected tag must be in place before finishing, as that step does the comparison. A
        // mismatch is an answer here rather than an exception, so the caller can word the error.
        Require(EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()));
        return Finish() == 1;
    }

private:
    int Finish() {
        std::array<unsigned char, EVP_MAX_BLOCK_LENGTH> rest{};  // GCM holds nothing back, but wants a buffer
        int written = 0;
        return EVP_CipherFinal_ex(context_.get(), rest.data(), &written);
    }

    // Created before the constructor body runs, and freed even if that body throws.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context_{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

}  // namespace

std::string EncryptSave(std::string_view plain, const std::string& password) {
    std::string iv(kIvSize, '\0');
    // Each save needs a new IV, since GCM loses its protection when a key and IV pair is used
    // twice.
    Require(RAND_bytes(WritableBytes(iv), kIvSize));

    CipherPass pass(CipherPass::Direction::Encrypt, password, iv);
    // The layout adds 8 + 16 + 16 bytes, so a text of 100 bytes becomes 140.
    std::string sealed = std::string(kFormatMark) + iv;
    sealed += pass.Transform(plain);
    sealed += pass.FinishWithTag();
    return sealed;
}

std::string DecryptSave(std::string_view sealed, const std::string& password) {
    if (!sealed.starts_with(kFormatMark)) throw SaveError("it is not a Duskrun save");
    sealed.remove_prefix(kFormatMark.size());
    // An empty text still leaves 32 bytes after the mark. With fewer, the unsigned subtraction
    // below would wrap round to a huge length.
    if (sealed.size() < kIvSize + kTagSize) throw SaveError("it is cut short");

    CipherPass pass(CipherPass::Direction::Decrypt, password, sealed.substr(0, kIvSize));
    std::string plain = pass.Transform(sealed.substr(kIvSize, sealed.size() - kIvSize - kTagSize));
    // The text is already decrypted but unproven at this point, so it must not leave the function
    // before the tag matches.
    if (!pass.FinishMatches(std::string(sealed.substr(sealed.size() - kTagSize)))) {
        throw SaveError("it is damaged, or was written with another password");
    }
    return plain;
}

}  // namespace duskrun
