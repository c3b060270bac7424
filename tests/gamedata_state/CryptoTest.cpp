// The ciphers: session round trips and the IV rule, the save-file and settings-file pairs, RSA
// against a key of the test's own, gzip, and the failures that log and answer empty.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "engine/LogCapture.h"
#include "network/QJNetwork_Crypto.h"

TEST(Crypto, SessionRoundTripAndTheAnnouncedIV) {
    QJNetwork_Crypto c;
    c.Initialize();
    c.CreateNewAesKey();
    const std::string iv0 = c.GetAesIV();
    auto enc = c.EncodeAesString("{\"a\":1}");
    ASSERT_TRUE(enc);
    EXPECT_EQ(c.GetAesIV(), iv0);  // the next IV equals I0 right after a login
    EXPECT_EQ(c.DecodeAesString(*enc), "{\"a\":1}");
    // An empty text is one padding block.
    EXPECT_EQ(c.EncodeAesString("")->size(), 24u);

    // A resend after RevertNewAesIV is enciphered under the same IV, announcing a fresh one.
    const std::string next1 = c.GetNewAesIV();
    auto body1 = c.EncodeCompressedAesString("hello");
    EXPECT_EQ(c.GetAesIV(), next1);
    c.RevertNewAesIV();
    const std::string next2 = c.GetNewAesIV();
    EXPECT_NE(next1, next2);
    EXPECT_EQ(c.EncodeCompressedAesString("hello"), body1);  // the resend is under the same IV
    EXPECT_EQ(c.GetAesIV(), next2);
    c.RevertNewAesIV();
    auto again = c.DecodeCompressedAesString(*body1);
    EXPECT_EQ(again, "hello");
    EXPECT_EQ(c.DecodeCompressedAesString(*body1), again);
}

TEST(Crypto, SaveAndSettingsPairs) {
    QJNetwork_Crypto c;
    c.Initialize();
    engine::LogCapture log;
    EXPECT_FALSE(c.EncodeSaveString("x"));
    EXPECT_TRUE(log.Contains("EncodeSaveString error : no secret key"));
    c.SetSecretKey("AAECAwQFBgcICQoLDA0ODw==");
    auto a = c.EncodeSaveString("save");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, c.EncodeSaveString("save"));  // key = IV: the same text always gives the same bytes
    EXPECT_EQ(c.DecodeSaveString(*a), "save");
    // Damaged padding and a wrong length fail with the log and no text.
    auto bad = *a;
    bad.back() ^= 0x5a;
    log.Clear();
    EXPECT_FALSE(c.DecodeSaveString(bad));
    EXPECT_EQ(log.CountErrors(), 1);
    // A key that is not 16 bytes cannot be key and IV: the old one stays.
    c.SetSecretKey("AAEC");
    EXPECT_EQ(c.DecodeSaveString(*a), "save");

    auto cfg = c.EncodeCfgString("volume=1");
    ASSERT_TRUE(cfg);
    auto plain = c.DecodeCfgString(*cfg);
    ASSERT_TRUE(plain);
    EXPECT_EQ(std::string(plain->begin(), plain->end()), "volume=1");
}

TEST(Crypto, RsaBlockOpensWithTheMatchingPrivateKey) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    ASSERT_NE(key, nullptr);
    unsigned char* der = nullptr;
    const int n = i2d_PUBKEY(key, &der);
    QJNetwork_Crypto::cSettings s = QJNetwork_Crypto::Settings();
    const QJNetwork_Crypto::cSettings saved = s;
    s.strServerPublicKeyBase64 = QJNetwork_Crypto::ToBase64(der, static_cast<size_t>(n));
    OPENSSL_free(der);
    QJNetwork_Crypto::SetSettings(s);
    QJNetwork_Crypto c;
    c.Initialize();
    auto block = c.EncodeRsaString("{\"aT\":\"guest\"}");
    QJNetwork_Crypto::SetSettings(saved);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->size(), 344u);
    auto raw = QJNetwork_Crypto::FromBase64(*block);
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key, nullptr);
    ASSERT_EQ(EVP_PKEY_decrypt_init(ctx), 1);
    EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_OAEP_PADDING);
    EVP_PKEY_CTX_set_rsa_oaep_md(ctx, EVP_sha1());
    std::vector<unsigned char> out(256);
    size_t outLen = out.size();
    ASSERT_EQ(EVP_PKEY_decrypt(ctx, out.data(), &outLen, raw->data(), raw->size()), 1);
    EXPECT_EQ(std::string(out.begin(), out.begin() + static_cast<long>(outLen)), "{\"aT\":\"guest\"}");
    EVP_PKEY_CTX_free(ctx);
    EVP_PKEY_free(key);
}

TEST(Crypto, Base64AndGzip) {
    struct Case {
        std::string text, base64;
    };
    for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"}}) {
        EXPECT_EQ(QJNetwork_Crypto::ToBase64(reinterpret_cast<const uint8_t*>(c.text.data()), c.text.size()),
                  c.base64);
        auto back = QJNetwork_Crypto::FromBase64(c.base64);
        ASSERT_TRUE(back);
        EXPECT_EQ(std::string(back->begin(), back->end()), c.text);
    }
    for (const char* bad : {"Zg=", "Z!==", "=Zg=", "Zg==Zg==", "Zg=g"})
        EXPECT_FALSE(QJNetwork_Crypto::FromBase64(bad)) << bad;
    QJNetwork_Crypto c;
    std::string big(10000, 'q');
    auto gz = c.compressString(big);
    ASSERT_TRUE(gz);
    EXPECT_EQ((*gz)[0], 0x1f);
    EXPECT_EQ(c.decompressString(*gz), big);
    gz->resize(gz->size() - 3);
    EXPECT_FALSE(c.decompressString(*gz));
}
