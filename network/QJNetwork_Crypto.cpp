#include "network/QJNetwork_Crypto.h"

#include <cstring>
#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <zlib.h>

#include "engine/Log.h"

QJNetwork_Crypto* QJNetwork_Crypto::Instance = nullptr;

namespace {

QJNetwork_Crypto::cSettings g_settings = QJNetwork_Crypto::DefaultSettings();

std::string openSslError() {
    const unsigned long e = ERR_get_error();
    if (e == 0) return "cipher failure";
    char buf[256];
    ERR_error_string_n(e, buf, sizeof(buf));
    ERR_clear_error();
    return buf;
}

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// AES-CBC with PKCS #7 padding; false and the reason when the cipher refuses.
bool aesCbc(bool bEncrypt, const EVP_CIPHER* cipher, const uint8_t* key, const uint8_t* iv, const uint8_t* in,
            size_t inSize, std::vector<uint8_t>& out, std::string& strError) {
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key, iv, bEncrypt ? 1 : 0) != 1) {
        strError = openSslError();
        return false;
    }
    if (!bEncrypt && (inSize == 0 || inSize % 16 != 0)) {
        strError = "length is not a multiple of the block size";
        return false;
    }
    out.assign(inSize + 16, 0);
    int n1 = 0;
    int n2 = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n1, in, static_cast<int>(inSize)) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + n1, &n2) != 1) {
        strError = openSslError();
        out.clear();
        return false;
    }
    out.resize(static_cast<size_t>(n1 + n2));
    return true;
}

template <size_t N>
bool decodeKey(const std::string& strBase64, std::array<uint8_t, N>& out) {
    auto bytes = QJNetwork_Crypto::FromBase64(strBase64);
    if (!bytes || bytes->size() != N) return false;
    std::memcpy(out.data(), bytes->data(), N);
    return true;
}

}  // namespace

const QJNetwork_Crypto::cSettings& QJNetwork_Crypto::DefaultSettings() {
    // The values the shipped server and settings files use.
    static const cSettings kDefaults{
        "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA+"
        "xst97YFBXAMy2yubeKjHFx46MGJ30DyxcjYKdAhrnnBR9MZARzml2IG3eVQa"
        "SGeH8AcGyJ2HDxmUOP8RE3p+"
        "fnlgNGUP46YH7j1cigZBYezcx7tUFaFjWWZgiFvMyGa00ssjeBMl3KbgBPjt9VzJ2lPnwSxGT4tdzyvt9"
        "uN40k1u8JnCOVXpRf8Pkvm/XuTp3nNAfWlV6NMVDXO1ywADAomok0s7hZzASyx1X2LSTn6br4mE8tXpkxZGuQ/"
        "z+kAXZuGDTqDTnVjHJ"
        "6N5rOFBDMIcMvfDmyjsWgsQEADrQhujk7sX+UKkjFFjVwH4gXC3iRuudaE0SzPnlwQ5qbbWQIDAQAB",
        "h+vwVsXyAt5RJXWTLsRM79e38MTvwyNCs/jif2jv5BE=", "FKO4834LKS6eBGlj24S37Q=="};
    return kDefaults;
}

void QJNetwork_Crypto::SetSettings(const cSettings& settings) {
    g_settings = settings;
    if (Instance != nullptr) Instance->createCfgAes();
}

const QJNetwork_Crypto::cSettings& QJNetwork_Crypto::Settings() { return g_settings; }

QJNetwork_Crypto& QJNetwork_Crypto::GetOrCreate() {
    if (Instance == nullptr) {
        static QJNetwork_Crypto s_instance;
        s_instance.Initialize();
    }
    return *Instance;
}

QJNetwork_Crypto::QJNetwork_Crypto() : m_tempBuffer(2048) {}

QJNetwork_Crypto::~QJNetwork_Crypto() {
    if (Instance == this) Instance = nullptr;
    OPENSSL_cleanse(m_sessionKey.data(), m_sessionKey.size());
    OPENSSL_cleanse(m_saveKey.data(), m_saveKey.size());
    OPENSSL_cleanse(m_cfgKey.data(), m_cfgKey.size());
}

void QJNetwork_Crypto::Initialize() {
    Instance = this;
    createCfgAes();
}

void QJNetwork_Crypto::createCfgAes() {
    m_bHaveCfg =
        decodeKey(g_settings.strCfgKeyBase64, m_cfgKey) && decodeKey(g_settings.strCfgIVBase64, m_cfgIV);
    if (!m_bHaveCfg) engine::Log::Error("QJNetwork_Crypto.createCfgAes error : settings key or IV malformed");
}

void QJNetwork_Crypto::randomBytes(uint8_t* out, size_t size) {
    if (RAND_bytes(out, static_cast<int>(size)) != 1) {
        // Never fall back to a predictable source; a zero key simply will not be accepted.
        engine::Log::Error("QJNetwork_Crypto random error : " + openSslError());
        std::memset(out, 0, size);
    }
}

