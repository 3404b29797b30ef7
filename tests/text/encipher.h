// The tests' enciphering, the inverse of Descramble for printable text: the
// character at position i (from 1) moves forward by the key character at
// zero-based position i mod the key's length, within the 95 printable codes.
#pragma once

#include <cstddef>
#include <string>

namespace ossiby::testing {

inline std::string Encipher(const std::string& key, const std::string& plain) {
    std::string cipher;
    for (std::size_t i = 1; i <= plain.size(); ++i) {
        const int p = static_cast<unsigned char>(plain[i - 1]) - 32;
        const int k = static_cast<unsigned char>(key[i % key.size()]) - 32;
        cipher.push_back(static_cast<char>((p + k) % 95 + 32));
    }
    return cipher;
}

}  // namespace ossiby::testing
