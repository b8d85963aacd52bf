// The components' pool: blocks side by side, each freed block reused by its own size, first
// freed first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ComponentPool.h"

namespace umbral::test {
namespace {

TEST(ComponentPool, FreedBlocksAreReusedByTheirSizeFirstFreedFirst) {
    ComponentPool pool;
    void* a = pool.allocate(48);
    void* b = pool.allocate(40);  // the same size once rounded up to 16 bytes
    void* c = pool.allocate(48);
    for (void* p : {a, b, c}) EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % ComponentPool::kAlign, 0u);
    std::memset(a, 1, 48);
    std::memset(b, 2, 40);
    std::memset(c, 3, 48);
    EXPECT_EQ(static_cast<unsigned char*>(a)[47], 1);
    EXPECT_EQ(static_cast<unsigned char*>(c)[0], 3);
    if (ComponentPool::kThroughHeap) {
        pool.release(a, 48);
        pool.release(b, 40);
        pool.release(c, 48);
        GTEST_SKIP() << "every block comes from the heap in this build";
    }
    // Made one after another, they lie one after another.
    EXPECT_EQ(static_cast<char*>(b), static_cast<char*>(a) + 48);
    EXPECT_EQ(static_cast<char*>(c), static_cast<char*>(b) + 48);
    pool.release(c, 48);
    pool.release(a, 48);
    void* other = pool.allocate(64);
    EXPECT_NE(other, a);
    EXPECT_NE(other, c);
    EXPECT_EQ(pool.allocate(33), c);
    EXPECT_EQ(pool.allocate(48), a);
}

TEST(ComponentPool, ManyBlocksAcrossChunksNeverOverlap) {
    ComponentPool pool;
    const std::vector<size_t> sizes{24, 100, 1024, 16, 520};
    std::vector<std::pair<uintptr_t, size_t>> blocks;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 6000; ++i) {
            const size_t size = sizes[i % sizes.size()];
            void* p = pool.allocate(size);
            std::memset(p, i & 0xff, size);
            blocks.push_back({reinterpret_cast<uintptr_t>(p), size});
        }
        std::sort(blocks.begin(), blocks.end());
        for (size_t i = 1; i < blocks.size(); ++i)
            ASSERT_GE(blocks[i].first, blocks[i - 1].first + blocks[i - 1].second) << "block " << i;
        for (const auto& [p, size] : blocks) pool.release(reinterpret_cast<void*>(p), size);
        blocks.clear();  // the second round takes the freed blocks again
    }
}

}  // namespace
}  // namespace umbral::test