// ---- Session -----------------------------------------------------------------------------------

void QJNetwork_Crypto::CreateNewAesKey() {
    randomBytes(m_sessionKey.data(), m_sessionKey.size());
    randomBytes(m_currentIV.data(), m_currentIV.size());
    m_nextIV = m_currentIV;
    m_prevIV.fill(0);
    m_bHaveSession = true;
}

std::string QJNetwork_Crypto::GetAesKey() const { return ToBase64(m_sessionKey.data(), m_sessionKey.size()); }

std::string QJNetwork_Crypto::GetAesIV() const { return ToBase64(m_currentIV.data(), m_currentIV.size()); }

std::string QJNetwork_Crypto::GetNewAesIV() {
    m_prevIV = m_currentIV;
    randomBytes(m_nextIV.data(), m_nextIV.size());
    m_currentIV = m_prevIV;
    return ToBase64(m_nextIV.data(), m_nextIV.size());
}

void QJNetwork_Crypto::RevertNewAesIV() { m_currentIV = m_prevIV; }

std::optional<std::string> QJNetwork_Crypto::encipherSession(const uint8_t* data, size_t size,
                                                             std::string& strError) {
    std::vector<uint8_t> out;
    if (!m_bHaveSession ||
        !aesCbc(true, EVP_aes_256_cbc(), m_sessionKey.data(), m_currentIV.data(), data, size, out, strError))
        return std::nullopt;
    m_currentIV = m_nextIV;
    return ToBase64(out.data(), out.size());
}

std::optional<QJNetwork_Crypto::Bytes> QJNetwork_Crypto::decipherSession(std::string_view base64,
                                                                         std::string& strError) {
    auto in = FromBase64(base64);
    if (!in) {
        strError = "bad Base64";
        return std::nullopt;
    }
    std::vector<uint8_t> out;
    if (!m_bHaveSession || !aesCbc(false, EVP_aes_256_cbc(), m_sessionKey.data(), m_currentIV.data(),
                                   in->data(), in->size(), out, strError))
        return std::nullopt;
    return out;
}

std::optional<std::string> QJNetwork_Crypto::EncodeAesString(std::string_view text) {
    std::string strError = "no session key";
    if (auto b64 = encipherSession(reinterpret_cast<const uint8_t*>(text.data()), text.size(), strError))
        return b64;
    engine::Log::Error("EncodeAesString error : " + strError);
    return std::nullopt;
}

std::optional<std::string> QJNetwork_Crypto::EncodeCompressedAesString(std::string_view text) {
    std::string strError = "no session key";
    auto gz = compressString(text);
    if (!gz) strError = "compression failed";
    if (gz) {
        if (auto b64 = encipherSession(gz->data(), gz->size(), strError)) return b64;
    }
    engine::Log::Error("EncodeCompressedAesString error : " + strError);
    return std::nullopt;
}

std::optional<std::string> QJNetwork_Crypto::DecodeAesString(std::string_view base64) {
    std::string strError = "no session key";
    if (auto out = decipherSession(base64, strError)) return std::string(out->begin(), out->end());
    engine::Log::Error("DecodeAesString error : " + strError);
    return std::nullopt;
}

std::optional<std::string> QJNetwork_Crypto::DecodeCompressedAesString(std::string_view base64) {
    std::string strError = "no session key";
    if (auto out = decipherSession(base64, strError)) {
        auto text = decompressString(*out);
        if (text) return text;
        strError = "decompression failed";
    }
    engine::Log::Error("DecodeAesString error : " + strError);
    return std::nullopt;
}

std::optional<std::string> QJNetwork_Crypto::EncodeRsaString(std::string_view text) {
    auto der = FromBase64(g_settings.strServerPublicKeyBase64);
    std::string strError = "server public key malformed";
    if (der) {
        const unsigned char* p = der->data();
        EVP_PKEY* pkey = d2i_PUBKEY(nullptr, &p, static_cast<long>(der->size()));
        if (pkey != nullptr) {
            EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(pkey, nullptr);
            size_t outLen = 0;
            bool ok = ctx != nullptr && EVP_PKEY_encrypt_init(ctx) == 1 &&
                      EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_OAEP_PADDING) == 1 &&
                      EVP_PKEY_CTX_set_rsa_oaep_md(ctx, EVP_sha1()) == 1 &&
                      EVP_PKEY_encrypt(ctx, nullptr, &outLen, reinterpret_cast<const uint8_t*>(text.data()),
                                       text.size()) == 1;
            std::vector<uint8_t> out(outLen);
            ok = ok && EVP_PKEY_encrypt(ctx, out.data(), &outLen,
                                        reinterpret_cast<const uint8_t*>(text.data()), text.size()) == 1;
            if (!ok) strError = openSslError();
            EVP_PKEY_CTX_free(ctx);
            EVP_PKEY_free(pkey);
            if (ok) return ToBase64(out.data(), outLen);
        }
    }
    engine::Log::Error("EncodeRsaString error : " + strError);
    return std::nullopt;
}

