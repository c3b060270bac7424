/*
 * Loads the server's keys and certificates from a directory and makes whatever is missing or no
 * longer usable. LoadOrCreate works down a chain: the login key pair, then a local certificate
 * authority, then a server certificate signed by it. A new authority forces a new server
 * certificate. Files are PEM text, replaced by rename, and the loaded OpenSSL objects belong to
 * the class until clear frees them. Call LoadOrCreate successfully before using the keys.
 */
#include "server/QJServer_Keys.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include "network/QJNetwork_Crypto.h"

namespace fs = std::filesystem;

namespace {

constexpr long kDay = 24L * 3600L;

// A file that cannot be opened gives an empty string, which the readers below treat like an empty
// file.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Writes through a temporary file, fsync and rename, so a reader never sees half a file.
bool writeFileAtomic(const fs::path& path, const std::string& data, mode_t mode) {
    // In the same directory as the target, because rename replaces a file atomically only within
    // one file system.
    const fs::path tmp = path.string() + ".tmp";
    // The mode given here applies only to a newly created file and is narrowed by the umask. The
    // fchmod after it sets the exact mode, also on a temporary file left from an earlier run.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return false;
    ::fchmod(fd, mode);
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        // Giving up here leaves the target as it was, since only the temporary file has been
        // touched.
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // The data must be on disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok && ::rename(tmp.c_str(), path.c_str()) == 0;
}

// Takes ownership of the BIO and frees it. The text is copied first because p points into the
// BIO's own memory.
std::string bioText(BIO* bio) {
    char* p = nullptr;
    const long n = BIO_get_mem_data(bio, &p);
    std::string s(p, static_cast<size_t>(n));
    BIO_free(bio);
    return s;
}

std::string privateKeyPem(EVP_PKEY* key) {
    BIO* bio = BIO_new(BIO_s_mem());
    // No cipher or passphrase is given, so the key is stored as plain PEM and callers must write
    // it with mode 0600.
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    return bioText(bio);
}

std::string publicKeyPem(EVP_PKEY* key) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, key);
    return bioText(bio);
}

std::string certPem(X509* cert) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    return bioText(bio);
}

// The caller owns the result. Null stands for a missing, empty or unparsable file alike, and
// LoadOrCreate answers all three by making a new key.
EVP_PKEY* readPrivateKey(const fs::path& path) {
    const std::string pem = readFile(path);
    if (pem.empty()) return nullptr;
    // The BIO reads straight from pem without copying, so pem must live until the BIO is freed.
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    EVP_PKEY* key = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    return key;
}

X509* readCert(const fs::path& path) {
    const std::string pem = readFile(path);
    if (pem.empty()) return nullptr;
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    return cert;
}

bool addExt(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The context gives OpenSSL the two certificates from which it works out values such as "hash"
    // and "keyid:always".
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (ext == nullptr) return false;
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    // X509_add_ext stores a copy, so this one is freed whether or not adding it succeeded.
    X509_EXTENSION_free(ext);
    return ok;
}

// With a null issuer the certificate names itself as issuer and is signed with its own key, which
// is how the authority is made. The caller owns the result; null means that some step failed.
X509* makeCert(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long days,
               bool bCa) {
    X509* cert = X509_new();
    // Version numbers count from 0, so 2 means X.509 v3, which the extensions require.
    bool ok = cert != nullptr && X509_set_version(cert, 2) == 1;
    unsigned char serial[16];
    ok = ok && RAND_bytes(serial, sizeof(serial)) == 1;
    if (ok) {
        // Clearing the top bit turns a first byte of 0xff into 0x7f, which leaves 127 random bits.
        serial[0] &= 0x7f;  // positive
        BIGNUM* bn = BN_bin2bn(serial, sizeof(serial), nullptr);
        ok = bn != nullptr && BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert)) != nullptr;
        BN_free(bn);
    }
    // Validity starts a day in the past, so a client whose clock is slightly behind still accepts
    // the certificate. The public key must be set before the extensions, because the key
    // identifier is hashed from it.
    ok = ok && X509_gmtime_adj(X509_getm_notBefore(cert), -kDay) != nullptr &&
         X509_gmtime_adj(X509_getm_notAfter(cert), days * kDay) != nullptr && X509_set_pubkey(cert, key) == 1;
    if (ok) {
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("Local game server"), -1, -1, 0);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
        X509* signer = issuer != nullptr ? issuer : cert;
        ok = X509_set_issuer_name(cert, X509_get_subject_name(signer)) == 1;
        ok = ok && addExt(cert, signer, NID_subject_key_identifier, "hash");
        if (bCa) {
            // A path length of 0 lets this authority sign server certificates but no further
            // authorities.
            ok = ok && addExt(cert, signer, NID_basic_constraints, "critical,CA:TRUE,pathlen:0") &&
                 addExt(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        } else {
            // The authority key identifier is copied from the issuer's subject key identifier, so
            // the authority needs that extension too. Clients check the host they connect to
            // against the alternative names, which must cover the address the listener binds.
            ok = ok && addExt(cert, signer, NID_authority_key_identifier, "keyid:always") &&
                 addExt(cert, signer, NID_basic_constraints, "critical,CA:FALSE") &&
                 addExt(cert, signer, NID_key_usage, "critical,digitalSignature,keyEncipherment") &&
                 addExt(cert, signer, NID_ext_key_usage, "serverAuth") &&
                 addExt(cert, signer, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
        }
        // Signing comes last because the signature covers all the fields and extensions set above.
        ok = ok && X509_sign(cert, issuerKey != nullptr ? issuerKey : key, EVP_sha256()) > 0;
    }
    if (!ok) {
        X509_free(cert);
        return nullptr;
    }
    return cert;
}

