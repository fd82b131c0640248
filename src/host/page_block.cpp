#include "host/page_block.h"

#include <sys/mman.h>

namespace plv::host {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

void ask_for_huge_pages(void* start, std::size_t bytes) {
  // Only a hint: without it the block works the same, a little slower.
  if (bytes >= kHugePage) (void)::madvise(start, bytes, MADV_HUGEPAGE);
}

}  // namespace

PageBlock::~PageBlock() { resize(0); }

bool PageBlock::resize(std::size_t bytes) {
  if (bytes == size_) return true;
  void* moved = nullptr;
  if (bytes == 0) {
    ::munmap(data_, size_);
  } else if (!data_) {
    moved = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  } else {
    moved = ::mremap(data_, size_, bytes, MREMAP_MAYMOVE);
  }
  if (moved == MAP_FAILED) return false;
  data_ = static_cast<std::uint8_t*>(moved);
  size_ = bytes;
  if (data_) ask_for_huge_pages(data_, size_);
  return true;
}

}  // namespace plv::host
