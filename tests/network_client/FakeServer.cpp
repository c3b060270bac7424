/*
 * Plays the game server for the client's transport: StartPost deciphers a form, records it and
 * picks its answer, and Poll hands that answer over some frames later. Commands and replies share
 * an AES key and a chain of IVs, where a command names the IV of its reply and, once answered with
 * code 0, of the next command. m_lastAnnounced holds that IV, and m_expectIV the one that last
 * worked. The key comes from a login block or from AdoptClientSession, so one of them has to come
 * before the first command.
 */
#include "FakeServer.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <cstring>
#include <memory>

#include "network/QJNetwork.h"
#include "network/QJNetwork_Crypto.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_www.h"

namespace {

// Made by InstallTestRsaKey and kept for the whole run; while it is null, login posts are recorded
// but not opened.
EVP_PKEY* g_rsa = nullptr;

// CBC with a wrong IV spoils only the first block, so deciphering can succeed with bad text and
// callers must check the contents. The spare 32 bytes leave room for the padding of 1 to 16 bytes
// (20 bytes in give 32 out); on failure out ends empty.
bool aes(bool bEnc, const std::array<uint8_t, 32>& key, const std::array<uint8_t, 16>& iv,
         const std::vector<uint8_t>& in, std::vector<uint8_t>& out) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    out.assign(in.size() + 32, 0);
    int n1 = 0, n2 = 0;
    bool ok = EVP_CipherInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), bEnc ? 1 : 0) == 1 &&
              EVP_CipherUpdate(ctx, out.data(), &n1, in.data(), static_cast<int>(in.size())) == 1 &&
              EVP_CipherFinal_ex(ctx, out.data() + n1, &n2) == 1;
    EVP_CIPHER_CTX_free(ctx);
    out.resize(ok ? static_cast<size_t>(n1 + n2) : 0);
    return ok;
}

// Accepts only text that decodes to exactly N bytes, and otherwise leaves out as it was.
template <size_t N>
bool fromB64(const std::string& s, std::array<uint8_t, N>& out) {
    auto b = QJNetwork_Crypto::FromBase64(s);
    if (!b || b->size() != N) return false;
    std::memcpy(out.data(), b->data(), N);
    return true;
}

}  // namespace

FakeServer::FakeServer() = default;
FakeServer::~FakeServer() = default;

void FakeServer::InstallTestRsaKey() {
    if (g_rsa == nullptr) g_rsa = EVP_RSA_gen(2048);
    unsigned char* der = nullptr;
    // With der null, OpenSSL allocates the buffer itself, so it is given back with OPENSSL_free
    // below.
    const int n = i2d_PUBKEY(g_rsa, &der);
    QJNetwork_Crypto::cSettings s = QJNetwork_Crypto::Settings();
    s.strServerPublicKeyBase64 = QJNetwork_Crypto::ToBase64(der, static_cast<size_t>(n));
    OPENSSL_free(der);
    QJNetwork_Crypto::SetSettings(s);
}

void FakeServer::AdoptClientSession() {
    QJNetwork_Crypto& c = QJNetwork_Crypto::GetOrCreate();
    fromB64(c.GetAesKey(), m_key);
    fromB64(c.GetAesIV(), m_expectIV);
    // No reply has been lost yet, so both accepted IVs start out equal.
    m_lastAnnounced = m_expectIV;
    m_bSession = true;
}

FakeServer* FakeServer::AttachLoggedIn() {
    QJNetwork& net = QJNetwork::Instance();
    net.InitializeNetwork();
    auto server = std::make_unique<FakeServer>();
    // Taken before the move: the transport owns the server from then on, and this pointer lasts
    // only as long as it does.
    FakeServer* s = server.get();
    QJNetwork_www::Instance->SetHttpClient(std::move(server));
    QJNetwork_Crypto::GetOrCreate().CreateNewAesKey();
    // Has to follow CreateNewAesKey, or the server would hold the key from before it.
    s->AdoptClientSession();
    QJNetwork_GameData::Instance->Set_session("SessionText-1234567");
    net.SetLoginStatus(QJNetwork::eLoginStatus::LoggedIn);
    return s;
}

std::vector<FakeServer::Dict> FakeServer::Requests(const std::string& strCommand) const {
    std::vector<Dict> out;
    for (const cPost& p : posts)
        if (p.request.is_object() && p.request.value("command", "") == strCommand) out.push_back(p.request);
    return out;
}

std::string FakeServer::Field(const Form& form, const std::string& key) {
    for (const auto& [k, v] : form) {
        if (k == key) return v;
    }
    return {};
}

// An IV counts as right only when the text deciphers, decompresses, parses to an object and
// carries a 16-byte IV of its own. The one that passed is kept in m_expectIV; the chain itself
// moves on with the answer, in StartPost or ReleaseHeld.
bool FakeServer::decodeCommand(const std::string& z, Dict& out, std::array<uint8_t, 16>& announced) {
    auto raw = QJNetwork_Crypto::FromBase64(z);
    if (!raw || !m_bSession) return false;
    // The expected IV, or the one the client reverted to after a lost reply.
    for (const auto* iv : {&m_expectIV, &m_lastAnnounced}) {
        std::vector<uint8_t> plain;
        if (!aes(false, m_key, *iv, *raw, plain)) continue;
        QJNetwork_Crypto c;
        auto text = c.decompressString(plain);
        if (!text) continue;
        Dict j = Dict::parse(*text, nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j.contains("IV") || !j["IV"].is_string()) continue;
        if (!fromB64(j["IV"].get<std::string>(), announced)) continue;
        m_expectIV = *iv;
        out = std::move(j);
        return true;
    }
    return false;
}

