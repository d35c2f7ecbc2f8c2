/*
 * Turns the command line into one formatting run and its exit code. runMain parses the arguments
 * and either prints the usage text or passes the options to run, which opens the dump, then the
 * output, and picks the APM or the FFDC reader. Messages go to the console and formatted text to
 * the output file, or both to the console with -s. Errors thrown by a reader end in run, so output
 * written so far is still flushed.
 */
#include "cli.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "apm_reader.h"
#include "ffdc_reader.h"
#include "out.h"
#include "platform/engine.h"

namespace qx5 {

namespace {

// Printed by the usage text, left to right and row by row.
constexpr KnownDataType kKnownDataTypes[] = {
    {"SQLD_TCB", 880},          {"SQLD_TCB_LONG", 612},        {"SQLD_TCB_CSL", 248},
    {"SQLD_IXCB (full)", 1840}, {"SQLD_IXCB (base)", 300},     {"SQLI_IDXCB", 156},
    {"COMP_FUNC_VECT", 20},     {"COMP_FUNC_ELEMENT", 24},     {"SQLD_IDEF", 8},
    {"SQLD_KDEF", 12},          {"SQLD_FIELD", 6},             {"SQLD_KEY", 1284},
    {"SQLD_IXKEY", 4},          {"SQLZ_VALUE", 20},            {"SQLD_CCB", 1560},
    {"SQLD_DFM_WORK", 1096},    {"SQLI_IXPCR", 720},           {"SQLI_SCAN", 40},
    {"SQLI_CB", 3248},          {"SQLP_LRH", 32},              {"SQLP_LRB", 48},
    {"SQLI_FRPG_HDR1", 40},     {"SQLI_FRPGMAP_DESC", 60},     {"SQLP_TENTRY", 2952},
    {"SQLE_ACB", 7144},         {"SQLI_PAGE_DESC", 192},       {"SQLB_FIX_CB", 128},
    {"SQLB_OBJECT_DESC", 68},   {"SQLB_OBJECT_DESC_HEAD", 48}, {"SQLB_OBJECT", 12},
    {"SQLD_DEBUG_CB", 244},     {"SQLI_FRPG_HDR2", 80},        {"SQLD_REORG_CB", 52584},
    {"SQLD_REORGLONG_CB", 2600}, {"SQLD_OLR_CB", 34608},       {"SQLD_APP_CB", 656},
    {"SQLD_TRAN_CB", 92},       {"SQLD_CLOSECACHE_CB", 68},    {"SQLD_AGENT_CB", 264},
    {"SQLD_LFM_WORK", 344},     {"SQLDX_LWA", 744},            {"SQLDCSL_WA", 392},
    {"SQLDCSL_RSVCB (base)", 504}, {"SQLDCSL_DPG_DATA", 22},   {"SQLD_RCT_CB", 116},
    {"SQLD_EXTMAP_CB", 12},     {"SQLD_RCT_KEYPART", 32},
};

}  // namespace

std::span<const KnownDataType> knownDataTypes() { return kKnownDataTypes; }

namespace {

constexpr const char* kUsageLines[] = {
    "\nDIAGNOSTIC DUMP FORMATTER\n\n",
    "Usage:\tvextool PROCESS_ID.dmp\n",
    "\tqx5fdump PROCESS_ID.dmp [outfile] [-h] [-s] [-a|-n] [-f]\n",
    "Description:\n",
    "\tThis is a simple utility to format a hex dump file from\n",
    "\tthe FFDC and APM diagnostic dump features.\n\n",
    "\tThe first argument (always required) is the .dmp file\n",
    "\tthat the hex information is read from.  The file will be\n",
    "\tlooked for in the current directory and then in the\n",
    "\tqx5dump directory for the current instance.\n\n",
    "\tThe second argument (optional) is the name of the file\n",
    "\tthat the formatted information is written to.  If no\n",
    "\toutput file is given, the output is directed to the file\n",
    "\tPROCESS_ID.fmt.\n\n",
    "\tFlags\n",
    "\t-s :\n",
    "\tIf the -s flag is supplied the output will be directed\n",
    "\tto stdout.  This takes precedence over the second\n",
    "\t\"outfile\" parm if it was supplied as well.\n\n",
    "\t-h :\n",
    "\tUsing the -h option displays this text.\n\n",
    "\t-N, -A :\n",
    "\tThis utility also formats raw APM dump format files.\n",
    "\tRaw files are prefixed by an 'a'.  By default any\n",
    "\tfile that begins with this letter is treated as an\n",
    "\tAPM file.  In order to process a non-APM file that begins\n",
    "\twith an 'a', specify the -N option.  In order to process\n",
    "\tan APM file that does not begin with an 'a', specify\n",
    "\tthe -A option.\n\n",
    "\t-f :\n",
    "\tSpecify -f if you want to bypass the build level check.\n\n\n",
    "\tKnown data types are (size=0 means variable length):\n",
};

std::string cut(const std::string& s) { return s.size() > kMaxOutputName ? s.substr(0, kMaxOutputName) : s; }

// Gives 0 for a name without a separator, and the name's full length when it ends in one, so
// callers must check before indexing.
size_t finalComponentStart(const std::string& name) {
  size_t slash = name.find_last_of("/\\");
  return slash == std::string::npos ? 0 : slash + 1;
}

// Opens a dump for reading; only a regular file counts. The open does not
// block (a FIFO or device named as the dump is refused, not waited on).
std::FILE* openDump(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  // Testing the open descriptor rather than the path ensures that the file checked is the file
  // read.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  // Non-blocking mode served only the open; clearing it gives the reader ordinary blocking reads.
  int fl = fcntl(fd, F_GETFL);
  if (fl >= 0) fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  std::FILE* f = fdopen(fd, "rb");
  // fdopen takes over the descriptor only on success, so a failure leaves it to be closed here.
  if (!f) ::close(fd);
  return f;
}

}  // namespace

RunOptions parseArguments(int argc, const char* const* argv) {
  RunOptions o;
  bool haveDump = false;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (a[0] == '-') {
      // A lone "-" yields the terminating NUL here and is ignored like an unknown letter. The cast
      // matters because toupper is undefined for negative char values.
      switch (std::toupper(static_cast<unsigned char>(a[1]))) {
        // A and N clear each other, so the last one given wins.
        case 'A': o.apmOn = true, o.apmOff = false; break;
        case 'N': o.apmOff = true, o.apmOn = false; break;
        case 'S': o.toStdout = true; break;
        case 'D': o.detail = 1; break;
        case 'F': o.noBuildLevelCheck = true; break;
        // Returns at once; arguments after the help flag are not read.
        case 'H': case '?': o.help = true; return o;
        default: break;
      }
    } else if (!haveDump) {
      haveDump = true;
      o.dumpName = a;
      // Derived right away as the default; a later name argument simply replaces it.
      o.outputName = deriveOutputName(o.dumpName);
      o.nameBeginsWithA = nameBeginsWithA(o.dumpName);
    } else {
      o.outputName = cut(a);
    }
  }
  return o;
}

