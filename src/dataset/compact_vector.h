// The storage of a table's two parts: a vector of 16 bytes (a pointer and two 32-bit counts) whose blocks
// come from the value pools. A parsed tree holds a table for every record and list, so each byte of the
// header counts; the interface is the part of std::vector that tables and their readers use, with plain
// pointers as iterators.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>
#include <stdexcept>
#include <utility>

namespace shipdata::dataset::detail {

// Blocks of the per-thread value pools; larger ones come from the general heap.
void* PoolAllocate(std::size_t size);
// `size` has to be the byte count the block was allocated with; the callers below get it as
// capacity_ * sizeof(T), so capacity_ must stay exact for as long as the block lives.
void PoolFree(void* p, std::size_t size) noexcept;

// Slots [0, size_) hold live objects and slots [size_, capacity_) are raw memory, so elements are
// added by placement new and removed by an explicit destructor call. data_ is null exactly when
// capacity_ is 0. Growth moves the elements to another block, which invalidates pointers,
// references and iterators.
template <class T>
class CompactVector {
 public:
  using value_type = T;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = T&;
  using const_reference = const T&;
  using pointer = T*;
  using const_pointer = const T*;
  using iterator = T*;
  using const_iterator = const T*;

  CompactVector() = default;
  CompactVector(const CompactVector& other) : CompactVector(other.begin(), other.end()) {}
  template <class It>
  CompactVector(It first, It last) {
    // The range is walked twice, once to count and once to copy, so It must be at least a forward
    // iterator.
    reserve(static_cast<std::size_t>(std::distance(first, last)));
    for (; first != last; ++first) new (data_ + size_++) T(*first);
  }
  CompactVector(CompactVector&& other) noexcept : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
    // Emptying `other` keeps its destructor from destroying the elements and freeing the block a
    // second time.
    other.data_ = nullptr;
    other.size_ = other.capacity_ = 0;
  }
  CompactVector& operator=(const CompactVector& other) {
    if (this != &other) {
      // The copy is complete before anything here changes, so an exception while copying leaves
      // this vector as it was; the old elements go with `copy`.
      CompactVector copy(other);
      swap(copy);
    }
    return *this;
  }
  CompactVector& operator=(CompactVector&& other) noexcept {
    if (this != &other) {
      // `gone` takes the old contents and frees them at the end of the block, so after the swap
      // `other` is empty.
      CompactVector gone(std::move(*this));
      swap(other);
    }
    return *this;
  }
  ~CompactVector() {
    clear();
    if (data_) PoolFree(data_, capacity_ * sizeof(T));
  }

  void swap(CompactVector& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
  }

