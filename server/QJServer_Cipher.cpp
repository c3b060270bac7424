#include "server/QJServer_Cipher.h"

#include <cstring>
#include <memory>

#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <zlib.h>

#include "network/QJNetwork_Crypto.h"

bool QJServer_Cipher::DecodeFixed(std::string_view text, uint8_t* out, size_t n) {
    auto bytes = QJNetwork_Crypto::FromBase64(text);
    if (!bytes || bytes->size() != n) return false;
    std::memcpy(out, bytes->data(), n);
    return true;
}

namespace {
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
struct PkeyCtxFree {
    void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};
}  // namespace

std::optional<QJServer_Cipher::Bytes> QJServer_Cipher::Aes(bool bEncrypt, const Key& key, const IV& iv,
                                                           const uint8_t* data, size_t size) {
    if (!bEncrypt && (size == 0 || size % 16 != 0)) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), bEncrypt) != 1)
        return std::nullopt;
    Bytes out(size + 16);
    int n1 = 0;
    int n2 = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n1, data, static_cast<int>(size)) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + n1, &n2) != 1)
        return std::nullopt;
    out.resize(static_cast<size_t>(n1 + n2));
    return out;
}

std::optional<std::string> QJServer_Cipher::Gzip(std::string_view text) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    std::string out(deflateBound(&zs, static_cast<uLong>(text.size())) + 32, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    zs.avail_in = static_cast<uInt>(text.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

std::optional<std::string> QJServer_Cipher::Gunzip(const Bytes& bytes) {
    // A request body never needs more than this; a hostile gzip bomb stops here.
    constexpr size_t kMaxPlain = 64u << 20;
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 16) != Z_OK) return std::nullopt;
    zs.next_in = const_cast<Bytef*>(bytes.data());
    zs.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    char buf[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof(buf);
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.append(buf, sizeof(buf) - zs.avail_out);
        if (out.size() > kMaxPlain) rc = Z_MEM_ERROR;
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) rc = Z_DATA_ERROR;
    }
    // Trailing bytes after the member mean the text was not what it claims.
    const bool ok = rc == Z_STREAM_END && zs.avail_in == 0;
    inflateEnd(&zs);
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::string> QJServer_Cipher::Encipher(const Key& key, const IV& iv, std::string_view text,
                                                     bool bCompress) {
    std::string gz;
    if (bCompress) {
        auto z = Gzip(text);
        if (!z) return std::nullopt;
        gz = std::move(*z);
        text = gz;
    }
    auto out = Aes(true, key, iv, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (!out) return std::nullopt;
    return QJNetwork_Crypto::ToBase64(out->data(), out->size());
}

std::optional<std::string> QJServer_Cipher::Decipher(const Key& key, const IV& iv, std::string_view base64,
                                                     bool bCompressed) {
    auto in = QJNetwork_Crypto::FromBase64(base64);
    if (!in) return std::nullopt;
    auto out = Aes(false, key, iv, in->data(), in->size());
    if (!out) return std::nullopt;
    if (bCompressed) return Gunzip(*out);
    return std::string(out->begin(), out->end());
}

std::optional<std::string> QJServer_Cipher::RsaDecrypt(EVP_PKEY* privateKey, std::string_view base64) {
    auto in = QJNetwork_Crypto::FromBase64(base64);
    if (!in || privateKey == nullptr) return std::nullopt;
    std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx(EVP_PKEY_CTX_new(privateKey, nullptr));
    size_t outLen = 0;
    if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING) != 1 ||
        EVP_PKEY_CTX_set_rsa_oaep_md(ctx.get(), EVP_sha1()) != 1 ||
        EVP_PKEY_decrypt(ctx.get(), nullptr, &outLen, in->data(), in->size()) != 1)
        return std::nullopt;
    std::string out(outLen, '\0');
    if (EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<uint8_t*>(out.data()), &outLen, in->data(),
                         in->size()) != 1)
        return std::nullopt;
    out.resize(outLen);
    return out;
}

std::string QJServer_Cipher::RandomBase64(size_t bytes) {
    Bytes b(bytes);
    if (RAND_bytes(b.data(), static_cast<int>(bytes)) != 1) return {};
    return QJNetwork_Crypto::ToBase64(b.data(), b.size());
}
