#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

// Components of one kind kept in the order they joined the world, so that walking the list meets them in
// the same order as walking every component would. Adding and removing cost a search and a move of the
// later entries; they happen when a component is switched on or off, not every frame.
template <class T>
class JoinOrderList {
  public:
    explicit JoinOrderList(std::size_t capacity) { items_.reserve(capacity); }

    void add(T* item) {
        const auto place = find(item);
        if (place == items_.end() || *place != item) items_.insert(place, item);
    }
    void remove(T* item) {
        const auto place = find(item);
        if (place != items_.end() && *place == item) items_.erase(place);
    }
    void clear() { items_.clear(); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T* operator[](std::size_t index) const { return items_[index]; }

  private:
    typename std::vector<T*>::iterator find(T* item) {
        return std::lower_bound(items_.begin(), items_.end(), item, [](const T* a, const T* b) {
            return static_cast<const Component*>(a)->joinOrder() <
                   static_cast<const Component*>(b)->joinOrder();
        });
    }

    std::vector<T*> items_;
};

}  // namespace platform
