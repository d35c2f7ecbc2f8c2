/*
 * Reports a section print to an optional observer, then writes the section and its memory blocks
 * to the stream. stmtText and primary reach only the observer; the printed lines leave them out.
 */
#include "section_engine.h"

#include "engine.h"
#include "engn/sqt/fmt.h"

namespace qx5::engine {

namespace {
SqlngPasObserver gObserver = nullptr;
}

SqlngPasObserver setSqlngPasObserver(SqlngPasObserver observer) {
  // Returning the old observer lets a caller put it back afterwards.
  SqlngPasObserver previous = gObserver;
  gObserver = observer;
  return previous;
}

void sqlng_pas(const Bytes& section, uint32_t size, int32_t flags, std::string_view stmtText, uint32_t stmtLen,
               uint32_t options, Out& out, uint32_t blockCount, const sqlng_pasDynMem* blocks,
               const sqlng_pasPrimary* primary) {
  if (gObserver) {
    SqlngPasArgs a;
    // The observer gets the section uncut, even when size is smaller.
    a.section = section;
    a.size = size;
    a.flags = flags;
    a.stmtText = stmtText;
    a.stmtLen = stmtLen;
    a.options = options;
    a.blockCount = blockCount;
    a.blocks = blocks;
    a.primary = primary;
    gObserver(a);
  }
  // Never more bytes than the caller's size says, nor than it holds.
  engineFormatterStandIn(out, "sqlng_pas", section.sub(0, size), "size=%u, %d, stmtLen=%u, %u, blockCount=%u", size,
                         flags, stmtLen, options, blockCount);
  // A null block list prints no blocks, whatever blockCount says.
  if (!blocks) return;
  for (uint32_t k = 0; k < blockCount; ++k) {
    const sqlng_pasDynMem& b = blocks[k];
    engineFormatterStandIn(out, "sqlng_pas", b.data.sub(0, b.size), "block %u \"%s\", address=%p, size=%u", k,
                           b.name ? b.name : "", b.address, b.size);
  }
}

}  // namespace qx5::engine
