// Runs the real qx5fdump binary in a scratch directory, for tests whose
// subject is the exit code, the files the run creates or its messages.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace qx5test {

struct ProgramResult {
  int code = -1;    // exit code, -1 when the program did not exit normally
  std::string out;  // standard output
};

class ProgramDir : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("TMPDIR");
    std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/qx5run.XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    if (!dir_.empty()) std::system(("rm -rf '" + dir_ + "'").c_str());
  }

  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  bool exists(const std::string& name) const {
    struct stat st {};
    return ::stat(path(name).c_str(), &st) == 0;
  }
  void mkdir(const std::string& name) const { ASSERT_EQ(::mkdir(path(name).c_str(), 0755), 0) << name; }
  void writeFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream f(path(name), std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(static_cast<bool>(f)) << name;
  }
  std::string readFile(const std::string& name) const {
    std::ifstream f(path(name), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  // Runs the program in the scratch directory. `env` sets (a value) or
  // removes (nullopt) environment variables for the child only.
  ProgramResult run(const std::vector<std::string>& args,
                    const std::map<std::string, std::optional<std::string>>& env = {}) const {
    const std::string capture = dir_ + "/.stdout";
    pid_t pid = ::fork();
    if (pid == 0) {
      int fd = ::open(capture.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0 || ::chdir(dir_.c_str()) != 0) ::_exit(121);
      ::dup2(fd, 1);
      for (const auto& [k, v] : env) {
        if (v)
          ::setenv(k.c_str(), v->c_str(), 1);
        else
          ::unsetenv(k.c_str());
      }
      std::vector<char*> argv{const_cast<char*>(QX5FDUMP_BINARY)};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(QX5FDUMP_BINARY, argv.data());
      ::_exit(122);
    }
    ProgramResult r;
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.code = WEXITSTATUS(status);
    r.out = readFile(".stdout");
    return r;
  }

  std::string dir_;
};

}  // namespace qx5test