// ---- Local files -------------------------------------------------------------------------------

void QJNetwork_Crypto::SetSecretKey(std::string_view base64Key) {
    auto bytes = FromBase64(base64Key);
    if (!bytes || bytes->size() != m_saveKey.size()) {
        // The key doubles as the IV, so only 16 bytes can serve; keep the previous cipher.
        engine::Log::Error("SetSecretKey error : the key is not 16 bytes of Base64");
        return;
    }
    std::memcpy(m_saveKey.data(), bytes->data(), m_saveKey.size());
    m_bHaveSaveKey = true;
}

std::optional<QJNetwork_Crypto::Bytes> QJNetwork_Crypto::EncodeSaveString(std::string_view text) const {
    std::string strError = "no secret key";
    Bytes out;
    if (m_bHaveSaveKey && aesCbc(true, EVP_aes_128_cbc(), m_saveKey.data(), m_saveKey.data(),
                                 reinterpret_cast<const uint8_t*>(text.data()), text.size(), out, strError))
        return out;
    engine::Log::Error("EncodeSaveString error : " + strError);
    return std::nullopt;
}

std::optional<std::string> QJNetwork_Crypto::DecodeSaveString(const Bytes& bytes) const {
    std::string strError = "no secret key";
    Bytes out;
    if (m_bHaveSaveKey && aesCbc(false, EVP_aes_128_cbc(), m_saveKey.data(), m_saveKey.data(), bytes.data(),
                                 bytes.size(), out, strError))
        return std::string(out.begin(), out.end());
    engine::Log::Error("DecodeSaveString error : " + strError);
    return std::nullopt;
}

std::optional<QJNetwork_Crypto::Bytes> QJNetwork_Crypto::EncodeCfgString(std::string_view text) const {
    std::string strError = "no settings key";
    Bytes out;
    if (m_bHaveCfg && aesCbc(true, EVP_aes_256_cbc(), m_cfgKey.data(), m_cfgIV.data(),
                             reinterpret_cast<const uint8_t*>(text.data()), text.size(), out, strError))
        return out;
    engine::Log::Error("EncodeCfgString error : " + strError);
    return std::nullopt;
}

std::optional<QJNetwork_Crypto::Bytes> QJNetwork_Crypto::DecodeCfgString(const Bytes& bytes) const {
    std::string strError = "no settings key";
    Bytes out;
    if (m_bHaveCfg && aesCbc(false, EVP_aes_256_cbc(), m_cfgKey.data(), m_cfgIV.data(), bytes.data(),
                             bytes.size(), out, strError))
        return out;
    engine::Log::Error("DecodeCfgString error : " + strError);
    return std::nullopt;
}

// ---- Helpers -----------------------------------------------------------------------------------

std::string QJNetwork_Crypto::ToBase64(const uint8_t* data, size_t size) {
    std::string out(4 * ((size + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(size));
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

std::optional<QJNetwork_Crypto::Bytes> QJNetwork_Crypto::FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool bAlpha = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '+' || c == '/';
        // Padding only closes the text: "xx==" or "xxx=", never "xx=x".
        const bool bPad = c == '=' && (i + 1 == text.size() || (i + 2 == text.size() && text.back() == '='));
        if (!bAlpha && !bPad) return std::nullopt;
    }
    Bytes out(text.size() / 4 * 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    size_t len = static_cast<size_t>(n);
    if (!text.empty() && text.back() == '=') --len;
    if (text.size() >= 2 && text[text.size() - 2] == '=') --len;
    out.resize(len);
    return out;
}

std::optional<QJNetwork_Crypto::Bytes> QJNetwork_Crypto::compressString(std::string_view text) const {
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    Bytes out(deflateBound(&zs, static_cast<uLong>(text.size())) + 32);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    zs.avail_in = static_cast<uInt>(text.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    const size_t n = zs.total_out;
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) return std::nullopt;
    out.resize(n);
    return out;
}

std::optional<std::string> QJNetwork_Crypto::decompressString(const Bytes& bytes) {
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 16) != Z_OK) return std::nullopt;
    zs.next_in = const_cast<Bytef*>(bytes.data());
    zs.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = m_tempBuffer.data();
        zs.avail_out = static_cast<uInt>(m_tempBuffer.size());
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.append(reinterpret_cast<const char*>(m_tempBuffer.data()), m_tempBuffer.size() - zs.avail_out);
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            rc = Z_DATA_ERROR;  // the member ended before its trailer
            break;
        }
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}
