/*
 * Orders texts by the bytes of their stored form. CompareBytes gives the raw order, DirectedAnswer
 * turns it into a sort answer for either direction, and SortedInByteOrder converts each text once
 * and sorts by those keys.
 */
#include "levyscope/data/byte_order.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

#include "levyscope/db/text.h"

int CompareBytes(const std::string& a, const std::string& b)
{
    // memcmp compares as unsigned char.
    const size_t common = std::min(a.size(), b.size());
    // With no common bytes (one text empty), memcmp is skipped and length alone decides: ""
    // against "a" gives -1.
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

wxArrayString SortedInByteOrder(const wxArrayString& texts)
{
    // Each text converted once, not once per comparison.
    std::vector<std::string> keys;
    keys.reserve(texts.size());
    for (const wxString& text : texts)
        keys.push_back(TextToBytes(text));
    std::vector<size_t> order(texts.size());
    // The sort works on positions, so each key stays paired with its text; stable_sort keeps equal
    // keys in input order.
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return CompareBytes(keys[a], keys[b]) < 0; });
    wxArrayString sorted;
    sorted.reserve(texts.size());
    for (size_t index : order)
        sorted.push_back(texts[index]);
    return sorted;
}