std::string FakeServer::encodePayload(const cAnswer& a, const std::array<uint8_t, 16>& iv) {
    const std::string text = a.payload.dump();
    std::vector<uint8_t> in;
    if (a.bDataz) {
        QJNetwork_Crypto c;
        in = *c.compressString(text);
    } else {
        in.assign(text.begin(), text.end());
    }
    std::vector<uint8_t> out;
    aes(true, m_key, iv, in, out);
    // Changing the last cipher byte garbles the whole last block once deciphered, padding
    // included. There is at least one block, since padding is added even to empty input.
    if (a.bBadPayload) out[out.size() - 1] ^= 0x55;
    return QJNetwork_Crypto::ToBase64(out.data(), out.size());
}

uint64_t FakeServer::StartPost(const std::string& strURL, const Form& form) {
    cPost post;
    post.url = strURL;
    post.form = form;
    cPending pending;
    // Covers the account creation's "floginnew" as well.
    const bool bLogin = strURL.ends_with("loginnew");
    if (bLogin && g_rsa != nullptr) {
        auto raw = QJNetwork_Crypto::FromBase64(Field(form, "data"));
        EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(g_rsa, nullptr);
        std::vector<unsigned char> out(256);
        size_t outLen = out.size();
        if (raw && EVP_PKEY_decrypt_init(ctx) == 1 &&
            EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_OAEP_PADDING) == 1 &&
            EVP_PKEY_CTX_set_rsa_oaep_md(ctx, EVP_sha1()) == 1 &&
            EVP_PKEY_decrypt(ctx, out.data(), &outLen, raw->data(), raw->size()) == 1) {
            post.plain.assign(out.begin(), out.begin() + static_cast<long>(outLen));
            post.request = Dict::parse(post.plain, nullptr, false);
            if (post.request.is_object() && fromB64(post.request.value("Key", ""), m_key) &&
                fromB64(post.request.value("IV", ""), m_expectIV)) {
                m_lastAnnounced = m_expectIV;
                m_bSession = true;
                // A login reply is enciphered with the login's own IV, while a command's reply
                // uses the IV it announced.
                pending.replyIV = m_expectIV;
                const std::string d2 = Field(form, "data2");
                if (auto r2 = QJNetwork_Crypto::FromBase64(d2); r2 && !d2.empty()) {
                    std::vector<uint8_t> p2;
                    if (aes(false, m_key, m_expectIV, *r2, p2))
                        post.account = Dict::parse(std::string(p2.begin(), p2.end()), nullptr, false);
                }
            }
        }
        EVP_PKEY_CTX_free(ctx);
    } else if (strURL.ends_with("command")) {
        std::array<uint8_t, 16> announced{};
        if (decodeCommand(Field(form, "z"), post.request, announced)) {
            post.plain = post.request.dump();
            pending.replyIV = announced;
        }
    }
    // Recorded before the answer is chosen, as handler is given posts.back().
    posts.push_back(post);
    if (!script.empty()) {
        pending.answer = script.front();
        script.pop_front();
    } else if (handler) {
        pending.answer = handler(posts.back());
    } else {
        pending.answer.payload = Dict{{"result", true}, {"success", true}, {"data", "ok"}};
    }
    // A command answered normally moves the chain on to the IV it announced.
    if (pending.answer.kind == eKind::Reply && pending.answer.code == 0 && !bLogin) {
        // After a drop or an error code this is skipped, so the resend is expected under the same
        // IV as before.
        m_lastAnnounced = pending.replyIV;
    }
    pending.frames = pending.answer.frames;
    const uint64_t id = m_nextId++;
    m_pending[id] = pending;
    return id;
}

bool FakeServer::Poll(uint64_t id, cResult& result) {
    auto it = m_pending.find(id);
    if (it == m_pending.end()) return false;
    cPending& p = it->second;
    if (p.answer.kind == eKind::Hang || p.answer.kind == eKind::Held) return false;
    // A count of 1 answers at the first poll, 3 at the third.
    if (--p.frames > 0) return false;
    result = cResult();
    result.bDone = true;
    switch (p.answer.kind) {
        case eKind::Drop:
            result.bError = true;
            result.strError = "connection refused";
            break;
        case eKind::Body:
            result.strBody = p.answer.body;
            break;
        default: {
            Dict env = Dict::object();
            env["error"] = p.answer.code;
            // Enciphered now and not at the post, so an answer set by ReleaseHeld takes the same
            // path.
            if ((p.answer.code == 0 || p.answer.bPayloadWithCode) && !p.answer.bNoPayload)
                env[p.answer.bDataz ? "dataz" : "data"] = encodePayload(p.answer, p.replyIV);
            if (p.answer.code != 0) env["errorMsg"] = "scripted";
            result.strBody = env.dump();
            break;
        }
    }
    // Comes last, since p refers into the entry.
    m_pending.erase(it);
    return true;
}

size_t FakeServer::HeldCount() const {
    size_t n = 0;
    for (const auto& [id, p] : m_pending)
        if (p.answer.kind == eKind::Held) ++n;
    return n;
}

void FakeServer::ReleaseHeld(const cAnswer& answer) {
    // Ids only rise and the map is sorted by id, so the first held entry is the oldest.
    for (auto& [id, p] : m_pending) {
        if (p.answer.kind != eKind::Held) continue;
        p.answer = answer;
        p.frames = 1;
        // As at the post: a command answered normally moves the chain on.
        if (answer.kind == eKind::Reply && answer.code == 0) m_lastAnnounced = p.replyIV;
        return;
    }
}

void FakeServer::Cancel(uint64_t id) {
    // An id already answered is gone from the map and is not counted.
    if (m_pending.erase(id) > 0) ++cancelled;
}