// True when the certificate is valid now and for at least 30 more days.
bool certFresh(X509* cert) {
    // A certificate with 29 days left is not fresh, one with 31 is. OpenSSL returns 0 when a time
    // cannot be compared, and that fails both tests.
    time_t soon = std::time(nullptr) + 30 * kDay;
    return X509_cmp_current_time(X509_get0_notBefore(cert)) < 0 &&
           X509_cmp_time(X509_get0_notAfter(cert), &soon) > 0;
}

bool signedBy(X509* cert, X509* ca) {
    // Borrowed from the certificate, so it is not freed here.
    EVP_PKEY* caPub = X509_get0_pubkey(ca);
    return caPub != nullptr && X509_verify(cert, caPub) == 1;
}

}  // namespace

QJServer_Keys::~QJServer_Keys() { clear(); }

void QJServer_Keys::clear() {
    X509_free(m_caCert);
    EVP_PKEY_free(m_caKey);
    X509_free(m_serverCert);
    EVP_PKEY_free(m_serverKey);
    EVP_PKEY_free(m_loginKey);
    // The free functions accept null, so with the pointers reset clear can run again, as it does
    // at the start of LoadOrCreate and in the destructor.
    m_caCert = m_serverCert = nullptr;
    m_caKey = m_serverKey = m_loginKey = nullptr;
}

bool QJServer_Keys::LoadOrCreate(const fs::path& dir, std::string& strError) {
    clear();
    // Private keys copied in or loosened by hand are put right at every start.
    for (const char* name : {kLoginKey, kCaKey, kServerKey}) {
        const fs::path p = dir / name;
        struct stat st {};
        // Mode 0644 has group and other bits (0644 & 077 = 044) and becomes 0600. A file that does
        // not exist yet fails stat and is skipped.
        if (::stat(p.c_str(), &st) == 0 && (st.st_mode & 077) != 0 && ::chmod(p.c_str(), 0600) != 0) {
            strError = "cannot make " + p.string() + " private";
            return false;
        }
    }
    // Login key: never replaced once made, since games keep its public half.
    m_loginKey = readPrivateKey(dir / kLoginKey);
    // A key that is missing, unreadable or not 2048 bits long is replaced. Games that hold the old
    // public half then no longer match it.
    if (m_loginKey == nullptr || EVP_PKEY_get_bits(m_loginKey) != 2048) {
        EVP_PKEY_free(m_loginKey);
        m_loginKey = EVP_RSA_gen(2048);
        if (m_loginKey == nullptr || !writeFileAtomic(dir / kLoginKey, privateKeyPem(m_loginKey), 0600)) {
            strError = "could not make the login key in " + dir.string();
            return false;
        }
    }
    // Rewritten every start: it is derived from the private key and must match it.
    if (!writeFileAtomic(dir / kLoginPub, publicKeyPem(m_loginKey), 0644)) {
        strError = "could not write " + (dir / kLoginPub).string();
        return false;
    }

    m_caKey = readPrivateKey(dir / kCaKey);
    m_caCert = readCert(dir / kCaCert);
    const bool caOk = m_caKey != nullptr && m_caCert != nullptr &&
                      X509_check_private_key(m_caCert, m_caKey) == 1 && certFresh(m_caCert);
    if (!caOk) {
        X509_free(m_caCert);
        EVP_PKEY_free(m_caKey);
        m_caKey = EVP_EC_gen("P-256");
        m_caCert = m_caKey != nullptr
                       ? makeCert(m_caKey, "Local game server authority", nullptr, nullptr, 3650, true)
                       : nullptr;
        // If only the key gets written, the next start finds that it does not match the
        // certificate and makes both again.
        if (m_caCert == nullptr || !writeFileAtomic(dir / kCaKey, privateKeyPem(m_caKey), 0600) ||
            !writeFileAtomic(dir / kCaCert, certPem(m_caCert), 0644)) {
            strError = "could not make the certificate authority in " + dir.string();
            return false;
        }
    }

    m_serverKey = readPrivateKey(dir / kServerKey);
    m_serverCert = readCert(dir / kServerCert);
    // caOk describes the authority as loaded, so it stays false after a new one was made and the
    // old server certificate is dropped. The signature check also catches an authority whose files
    // were exchanged by hand.
    const bool serverOk = caOk && m_serverKey != nullptr && m_serverCert != nullptr &&
                          X509_check_private_key(m_serverCert, m_serverKey) == 1 && certFresh(m_serverCert) &&
                          signedBy(m_serverCert, m_caCert);
    if (!serverOk) {
        X509_free(m_serverCert);
        EVP_PKEY_free(m_serverKey);
        m_serverKey = EVP_EC_gen("P-256");
        m_serverCert = m_serverKey != nullptr
                           ? makeCert(m_serverKey, "localhost", m_caCert, m_caKey, 825, false)
                           : nullptr;
        if (m_serverCert == nullptr || !writeFileAtomic(dir / kServerKey, privateKeyPem(m_serverKey), 0600) ||
            !writeFileAtomic(dir / kServerCert, certPem(m_serverCert), 0644)) {
            strError = "could not make the server certificate in " + dir.string();
            return false;
        }
    }
    return true;
}

std::string QJServer_Keys::LoginPublicKeyBase64() const {
    unsigned char* der = nullptr;
    // With der null, OpenSSL allocates the buffer, which must go back through OPENSSL_free. The
    // bytes are the DER form of the key that kLoginPub holds as PEM; a failed encoding gives an
    // empty string.
    const int n = i2d_PUBKEY(m_loginKey, &der);
    if (n <= 0) return {};
    std::string out = QJNetwork_Crypto::ToBase64(der, static_cast<size_t>(n));
    OPENSSL_free(der);
    return out;
}
