// Things of which there is one: made on first use, and destroyed with the engine in the reverse order of their
// making. The next engine in the same process starts from nothing. Main thread only.
#pragma once

namespace engine {

namespace detail {
template <class T>
inline T* serviceInstance = nullptr;

void destroyWithEngine(void (*destroy)());
void destroyServices();
} // namespace detail

/// The one T. A service whose destructor needs another one asks for it in its constructor.
template <class T>
T& service() {
    T*& instance = detail::serviceInstance<T>;
    if (!instance) [[unlikely]] {
        instance = new T();
        detail::destroyWithEngine([] {
            delete detail::serviceInstance<T>;
            detail::serviceInstance<T> = nullptr;
        });
    }
    return *instance;
}

} // namespace engine
