#pragma once
// Every cipher the client uses: the per-login session cipher with its rotating IV, the RSA block
// that carries the session key at login, gzip wrapping of request bodies, the save-file cipher
// (keyed by the server's secret) and the settings-file cipher. Failures log and answer empty.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QJNetwork_Crypto {
public:
    using Bytes = std::vector<uint8_t>;

    // Build settings. The defaults are the values the shipped server and files use; a build or a
    // test may replace them before Initialize (they are never logged).
    struct cSettings {
        std::string strServerPublicKeyBase64;  // X.509 SubjectPublicKeyInfo (DER), 2048-bit RSA
        std::string strCfgKeyBase64;           // 32 bytes
        std::string strCfgIVBase64;            // 16 bytes
    };
    static const cSettings& DefaultSettings();
    static void SetSettings(const cSettings& settings);
    static const cSettings& Settings();

    static QJNetwork_Crypto* Instance;
    // The instance, made and initialised on first use.
    static QJNetwork_Crypto& GetOrCreate();

    QJNetwork_Crypto();
    ~QJNetwork_Crypto();
    QJNetwork_Crypto(const QJNetwork_Crypto&) = delete;
    QJNetwork_Crypto& operator=(const QJNetwork_Crypto&) = delete;

    void Initialize();

    // Session.
    void CreateNewAesKey();
    std::string GetAesKey() const;
    std::string GetAesIV() const;
    std::string GetNewAesIV();
    void RevertNewAesIV();
    std::optional<std::string> EncodeAesString(std::string_view text);
    std::optional<std::string> EncodeCompressedAesString(std::string_view text);
    std::optional<std::string> DecodeAesString(std::string_view base64);
    std::optional<std::string> DecodeCompressedAesString(std::string_view base64);
    std::optional<std::string> EncodeRsaString(std::string_view text);

    // Local files.
    void SetSecretKey(std::string_view base64Key);
    bool HaveSecretKey() const { return m_bHaveSaveKey; }
    std::optional<Bytes> EncodeSaveString(std::string_view text) const;
    std::optional<std::string> DecodeSaveString(const Bytes& bytes) const;
    std::optional<Bytes> EncodeCfgString(std::string_view text) const;
    std::optional<Bytes> DecodeCfgString(const Bytes& bytes) const;

    // Helpers shared with the transport and tests.
    static std::string ToBase64(const uint8_t* data, size_t size);
    static std::optional<Bytes> FromBase64(std::string_view text);
    std::optional<Bytes> compressString(std::string_view text) const;
    std::optional<std::string> decompressString(const Bytes& bytes);

private:
    // The session cipher under the current vector. They leave strError alone when there is no
    // session, so the caller's "no session key" stands.
    std::optional<std::string> encipherSession(const uint8_t* data, size_t size, std::string& strError);
    std::optional<Bytes> decipherSession(std::string_view base64, std::string& strError);
    void createCfgAes();
    static void randomBytes(uint8_t* out, size_t size);

    std::array<uint8_t, 32> m_sessionKey{};
    std::array<uint8_t, 16> m_currentIV{};
    std::array<uint8_t, 16> m_nextIV{};
    std::array<uint8_t, 16> m_prevIV{};
    bool m_bHaveSession = false;

    std::array<uint8_t, 16> m_saveKey{};
    bool m_bHaveSaveKey = false;

    std::array<uint8_t, 32> m_cfgKey{};
    std::array<uint8_t, 16> m_cfgIV{};
    bool m_bHaveCfg = false;

    std::vector<uint8_t> m_tempBuffer;
};
