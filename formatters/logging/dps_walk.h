// Bounded walks of engine memory for the logging formatters that follow
// stored pointers (never on the dump path). A chain stops at a null link,
// at a node it has shown already, after kDpsMaxWalk nodes, or at a node the
// engine memory does not hold whole; a count from a block stops at
// kDpsMaxWalk or at the first element not held whole. Each stop before the
// natural end prints one notice.
#pragma once

#include <cstdint>
#include <unordered_set>

#include "dps_style.h"
#include "engn/sqt/bytes.h"
#include "engn/sqt/out.h"

namespace qx5 {

constexpr uint32_t kDpsMaxWalk = 32768;

// The size bytes at an engine address; false (and one notice naming what)
// when the memory does not hold them all.
bool dpsReadWhole(Out& out, const DpsFormatOptions& o, uint32_t address, uint32_t size, const char* what, Bytes& got);

class DpsChain {
 public:
  // end: the link value that closes a circular list (0 for none).
  DpsChain(const DpsFormatOptions& o, const char* what, uint32_t nodeSize, uint32_t end = 0)
      : o_(o), what_(what), size_(nodeSize), end_(end) {}
  // The next node at address, or false when the walk ends here (with its
  // notice when it stops early).
  bool next(Out& out, uint32_t address, Bytes& node);

 private:
  const DpsFormatOptions& o_;
  const char* what_;
  uint32_t size_;
  uint32_t end_;
  uint32_t count_ = 0;
  std::unordered_set<uint32_t> seen_;
};

// A count from a block: at most kDpsMaxWalk. After the elements, the
// notice when the count was cut.
inline uint32_t dpsBoundedCount(uint32_t count) { return count < kDpsMaxWalk ? count : kDpsMaxWalk; }
void dpsCountCutNotice(Out& out, uint32_t count, const char* what);

}  // namespace qx5
