#pragma once
// naval-localserver (demo world) and naval-client as child processes: the server on a free port
// with its data in a fresh folder, the client pointed at it with the CA file the server printed,
// playing a script and printing its reports (app/client_script.h), its settings in a folder of
// the test's own.
//
//   ServerProcess server(folder);
//   ClientRun run = run_client(server, folder, {"--headless"}, "click /LoginCanvas/...\nreport /Canvas");
//   EXPECT_EQ(run.exit_code, 0);
//   const Report* r = run.last_report("/Canvas/OyunIciPanel");
//
// Two clients at once: start_client() each in a folder of its own, then finish_client() each.

#include <SDL_image.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/rect.h"
#include "tests/e2e/child_process.h"
#include "tests/e2e/server_process.h"

namespace e2e_client {

// The demo world's account (tools/localserver/demo/demo_login.txt).
inline constexpr const char* kDemoUser = "kaptan";
inline constexpr const char* kDemoPassword = "denizci42";

using e2e::ServerProcess;

// How many of the lines start with `start`.
inline int count_starting(const std::vector<std::string>& lines, const std::string& start) {
  int n = 0;
  for (const auto& l : lines) n += l.rfind(start, 0) == 0;
  return n;
}

// One "report PATH active=A rect=X Y W H world=X Y Z text=T" line of the client.
struct Report {
  std::string path;
  bool active = false;
  platform::Rect rect;  // screen pixels, origin bottom left
  std::string text;
};

struct ClientRun {
  int exit_code = -1;
  std::vector<std::string> lines;  // everything it printed on stdout
  std::vector<Report> reports;

  const Report* last_report(const std::string& path) const {
    for (auto it = reports.rbegin(); it != reports.rend(); ++it)
      if (it->path == path) return &*it;
    return nullptr;
  }
};

inline std::optional<Report> parse_report(const std::string& line) {
  const std::string head = "report ";
  if (line.rfind(head, 0) != 0) return std::nullopt;
  const size_t active = line.find(" active=", head.size());
  const size_t rect = line.find(" rect=", head.size());
  const size_t text = line.find(" text=", head.size());
  if (active == std::string::npos || rect == std::string::npos || text == std::string::npos) return std::nullopt;
  Report r;
  r.path = line.substr(head.size(), active - head.size());
  r.active = line.compare(active + 8, 1, "1") == 0;
  if (std::sscanf(line.c_str() + rect + 6, "%f %f %f %f", &r.rect.x, &r.rect.y, &r.rect.w, &r.rect.h) != 4)
    return std::nullopt;
  r.text = line.substr(text + 6);
  return r;
}

// Starts a program with stdout in `out_file`. Returns its process id, or -1.
inline pid_t start_program(const std::vector<std::string>& argv, const std::filesystem::path& out_file) {
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (::getppid() != parent) ::_exit(127);
  const int fd = ::open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) ::_exit(127);
  ::dup2(fd, STDOUT_FILENO);
  ::close(fd);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  ::execv(args[0], args.data());
  ::_exit(127);
}

// Waits for a started program's end (at most `timeout` seconds, then it is killed). Returns its
// exit code, or -1 when it was killed, died by a signal or did not start.
inline int wait_for_program(pid_t pid, double timeout) {
  if (pid < 0) return -1;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(timeout * 1000));
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A client started on its script; finish_client() waits for it and reads what it printed.
struct StartedClient {
  pid_t pid = -1;
  std::filesystem::path out_file;
};

// Starts the client with the script and arguments given, connected to `server`. Its script,
// output and settings (folder/config) live in `folder`, so clients of different folders can run
// at the same time.
inline StartedClient start_client(const ServerProcess& server, const std::filesystem::path& folder,
                                  std::vector<std::string> args, const std::string& script) {
  const std::filesystem::path script_file = folder / "script.txt";
  std::ofstream(script_file) << script;
  std::filesystem::create_directories(folder / "config");
  ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);

  std::vector<std::string> argv = {NAVAL_CLIENT_PATH, "--script", script_file.string(), "--host", "127.0.0.1",
                                   "--port", std::to_string(server.port), "--ca-file", server.ca_file};
  argv.insert(argv.end(), args.begin(), args.end());
  StartedClient c{-1, folder / "client.out"};
  c.pid = start_program(argv, c.out_file);
  return c;
}