  iterator begin() { return data_; }
  iterator end() { return data_ + size_; }
  const_iterator begin() const { return data_; }
  const_iterator end() const { return data_ + size_; }
  const_iterator cbegin() const { return data_; }
  const_iterator cend() const { return data_ + size_; }
  std::size_t size() const { return size_; }
  std::size_t capacity() const { return capacity_; }
  bool empty() const { return size_ == 0; }
  T* data() { return data_; }
  const T* data() const { return data_; }
  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }
  // The one accessor that checks its index; operator[] needs i < size(), and front() and back()
  // need a non-empty vector.
  const T& at(std::size_t i) const {
    if (i >= size_) throw std::out_of_range("CompactVector::at");
    return data_[i];
  }
  T& front() { return data_[0]; }
  const T& front() const { return data_[0]; }
  T& back() { return data_[size_ - 1]; }
  const T& back() const { return data_[size_ - 1]; }

  void reserve(std::size_t n) {
    if (n > capacity_) Reallocate(n);
  }
  template <class... Args>
  T& emplace_back(Args&&... args) {
    if (size_ == capacity_) {
      T value(std::forward<Args>(args)...);  // an argument may lie in the storage that moves
      Reallocate(Grown());
      return *new (data_ + size_++) T(std::move(value));
    }
    return *new (data_ + size_++) T(std::forward<Args>(args)...);
  }
  // Taken by value, so pushing an element of this same vector works.
  void push_back(T value) { emplace_back(std::move(value)); }
  // Needs a non-empty vector: size_ is unsigned and would wrap below zero.
  void pop_back() { data_[--size_].~T(); }
  // Keeps the block and its capacity for reuse.
  void clear() {
    while (size_) data_[--size_].~T();
  }
  void resize(std::size_t n) {
    while (size_ > n) data_[--size_].~T();
    reserve(n);
    while (size_ < n) new (data_ + size_++) T();
  }

  // With 5 elements, erasing [1, 3) moves elements 3 and 4 to places 1 and 2, then pops the two
  // left over at the end.
  iterator erase(const_iterator first, const_iterator last) {
    T* at = data_ + (first - data_);
    T* from = data_ + (last - data_);
    if (at == from) return at;
    T* out = std::move(from, end(), at);
    while (end() != out) pop_back();
    return at;
  }
  iterator erase(const_iterator pos) { return erase(pos, pos + 1); }

  template <class... Args>
  iterator emplace(const_iterator pos, Args&&... args) {
    // Kept as an index because emplace_back may move the storage and leave `pos` dangling.
    std::size_t i = static_cast<std::size_t>(pos - data_);
    T value(std::forward<Args>(args)...);
    if (i == size_) return &emplace_back(std::move(value));
    // Only the new last slot is raw memory and needs construction; the others are assigned.
    // Inserting v at 1 in a b c: c is constructed in slot 3, b moves to slot 2, v goes into slot
    // 1.
    emplace_back(std::move(back()));
    std::move_backward(data_ + i, data_ + size_ - 2, data_ + size_ - 1);
    data_[i] = std::move(value);
    return data_ + i;
  }

  // [first, last) must not point into this vector, as the elements before `pos` are already moved
  // from when the range is copied.
  template <class It>
  iterator insert(const_iterator pos, It first, It last) {
    std::size_t i = static_cast<std::size_t>(pos - data_);
    std::size_t n = static_cast<std::size_t>(std::distance(first, last));
    if (n == 0) return data_ + i;
    // Into fresh storage: the part before, the new elements, the part after.
    CompactVector out;
    out.reserve(size_ + n);
    for (std::size_t j = 0; j < i; ++j) new (out.data_ + out.size_++) T(std::move(data_[j]));
    for (; first != last; ++first) new (out.data_ + out.size_++) T(*first);
    for (std::size_t j = i; j < size_; ++j) new (out.data_ + out.size_++) T(std::move(data_[j]));
    // `out` leaves with the old block and destroys its moved-from elements.
    swap(out);
    return data_ + i;
  }

 private:
  // Capacities run 4, 8, 16 and so on. Widening before doubling turns 2^31 into 2^32, which
  // Reallocate rejects, instead of wrapping to 0.
  std::size_t Grown() const { return capacity_ ? 2 * static_cast<std::size_t>(capacity_) : 4; }

  // Needs n >= size_. The limit is checked first, so a length_error leaves the vector unchanged.
  void Reallocate(std::size_t n) {
    if (n > UINT32_MAX) throw std::length_error("CompactVector: too many elements");
    T* fresh = static_cast<T*>(PoolAllocate(n * sizeof(T)));
    for (std::uint32_t j = 0; j < size_; ++j) {
      new (fresh + j) T(std::move(data_[j]));
      data_[j].~T();
    }
    // Must come before capacity_ is overwritten, since the old capacity gives the size of the old
    // block.
    if (data_) PoolFree(data_, capacity_ * sizeof(T));
    data_ = fresh;
    capacity_ = static_cast<std::uint32_t>(n);
  }

  T* data_ = nullptr;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 0;
};

}  // namespace shipdata::dataset::detail
