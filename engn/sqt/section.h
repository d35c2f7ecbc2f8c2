// Dumped SQL sections: the records of a section are collected as they come
// and printed as one section at "End of dumped section".
//
// The collected bytes are views into the FFDC image, which lives for the
// whole walk. The rebuilt section (the runtime section laid over a copy of
// the global section, with its pointers turned back into offsets) is a copy
// owned by the context; the dump image itself is never written.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "bytes.h"
#include "out.h"
#include "platform/section_engine.h"

namespace qx5 {

using engine::sqlng_pasDynMem;

constexpr uint32_t kDynMemBlocks = 50;  // DYN_MEM_BLOCKS

// Indexes of the primary memory blocks.
enum PrimaryBlock : int32_t {
  kSectionMemory = 0,
  kGlobalSectionMemory = 1,
  kDynamicSectionMemory = 2,
  kSharedDynamicSectionMemory = 3,
};

struct SectionContext {
  int32_t recursiveDumpSect = 0;
  int32_t unrelocationNeeded = 0;  // 1 unrelocate, 2 cannot be unrelocated
  Bytes stmtText;
  bool hasStmt = false;
  Bytes globalSection;  // the "Global Section" record
  bool hasGlobal = false;
  int32_t globalSize = 0;
  uint32_t globalAddress = 0;
  Bytes runtimeSection;  // the "Runtime Section" record
  bool hasRuntime = false;
  int32_t runtimeSize = 0;
  uint32_t runtimeAddress = 0;
  uint32_t blockCount = 0;
  sqlng_pasDynMem blocks[kDynMemBlocks] = {};
  bool blockHasData[kDynMemBlocks] = {};
  int32_t primary[4] = {-1, -1, -1, -1};  // block index, -1 until created
  Bytes dynSectionHeader;                 // the "dynamic section header" record
  bool hasDynSectionHeader = false;

  // Owned by the context while a section is printed: the rebuilt section
  // and, per byte offset of it, whether a pointer stored there has been
  // unrelocated already.
  std::vector<uint8_t> rebuilt;
  std::vector<uint8_t> unrelocated;
};

// The index (0 to 23) of the section title a record's title matches, or -1.
int sectionTitleIndex(std::string_view title);

// Takes one section record (title index from sectionTitleIndex, the record's
// title and data). Records of a section get no banner and no separator
// line; "End of dumped section" prints the section and empties the context.
void collectSectionRecord(SectionContext& sc, Out& out, int titleIndex, std::string_view title, const Bytes& data);

// The next free memory block, counted. With all blocks in use: the message
// "Need to increase DYN_MEM_BLOCKS" and the run ends with exit code -1.
sqlng_pasDynMem& allocDynMemBlock(SectionContext& sc);

// Creates primary block `type` (0 to 3) when it does not exist yet.
void setPrimaryDynMemBlock(SectionContext& sc, int32_t type);

// Prints the collected section and empties the context.
void formatSection(Out& out, SectionContext& sc);

// The SMP shared structures of the runtime section `runtime` whose shared
// dynamic buffer is `shared` (null when it was not dumped).
void formatSharedSMPStructures(Out& out, const Bytes& runtime, const Bytes* shared);

}  // namespace qx5
