/*
 * Steps through linked records in engine memory: DpsChain::next tests the link for end, limit and
 * repeat, then has dpsReadWhole fetch the node, and each early stop is reported through
 * dpsChainStopped.
 */
#include "dps_walk.h"

namespace qx5 {

bool dpsReadWhole(Out& out, const DpsFormatOptions& o, uint32_t address, uint32_t size, const char* what, Bytes& got) {
  got = dpsEngineBytes(o, address, size);
  if (got.data() != nullptr && got.size() >= size) return true;
  dpsChainStopped(out, what, "not held whole by engine memory");
  return false;
}

bool DpsChain::next(Out& out, uint32_t address, Bytes& node) {
  if (address == 0 || (end_ != 0 && address == end_)) return false;
  if (count_ >= kDpsMaxWalk) {
    dpsChainStopped(out, what_, "longer than 32768 nodes");
    return false;
  }
  // One insert both tests and records: links A, B, A stop at the third.
  if (!seen_.insert(address).second) {
    dpsChainStopped(out, what_, "comes back to a node already shown");
    return false;
  }
  ++count_;
  return dpsReadWhole(out, o_, address, size_, what_, node);
}

void dpsCountCutNotice(Out& out, uint32_t count, const char* what) {
  if (count > kDpsMaxWalk) dpsChainStopped(out, what, "count above 32768");
}

}  // namespace qx5
