// The command line and the life of one run.
#pragma once

#include <span>

#include <cstdint>
#include <string>

namespace qx5 {

// A data type the usage text names, with the size it gives (0: variable
// length).
struct KnownDataType {
  const char* name;
  int32_t size;
};
std::span<const KnownDataType> knownDataTypes();

struct RunOptions {
  bool toStdout = false;
  bool apmOn = false;
  bool apmOff = false;
  int32_t detail = 0;
  bool noBuildLevelCheck = false;
  bool help = false;
  std::string dumpName;    // as typed
  std::string outputName;  // at most 254 characters
  bool nameBeginsWithA = false;
};

constexpr size_t kMaxOutputName = 254;

// Reads the arguments (argv[1] on). Options are "-" and one letter in either
// case; the first other argument is the dump name, later ones the output.
RunOptions parseArguments(int argc, const char* const* argv);

// The output name derived from a dump name: "fmt" over the three characters
// after the last "." of the final path component; a final component without
// "." gets ".fmt" appended.
std::string deriveOutputName(const std::string& dumpName);

// True when the final path component of the name begins with a lower-case
// "a" (the name of an APM raw dump).
bool nameBeginsWithA(const std::string& dumpName);

void printUsage();

// The diagnostic-level callback registered with the engine.
void diagLevelCallback(int16_t* level);

// Name lookups that no path of the program calls.
struct KeyName {
  int32_t key;
  const char* name;
};
const char* nameByIndex(int32_t index, const char* const* names, int32_t count);
const char* nameByKey(int32_t key, const KeyName* pairs, int32_t count);

// One whole run; the result is the process exit code.
int runMain(int argc, const char* const* argv);

}  // namespace qx5
