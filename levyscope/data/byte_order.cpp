#include "levyscope/data/byte_order.h"

#include <algorithm>
#include <cstring>

int CompareBytes(const std::string& a, const std::string& b)
{
    // memcmp compares as unsigned char.
    const size_t common = std::min(a.size(), b.size());
    const int order = common ? std::memcmp(a.data(), b.data(), common) : 0;
    if (order != 0)
        return order;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

int DirectedAnswer(int byteComparison, bool ascending)
{
    if (byteComparison == 0)
        return 0;
    const int answer = byteComparison > 0 ? 1 : -1;
    return ascending ? answer : -answer;
}
