// Counted objects and the two pointers to them. Main thread only.
//
// An object whose last Ref goes is not deleted on the spot but at the end of the frame. A callback may therefore
// let go of anything, its own object included, and a plain pointer that was good stays good until the frame ends.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Deletes every object that has been let go, and those that they let go of in turn.
    static void deleteReleased();

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    void retain() { ++count_; }
    void release();
    const std::shared_ptr<Object*>& weakCell();

    int count_ = 1; // The one that make() hands out: a constructor may already point at its object.
    bool queued_ = false;
    std::shared_ptr<Object*> weakCell_;
};

/// Keeps its object alive. T may be incomplete where the Ref is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer_(object), object_(object) { retain(); }
    Ref(const Ref& other) : pointer_(other.pointer_), object_(other.object_) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_)
            object_->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }
    friend bool operator==(const Ref& ref, const T* object) { return ref.pointer_ == object; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.pointer_ == b.pointer_; }

    /// Takes over the count that a new object starts with.
    static Ref adopt(T* fresh) {
        Ref ref;
        ref.pointer_ = fresh;
        ref.object_ = fresh;
        return ref;
    }

private:
    void retain() {
        if (object_)
            object_->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
    }

    T* pointer_ = nullptr;
    Object* object_ = nullptr;
};

/// The one way to make a counted object.
template <class T, class... Args>
[[nodiscard]] Ref<T> make(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

/// Null from the moment that nothing holds its object any more.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : pointer_(object), cell_(object ? static_cast<Object*>(object)->weakCell() : nullptr) {}
    Weak(const Ref<T>& ref) : Weak(ref.get()) {}

    T* get() const { return cell_ && *cell_ && (*cell_)->count_ > 0 ? pointer_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* pointer_ = nullptr;
    std::shared_ptr<Object*> cell_;
};

} // namespace engine
