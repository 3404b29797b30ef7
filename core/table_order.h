// Sorting pointers into one table so that those of the same key keep the
// table's order: a stable sort, without std::stable_sort. Its buffer made
// the page a tablet downloads 2 KB larger (gzipped, of about 73), the most
// that any one plain form here would have added; the next players', class
// and practice rooms must fit in the same download.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace ossiby {

// items: pointers into one array, in its order; key: what they are sorted by.
template <class T, class Key>
void SortInTableOrder(std::vector<const T*>& items, Key key) {
    std::sort(items.begin(), items.end(), [&](const T* a, const T* b) {
        const auto ka = key(*a), kb = key(*b);
        return ka != kb ? ka < kb : std::less<const T*>()(a, b);
    });
}

}  // namespace ossiby
