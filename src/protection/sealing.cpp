#include "protection/sealing.h"

#include <algorithm>
#include <climits>
#include <memory>

#include <openssl/evp.h>

#include "protection/base64url.h"

namespace zanto::protection {
namespace {

constexpr std::string_view kKeyUnusable =
    "Der Verschlüsselungsschlüssel konnte nicht verwendet werden.";
constexpr std::string_view kSealFailed = "Die Daten konnten nicht verschlüsselt werden.";
constexpr std::string_view kInvalidNonce =
    "Die verschlüsselten Daten enthalten einen ungültigen Nonce.";
constexpr std::string_view kDamaged = "Die verschlüsselten Daten sind beschädigt.";
constexpr std::string_view kNotAuthentic = "Passwort falsch oder verschlüsselte Daten beschädigt.";

// OpenSSL counts lengths in int; larger values go through in pieces.
constexpr std::size_t kLargestPiece = std::size_t{1} << 30;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

core::Result<CipherContext> keyed_context(const SecretKey& key, const Nonce& nonce, bool sealing) {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const auto init = sealing ? &EVP_EncryptInit_ex : &EVP_DecryptInit_ex;
    if (context == nullptr ||
        init(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data()) != 1) {
        return core::fail(std::string(kKeyUnusable));
    }
    return context;
}

// Feeds the associated data and then the data through the cipher, `out` receiving as many bytes
// as go in (GCM is a stream mode); `in` and `out` may be the same buffer.
bool run_cipher(EVP_CIPHER_CTX* context, bool sealing,
                std::span<const unsigned char> associated_data, const unsigned char* in,
                unsigned char* out, std::size_t size) {
    const auto update = sealing ? &EVP_EncryptUpdate : &EVP_DecryptUpdate;
    int written = 0;
    for (std::size_t done = 0; done < associated_data.size(); done += kLargestPiece) {
        const std::size_t piece = std::min(kLargestPiece, associated_data.size() - done);
        if (update(context, nullptr, &written, associated_data.data() + done,
                   static_cast<int>(piece)) != 1) {
            return false;
        }
    }
    for (std::size_t done = 0; done < size; done += kLargestPiece) {
        const std::size_t piece = std::min(kLargestPiece, size - done);
        if (update(context, out + done, &written, in + done, static_cast<int>(piece)) != 1) {
            return false;
        }
    }
    return true;
}

// Opens a sealed text into `buffer`, which becomes the plaintext: the sealed bytes are decoded
// into its start and decrypted where they lie, so the plaintext exists once. The texts may lie in
// `buffer` itself: the nonce is read first, and the decoding writes three bytes where it has read
// four, never past what it is still to read. The plaintext exists before the tag is checked; on a
// failed check it is wiped before the buffer goes.
template <class Buffer>
core::Result<Buffer> open_sealed_into(const SecretKey& key,
                                      std::span<const unsigned char> associated_data,
                                      std::string_view nonce_text, std::string_view sealed_text,
                                      Buffer buffer) {
    const auto nonce_bytes = decode_base64url(nonce_text);
    if (!nonce_bytes || nonce_bytes->size() != kNonceSize) {
        return core::fail(std::string(kInvalidNonce));
    }
    const auto sealed_size = base64url_decoded_size(sealed_text);
    if (!sealed_size) {
        return core::fail(std::string(kDamaged));
    }
    // A text inside the buffer is longer than its bytes, so only a buffer apart from it grows.
    if (buffer.size() < *sealed_size) {
        buffer.resize(*sealed_size);
    }
    auto* bytes = reinterpret_cast<unsigned char*>(buffer.data());
    if (!decode_base64url_into(sealed_text, {bytes, *sealed_size})) {
        return core::fail(std::string(kDamaged));
    }
    Nonce nonce{};
    std::copy(nonce_bytes->begin(), nonce_bytes->end(), nonce.begin());
    TRY_ASSIGN(const CipherContext context, keyed_context(key, nonce, false));
    if (*sealed_size < kTagSize) {
        return core::fail(std::string(kNotAuthentic));
    }
    const std::size_t size = *sealed_size - kTagSize;
    unsigned char* tag = bytes + size;
    int final_size = 0;
    if (!run_cipher(context.get(), false, associated_data, bytes, bytes, size) ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag) !=
            1 ||
        EVP_DecryptFinal_ex(context.get(), bytes + size, &final_size) != 1) {
        wipe_memory(bytes, size);
        return core::fail(std::string(kNotAuthentic));
    }
    buffer.resize(size);
    return buffer;
}

}  // namespace

core::Result<std::vector<unsigned char>> seal(const SecretKey& key, const Nonce& nonce,
                                              std::span<const unsigned char> associated_data,
                                              std::span<const unsigned char> plaintext) {
    TRY_ASSIGN(const CipherContext context, keyed_context(key, nonce, true));
    // Encrypted straight into the result, so no copy of the plaintext is left behind.
    std::vector<unsigned char> sealed(plaintext.size() + kTagSize);
    int final_size = 0;
    if (!run_cipher(context.get(), true, associated_data, plaintext.data(), sealed.data(),
                    plaintext.size()) ||
        EVP_EncryptFinal_ex(context.get(), sealed.data() + plaintext.size(), &final_size) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                            sealed.data() + plaintext.size()) != 1) {
        return core::fail(std::string(kSealFailed));
    }
    return sealed;
}

core::Result<SecretBytes> open_sealed(const SecretKey& key,
                                      std::span<const unsigned char> associated_data,
                                      std::string_view nonce_text, std::string_view sealed_text) {
    return open_sealed_into(key, associated_data, nonce_text, sealed_text, SecretBytes());
}

core::Result<std::string> open_sealed_text(const SecretKey& key,
                                           std::span<const unsigned char> associated_data,
                                           std::string_view nonce_text,
                                           std::string_view sealed_text) {
    return open_sealed_into(key, associated_data, nonce_text, sealed_text, std::string());
}

core::Result<std::string> open_sealed_text_in_place(const SecretKey& key,
                                                    std::span<const unsigned char> associated_data,
                                                    std::string_view nonce_text,
                                                    std::string_view sealed_text,
                                                    std::string buffer) {
    return open_sealed_into(key, associated_data, nonce_text, sealed_text, std::move(buffer));
}

}  // namespace zanto::protection
