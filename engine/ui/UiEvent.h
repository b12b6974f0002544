#pragma once
// A list of listeners a control tells of something (a click, a page change). Listeners run in
// the order added, each inside the exception guard; one may remove itself or others while being
// told (removed ones are skipped), and ones added meanwhile wait for the next time.
#include <functional>
#include <vector>

#include "engine/core/Guard.h"

namespace Torvane::Engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Id = int;

    Id AddListener(Listener fn) {
        listeners_.push_back({++nextId_, std::move(fn)});
        return nextId_;
    }
    void RemoveListener(Id id) {
        for (auto& l : listeners_)
            if (l.id == id) l.fn = nullptr;
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_) l.fn = nullptr;
    }
    size_t ListenerCount() const {
        size_t n = 0;
        for (auto& l : listeners_) n += l.fn ? 1 : 0;
        return n;
    }
    void Invoke(Args... args) {
        const size_t count = listeners_.size();
        for (size_t i = 0; i < count; ++i) {
            if (!listeners_[i].fn) continue;
            Listener fn = listeners_[i].fn;
            Guard::Run("UI event listener", [&] { fn(args...); });
        }
        std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
    }

private:
    struct Entry {
        Id id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    Id nextId_ = 0;
};

}  // namespace Torvane::Engine