// Examples: "12.dmp" gives "12.fmt", "a.dump" gives "a.fmtp" because only three characters are
// replaced, and "x.d" gives "x.fmt". The result is cut again since a short or absent extension
// makes the name grow.
std::string deriveOutputName(const std::string& dumpName) {
  std::string name = cut(dumpName);
  size_t start = finalComponentStart(name);
  size_t dot = name.rfind('.');
  // A dot before the final component belongs to a directory: "run.d/dump" becomes
  // "run.d/dump.fmt".
  if (dot == std::string::npos || dot < start) return cut(name + ".fmt");
  std::string out = name.substr(0, dot + 1) + "fmt";
  if (name.size() > dot + 4) out += name.substr(dot + 4);
  return cut(out);
}

bool nameBeginsWithA(const std::string& dumpName) {
  size_t start = finalComponentStart(dumpName);
  // The length test covers an empty name and one that ends in a separator.
  return start < dumpName.size() && dumpName[start] == 'a';
}

void printUsage() {
  Out& c = console();
  for (const char* line : kUsageLines) c.write(line);
  for (const KnownDataType& t : kKnownDataTypes) c.printf("\t%-23s\t%d\n", t.name, t.size);
  c.write("\n");
}

void diagLevelCallback(int16_t* level) {
  const Bytes* krcb = engine::sqlz_krcbp;
  // Without a control block, or with one too short for the field, the caller's level stays
  // unchanged.
  if (krcb != nullptr && krcb->has(6442, 2)) *level = krcb->i16(6442);
}

