/*
 * Supplies the memory of coroutine frames and the suspend side of the waits. A routine's frame
 * comes from a pool of free lists and goes back there when the coroutine is destroyed. On a wait,
 * await_suspend() only writes the wait's kind and limit into the promise; the scheduler reads them
 * later and decides when to resume. The pool takes no lock, so two threads must not make or
 * destroy frames at once.
 */
#include "platform/core/Routine.h"

#include <array>
#include <new>

#include "platform/core/Assert.h"
#include "platform/core/Time.h"

namespace platform {

namespace {

// Free lists of coroutine frames by size class. Blocks are kept for reuse, never returned.
class FramePool {
  public:
    // Made ready before the first routine, so that what steady play needs does not depend on what an earlier
    // stretch of the game happened to leave in the free lists.
    FramePool() {
        for (int cls = 0; cls < kClasses; ++cls) {
            std::array<void*, kWarmBlocks> blocks{};
            const int count = warmBlocks(cls);
            for (int i = 0; i < count; ++i) blocks[i] = allocate(classSize(cls));
            // Released only after all are taken: a release inside the first loop would hand the
            // same block out again and stock just one.
            for (int i = 0; i < count; ++i) release(blocks[i], classSize(cls));
        }
    }

    void* allocate(std::size_t size) {
        const int cls = sizeClass(size);
        if (cls < 0) return ::operator new(size);
        ++inUse_;
        if (FreeBlock* block = free_[cls]) {
            free_[cls] = block->next;
            return block;
        }
        // A new block gets the full class size, not the asked size, since any later frame of that
        // class may reuse it.
        return ::operator new(classSize(cls));
    }

    // The size must be the one given to allocate(), because it alone picks the list the block goes
    // back to.
    void release(void* pointer, std::size_t size) noexcept {
        const int cls = sizeClass(size);
        if (cls < 0) {
            ::operator delete(pointer);
            return;
        }
        --inUse_;
        auto* block = static_cast<FreeBlock*>(pointer);
        block->next = free_[cls];
        free_[cls] = block;
    }

    std::size_t inUse() const { return inUse_; }

  private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr int kClasses = 7;  // 128 B .. 8 KiB
    static std::size_t classSize(int cls) { return std::size_t{128} << cls; }
    static constexpr int kWarmBlocks = 64;
    static int warmBlocks(int cls) { return cls < 4 ? kWarmBlocks : kWarmBlocks / 4; }
    // The smallest class that holds size, or -1 above 8 KiB: 300 bytes do not fit 128 or 256 and
    // land in class 2, 512 bytes.
    static int sizeClass(std::size_t size) {
        for (int cls = 0; cls < kClasses; ++cls)
            if (size <= classSize(cls)) return cls;
        return -1;
    }

    std::array<FreeBlock*, kClasses> free_{};
    std::size_t inUse_ = 0;
};

FramePool& pool() {
    static FramePool instance;
    return instance;
}

// stocked before main, not by the first routine of a frame
[[maybe_unused]] FramePool& poolStockedAtStart = pool();

}  // namespace

void Routine::promise_type::unhandled_exception() noexcept {
    detail::assertionFailed("no exception leaves a routine",
                            "an exception left a routine; game logic during play does not throw: catch it "
                            "inside the routine, log one line and leave the state as it was",
                            __FILE__, __LINE__);
}

void* Routine::promise_type::operator new(std::size_t size) {
    return pool().allocate(size);
}

void Routine::promise_type::operator delete(void* pointer, std::size_t size) noexcept {
    pool().release(pointer, size);
}

std::size_t Routine::poolBlocksInUse() {
    return pool().inUse();
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::ScaledSeconds;
    p.wakeAt = Time::time + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::RealSeconds;
    p.wakeAt = Time::realtimeSinceStartup + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::NextFrame;
    p.frame = Time::frameCount;
}

// The predicate moves into the promise, where the scheduler calls it on its passes; await_ready()
// has already called it once.
void WaitUntil::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::Until;
    p.until = std::move(predicate);
}

}  // namespace platform
