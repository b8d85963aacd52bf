/*
 * Hands out component memory by moving a cursor through large chunks, and keeps freed blocks in
 * one queue per size class, which allocate() tries first. Chunks go back to the heap only with the
 * pool itself.
 */
#include "ComponentPool.h"

#include <new>

namespace umbral {

ComponentPool::~ComponentPool() {
    for (void* chunk : chunks_) ::operator delete(chunk, std::align_val_t(kAlign));
}

void* ComponentPool::allocate(size_t size) {
#ifdef UMBRAL_POOL_THROUGH_HEAP
    return ::operator new(size, std::align_val_t(kAlign));
#else
    FreeList& list = free_[sizeClass(size)];
    if (FreeBlock* b = list.head) {
        list.head = b->next;
        // An emptied list must forget its tail too, or release() would link the next block behind
        // one that is in use.
        if (!list.head) list.tail = nullptr;
        return b;
    }
    // Rounded up to whole kAlign units: 40 bytes fall in class 2 and take 48.
    const size_t bytes = (sizeClass(size) + 1) * kAlign;
    if (static_cast<size_t>(end_ - cursor_) < bytes) {
        // The rest of the old chunk stays unused: at most kMaxBlock bytes of every chunk.
        chunks_.reserve(chunks_.size() + 1);
        void* chunk = ::operator new(kChunkBytes, std::align_val_t(kAlign));
        // Cannot throw, as the room was reserved before the chunk was allocated; otherwise the
        // chunk could leak.
        chunks_.push_back(chunk);
        cursor_ = static_cast<std::byte*>(chunk);
        end_ = cursor_ + kChunkBytes;
    }
    void* block = cursor_;
    cursor_ += bytes;
    return block;
#endif
}

void ComponentPool::release(void* block, size_t size) noexcept {
#ifdef UMBRAL_POOL_THROUGH_HEAP
    (void)size;
    ::operator delete(block, std::align_val_t(kAlign));
#else
    auto* b = static_cast<FreeBlock*>(block);
    b->next = nullptr;
    FreeList& list = free_[sizeClass(size)];
    if (list.tail)
        list.tail->next = b;
    else
        list.head = b;
    list.tail = b;
#endif
}

}  // namespace umbral
