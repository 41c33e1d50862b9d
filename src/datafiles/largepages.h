#pragma once
// Memory for large stores, taken from the system in blocks that start on a
// large page and are marked for large pages: a fresh page costs more than
// what is written on it, and one large page is one fault where small pages
// would be five hundred.  A block given back is kept, up to a bound, for the
// next block of the same size, so a store made again (a report run again,
// a file read again) writes on pages it already has.
#include <cstddef>

namespace wv {

inline constexpr size_t kLargePage = size_t{2} << 20;
// The most memory kept in given-back blocks.
inline constexpr size_t kKeptBlockBytes = size_t{256} << 20;

// A block of at least `bytes`, in whole large pages; `bytes` becomes the
// size taken.  When the system has no room for it, the kept blocks are
// given back to it first; std::bad_alloc when there is still none.
void* MapLargePages(size_t& bytes);
// Gives back a block MapLargePages made, with the size it wrote back.
// Never fails.
void UnmapLargePages(void* block, size_t bytes) noexcept;
// The bytes kept in given-back blocks now.
size_t KeptLargePageBytes();
// Gives every kept block back to the system (after memory ran short: the
// next try should have all there is).
void GiveBackKeptLargePages();

}  // namespace wv
