/*
 * Checks that settings survive on disk whatever happens to the file or the process. Most tests
 * change values through one PrefsStore and read them back through a second one on the same path,
 * so that the answer comes from the file and not from memory. Others put a broken, foreign or
 * blocked file in place first and look at the defaults, the log and the copy set aside. One forks
 * children that save without pause and kills them, and the last checks how the default path is
 * chosen.
 */
#include "platform/store/prefs_store.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/device/console.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using platform::ConsoleCapture;
using platform::LogLevel;
using platform::PrefsStore;

namespace {

// Each test gets a temporary folder of its own. The prefs file lies in a subfolder "app" that
// SetUp does not create, so a first save has to make it.
class PrefsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(tmp_.path().empty());
    dir_ = tmp_.path();
    file_ = dir_ / "app" / "prefs.json";
  }

  // Creates the folders on the way and writes the bytes exactly as given, which the tests with
  // malformed content rely on.
  void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Finds files whose names start with the prefix: rfind with position 0 can match only at the
  // beginning. The parent folder must exist, or directory_iterator throws.
  std::vector<fs::path> corrupt_copies() {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(file_.parent_path()))
      if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) out.push_back(e.path());
    return out;
  }

  test_support::TempFolder tmp_{"prefs-test"};
  fs::path dir_;
  fs::path file_;
};

TEST_F(PrefsStoreTest, ValuesSurviveSaveAndReload) {
  {
    PrefsStore prefs(file_);
    prefs.set_string("language", "Turkish");
    prefs.set_int("KullaniciSozlesmesi", 1);
    prefs.set_int("SkillBarSlot3", -7);
    prefs.set_float("KameraKaydirmaHizi", -0.4f);
    prefs.set_float("zoomslidervalue", 5.0f);
    prefs.set_string("beniHatirlaToggleKullaniciAdi", "Kaptan \xc3\x9c\xc3\xa7");
    ASSERT_TRUE(prefs.save());
    EXPECT_FALSE(prefs.dirty());
  }
  // The comma after the digits matters: -0.4f widened to double would print as
  // -0.4000000059604645, and the search would fail.
  EXPECT_NE(read(file_).find("-0.4,"), std::string::npos) << read(file_);  // the float's shortest text

  PrefsStore prefs(file_);
  EXPECT_EQ(prefs.get_string("language", "English"), "Turkish");
  EXPECT_EQ(prefs.get_int("KullaniciSozlesmesi"), 1);
  EXPECT_EQ(prefs.get_int("SkillBarSlot3"), -7);
  EXPECT_EQ(prefs.get_float("KameraKaydirmaHizi", 1.0f), -0.4f);
  EXPECT_EQ(prefs.get_float("zoomslidervalue"), 5.0f);  // a whole float stays a float
  EXPECT_EQ(prefs.get_string("beniHatirlaToggleKullaniciAdi"), "Kaptan \xc3\x9c\xc3\xa7");
  EXPECT_FALSE(prefs.dirty());
}

TEST_F(PrefsStoreTest, MissingKeysAndOtherTypesGiveTheDefault) {
  PrefsStore prefs(file_);
  prefs.set_string("s", "12");
  prefs.set_int("i", 12);
  prefs.set_float("f", 1.5f);
  // Values are not converted between types: the text "12" is not parsed, the int 12 is not widened
  // to a float and 1.5 is not truncated.
  EXPECT_EQ(prefs.get_int("s", -1), -1);
  EXPECT_EQ(prefs.get_float("s", -1.0f), -1.0f);
  EXPECT_EQ(prefs.get_float("i", -1.0f), -1.0f);
  EXPECT_EQ(prefs.get_string("i", "d"), "d");
  EXPECT_EQ(prefs.get_int("f", -1), -1);
  EXPECT_EQ(prefs.get_string("absent", "English"), "English");
  EXPECT_EQ(prefs.get_float("absent", -0.4f), -0.4f);
  EXPECT_TRUE(prefs.has_key("s"));
  EXPECT_FALSE(prefs.has_key("absent"));

  // Setting another type replaces the value.
  prefs.set_int("s", 3);
  EXPECT_EQ(prefs.get_int("s"), 3);
  EXPECT_EQ(prefs.get_string("s", "gone"), "gone");
}