const char* nameByIndex(int32_t index, const char* const* names, int32_t count) {
  if (index >= 0 && index < count) return names[index];
  return "<Invalid Value>";
}

// Searches in table order, so the first of several pairs with the same key wins.
const char* nameByKey(int32_t key, const KeyName* pairs, int32_t count) {
  if (key < count && count > 0)
    for (int32_t i = 0; i < count; ++i)
      if (pairs[i].key == key) return pairs[i].name;
  return "<Invalid Value>";
}

namespace {

// Returns 2 when a file can't be opened or the output is the input, 3 when memory runs out, the
// code carried by a RunEnd, or else the reader's result. A failed install path lookup returns its
// own code.
int run(const RunOptions& o) {
  Out& con = console();
  engine::ossOneTimeOnly();
  engine::ossSetAssertionCallback(engine::sqlzAssertFailedValist);
  engine::ossSetDiagLevelCallback(diagLevelCallback);

  std::string inputPath = o.dumpName;
  // The name is tried as typed first; only if that fails is the install path looked up.
  std::FILE* in = openDump(inputPath);
  if (!in) {
    char install[255] = {};
    int32_t rc = engine::sqloInstallPath(-1, install, sizeof install);
    if (rc != 0) {
      con.write("qx5fdump: Error determining database install path. ");
      con.printf("rc = %d\n", rc);
      return rc;
    }
    inputPath = std::string(install) + "/" + "qx5dump" + "/" + o.dumpName;
    in = openDump(inputPath);
    if (!in) {
      con.printf("qx5fdump: Unable to open input file: '%s' or '%s'.\n", o.dumpName.c_str(), inputPath.c_str());
      return 2;
    }
  }
  // From here on the guard closes the dump on every return.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> inGuard(in, std::fclose);

  std::unique_ptr<Out> file;
  if (!o.toStdout) {
    struct stat inSt {}, outSt {};
    // Equal device and inode mean the same file, even through a link or another spelling of the
    // path. This must come before the open below, whose O_TRUNC would empty the dump. An output
    // that doesn't exist yet fails stat and passes.
    if (fstat(fileno(in), &inSt) == 0 && stat(o.outputName.c_str(), &outSt) == 0 && inSt.st_dev == outSt.st_dev &&
        inSt.st_ino == outSt.st_ino) {
      con.printf("qx5fdump: Output file would overwrite the input file: '%s'.\n", o.outputName.c_str());
      return 2;
    }
    int fd = ::open(o.outputName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) {
      con.printf("qx5fdump: Unable to open output file: '%s'.\n", o.outputName.c_str());
      return 2;
    }
    file = std::make_unique<Out>(fd, true);
  }
  Out& out = file ? *file : con;

  con.printf("qx5fdump: Reading from: %s\n", inputPath.c_str());
  con.printf("          Writing to:   %s\n\n", o.outputName.c_str());

  int32_t result;
  try {
    // An explicit flag outranks the name: "a12.dmp" is read as APM unless -N is given, and
    // "12.dmp" only with -A.
    if (o.apmOn || (!o.apmOff && o.nameBeginsWithA)) {
      con.write("          File is being processed in APM format\n\n");
      result = formatAPMDumpFile(inputPath.c_str(), in, out, o.detail, o.noBuildLevelCheck);
    } else {
      result = formatFFDCDumpFile(inputPath.c_str(), in, out, o.detail, o.noBuildLevelCheck);
    }
  } catch (const RunEnd& end) {
    // A reader throws this from deep inside its walk, for instance with code 4 after an unexpected
    // read condition. Catching it here lets the flush and close below still run.
    result = end.code;
  } catch (const std::bad_alloc&) {
    con.write("Unable to allocate enough memory.\n");
    result = 3;
  }
  // Formatted text first, then any message, so that both reach their files.
  out.flush();
  // With -s there is no file to close.
  if (file) file->close();
  return result;
}

}  // namespace

int runMain(int argc, const char* const* argv) {
  RunOptions o = parseArguments(argc, argv);
  int rc;
  // Flags without a dump name, such as "-s" alone, also lead to the usage text and exit code 0.
  if (argc <= 1 || o.help || o.dumpName.empty()) {
    printUsage();
    rc = 0;
  } else {
    rc = run(o);
  }
  // Placed after both branches so that the usage text and the messages from every early return in
  // run are written out.
  console().flush();
  return rc;
}

}  // namespace qx5
