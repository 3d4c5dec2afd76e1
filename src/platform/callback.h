#pragma once
// A move-only `void()` callable that keeps small captures inline. Delayed
// calls are made by the hundred thousand and nearly all capture a pointer or
// two: those never allocate, and moving one is a copy of its bytes.
#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace orchard {

class Callback {
 public:
  // Room for a few pointers and a small value, or a std::function.
  static constexpr std::size_t kInlineSize = 48;

  Callback() = default;
  Callback(std::nullptr_t) {}
  template <class F, class Stored = std::decay_t<F>>
    requires(!std::is_same_v<Stored, Callback> && std::is_invocable_r_v<void, Stored&>)
  Callback(F&& f) {  // implicit, as std::function's: callers pass lambdas
    Hold<Stored>(std::forward<F>(f));
  }
  // Makes the callable where this one keeps it, instead of moving it in.
  template <class F, class Stored = std::decay_t<F>>
    requires(!std::is_same_v<Stored, Callback> && std::is_invocable_r_v<void, Stored&>)
  void Emplace(F&& f) {
    Reset();
    Hold<Stored>(std::forward<F>(f));
  }

  Callback(Callback&& other) noexcept { TakeFrom(other); }
  Callback& operator=(Callback&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  Callback& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }
  Callback(const Callback&) = delete;
  Callback& operator=(const Callback&) = delete;
  ~Callback() { Reset(); }

  explicit operator bool() const { return invoke_ != nullptr; }
  // Like std::function, an empty one throws.
  void operator()() {
    if (invoke_ == nullptr) throw std::bad_function_call();
    invoke_(storage_);
  }

 private:
  enum class Op { MoveTo, Destroy };
  using Invoke = void (*)(void* storage);
  // Only callables that are not plain bytes need one; the others move by copy.
  using Manage = void (*)(Op op, void* storage, void* target);

  template <class Stored, class F>
  void Hold(F&& f) {
    if constexpr (FitsInline<Stored>()) {
      ::new (static_cast<void*>(storage_)) Stored(std::forward<F>(f));
      invoke_ = [](void* storage) { (*std::launder(static_cast<Stored*>(storage)))(); };
      if constexpr (!std::is_trivially_copyable_v<Stored>) manage_ = &ManageInline<Stored>;
    } else {
      Stored* held = new Stored(std::forward<F>(f));
      std::memcpy(storage_, &held, sizeof held);
      invoke_ = [](void* storage) { (*HeldIn<Stored>(storage))(); };
      manage_ = &ManageHeld<Stored>;
    }
  }
  template <class Stored>
  static constexpr bool FitsInline() {
    return sizeof(Stored) <= kInlineSize && alignof(Stored) <= alignof(std::max_align_t) &&
           std::is_nothrow_move_constructible_v<Stored>;
  }
  template <class Stored>
  static Stored* HeldIn(void* storage) {
    Stored* held;
    std::memcpy(&held, storage, sizeof held);
    return held;
  }
  template <class Stored>
  static void ManageInline(Op op, void* storage, void* target) {
    Stored* stored = std::launder(static_cast<Stored*>(storage));
    if (op == Op::MoveTo) ::new (target) Stored(std::move(*stored));
    stored->~Stored();
  }
  template <class Stored>
  static void ManageHeld(Op op, void* storage, void* target) {
    if (op == Op::MoveTo) {
      std::memcpy(target, storage, sizeof(Stored*));
    } else {
      delete HeldIn<Stored>(storage);
    }
  }

  void TakeFrom(Callback& other) noexcept {
    if (other.manage_ != nullptr) {
      other.manage_(Op::MoveTo, other.storage_, storage_);
    } else if (other.invoke_ != nullptr) {
      std::memcpy(storage_, other.storage_, kInlineSize);
    }
    invoke_ = other.invoke_;
    manage_ = other.manage_;
    other.invoke_ = nullptr;
    other.manage_ = nullptr;
  }
  void Reset() {
    if (manage_ != nullptr) manage_(Op::Destroy, storage_, nullptr);
    invoke_ = nullptr;
    manage_ = nullptr;
  }

  alignas(std::max_align_t) unsigned char storage_[kInlineSize];
  Invoke invoke_ = nullptr;
  Manage manage_ = nullptr;
};

}  // namespace orchard
