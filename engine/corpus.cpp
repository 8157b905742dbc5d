// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "corpus.h"

#include <vector>

namespace scansio::corpus {

extern const unsigned char textus[];
extern const std::size_t textus_size;

namespace {
const std::vector<std::string_view>& lineae()
{
    // Built once, at the first call. Each view points into the embedded text. A final newline adds
    // no empty line after it, but an empty line between two newlines is kept.
    static const std::vector<std::string_view> omnes = [] {
        std::vector<std::string_view> v;
        const std::string_view t(reinterpret_cast<const char*>(textus), textus_size);
        std::size_t a = 0;
        while (a < t.size()) {
            std::size_t b = t.find('\n', a);
            if (b == std::string_view::npos)
                b = t.size();
            v.push_back(t.substr(a, b - a));
            a = b + 1;
        }
        return v;
    }();
    return omnes;
}
} // namespace

int numerus() { return static_cast<int>(lineae().size()); }

std::string_view versus(int index)
{
    const auto& v = lineae();
    // A negative index, or one at or past the count, gives an empty view instead of failing.
    return index >= 0 && static_cast<std::size_t>(index) < v.size() ? v[static_cast<std::size_t>(index)] : std::string_view{};
}

} // namespace scansio::corpus
