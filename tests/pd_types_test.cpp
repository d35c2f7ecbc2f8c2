// PD titles: reading the numbers, naming the type, the banner text and the
// engine's PD text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engn/sqt/dispatcher.h"
#include "engn/sqt/out.h"
#include "engn/sqt/pdtypes.h"
#include "platform/engine.h"

namespace {

using qx5::PdTitle;

// Type id and function id are unsigned while the probe is signed, which is why the same
// overflowing digits are expected to give 0xFFFFFFFF in the first two and 2147483647 in the last.
struct ParseCase {
  const char* title;
  uint32_t typeId;
  uint32_t functionId;
  int32_t probe;
};

TEST(PdTypes, ReadsTheNumbersInCNotation) {
  // A number that does not end at a "#" ends the whole reading: in "12abc#5" the function id stays
  // 0 although a 5 follows. An empty field is different: in "5##3" it reads as 0 and the probe
  // after it is still taken.
  const ParseCase cases[] = {
      {"PDTYPE#0", 0, 0, 0},
      {"PDTYPE#", 0, 0, 0},
      {"PDTYPE#0x18100006#123#-1", 0x18100006, 123, -1},
      {"PDTYPE#0X1F#0x10#0x7", 0x1F, 16, 7},
      {"PDTYPE#010#010#010", 8, 8, 8},          // a leading 0 is octal
      {"PDTYPE#  42#  7", 42, 7, 0},             // leading blanks are skipped
      {"PDTYPE#12abc#5", 12, 0, 0},              // stops at the first foreign character
      {"PDTYPE#abc", 0, 0, 0},                   // no digits: 0
      {"PDTYPE#0x#5", 0, 0, 0},                  // "0x" without digits reads the 0
      {"PDTYPE#089", 0, 0, 0},                   // 8 is no octal digit
      {"PDTYPE#5##3", 5, 0, 3},                  // a missing function id is 0
      {"PDTYPE#5#6#", 5, 6, 0},
      {"PDTYPE#99999999999#4294967296", 0xFFFFFFFF, 0xFFFFFFFF, 0},  // too large: the largest value
      {"PDTYPE#-1#-2", 0xFFFFFFFF, 0xFFFFFFFE, 0},                      // negated as unsigned
      {"PDTYPE#1#1#99999999999", 1, 1, 2147483647},
      {"PDTYPE#1#1#-99999999999", 1, 1, -2147483647 - 1},
      {"PDTYPE#1#1#-2147483648", 1, 1, -2147483647 - 1},
      {"PDTYPE#1#1#+5", 1, 1, 5},
  };
  for (const ParseCase& c : cases) {
    PdTitle t = qx5::parsePdTitle(c.title);
    EXPECT_EQ(t.typeId, c.typeId) << c.title;
    EXPECT_EQ(t.functionId, c.functionId) << c.title;
    EXPECT_EQ(t.probe, c.probe) << c.title;
  }
}

struct NameCase {
  uint32_t typeId;
  const char* name;
};

// Packs a type id: the product in the top five bits, the component in bits 19 to 26 and the type
// in the low 16 bits. For example id(3, 2, 6) is 0x18000000 + 0x100000 + 6 = 0x18100006.
constexpr uint32_t id(uint32_t product, uint32_t component, uint32_t type) {
  return product << 27 | component << 19 | type;
}

TEST(PdTypes, NamesTypesOfTheGenericAndComponentTables) {
  // Three outcomes are kept apart: a name, an empty string for a slot that exists but has no name,
  // and PD_TYPE_DEFAULT when product, component or type lies outside the tables. Pairs such as 65
  // and 66 sit on either side of a table's end.
  const NameCase cases[] = {
      {0, "PD_TYPE_DEFAULT"},
      {1, "PD_TYPE_PTR"},
      {60, "PD_TYPE_EUID"},
      {61, ""},  // a valid but empty generic row
      {65, ""},
      {66, "PD_TYPE_DEFAULT"},
      {0x18100006, "PD_TYPE_SQLB_BPCB"},
      {id(3, 0, 0), "PD_PROD_QX5_TYPE_NONE"},
      {id(3, 0, 28), "PD_QX5_TYPE_KVR_RC"},
      {id(3, 0, 29), ""},  // an empty slot
      {id(3, 0, 34), "PD_TYPE_DEFAULT"},
      {id(3, 4, 27), "PD_TYPE_SQLD_TCB_FIXFLAGS"},
      {id(3, 15, 35), "PD_TYPE_sqlo_WaitPostThreshold"},
      {id(3, 15, 44), ""},
      {id(3, 16, 11), "PD_TYPE_SQLP_LFPB"},
      {id(3, 42, 41), "PD_CLIENT_TYPE_CLIENT_CONV_TYPE"},
      {id(3, 129, 46), "PD_TYPE_RLIM_DATA_CUR"},
      {id(3, 129, 50), ""},
      {id(3, 164, 74), "PD_TYPE_XMRN_ITEM_STATE"},
      {id(3, 164, 75), "PD_TYPE_DEFAULT"},
      {id(3, 176, 33), "PD_SQUC_TYPE_TIMEOUT"},
      {id(3, 1, 0), "PD_TYPE_DEFAULT"},    // a component without types
      {id(3, 200, 0), "PD_TYPE_DEFAULT"},  // beyond the product's 184 components
      {id(0, 2, 6), "PD_TYPE_DEFAULT"},    // the generic product has no components
      {id(1, 0, 0), "PD_TYPE_DEFAULT"},    // an empty product row
      {id(31, 2, 6), "PD_TYPE_DEFAULT"},   // a product the engine does not know
      {id(3, 2, 6) | 0x70000, "PD_TYPE_SQLB_BPCB"},  // bits 16 to 18 play no part
  };
  // The comparison is by content and not by pointer. std::hex prints a failing id in the form in
  // which its product, component and type fields can be read off.
  for (const NameCase& c : cases) EXPECT_STREQ(qx5::pdTypeName(c.typeId), c.name) << std::hex << c.typeId;
}

// The slot counts and the first and last named slot of each component.
struct ComponentCase {
  uint32_t component;
  // slots is the length of the component's table and named is the number of slots before its empty
  // tail. Component 15 has 45 and 40: slot 39 holds the last name, 40 to 44 are empty and 45 is
  // past the end.
  uint32_t slots;
  uint32_t named;
  const char* first;
  const char* last;
};

TEST(PdTypes, ComponentTablesHaveTheirSlots) {
  const ComponentCase cases[] = {
      {0, 34, 29, "PD_PROD_QX5_TYPE_NONE", "PD_QX5_TYPE_KVR_RC"},
      {2, 28, 28, "PD_SQLT_SQLB_TYPE_NONE", "PD_TYPE_SQLB_DIRTY_LIST"},
      {4, 28, 28, "PD_SQLT_SQLD_TYPE_NONE", "PD_TYPE_SQLD_TCB_FIXFLAGS"},
      {10, 5, 5, "PD_SQLT_SQLJ_TYPE_NONE", "PD_TYPE_DRDA_TYPDEF"},
      {15, 45, 40, "PD_SQLT_SQLO_TYPE_NONE", "PD_TYPE_SQLO_IOPRIORITY"},
      {16, 35, 12, "PD_SQLT_SQLP_TYPE_NONE", "PD_TYPE_SQLP_LFPB"},
      {21, 7, 2, "PD_SQLT_SQLU_TYPE_NONE", "PD_TYPE_LOADID"},
      {31, 3, 3, "PD_SQLT_SQLAI_TYPE_NONE", "PD_SQAI_TYPE_BINDFILE_NAME"},
      {41, 3, 3, "PD_SQLT_CLP_TYPE_NONE", "PD_CLP_TYPE_OPTS"},
      {42, 47, 42, "PD_SQLT_CLI_TYPE_NONE", "PD_CLIENT_TYPE_CLIENT_CONV_TYPE"},
      {45, 24, 19, "PD_SQLT_SQLXA_TYPE_NONE", "PD_TYPE_INTERNAL_18"},
      {52, 13, 8, "PD_SQLT_SQLEU_TYPE_NONE", "PD_TYPE_SQLEUCLIENTCONFIGATTR"},
      {55, 2, 2, "PD_SQLT_SQLJR_TYPE_NONE", "PD_TYPE_SQLJR_SRVLST"},
      {72, 17, 17, "PD_SQLT_SQLDX_TYPE_NONE", "PD_TYPE_LOB_IOPARM"},
      {73, 14, 14, "PD_SQLT_SQLDL_TYPE_NONE", "PD_TYPE_LF_LOGREC"},
      {84, 2, 2, "PD_SQLT_NMP_TYPE_NONE", "PD_TYPE_NMP_CONNECTIONSTRING"},
      {106, 8, 8, "PD_SQLT_PSM_TYPE_NONE", "PD_PSM_TYPE_PVM_INS_BRANCH_TABLE"},
      {112, 3, 3, "PD_SQLT_SQLRI_TYPE_NONE", "PD_TYPE_SQLRI_STATUS_REG"},
      {129, 51, 47, "PD_SQLT_SQLOMEM_TYPE_NONE", "PD_TYPE_RLIM_DATA_CUR"},
      {134, 2, 2, "PD_SQLT_PD_TYPE_NONE", "PD_PD_ECFID"},
      {156, 10, 5, "PD_SQLT_CLIENT_TYPE_NONE", "PD_CLIENT_TYPE_BIPARMS_SOURCEBUFF"},
      {164, 75, 75, "PD_SQLT_XMLRN_TYPE_NONE", "PD_TYPE_XMRN_ITEM_STATE"},
      {165, 15, 15, "PD_SQLT_XMS_TYPE_NONE", "PD_TYPE_XMS_REG_IX_CACHE"},
      {168, 29, 29, "PD_SQLT_SQLDCSL_TYPE_NONE", "PD_TYPE_CSL_APPENDCACHE"},
      {169, 6, 6, "PD_SQLT_ABP_TYPE_NONE", "PD_ABP_TYPE_TASK_DESC"},
      {176, 34, 34, "PD_SQLT_SQLUR_TYPE_NONE", "PD_SQUC_TYPE_TIMEOUT"},
  };
  uint32_t slots = 0, empty = 0;
  for (const ComponentCase& c : cases) {
    SCOPED_TRACE(c.component);
    EXPECT_STREQ(qx5::pdTypeName(id(3, c.component, 0)), c.first);
    EXPECT_STREQ(qx5::pdTypeName(id(3, c.component, c.named - 1)), c.last);
    for (uint32_t s = c.named; s < c.slots; ++s) EXPECT_STREQ(qx5::pdTypeName(id(3, c.component, s)), "");
    // The first index past the table must give the default name and not an empty string, which
    // fixes the table's exact length.
    EXPECT_STREQ(qx5::pdTypeName(id(3, c.component, c.slots)), "PD_TYPE_DEFAULT");
    slots += c.slots;
    empty += c.slots - c.named;
  }
  // The totals guard the case list itself: dropping a row or mistyping a count changes a sum even
  // where the lookups of the remaining rows still pass.
  EXPECT_EQ(slots, 540u);
  EXPECT_EQ(empty, 62u);
}

std::string decode(const char* title) {
  char decoded[qx5::kPdTitleSize];
  // The fill leaves no zero byte in the buffer, so a terminator found below must have been written
  // by decodePdTitle. The search covers the first 256 bytes, which bounds the length of the text
  // as well.
  std::memset(decoded, 'Z', sizeof decoded);
  qx5::decodePdTitle(title, decoded);
  EXPECT_NE(std::memchr(decoded, 0, 256), nullptr) << title;
  return decoded;
}

// The expected component and function names come from the engine calls themselves, so these tests
// check how the title is put together and do not depend on what the engine calls a function.
std::string names(uint32_t functionId) {
  return std::string(qx5::engine::ecfGetComponentShortName(functionId)) + ", " +
         qx5::engine::ecfGetFunctionName(functionId);
}

TEST(PdTypes, TitleTextNamesTypeFunctionAndProbe) {
  EXPECT_EQ(decode("PDTYPE#0"), "PDTYPE: PD_TYPE_DEFAULT at " + names(0) + ", probe:0");
  EXPECT_EQ(decode("PDTYPE#0x18100006#123#-1"), "PDTYPE: PD_TYPE_SQLB_BPCB at " + names(123) + ", probe:-1");
  // Type 61 has an empty name, which leaves two blanks before "at"; it is not replaced by the
  // default name as type 66 is.
  EXPECT_EQ(decode("PDTYPE#61"), "PDTYPE:  at " + names(0) + ", probe:0");
  EXPECT_EQ(decode("PDTYPE#66#0x10002"), "PDTYPE: PD_TYPE_DEFAULT at " + names(0x10002) + ", probe:0");
  // Garbage and overflowing numbers still give a whole text.
  EXPECT_EQ(decode("PDTYPE#zz#yy"), "PDTYPE: PD_TYPE_DEFAULT at " + names(0) + ", probe:0");
  // The probe has far more digits than 32 bits can hold and is expected to stop at the largest
  // signed value, with the rest of the text intact.
  EXPECT_EQ(decode("PDTYPE#1#1#99999999999999999999999999999999"),
            "PDTYPE: PD_TYPE_PTR at " + names(1) + ", probe:2147483647");
}

// A formatting call that writes nothing, and one that writes a fixed text.
int32_t writesNothing(uint32_t, uint32_t, const qx5::Bytes&, char*, uint32_t, int32_t, const char*, const char*) {
  return 0;
}
// The callback is a plain function pointer and cannot carry state, so writesText leaves the
// arguments it got here for the test to read after the call.
uint32_t gSeenId, gSeenLength, gSeenSize;
int32_t writesText(uint32_t typeId, uint32_t length, const qx5::Bytes&, char* buffer, uint32_t size, int32_t,
                   const char*, const char*) {
  gSeenId = typeId;
  gSeenLength = length;
  gSeenSize = size;
  std::strcpy(buffer, "earlier record text");
  return 0;
}

TEST(PdTypes, RecordTextIsTheEngineTextAndCarriageReturnNewline) {
  const uint8_t bytes[5] = {1, 2, 3, 4, 5};
  qx5::Bytes data(bytes, 5);
  qx5::Out out;
  // The type id must arrive as parsed from the title and the length as the size of the data, 5.
  // The size passed for the buffer is 1048576, that is 1 MiB.
  qx5::formatPdRecordWith(out, data, "PDTYPE#0x18100006#1#2", writesText);
  EXPECT_EQ(out.text(), "earlier record text\r\n");
  EXPECT_EQ(gSeenId, 0x18100006u);
  EXPECT_EQ(gSeenLength, 5u);
  EXPECT_EQ(gSeenSize, 1048576u);
  // The next record's call writes nothing: none of the earlier text shows.
  out.clear();
  // The order matters: this call follows one that left text behind. As writesNothing does not
  // touch the buffer, it has to be emptied before the call for the line end alone to appear.
  qx5::formatPdRecordWith(out, data, "PDTYPE#1", writesNothing);
  EXPECT_EQ(out.text(), "\r\n");
}

TEST(PdTypes, EngineStandInNamesTheCallAndShowsTheRecord) {
  const uint8_t bytes[4] = {'a', 'b', 'c', 'd'};
  qx5::Out out;
  qx5::formatPdRecord(out, qx5::Bytes(bytes, 4), "PDTYPE#0x18100006");
  const std::string& t = out.text();
  EXPECT_EQ(t.rfind("[engine formatter pdInvokeFmtFnc(typeId=0x18100006, length=4, size=1048576, 0, \"\", \"\")", 0), 0u)
      << t;
  // The record's bytes are shown as hex in groups of two bytes, so "abcd" appears as 6162 6364.
  EXPECT_NE(t.find("6162 6364 "), std::string::npos) << t;
  EXPECT_EQ(t.substr(t.size() - 2), "\r\n");
}

TEST(PdTypes, LargeRecordTextStaysInsideTheBuffer) {
  // At 4 MiB the record is four times the size of the text buffer, so its hex text cannot fit and
  // has to be cut.
  std::vector<uint8_t> big(4u << 20, 0x41);
  qx5::Out out;
  qx5::formatPdRecord(out, qx5::Bytes(big.data(), static_cast<uint32_t>(big.size())), "PDTYPE#4");
  // The limit is the 1048576-byte buffer less one byte for the terminator, plus the carriage
  // return and newline added after it.
  EXPECT_LE(out.text().size(), 1048575u + 2u);
  EXPECT_EQ(out.text().substr(out.text().size() - 2), "\r\n");
}

TEST(PdTypes, DispatcherShowsTheDecodedTitleAndNeverTheTable) {
  const uint8_t bytes[2] = {0, 1};
  qx5::Out out;
  // A 48-character title with no end inside the field; the id is invalid.
  std::string title = "PDTYPE#" + std::string(41, '9');
  qx5::dispatchRecord(out, 0, 0, 0x100, qx5::Bytes(bytes, 2), title, "2026-01-01");
  const std::string& t = out.text();
  // The title line shows the decoded text without its leading "PDTYPE: ".
  EXPECT_NE(t.find("Control Block Title: PD_TYPE_DEFAULT at " + names(0) + ", probe:0\n"), std::string::npos) << t;
  // The engine still gets the overflowed id as it was parsed, although the title shows the default
  // name for it.
  EXPECT_NE(t.find("[engine formatter pdInvokeFmtFnc(typeId=0xFFFFFFFF, length=2,"), std::string::npos) << t;
}

}  // namespace
