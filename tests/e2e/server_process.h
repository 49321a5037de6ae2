#pragma once
// naval-localserver as a child process with its demo world (and the world's options), on a free
// port with its data in the given folder: the port and the CA file it printed.
//
//   e2e::ServerProcess server(folder);
//   ASSERT_TRUE(server.ok());
//   ... connect to 127.0.0.1:server.port, trusting server.ca_file ...

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/child_process.h"

namespace e2e {

struct ServerProcess {
  // `options` are the world's "--set KEY=VALUE" pairs.
  // options are "--set" values; arguments go on the command line as they are ("--scenario", FILE).
  explicit ServerProcess(const std::filesystem::path& folder, const std::vector<std::string>& options = {},
                         const std::vector<std::string>& arguments = {}) {
    std::vector<std::string> argv{NAVAL_LOCALSERVER_PATH, "--port", "0", "--data", (folder / "server").string()};
    for (const std::string& o : options) argv.insert(argv.end(), {"--set", o});
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    process = std::make_unique<ChildProcess>(std::move(argv));
    // Lines before these two (the network layer's own) are skipped.
    for (int i = 0; i < 10 && (port == 0 || ca_file.empty()); ++i) {
      std::optional<std::string> line = process->read_line(10);
      if (!line) break;
      const std::string listening = "listening on 127.0.0.1:", ca = "CA file: ";
      if (line->rfind(listening, 0) == 0) port = std::atoi(line->c_str() + listening.size());
      if (line->rfind(ca, 0) == 0) ca_file = line->substr(ca.size(), line->find(" (", ca.size()) - ca.size());
    }
  }
  bool ok() const { return port > 0 && std::filesystem::exists(ca_file); }

  // Its request lines so far ("request NAME ARGS"); what it printed is kept in lines.
  std::vector<std::string> requests() {
    while (auto line = process->read_line(0.5)) lines.push_back(*line);
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l.rfind("request ", 0) == 0) out.push_back(l);
    return out;
  }

  std::unique_ptr<ChildProcess> process;
  int port = 0;
  std::string ca_file;
  std::vector<std::string> lines;
};

}  // namespace e2e
