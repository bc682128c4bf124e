#pragma once

#include <memory>

// A weak pointer that also answers its object while it lives without taking a reference, for
// reads on the thread that owns the objects (the main thread, for views and constraints): once
// other threads run, every reference taken and given back is an atomic operation, and walks up
// a view tree or over a page's constraints read such pointers by the thousand.
template <typename T>
class WeakPointer {
public:
    WeakPointer() = default;
    template <typename U>
    WeakPointer(const std::shared_ptr<U>& object) : weak_(object), pointer_(object.get()) {}
    template <typename U>
    WeakPointer& operator=(const std::shared_ptr<U>& object) {
        weak_ = object;
        pointer_ = object.get();
        return *this;
    }

    std::shared_ptr<T> lock() const { return weak_.lock(); }
    bool expired() const { return weak_.expired(); }
    // The object while a reference to it is held somewhere, else nullptr.
    T* live() const { return weak_.expired() ? nullptr : pointer_; }
    void reset() {
        weak_.reset();
        pointer_ = nullptr;
    }

private:
    std::weak_ptr<T> weak_;
    T* pointer_ = nullptr;  // weak_'s object, read only while weak_ has not expired
};
