// Small records that the dispatcher formats itself: single values of a
// dumped section and its request (creator, package, section number,
// instruction pointer, request type, update bitmap, informational text),
// the cursor and common information of a section, and the map of nodes
// from which replies are expected.
#pragma once

#include "engn/sqt/fields.h"
#include <cstdint>

#include "bytes.h"
#include "out.h"

namespace qx5 {

constexpr uint32_t kCommonSectionInfoSize = 174;
constexpr uint32_t kReplyNodeMapSize = 134;
constexpr int32_t kReplyNodeMapLastNode = 1000;

// "CREATOR", "PACKAGE": the record's bytes as a text.
int32_t fmt_NameText(Out& out, Bytes data);
// "instruction ptr": "0x%p" of the pointer at 0.
int32_t fmt_InstructionPtr(Out& out, Bytes data);
// "SECTION NUMBER": the int16 at 0.
int32_t fmt_SectionNumber(Out& out, Bytes data);
// "REQUEST TYPE": the name of the request type at 0.
int32_t fmt_RequestType(Out& out, Bytes data);
// "update bit map": "0x" and every byte as "%x".
int32_t fmt_UpdateBitMap(Out& out, Bytes data);
// "informational text for dump".
int32_t fmt_InformationalText(Out& out, Bytes data);
int32_t fmt_SectionCursorInfo(Out& out, Bytes data);
int32_t fmt_CommonSectionInfo(Out& out, Bytes data);
inline constexpr Layout kCommonSectionInfo{"COMMON SECTION INFO", 174};
int32_t fmt_REPLY_NODE_MAP(Out& out, Bytes data);
inline constexpr Layout kREPLY_NODE_MAP{"REPLY_NODE_MAP", 134};

}  // namespace qx5
