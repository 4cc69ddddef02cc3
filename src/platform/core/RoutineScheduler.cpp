/*
 * Starts, resumes and stops routines held in one list of entries. start() runs a routine up to its
 * first wait, and resumeDue() resumes those whose wait, stored in the promise, is over. Routines
 * can start or stop others while they run, so an ended entry at first only loses its handle, and
 * compact() removes it once no pass is walking the list. That keeps the indices in resumeStack_
 * and in the loops valid.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace platform {

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    const std::uint64_t id = nextId_++;
    entries_.push_back(Entry{h, &owner, id, false});
    resumeEntry(entries_.size() - 1);
    // A running routine may call start(); the outermost pass then compacts instead.
    if (passDepth_ == 0) compact();
    return RoutineHandle{id};
}

// Runs one routine until its next wait or its end, then destroys it if it finished or was stopped
// meanwhile. It works by index because the vector may reallocate while the routine runs.
void RoutineScheduler::resumeEntry(std::size_t index) {
    SOULRUN_ASSERT(
        resumeDepth_ < resumeStack_.size(),
        "routines started routines 64 deep in one go (a routine that starts itself before its first "
        "wait?); let it co_await NextFrame{} or a WaitForSeconds before starting the next one");
    resumeStack_[resumeDepth_++] = index;
    ++passDepth_;
    Routine::Handle h = entries_[index].handle;
    // A suspend that sets no wait kind of its own leaves None, which is due at the next pass.
    h.promise().wait = Routine::WaitKind::None;
    h.resume();
    --passDepth_;
    --resumeDepth_;
    // entries_ may have grown while the routine ran, but no entry is removed inside a resume.
    Entry& e = entries_[index];
    if (e.handle && (e.handle.done() || e.stopRequested)) {
        e.handle.destroy();
        e.handle = {};
    }
}

bool RoutineScheduler::onResumeStack(std::size_t index) const {
    for (std::size_t i = 0; i < resumeDepth_; ++i)
        if (resumeStack_[i] == index) return true;
    return false;
}

// A routine on the resume stack is only marked, since destroying a coroutine that is not suspended
// is undefined behaviour; resumeEntry() destroys it when control comes back.
void RoutineScheduler::requestStop(std::size_t index) {
    Entry& e = entries_[index];
    if (!e.handle) return;
    if (onResumeStack(index)) {
        e.stopRequested = true;
        return;
    }
    e.handle.destroy();
    e.handle = {};
}

void RoutineScheduler::stop(RoutineHandle handle) {
    // Ids start at 1, so the id 0 of an empty handle matches no entry.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].id == handle.id) requestStop(i);
    if (passDepth_ == 0) compact();
}

void RoutineScheduler::stopOwnedBy(const Component& owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].owner == &owner) requestStop(i);
    if (passDepth_ == 0) compact();
}

void RoutineScheduler::stopInactive() {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].handle && !entries_[i].owner->gameObject().activeInHierarchy()) requestStop(i);
    if (passDepth_ == 0) compact();
}

void RoutineScheduler::stopAll() {
    for (Entry& e : entries_)
        if (e.handle) e.handle.destroy();
    entries_.clear();
}

namespace {
constexpr double kClockTolerance = 1e-6;
}

bool RoutineScheduler::due(const Routine::promise_type& p) {
    switch (p.wait) {
        case Routine::WaitKind::None:
            return true;
        // the clock adds up float frame times a hair short of their nominal value: a wait of ten 0.02 s
        // steps must end after ten steps, not eleven
        case Routine::WaitKind::ScaledSeconds:
            return Time::time + kClockTolerance >= p.wakeAt;
        case Routine::WaitKind::RealSeconds:
            return Time::realtimeSinceStartup + kClockTolerance >= p.wakeAt;
        case Routine::WaitKind::NextFrame:
            // A routine suspended in frame 7 waits for frameCount 8, even if it is checked again
            // in frame 7.
            return Time::frameCount > p.frame;
        case Routine::WaitKind::Until:
            return p.until && p.until();
    }
    return true;
}

void RoutineScheduler::resumeDue() {
    // Routines started during this pass have already run to their first wait; the count taken here
    // leaves them for a later pass.
    const std::size_t count = entries_.size();
    ++passDepth_;
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (!e.handle || e.stopRequested) continue;
        if (!due(e.handle.promise())) continue;
        resumeEntry(i);
    }
    --passDepth_;
    compact();
}

void RoutineScheduler::compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.handle; }),
                   entries_.end());
}

std::size_t RoutineScheduler::running() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const Entry& e) { return e.handle && !e.stopRequested; }));
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == handle.id && e.handle && !e.stopRequested; });
}

}  // namespace platform
