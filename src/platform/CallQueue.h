// The engine's delayed calls: one queue by due time, first scheduled first on ties. An entry is
// 32 bytes (its order, the object's slot and generation, the resolved method) so that a frame's
// pops touch as little memory as they can; the few calls that repeat keep their interval beside
// the queue, keyed by their place in the order.
#pragma once

#include <bit>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace umbral {

struct MethodInfo;

class CallQueue {
public:
    struct Entry {
        // The due time as an ordered number above the key: taken together as one unsigned
        // 128-bit number, they compare as (due, sequence) in a single step.
        uint64_t key;  // sequence << 17 | repeats << 16 | component slot
        uint64_t dueOrder;
        uint32_t index;
        uint32_t generation;
        const MethodInfo* method;  // nullptr: destroy the object

        [[nodiscard]] double due() const { return fromOrder(dueOrder); }
        [[nodiscard]] uint64_t seq() const { return key >> 17; }
        [[nodiscard]] bool repeats() const { return (key >> 16) & 1; }
        [[nodiscard]] uint16_t slot() const { return static_cast<uint16_t>(key); }
    };
    static_assert(sizeof(Entry) == 32);

    /// Entries in the queue, those of destroyed objects included.
    [[nodiscard]] size_t size() const { return heap_.size() + held_.size(); }
    /// The sequence number the next call will get.
    [[nodiscard]] uint64_t nextSeq() const { return seq_; }

    /// interval < 0: once.
    void push(double due, uint32_t index, uint32_t generation, uint16_t slot, const MethodInfo* method,
              double interval) {
        const uint64_t seq = seq_++;
        const bool repeats = interval >= 0.0;
        if (repeats) intervals_.emplace(seq, interval);
        const uint64_t key = seq << 17 | uint64_t{repeats} << 16 | slot;
        const uint64_t order = toOrder(due);
        // The place is found from the rank alone and the entry written once there: an entry
        // stored field by field and read back whole stalls on the store.
        const Rank r = Rank{order} << 64 | key;
        heap_.emplace_back();
        size_t i = heap_.size() - 1;
        while (i > 0) {
            const size_t parent = (i - 1) / kArity;
            if (r >= rank(heap_[parent])) break;
            heap_[i] = heap_[parent];
            i = parent;
        }
        heap_[i] = Entry{key, order, index, generation, method};
    }

    [[nodiscard]] bool anyDue(double now) const { return !heap_.empty() && heap_.front().dueOrder <= toOrder(now); }

    /// Takes off the earliest entry due by `now` among those scheduled before `limit`; false
    /// when there is none. `interval` gets its repeat interval, or -1 when it runs once. Later
    /// entries that are already due (a repeat that came round again) are held until
    /// endDispatch(), so that they hold back none of the others.
    bool popDue(double now, uint64_t limit, Entry& out, double& interval) {
        const uint64_t nowOrder = toOrder(now);
        while (!heap_.empty() && heap_.front().dueOrder <= nowOrder) {
            const Entry e = popTop();
            if (e.seq() >= limit) {
                held_.push_back(e);
                continue;
            }
            interval = e.repeats() ? takeInterval(e.seq()) : -1.0;
            out = e;
            return true;
        }
        return false;
    }

    /// Puts the entries popDue() held back into the queue again, as they were.
    void endDispatch() {
        for (const Entry& e : held_) {
            heap_.push_back(e);
            siftUp(heap_.size() - 1, e);
        }
        held_.clear();
    }

    /// Drops every entry for which `dead(entry)` holds.
    template <class Dead>
    void eraseIf(Dead&& dead) {
        size_t kept = 0;
        for (const Entry& e : heap_) {
            if (!dead(e))
                heap_[kept++] = e;
            else if (e.repeats())
                intervals_.erase(e.seq());
        }
        heap_.resize(kept);
        for (size_t i = 1; i < heap_.size(); ++i) siftUp(i, heap_[i]);
    }

private:
    // Four children a node: half the levels of a binary heap, and a node's children share
    // two cache lines, which is what counts when a million calls wait.
    static constexpr size_t kArity = 4;
    // Entries up to about a megabyte, which stay in the nearer caches.
    static constexpr size_t kInCache = size_t{1} << 15;
    using Rank = unsigned __int128;

    // The bits of a double turned so that unsigned order is numeric order: negatives flipped
    // whole, the sign bit set on the rest. A -0 is taken as 0.
    static uint64_t toOrder(double d) {
        const auto bits = std::bit_cast<uint64_t>(d + 0.0);
        return bits ^ (static_cast<uint64_t>(static_cast<int64_t>(bits) >> 63) | (uint64_t{1} << 63));
    }
    static double fromOrder(uint64_t o) { return std::bit_cast<double>(o >> 63 ? o ^ (uint64_t{1} << 63) : ~o); }
    static Rank rank(const Entry& e) { return Rank{e.dueOrder} << 64 | e.key; }

    void siftUp(size_t i, const Entry e) {
        const Rank r = rank(e);
        while (i > 0) {
            const size_t parent = (i - 1) / kArity;
            if (r >= rank(heap_[parent])) break;
            heap_[i] = heap_[parent];
            i = parent;
        }
        heap_[i] = e;
    }

    Entry popTop() {
        const Entry e = heap_.front();
        const Entry last = heap_.back();
        heap_.pop_back();
        if (!heap_.empty()) refill(last);
        return e;
    }

    // Fills the hole at the root: the earliest child moves up, all the way down, and `e` goes
    // in the hole left at the bottom and rises to its place (it came from the end, so it
    // rarely rises far).
    void refill(const Entry e) {
        const size_t n = heap_.size();
        size_t i = 0;
        for (;;) {
            const size_t first = i * kArity + 1;
            if (first >= n) break;
            size_t best;
            if (first + kArity <= n) {
                // Two pairs side by side, then their winners: no branch, and half the chain.
                const Rank r0 = rank(heap_[first]), r1 = rank(heap_[first + 1]);
                const Rank r2 = rank(heap_[first + 2]), r3 = rank(heap_[first + 3]);
                const bool b01 = r1 < r0, b23 = r3 < r2;
                const Rank w01 = b01 ? r1 : r0, w23 = b23 ? r3 : r2;
                const size_t i01 = first + b01, i23 = first + 2 + b23;
                if (n > kInCache) {
                    // Out of the caches a guess is worth more: the processor fetches the
                    // children of the pair it guessed while the compare waits.
                    best = w23 < w01 ? i23 : i01;
                } else {
                    // In them, a mask: which pair wins is a coin toss the predictor loses.
                    const size_t pick = size_t{0} - static_cast<size_t>(w23 < w01);
                    best = i01 ^ ((i01 ^ i23) & pick);
                }
            } else {
                best = first;
                for (size_t c = first + 1; c < n; ++c)
                    if (rank(heap_[c]) < rank(heap_[best])) best = c;
            }
            heap_[i] = heap_[best];
            i = best;
        }
        siftUp(i, e);
    }

    double takeInterval(uint64_t seq) {
        const auto it = intervals_.find(seq);
        const double interval = it->second;
        intervals_.erase(it);
        return interval;
    }

    std::vector<Entry> heap_;
    std::vector<Entry> held_;
    std::unordered_map<uint64_t, double> intervals_;
    uint64_t seq_ = 0;
};

}  // namespace umbral
