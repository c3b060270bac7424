#pragma once
// The server's keys and certificates, made at first start in its data folder and read back after:
// a certificate authority, an HTTPS certificate for localhost and 127.0.0.1 signed by it, and the
// RSA-2048 pair whose public half the game uses to encipher its login block. Private keys are
// written with mode 0600, every file atomically (a kill mid-write leaves the old file or none).

#include <filesystem>
#include <string>

#include <openssl/evp.h>
#include <openssl/x509.h>

class QJServer_Keys {
public:
    QJServer_Keys() = default;
    ~QJServer_Keys();
    QJServer_Keys(const QJServer_Keys&) = delete;
    QJServer_Keys& operator=(const QJServer_Keys&) = delete;

    // Reads the keys of dir, making whatever is missing, broken or about to expire.
    bool LoadOrCreate(const std::filesystem::path& dir, std::string& strError);

    X509* ServerCert() const { return m_serverCert; }
    EVP_PKEY* ServerKey() const { return m_serverKey; }
    EVP_PKEY* LoginKey() const { return m_loginKey; }
    // The login public key as base64 DER SubjectPublicKeyInfo (the client's setting format).
    std::string LoginPublicKeyBase64() const;

    static constexpr const char* kCaCert = "ca.pem";
    static constexpr const char* kCaKey = "ca.key";
    static constexpr const char* kServerCert = "server.pem";
    static constexpr const char* kServerKey = "server.key";
    static constexpr const char* kLoginKey = "login.key";
    static constexpr const char* kLoginPub = "login.pub";

private:
    void clear();

    X509* m_caCert = nullptr;
    EVP_PKEY* m_caKey = nullptr;
    X509* m_serverCert = nullptr;
    EVP_PKEY* m_serverKey = nullptr;
    EVP_PKEY* m_loginKey = nullptr;
};
