#include "typeset/sourcemap/TypesetTextIndex.h"

#include <algorithm>
#include <bit>

namespace {

constexpr qsizetype kWordBits = 64;

}  // namespace

TypesetTextIndex::TypesetTextIndex(QStringView text, const TSourceMapForm& form) : text_(text), form_(form)
{
    // At most every unit is compared: room for all of them at once, not
    // grown (and copied) again and again through a long text.
    units_.reserve(text_.size());
    compared_.assign(size_t(text_.size() / kWordBits + 1), 0);
    int32_t depth = 0;
    for (qsizetype i = 0; i < text_.size();) {
        const qsizetype at = i;
        const SourceMap::ScanStep step = SourceMap::StepScan(text_, at, depth, form_);
        i = step.next;
        if (step.compared) {
            units_ += text_[at];
            compared_[size_t(at / kWordBits)] |= uint64_t(1) << (at % kWordBits);
        }
    }
    comparedBefore_.reserve(compared_.size());
    int32_t before = 0;
    for (const uint64_t word : compared_) {
        comparedBefore_.push_back(before);
        before += std::popcount(word);
    }
}

qsizetype TypesetTextIndex::RankOf(qsizetype at) const
{
    const uint64_t word = compared_[size_t(at / kWordBits)];
    const uint64_t bit = uint64_t(1) << (at % kWordBits);
    if (!(word & bit))
        return -1;
    return comparedBefore_[size_t(at / kWordBits)] + std::popcount(word & (bit - 1));
}

int32_t TypesetTextIndex::IndexOf(qsizetype rank) const
{
    // The last word with no more than rank compared units before it holds
    // the unit; within it, the (rank - before)th set bit.
    const auto after = std::upper_bound(comparedBefore_.begin(), comparedBefore_.end(), int32_t(rank));
    const size_t w = size_t(after - comparedBefore_.begin()) - 1;
    uint64_t word = compared_[w];
    for (qsizetype k = rank - comparedBefore_[w]; k > 0; --k)
        word &= word - 1;
    return int32_t(qsizetype(w) * kWordBits + std::countr_zero(word));
}

int32_t TypesetTextIndex::Find(int32_t start, QStringView key) const
{
    if (key.isEmpty() || text_.size() < key.size())
        return -1;
    // The units compared from start until the scan meets the first one.
    QString head;
    std::vector<int32_t> headAt;
    qsizetype joined = -1;  // where in units_ the two scans meet
    int32_t depth = 0;
    for (qsizetype i = std::max(start, 0); i < text_.size();) {
        const qsizetype at = i;
        const SourceMap::ScanStep step = SourceMap::StepScan(text_, at, depth, form_);
        i = step.next;
        if (!step.compared)
            continue;
        if (const qsizetype rank = RankOf(at); rank >= 0) {
            joined = rank;
            break;
        }
        head += text_[at];
        headAt.push_back(int32_t(at));
    }
    const qsizetype n = key.size();
    // A match that begins in the head, perhaps running on into the kept units.
    if (!head.isEmpty()) {
        const qsizetype from = joined < 0 ? 0 : joined;
        const qsizetype tail = joined < 0 ? 0 : std::min(n - 1, units_.size() - from);
        const QString scanned = head + units_.mid(from, tail);
        const qsizetype found = scanned.indexOf(key);
        if (found >= 0 && found < head.size()) {
            const qsizetype last = found + n - 1;
            return last < head.size() ? headAt[size_t(last)] : IndexOf(from + last - head.size());
        }
    }
    if (joined < 0)
        return -1;
    const qsizetype found = QStringView(units_).indexOf(key, joined);
    return found < 0 ? -1 : IndexOf(found + n - 1);
}