TEST_F(PrefsStoreTest, ChangesAreKeptInMemoryUntilSavedAndSavedWhenDirtyOnly) {
  PrefsStore prefs(file_);
  // With nothing to write the call reports success, so a caller need not tell this case from a
  // completed save.
  EXPECT_TRUE(prefs.save_if_dirty());
  EXPECT_FALSE(fs::exists(file_)) << "nothing changed, nothing written";

  prefs.set_int("a", 1);
  EXPECT_TRUE(prefs.dirty());
  EXPECT_FALSE(fs::exists(file_));
  EXPECT_EQ(prefs.get_int("a"), 1);
  EXPECT_TRUE(prefs.save_if_dirty());
  // The temporary store loads the file afresh, so this shows what was written and not what prefs
  // holds in memory.
  EXPECT_EQ(PrefsStore(file_).get_int("a"), 1);

  prefs.set_int("a", 1);  // the same value again is no change
  EXPECT_FALSE(prefs.dirty());

  prefs.delete_key("a");
  EXPECT_TRUE(prefs.dirty());
  EXPECT_FALSE(prefs.has_key("a"));
  prefs.set_int("b", 2);
  prefs.set_string("c", "x");
  prefs.delete_all();
  EXPECT_FALSE(prefs.has_key("b"));
  EXPECT_FALSE(prefs.has_key("c"));
  ASSERT_TRUE(prefs.save());
  // The file still held a = 1 from the earlier save, so the missing key proves that deletions
  // reach the disk too.
  EXPECT_FALSE(PrefsStore(file_).has_key("a"));
}

TEST_F(PrefsStoreTest, DestructorSavesPendingChanges) {
  { PrefsStore(file_).set_int("otoRoketDurumu", 2); }
  // The store on the line above is a temporary that dies at the end of its statement, without a
  // call to save, so the value can only come from its destructor.
  EXPECT_EQ(PrefsStore(file_).get_int("otoRoketDurumu"), 2);
}

TEST_F(PrefsStoreTest, UnusableFileIsSetAsideAndDefaultsAreUsed) {
  // Two kinds of content are refused: text that does not parse, such as the object without its
  // closing brace, and valid JSON whose top level is not an object, such as [1, 2] or null.
  const char* contents[] = {"{\"language\": \"Turkish\"", "[1, 2]", "", "\"text\"", "\xff\xfe{}", "null"};
  for (const char* text : contents) {
    SCOPED_TRACE(text);
    // Clears the copies left by the previous content, as exactly one is expected below.
    fs::remove_all(file_.parent_path());
    write(file_, text);
    ConsoleCapture capture;
    {
      PrefsStore prefs(file_);
      EXPECT_EQ(prefs.get_string("language", "English"), "English");
      EXPECT_EQ(capture.count(LogLevel::Warning), 1u);
      EXPECT_TRUE(capture.contains_part("moved to"));
      const auto copies = corrupt_copies();
      ASSERT_EQ(copies.size(), 1u);
      EXPECT_EQ(read(copies[0]), text) << "the broken file is kept for inspection";
      EXPECT_FALSE(fs::exists(file_));
      // This makes the store dirty, so the end of the block writes a new file at the path that was
      // freed; the check after it reads that file.
      prefs.set_string("language", "Lehce");
    }
    EXPECT_EQ(PrefsStore(file_).get_string("language"), "Lehce");
  }
}

TEST_F(PrefsStoreTest, UnreadableFileIsSetAside) {
  fs::create_directories(file_);  // a folder where the file should be: it cannot be read
  ConsoleCapture capture;
  PrefsStore prefs(file_);
  EXPECT_TRUE(capture.contains_part("cannot be read"));
  EXPECT_EQ(corrupt_copies().size(), 1u);
  prefs.set_int("a", 1);
  // The folder has been moved out of the way, so the path is free for a regular file again.
  EXPECT_TRUE(prefs.save());
}

TEST_F(PrefsStoreTest, EntriesOutsideTheTypesAreDroppedWithAWarning) {
  // Four entries fit no type: 4294967296 is 2^32 and too large for an int, 1e300 is beyond a
  // float's range of about 3.4e38, and a bool and a list have no counterpart. The value of "neg"
  // is the lowest 32-bit int and must be kept.
  write(file_, R"({"big": 4294967296, "huge": 1e300, "flag": true, "list": [1], "ok": 5, "neg": -2147483648})");
  ConsoleCapture capture;
  PrefsStore prefs(file_);
  EXPECT_EQ(prefs.get_int("ok"), 5);
  EXPECT_EQ(prefs.get_int("neg"), INT32_MIN);
  EXPECT_FALSE(prefs.has_key("big"));
  EXPECT_FALSE(prefs.has_key("huge"));
  EXPECT_FALSE(prefs.has_key("flag"));
  EXPECT_TRUE(capture.contains_part("ignored 4 entries"));
  // Single bad entries do not condemn the file: it is not set aside.
  EXPECT_TRUE(corrupt_copies().empty());
}

TEST_F(PrefsStoreTest, FailedSaveReportsAndKeepsValues) {
  // A regular file stands where the folder is needed, so the folder cannot be created, even by a
  // user whom permissions would not stop.
  write(dir_ / "blocker", "a file where the folder should be");
  ConsoleCapture capture;
  PrefsStore prefs(dir_ / "blocker" / "prefs.json");
  prefs.set_int("a", 1);
  EXPECT_FALSE(prefs.save());
  EXPECT_EQ(capture.count(LogLevel::Error), 1u);
  EXPECT_TRUE(capture.contains_part("settings kept in memory"));
  // Staying dirty after the failure is what lets a later save try again.
  EXPECT_TRUE(prefs.dirty());
  EXPECT_EQ(prefs.get_int("a"), 1);
}

