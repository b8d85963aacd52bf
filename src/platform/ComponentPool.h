// Memory for components. A scene's components are made one after another in scene order, and
// the frame passes walk them in that order: handed out side by side from large chunks, they
// are read front to back instead of from wherever the heap had room, which is what keeps a
// frame of 100,000 objects from waiting on memory at every component.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

// Under AddressSanitizer every block is its own heap allocation, so a use after free or an
// overrun in a component is still caught where it happens.
#if defined(__SANITIZE_ADDRESS__)
#define UMBRAL_POOL_THROUGH_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UMBRAL_POOL_THROUGH_HEAP 1
#endif
#endif

namespace umbral {

class ComponentPool {
public:
#ifdef UMBRAL_POOL_THROUGH_HEAP
    static constexpr bool kThroughHeap = true;
#else
    static constexpr bool kThroughHeap = false;
#endif
    /// Blocks up to this size come from the pool; larger components use the heap.
    static constexpr size_t kMaxBlock = 1024;
    static constexpr size_t kAlign = 16;

    ComponentPool() = default;
    ~ComponentPool();
    ComponentPool(const ComponentPool&) = delete;
    ComponentPool& operator=(const ComponentPool&) = delete;

    /// A block of at least `size` bytes (at most kMaxBlock), aligned to kAlign.
    [[nodiscard]] void* allocate(size_t size);
    /// Gives back a block that allocate(size) handed out, with the same size.
    void release(void* block, size_t size) noexcept;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    // First freed, first reused: a scene unloaded in scene order gives its blocks back in that
    // order, and the next scene takes them in the same order, still front to back.
    struct FreeList {
        FreeBlock* head = nullptr;
        FreeBlock* tail = nullptr;
    };
    static constexpr size_t kChunkBytes = 256 * 1024;
    static size_t sizeClass(size_t size) { return (size + kAlign - 1) / kAlign - 1; }

    std::array<FreeList, kMaxBlock / kAlign> free_{};
    std::vector<void*> chunks_;
#ifndef UMBRAL_POOL_THROUGH_HEAP
    // Where the next block is cut from the last chunk (unused when every block is the heap's).
    std::byte* cursor_ = nullptr;
    std::byte* end_ = nullptr;
#endif
};

}  // namespace umbral
