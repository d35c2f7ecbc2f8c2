// The memory tuner's shared memory area.
#include "sqb/sqlb_stmm_shm.h"

#include <cstring>

namespace qx5 {

namespace {

// Prints the tuner segment in three passes over the same bytes: a raw dump of the whole, the
// header fields, then the element stream. An element, like the stream's own head, starts with 16
// bytes: an 8-byte size that counts those 16 too, then an 8-byte type. The walk steps from size to
// size, collects the types it met as bits and stops at the first element it cannot accept.
// Corruption shows in the text alone; the formatter still returns 0.
constexpr uint32_t kElementHead = 16;

// Element types of the stream.
constexpr uint64_t kStreamHeadType = 1;
constexpr uint64_t kBenefitType = 2;
constexpr uint64_t kDatabaseNameType = 4;
constexpr uint64_t kInstanceNameType = 8;
constexpr uint64_t kNodeNumberType = 16;
constexpr uint64_t kExpiryTimeType = 32;
// The sum of the five element bits, 2 + 4 + 8 + 16 + 32, without the head's bit 1. Types must stay
// single bits, since the walk ORs them together.
constexpr uint64_t kAllElementTypes = 62;

// A little-endian value of `width` bytes at off; bytes missing from the
// view read as 0.
uint64_t readPartial(const Bytes& b, uint64_t off, unsigned width) {
  uint64_t v = 0;
  // The byte is widened before the shift because it moves by up to 56 bits, too far for an int.
  // Stored bytes 02 01 give 0x0102, which is 258.
  for (unsigned k = 0; k < width; ++k) v |= static_cast<uint64_t>(b.u8(off + k)) << (8 * k);
  return v;
}

void writeRaw(Out& out, const Bytes& b, uint64_t off, uint32_t n) {
  // The characters go out as they are, NULs included; missing bytes as NULs.
  const Bytes s = b.sub(off, n);
  out.write(reinterpret_cast<const char*>(s.data()), s.size());
  if (s.size() < n) out.fill('\0', n - s.size());
}

}  // namespace

void printStmmBinaryDump(Out& out, uint32_t length, const Bytes& bytes) {
  static const char kHex[] = "0123456789abcdef";
  char row[16 * 2 + 4 + 9 + 16 + 1];
  size_t k = 0;
  // Counting from 1 lets i % 16 == 0 mean that a row is complete. That test comes before the one
  // for 4, so the 16th byte gets the 9 blanks and no extra one.
  for (uint32_t i = 1; i <= length; ++i) {
    const uint8_t b = bytes.u8(i - 1);
    row[k++] = kHex[b >> 4];
    row[k++] = kHex[b & 0xF];
    if (i % 16 == 0) {
      std::memset(row + k, ' ', 9);
      k += 9;
      for (uint32_t c = i - 16; c < i; ++c) row[k++] = static_cast<char>(bytes.u8(c));
      row[k++] = '\n';
      out.write(row, k);
      k = 0;
    } else if (i % 4 == 0) {
      row[k++] = ' ';
    }
  }
  const uint32_t r = length % 16;
  if (r != 0) {
    out.write(row, k);
    // A short last row of r bytes gets 26 - r blanks before its characters: 14 for the 12-byte
    // pads of the header.
    out.fill(' ', 17 - r + 9);
    for (uint32_t c = length - r; c < length; ++c) out.put(static_cast<char>(bytes.u8(c)));
    out.put('\n');
  }
  out.put('\n');
}

void printStmmSharedMemHeader(Out& out, const Bytes& segment) {
  out.write("pFirstWall: ");
  writeRaw(out, segment, 0, 16);
  out.put('\n');
  out.printf("version: %u\n", segment.u32(16));
  out.write("pad2 binary dump: \n");
  printStmmBinaryDump(out, 12, segment.sub(20, 12));
  out.write("vLatch binary dump: \n");
  printStmmBinaryDump(out, 64, segment.sub(32, 64));
  out.write("pSecondWall: ");
  writeRaw(out, segment, 96, 16);
  out.put('\n');
  out.printf("latchOwnerPID %u  \n", segment.u32(112));
  out.write("pad5 binary dump: \n");
  printStmmBinaryDump(out, 12, segment.sub(116, 12));
  out.write("pad binary dump: \n");
  // This pad ends at 128 + 384 = 512, which is kStmmStreamOffset, so header and stream meet
  // without a gap.
  printStmmBinaryDump(out, 384, segment.sub(128, 384));
  out.put('\n');
}

void parseStmmBenefitStream(Out& out, const Bytes& streamIn) {
  const Bytes stream = streamIn.sub(0, kStmmStreamLimit);
  const uint64_t streamSize = stream.u64(0);
  const uint64_t headType = stream.u64(8);
  if (streamSize > kStmmStreamLimit) {
    out.printf("Found invalid element with size: %I64u. Memory segment corrupted\n\n", streamSize);
    return;
  }
  if (headType != kStreamHeadType) {
    out.printf("Found invalid type: %016I64X where header should be. Memory segment corrupted\n\n", headType);
    return;
  }
  out.write("\n\nParsing shared memory segment...\n\n");
  // Positions count from the head; the segment ends kStmmStreamLimit bytes
  // after it (or where the bytes handed in end).
  const uint64_t segmentEnd = stream.size();
  // The stated size includes the head. A stream of 16 therefore skips the loop and is reported for
  // its missing types, while a size below 16 ends in the mismatch message.
  const uint64_t end = streamSize;
  uint64_t types = 0;
  uint64_t pos = kElementHead;
  while (pos < end) {
    const uint64_t left = segmentEnd > pos ? segmentEnd - pos : 0;
    const uint64_t size = readPartial(stream, pos, 8);
    // The bound is the segment's end, not the stream's stated end: an element may run past end,
    // and the check after the loop then reports the mismatch. With size at most left, pos + size
    // cannot overflow.
    if (left < kElementHead || size > left) {
      out.printf("Found element with size: %I64u.  Size exceeds buffer length.  Segment corrupted\n\n", size);
      return;
    }
    if (size < kElementHead) {
      // A size that does not cover its own head cannot advance the walk.
      out.printf("Found element with size: %I64u.  Size is smaller than the element head.  Segment corrupted\n\n",
                 size);
      return;
    }
    const uint64_t type = stream.u64(pos + 8);
    const Bytes payload = stream.sub(pos + kElementHead, size - kElementHead);
    switch (type) {
      case kStreamHeadType:
        break;
      case kBenefitType: {
        const uint64_t w = readPartial(payload, 0, 8);
        double d;
        std::memcpy(&d, &w, sizeof d);
        out.printf("Found benefit entry: %f\n\n", d);
        break;
      }
      case kDatabaseNameType:
        // The payload's size limits the text, so a name without a NUL stops where its element
        // stops.
        out.printf("Found database name: %s\n\n", payload.text(0, payload.size()));
        break;
      case kInstanceNameType:
        out.printf("Found instance name: %s\n\n", payload.text(0, payload.size()));
        break;
      case kNodeNumberType:
        // The two bytes are sign-extended: stored FF FF prints as -1.
        out.printf("Found node number: %d\n\n", static_cast<int32_t>(static_cast<int16_t>(readPartial(payload, 0, 2))));
        break;
      case kExpiryTimeType:
        out.printf("Found expiry time (Seconds): %u\n\n", static_cast<uint32_t>(readPartial(payload, 0, 4)));
        break;
      default:
        out.write("Found invalid type\n\n");
        return;
    }
    // A repeated type leaves the mask as it was, so duplicates go unreported; an absent type
    // leaves its bit clear and fails the final comparison with 62.
    types |= type;
    pos += size;
  }
  if (pos != end)
    out.write("Size mismatch in one or more elements \n\n");
  else if (types != kAllElementTypes)
    out.write("Couldn't parse all elements.  STMM global benefit structure corrupted. \n\n");
}

int32_t fmt_STMM_SHARED_MEM_AREA_PD(Out& out, Bytes data) {
  out.write("Dumping entire memory segment in binary before attempting to parse elements:\n\n");
  // The length comes from the layout, not from the data: a shorter record still gives 256 rows,
  // with zeros for the missing bytes.
  printStmmBinaryDump(out, kSTMM_SHARED_MEM_AREA_PD.size, data);
  out.write("\n\nFinished binary dump\n");
  out.write("Printing shared memory header: \n");
  printStmmSharedMemHeader(out, data);
  out.write("\nPrinting shared memory data stream: \n");
  parseStmmBenefitStream(out, data.sub(kStmmStreamOffset, kStmmStreamLimit));
  out.write("Finished printing shared memory data stream \n\n");
  return 0;
}

}  // namespace qx5
