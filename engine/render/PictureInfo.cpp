/*
 * Finds a picture's size by trying the PNG header, then the JPEG segments, and remembers the
 * outcome under the exact file string. Size looks in the cache first and opens the file on a miss.
 * Each reader rewinds the stream and writes the size just on success, so the second can follow a
 * failed first. Failures are cached too, so a file that appears later goes unnoticed until
 * ClearCache.
 */
#include "engine/render/PictureInfo.h"

#include <cstdint>
#include <fstream>
#include <unordered_map>

namespace engine {

namespace {

struct Entry {
    bool ok;
    Vec2 size;
};

std::unordered_map<std::string, Entry>& Cache() {
    static std::unordered_map<std::string, Entry> cache;
    return cache;
}

uint32_t Be32(const unsigned char* p) {
    // Widening before the shift keeps a high first byte out of signed overflow; bytes 00 00 02 D0
    // give 720.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

bool ReadPng(std::ifstream& in, Vec2* size) {
    unsigned char h[24];
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i)
        if (h[i] != sig[i]) return false;
    // The IHDR chunk must come first: its name sits at 12, after the 8-byte signature and a 4-byte
    // length, with the width at 16 and the height at 20.
    if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return false;
    const uint32_t w = Be32(h + 16);
    const uint32_t ht = Be32(h + 20);
    if (w == 0 || ht == 0 || w > 65535 || ht > 65535) return false;
    *size = {static_cast<float>(w), static_cast<float>(ht)};
    return true;
}

bool ReadJpeg(std::ifstream& in, Vec2* size) {
    in.seekg(0);
    unsigned char b[2];
    if (!in.read(reinterpret_cast<char*>(b), 2) || b[0] != 0xFF || b[1] != 0xD8) return false;
    // Walk the segments to the first start-of-frame; a bounded number of steps on broken files.
    for (int guard = 0; guard < 4096; ++guard) {
        unsigned char m[4];
        if (!in.read(reinterpret_cast<char*>(m), 4) || m[0] != 0xFF) return false;
        const int marker = m[1];
        const int len = (m[2] << 8) | m[3];
        if (len < 2) return false;
        // C4, C8 and CC fall inside the start-of-frame range but are not frame headers, so they
        // are skipped like other segments.
        const bool sof =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            unsigned char f[5];
            if (!in.read(reinterpret_cast<char*>(f), 5)) return false;
            const int ht = (f[1] << 8) | f[2];
            const int w = (f[3] << 8) | f[4];
            if (w <= 0 || ht <= 0) return false;
            *size = {static_cast<float>(w), static_cast<float>(ht)};
            return true;
        }
        // The length counts its own two bytes, which are already read: a length of 16 skips 14
        // more.
        in.seekg(len - 2, std::ios::cur);
    }
    return false;
}

}  // namespace

bool PictureInfo::Size(const std::string& file, Vec2* size) {
    *size = {kStandInSize, kStandInSize};
    if (file.empty()) return false;
    auto& cache = Cache();
    if (auto it = cache.find(file); it != cache.end()) {
        *size = it->second.size;
        return it->second.ok;
    }
    Entry e{false, *size};
    std::ifstream in(file, std::ios::binary);
    if (in) e.ok = ReadPng(in, &e.size) || ReadJpeg(in, &e.size);
    if (!e.ok) e.size = {kStandInSize, kStandInSize};
    cache.emplace(file, e);
    *size = e.size;
    return e.ok;
}

void PictureInfo::ClearCache() { Cache().clear(); }

}  // namespace engine
