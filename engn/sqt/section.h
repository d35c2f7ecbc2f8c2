// Dumped SQL sections: the records of a section are collected as they come
// and printed as one section at "End of dumped section".
#pragma once

#include <cstdint>
#include <string_view>

#include "bytes.h"
#include "out.h"

namespace qx5 {

struct SectionContext {
  int32_t records = 0;
};

// The index (0 to 23) of the section title a record's title matches, or -1.
int sectionTitleIndex(std::string_view title);

// Takes one section record. Records of a section get no banner and no
// separator line.
void collectSectionRecord(SectionContext& sc, Out& out, int titleIndex, const Bytes& data);

}  // namespace qx5