inline ClientRun finish_client(const StartedClient& c, double timeout = 90) {
  ClientRun run;
  run.exit_code = wait_for_program(c.pid, timeout);
  std::ifstream out(c.out_file);
  for (std::string line; std::getline(out, line);) {
    if (auto r = parse_report(line)) run.reports.push_back(std::move(*r));
    run.lines.push_back(std::move(line));
  }
  return run;
}

// The script lines of a first start that signs in: the user agreement accepted, the login typed
// and sent, and the daily login page that a sign-in opens closed.
inline std::string sign_in_script(const std::string& user, const std::string& password) {
  return "wait-active /LoginCanvas/KullaniciSozlesmesiPanel 15\n"
         "click /LoginCanvas/KullaniciSozlesmesiPanel/KabulEtButton\n"
         "wait-inactive /LoginCanvas/KullaniciSozlesmesiPanel 5\n"
         "type /LoginCanvas/GirisYapPanel/GirisYapKullaniciAdiInputField " + user + "\n"
         "type /LoginCanvas/GirisYapPanel/GirisYapSifreInputField " + password + "\n"
         "click /LoginCanvas/GirisYapPanel/GirisYapButton\n"
         "wait-inactive /LoginCanvas/GirisYapPanel 15\n"
         "wait-active /QuestCanvas/GunlukGirisOduluSayfasi 10\n"
         "click /QuestCanvas/GunlukGirisOduluSayfasi/Kapat\n"
         "wait-inactive /QuestCanvas/GunlukGirisOduluSayfasi 5\n";
}

// Runs several headless clients at once, each with its script and settings of its own (in
// folder/clientN), to their ends; their lines and reports in the order of the scripts.
inline std::vector<ClientRun> run_clients(const ServerProcess& server, const std::filesystem::path& folder,
                                          const std::vector<std::string>& scripts) {
  std::vector<std::unique_ptr<e2e::ChildProcess>> clients;
  for (size_t i = 0; i < scripts.size(); ++i) {
    const std::filesystem::path dir = folder / ("client" + std::to_string(i));
    std::filesystem::create_directories(dir / "config");
    std::ofstream(dir / "script.txt") << scripts[i];
    clients.push_back(std::make_unique<e2e::ChildProcess>(std::vector<std::string>{
        "/usr/bin/env", "XDG_CONFIG_HOME=" + (dir / "config").string(), NAVAL_CLIENT_PATH, "--headless", "--width",
        "1600", "--height", "900", "--host", "127.0.0.1", "--port", std::to_string(server.port), "--ca-file",
        server.ca_file, "--script", (dir / "script.txt").string()}));
  }
  std::vector<ClientRun> runs(scripts.size());
  std::vector<std::thread> readers;
  for (size_t i = 0; i < clients.size(); ++i)
    readers.emplace_back([&, i] {
      while (auto line = clients[i]->read_line(100)) {
        if (auto r = parse_report(*line)) runs[i].reports.push_back(std::move(*r));
        runs[i].lines.push_back(std::move(*line));
      }
    });
  for (std::thread& t : readers) t.join();
  return runs;
}

// Runs the client to its end (start_client, then finish_client).
inline ClientRun run_client(const ServerProcess& server, const std::filesystem::path& folder,
                            std::vector<std::string> args, const std::string& script, double timeout = 90) {
  return finish_client(start_client(server, folder, std::move(args), script), timeout);
}

// Loads a PNG the client wrote.
struct Png {
  explicit Png(const std::filesystem::path& path) : surface(IMG_Load(path.c_str())) {}
  ~Png() {
    if (surface) SDL_FreeSurface(surface);
  }
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  SDL_Surface* surface;
};

}  // namespace e2e_client
