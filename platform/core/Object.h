#pragma once
// Base of everything that can be destroyed while others still point at it, and the handle that can tell.
#include <memory>
#include <string>

namespace platform {

class Object {
public:
    Object() : life_(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    std::weak_ptr<char> LifeToken() const { return life_; }

private:
    std::shared_ptr<char> life_;
};

// A pointer that knows when its object is gone. Use it for anything that may be destroyed
// before the holder (props, stars, other trucks).
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* p) : p_(p), life_(p ? p->LifeToken() : std::weak_ptr<char>{}) {}  // NOLINT
    Handle(T& r) : Handle(&r) {}                                                 // NOLINT
    T* get() const { return life_.expired() ? nullptr : p_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }

private:
    T* p_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace platform