TEST_F(PrefsStoreTest, InvalidUtf8InAStringDoesNotStopTheSave) {
  {
    PrefsStore prefs(file_);
    prefs.set_string("name", "ab\xff");
    prefs.set_int("n", 4);
    ASSERT_TRUE(prefs.save());
  }
  PrefsStore prefs(file_);
  // The stray byte comes back as EF BF BD, the UTF-8 form of the replacement character U+FFFD.
  EXPECT_EQ(prefs.get_string("name"), "ab\xef\xbf\xbd");
  EXPECT_EQ(prefs.get_int("n"), 4);
}

// A process killed at any moment of a save leaves the previous or the new complete file.
TEST_F(PrefsStoreTest, ProcessKilledDuringSavesLeavesACompleteFile) {
  {
    // The first file already keeps the rule checked after each kill: s ends with the digits of n.
    // Both are set before every save, so a file that mixed two saves would break it.
    PrefsStore prefs(file_);
    prefs.set_int("n", 0);
    prefs.set_string("s", std::string(20000, 'a') + "0");
    ASSERT_TRUE(prefs.save());
  }
  int interrupted = 0;  // rounds that left a temporary file, i.e. were killed inside a save
  for (int round = 0; round < 12; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child never leaves this branch: its loop has no end, so it cannot return into the test
    // framework and run the remaining tests a second time. Only the kill stops it.
    if (child == 0) {
      PrefsStore prefs(file_);
      for (int i = prefs.get_int("n") + 1;; ++i) {
        prefs.set_int("n", i);
        prefs.set_string("s", std::string(20000, 'a') + std::to_string(i));
        prefs.save();
      }
    }
    // The waits run from 3 ms in round 0 to 47 ms in round 11, so that the kills fall at different
    // points of the child's work.
    std::this_thread::sleep_for(std::chrono::milliseconds(3 + 4 * round));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Confirms that the child died from a signal and did not end by itself, which would make the
    // round worthless.
    ASSERT_TRUE(WIFSIGNALED(status));
    for (const auto& e : fs::directory_iterator(file_.parent_path()))
      if (e.path().filename().string().find(".tmp-") != std::string::npos) {
        ++interrupted;
        // Removed so that the next round counts only its own leftovers.
        fs::remove(e.path());
      }

    ConsoleCapture capture;
    PrefsStore prefs(file_);
    // Silence means that the file loaded without being reported as corrupt or incomplete.
    EXPECT_TRUE(capture.lines().empty()) << capture.lines()[0].text;
    ASSERT_TRUE(prefs.has_key("n"));
    EXPECT_EQ(prefs.get_string("s"), std::string(20000, 'a') + std::to_string(prefs.get_int("n")));
  }
  EXPECT_GT(PrefsStore(file_).get_int("n"), 0) << "the children did save";
  // The number is printed and not checked, since timing decides how many kills hit a save.
  std::printf("%d of 12 rounds were killed inside a save\n", interrupted);
}

TEST_F(PrefsStoreTest, StrayTemporaryFileIsIgnored) {
  {
    PrefsStore prefs(file_);
    prefs.set_int("a", 1);
    ASSERT_TRUE(prefs.save());
  }
  // The leftover holds a different value, 2, so reading 1 shows that it was not taken for the real
  // file.
  write(file_.string() + ".tmp-1", "{\"a\": 2, \"half");
  PrefsStore prefs(file_);
  EXPECT_EQ(prefs.get_int("a"), 1);
  prefs.set_int("a", 3);
  EXPECT_TRUE(prefs.save());
  EXPECT_EQ(PrefsStore(file_).get_int("a"), 3);
}

TEST(PrefsStorePath, FollowsXdgConfigHome) {
  // Copies the value into an optional, because the setenv calls below may invalidate getenv's
  // pointer and an unset variable has to be unset again.
  const auto keep = [](const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  const auto restore = [](const char* name, const std::optional<std::string>& v) {
    if (v)
      setenv(name, v->c_str(), 1);
    else
      unsetenv(name);
  };
  const auto xdg = keep("XDG_CONFIG_HOME");
  const auto home = keep("HOME");
  setenv("HOME", "/home/kaptan", 1);

  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(PrefsStore::default_path("naval-client"), fs::path("/cfg/naval-client/prefs.json"));
  setenv("XDG_CONFIG_HOME", "relative/cfg", 1);  // not absolute: ignored
  EXPECT_EQ(PrefsStore::default_path("naval-client"), fs::path("/home/kaptan/.config/naval-client/prefs.json"));
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(PrefsStore::default_path("naval-client", "other.json"),
            fs::path("/home/kaptan/.config/naval-client/other.json"));

  // The checks above are EXPECTs, which do not leave the test on failure, so the environment is
  // restored in that case as well.
  restore("XDG_CONFIG_HOME", xdg);
  restore("HOME", home);
}

}  // namespace
