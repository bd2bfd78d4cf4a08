// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/page_context.h"

#include <array>

namespace tf::page {
namespace {

// "[a|b]" in a buffer on the stack: rejection loops test many pairs, and the test needs no
// allocation this way.
class PairKey {
public:
    PairKey(int first, int second) {
        buffer_[size_++] = u'[';
        appendNumber(first);
        buffer_[size_++] = u'|';
        appendNumber(second);
        buffer_[size_++] = u']';
    }
    QStringView view() const { return QStringView(buffer_.data(), size_); }

private:
    void appendNumber(int v) {
        std::array<char16_t, 11> digits{};
        qsizetype n = 0;
        long long rest = v;
        if (rest < 0) {
            buffer_[size_++] = u'-';
            rest = -rest;
        }
        do {
            digits[n++] = static_cast<char16_t>(u'0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        while (n > 0) buffer_[size_++] = digits[--n];
    }

    std::array<char16_t, 32> buffer_{};
    qsizetype size_ = 0;
};

}  // namespace

QString PageContext::pairText(int first, int second) { return PairKey(first, second).view().toString(); }

bool PageContext::pairUsed(int first, int second) const { return usedPairs.contains(PairKey(first, second).view()); }

void PageContext::rememberPair(int first, int second) { usedPairs += PairKey(first, second).view(); }

}  // namespace tf::page
