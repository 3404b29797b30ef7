// A chain of signed terms, as a problem shows them one after another: from
// two terms to twelve, six as the game began. It holds its terms in place, so
// drawing a problem never asks for memory.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ostream>

namespace ossiby {

inline constexpr std::size_t kFewestTerms = 2, kMostTerms = 12, kOwnTerms = 6;

class TChain {
public:
    using value_type = std::int32_t;
    using iterator = std::int32_t*;
    using const_iterator = const std::int32_t*;

    TChain() = default;
    // A chain of count terms, each 0.
    explicit TChain(std::size_t count) : count_(std::min(count, kMostTerms)) {}
    TChain(std::initializer_list<std::int32_t> terms) : count_(std::min(terms.size(), kMostTerms)) {
        std::copy_n(terms.begin(), count_, term_.begin());
    }

    std::size_t size() const { return count_; }
    // The chain of count terms: the terms kept keep their values, new ones are 0.
    void resize(std::size_t count) {
        count = std::min(count, kMostTerms);
        std::fill(term_.begin() + static_cast<std::ptrdiff_t>(std::min(count, count_)), term_.end(), 0);
        count_ = count;
    }
    // One more term at the end; a chain of kMostTerms has no room for it.
    void push_back(std::int32_t t) {
        if (count_ < kMostTerms) term_[count_++] = t;
    }
    std::int32_t& operator[](std::size_t i) { return term_[i]; }
    std::int32_t operator[](std::size_t i) const { return term_[i]; }
    iterator begin() { return term_.data(); }
    iterator end() { return term_.data() + count_; }
    const_iterator begin() const { return term_.data(); }
    const_iterator end() const { return term_.data() + count_; }

    bool operator==(const TChain& o) const { return std::equal(begin(), end(), o.begin(), o.end()); }
    bool operator!=(const TChain& o) const { return !(*this == o); }
    bool operator<(const TChain& o) const { return std::lexicographical_compare(begin(), end(), o.begin(), o.end()); }

private:
    std::array<std::int32_t, kMostTerms> term_{};
    std::size_t count_ = kOwnTerms;
};

inline std::ostream& operator<<(std::ostream& out, const TChain& chain) {
    out << '{';
    for (const std::int32_t t : chain) out << (&t == chain.begin() ? "" : ", ") << t;
    return out << '}';
}

}  // namespace ossiby
