#include "pdtypes.h"

#include "fmt.h"
#include "platform/engine.h"

namespace qx5 {

void decodePdTitle(std::string_view title, char (&decoded)[kPdTitleSize]) {
  std::string_view id = title.substr(title.size() < 7 ? title.size() : 7);
  snfmt(decoded, "PDTYPE: %s", id);
}

void formatPdRecord(Out& out, const Bytes& data, const char* decoded) {
  engine::engineFormatterStandIn(out, "pdInvokeFmtFnc", decoded, data);
  out.write("\r\n");
}

}  // namespace qx5
