#pragma once
// The server's half of the wire ciphers: AES-256-CBC under a session's key and any vector, gzip
// both ways, and the RSA-OAEP (SHA-1) login block under the server's private key. Every operation
// answers empty on failure and never logs key material.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <openssl/evp.h>

class QJServer_Cipher {
public:
    using Bytes = std::vector<uint8_t>;
    using Key = std::array<uint8_t, 32>;
    using IV = std::array<uint8_t, 16>;

    static std::optional<Bytes> Aes(bool bEncrypt, const Key& key, const IV& iv, const uint8_t* data,
                                    size_t size);
    static std::optional<std::string> Gzip(std::string_view text);
    static std::optional<std::string> Gunzip(const Bytes& bytes);

    // Base64 of the ciphertext of text (gzip first when bCompress).
    static std::optional<std::string> Encipher(const Key& key, const IV& iv, std::string_view text,
                                               bool bCompress);
    // Plain text of a base64 ciphertext (gunzip after when bCompressed).
    static std::optional<std::string> Decipher(const Key& key, const IV& iv, std::string_view base64,
                                               bool bCompressed);

    static std::optional<std::string> RsaDecrypt(EVP_PKEY* privateKey, std::string_view base64);

    template <size_t N>
    static bool FromBase64(std::string_view text, std::array<uint8_t, N>& out);
    static bool DecodeFixed(std::string_view text, uint8_t* out, size_t n);
    static std::string RandomBase64(size_t bytes);
};

template <size_t N>
bool QJServer_Cipher::FromBase64(std::string_view text, std::array<uint8_t, N>& out) {
    return DecodeFixed(text, out.data(), N);
}
