#pragma once
// A block of anonymous memory pages for a buffer that may grow to hundreds
// of megabytes. It is mapped straight from the system and asks for huge
// pages, so filling it takes one page fault per 2 MB rather than one per
// 4 KB, and it grows by remapping, in place where the address space allows.

#include <cstddef>
#include <cstdint>
#include <utility>

namespace plv::host {

class PageBlock {
 public:
  PageBlock() = default;
  ~PageBlock();
  PageBlock(PageBlock&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
  PageBlock& operator=(PageBlock&& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    return *this;
  }

  // Makes the block `bytes` long (0 frees it), keeping what it holds up to
  // the shorter length. False when the system refuses; the block is then
  // as it was.
  bool resize(std::size_t bytes);

  std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace plv::host
