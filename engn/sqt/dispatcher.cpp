/*
 * Turns one dump record into text: a banner, a formatted body and a closing separator.
 * dispatchRecord starts a fresh format context and picks one of three bodies: a PD record, the
 * formatter of the first matching route, or fallback rows. callRoute stands between the lookup and
 * the formatter and checks the record's length first. The title index is built on the first lookup
 * and shared by later ones.
 */
#include "dispatcher.h"

#include <cstring>

#include "bounds.h"
#include "hexrows.h"
#include "pdtypes.h"
#include "routes.h"

namespace qx5 {

// The map keys and the stored span point into the table's own storage, so the table must outlive
// the index. emplace leaves an existing key alone, so a repeated title keeps its lower row.
RouteIndex::RouteIndex(std::span<const Route> table) : table_(table) {
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i].test.prefixLen == 0)
      exact_.emplace(std::string_view(table[i].test.text), i);
    else
      prefixes_.push_back(i);
  }
}

const Route* RouteIndex::find(std::string_view title) const {
  size_t best = table_.size();
  auto it = exact_.find(title);
  if (it != exact_.end()) best = it->second;
  for (size_t i : prefixes_) {
    // prefixes_ holds rows in ascending order, so the scan can stop here. With an exact hit at row
    // 40 and prefixes at rows 12 and 55, row 12 is tested; if it fails, 55 ends the loop and row
    // 40 wins.
    if (i >= best) break;
    const TitleTest& test = table_[i].test;
    // The length test comes first so that memcmp does not read past a short title.
    if (title.size() >= test.prefixLen && std::memcmp(title.data(), test.text, test.prefixLen) == 0) {
      best = i;
      break;
    }
  }
  return best < table_.size() ? &table_[best] : nullptr;
}

const Route* findRoute(std::string_view title) {
  static const RouteIndex index(titleTable());
  return index.find(title);
}

void callRoute(const Route& route, Out& out, FormatContext& ctx, const Bytes& data, uint32_t address,
               const char* title, int32_t detail) {
  if (data.size() < route.needSize) {
    writeShortRecord(out, data, route.needSize);
    return;
  }
  // Rounds down: 100 bytes of 24-byte elements give a count of 4. An element size of 0 gives 0
  // instead of a division by zero.
  uint32_t count = route.elemSize ? data.size() / route.elemSize : 0;
  RouteCall call{out, ctx, data, address, title, detail, route, count};
  route.call(call);
}

namespace routes {
void callElementArray(const RouteCall& c, int32_t (*each)(Out&, FormatContext&, Bytes), const char* target) {
  const char* name = std::strncmp(target, "fmt_", 4) == 0 ? target + 4 : target;
  uint32_t size = c.route.elemSize;
  // Unlike the rounded count in callRoute, a partial last element rejects the whole record here.
  // Empty data passes and prints nothing.
  if (size == 0 || c.data.size() % size != 0) {
    c.out.printf("Data is not formatted because size is not multiple of %s size.\n", name);
    return;
  }
  uint32_t n = c.data.size() / size;
  if (n > 1) c.out.printf("Number of %s entry being dumped: %u\n\n", name, n);
  for (uint32_t k = 0; k < n; ++k) each(c.out, c.ctx, c.data.sub(static_cast<uint64_t>(k) * size, size));
}

void writeRecordAfterValue(const RouteCall& c) { writeLayoutARows(c.out, c.data); }
}  // namespace routes

namespace {
FormatContextObserver contextObserver = nullptr;
}  // namespace

FormatContextObserver setFormatContextObserver(FormatContextObserver observer) {
  FormatContextObserver previous = contextObserver;
  contextObserver = observer;
  return previous;
}

void writeRecordSeparator(Out& out) {
  out.write("\n========================================");
  out.write("========================================\n");
}

int32_t dispatchRecord(Out& out, int32_t detail, uint8_t /*noBuildLevelCheck*/, uint32_t address, const Bytes& data,
                       std::string_view title, std::string_view date) {
  FormatContext ctx;
  initFormatContext(&ctx);
  char decoded[kPdTitleSize] = {};
  // The title as a NUL-terminated text: the whole 48-byte field when it
  // holds no NUL.
  char titleText[49] = {};
  size_t tn = title.size() < 48 ? title.size() : 48;
  std::memcpy(titleText, title.data(), tn);
  std::string_view shown(titleText, tn);

  const bool pd = shown.substr(0, 7) == "PDTYPE#";
  if (pd) {
    decodePdTitle(shown, decoded);
    size_t dl = strnlen(decoded, sizeof decoded);
    // Drops the first 8 characters of the decoded text from the banner title; a text of 8 or fewer
    // shows as empty.
    shown = dl > 8 ? std::string_view(decoded + 8, dl - 8) : std::string_view();
  }
  out.printf("\nDate of dump: %s\nControl Block Address: 0x%08X\nControl Block Title: %s\nSize of data being dumped: %u\n\n",
             date, address, shown, data.size());

  // decoded stays zeroed for ordinary titles, so they go on to the route table. A PDTYPE# title
  // that decodes to something else skips the table and prints as fallback rows.
  if (std::strncmp(decoded, "PDTYPE:", 7) == 0) {
    formatPdRecord(out, data, std::string_view(titleText, tn));
  } else if (!pd) {
    const Route* r = findRoute(std::string_view(titleText, tn));
    if (r)
      callRoute(*r, out, ctx, data, address, titleText, detail);
    else
      writeFallbackRows(out, data);
  } else {
    writeFallbackRows(out, data);
  }
  if (contextObserver) contextObserver(ctx);
  writeRecordSeparator(out);
  return 0;
}

}  // namespace qx5
