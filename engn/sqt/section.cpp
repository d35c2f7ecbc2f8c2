#include "section.h"

namespace qx5 {

namespace {
struct SectionTitle {
  const char* text;
  bool prefix;
};
// In the order they are tested.
constexpr SectionTitle kSectionTitles[] = {
    {"Recursive dump_sect", false},     {"Unrelocation Needed", false},
    {"dynamic ptr", false},             {"dynamic size", false},
    {"dynamic buffer", false},          {"shared dynamic ptr", false},
    {"shared dynamic size", false},     {"shared dynamic buffer", false},
    {"dynamic section header", false},  {"TAOB tim_cb @", true},
    {"HSJNO tablePartitions @", true},  {"HSJNO partitionLatches @", true},
    {"XSCANO navObj @", true},          {"XSCANO navShrInf @", true},
    {"XSCANO nestNav @", true},         {"HSJNO sharedHsjnoExp @", true},
    {"Global Section Size", false},     {"Global Section Address", false},
    {"Global Section", false},          {"Runtime Section Size", false},
    {"Runtime Section Address", false}, {"Runtime Section", false},
    {"section stmt", false},            {"End of dumped section", false},
};
}  // namespace

int sectionTitleIndex(std::string_view title) {
  int i = 0;
  for (const SectionTitle& t : kSectionTitles) {
    std::string_view s(t.text);
    if (t.prefix ? title.substr(0, s.size()) == s : title == s) return i;
    ++i;
  }
  return -1;
}

void collectSectionRecord(SectionContext& sc, Out& /*out*/, int /*titleIndex*/, const Bytes& /*data*/) {
  ++sc.records;
}

}  // namespace qx5
