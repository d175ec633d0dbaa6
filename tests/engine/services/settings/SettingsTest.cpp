/*
 * Checks that settings reach their plist file and come back from it, through flushes, quick saves,
 * folder changes, damaged files and failed writes. The tests read the result back through a second
 * store on the same path or compare the file's bytes with FormatPlist. Set changes a value that
 * Flush or the end of the store writes, while Save also starts a write behind the caller, whose
 * failure shows in the log. An inner scope ends a store where the test needs its last write done.
 */
#include <gmock/gmock.h>

#include <condition_variable>
#include <functional>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/io/FileIo.h"
#include "engine/services/Files.h"
#include "engine/services/Plist.h"
#include "engine/services/Settings.h"
#include "tests/support/Paths.h"

namespace engine {
namespace {

constexpr std::string_view kStored = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>name</key><string>Ann</string><key>speed</key><integer>2</integer></dict></plist>)";

TEST(Settings, SurviveTheStoreEvenWithoutAFlush) {
  const test::TempFolder folder;
  {
    Settings settings(folder / "s");
    settings.Save("gone", 1);
    settings.Save("sound", false);
    ASSERT_TRUE(settings.Flush());
    EXPECT_EQ(ReadWholeFile(folder / "s"), FormatPlist(ValueMap{{"gone", 1}, {"sound", false}}));
    EXPECT_TRUE(Settings(folder / "s").Has("sound"));
    // Neither change is flushed; the end of the scope has to write them.
    settings.Remove("gone");
    settings.Set("name", "Ann");
  }
  const Settings settings(folder / "s");
  // The fallbacks differ from what was stored: true here would mean that the saved false was lost,
  // and the -1 below shows that the removal was kept.
  EXPECT_FALSE(settings.GetBool("sound", true));
  EXPECT_EQ(settings.GetString("name"), "Ann");
  EXPECT_EQ(settings.GetInt("gone", -1), -1);
  {
    Settings saved(folder / "s");
    saved.Save("name", "Bo");
  }
  EXPECT_EQ(Settings(folder / "s").GetString("name"), "Bo") << "a save that the store ends with is still written";
}

// Saves come faster than the disk takes them: whatever is written, the file ends with the last.
TEST(Settings, TheLastOfQuickSavesIsTheOneOnTheDisk) {
  const test::TempFolder folder;
  Settings settings(folder / "s");
  for (int speed = 1; speed <= 200; ++speed) settings.Save("speed", speed);
  settings.Save("name", "Ann");
  ASSERT_TRUE(settings.Flush());
  EXPECT_EQ(ReadWholeFile(folder / "s"), FormatPlist(ValueMap{{"name", "Ann"}, {"speed", 200}}));
  EXPECT_EQ(std::filesystem::status(folder / "s").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// The store follows the writable folder; what it saved in the old one is there before the old file is read again.
TEST(Settings, AChangeOfFolderLosesNoSave) {
  const test::TempFolder first, second;
  ASSERT_TRUE(Files::Get().SetWritablePath(first.Path().string()));
  Settings::Get().Save("speed", 3);
  ASSERT_TRUE(Files::Get().SetWritablePath(second.Path().string()));
  // The second folder has no settings yet, so the 3 saved in the first must not show here. Going
  // back finds 3 and not 4, so the two files do not mix.
  EXPECT_FALSE(Settings::Get().Has("speed"));
  EXPECT_EQ(Settings(first / "Settings.plist").GetInt("speed"), 3);
  Settings::Get().Save("speed", 4);
  ASSERT_TRUE(Files::Get().SetWritablePath(first.Path().string()));
  EXPECT_EQ(Settings::Get().GetInt("speed"), 3);
  ASSERT_TRUE(Files::Get().SetWritablePath(second.Path().string()));
  EXPECT_EQ(Settings::Get().GetInt("speed"), 4);
}

TEST(Settings, AFileThatCannotBeReadIsSetAsideAndNeverOverwritten) {
  using std::filesystem::perms;
  const test::TempFolder folder;
  const auto path = folder / "s", aside = folder / "s.unreadable";
  // The noise holds zero bytes, so its length is given; the cut text is the first half of a good
  // plist.
  const std::string cut(kStored.substr(0, kStored.size() / 2)), noise("\x93\0\xFFplist\x01", 10);
  const struct {
    const char* kind;
    std::function<void()> damage;
    std::function<bool()> isKept;
  } cases[] = {
      {"cut", [&] { WriteFileAtomically(path, cut); }, [&] { return ReadWholeFile(aside) == cut; }},
      {"noise", [&] { WriteFileAtomically(path, noise); }, [&] { return ReadWholeFile(aside) == noise; }},
      {"a folder", [&] { std::filesystem::create_directory(path); },
       [&] { return std::filesystem::is_directory(aside); }},
  };
  for (const auto& c : cases) {
    c.damage();
    {
      Settings settings(path);
      EXPECT_FALSE(settings.Has("name")) << c.kind;
      settings.Save("speed", 2);
    }
    EXPECT_EQ(Settings(path).GetInt("speed"), 2) << c.kind;
    EXPECT_TRUE(c.isKept()) << c.kind;
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write) << c.kind;
    // The next case needs both paths free; what was set aside may be a folder, hence remove_all.
    std::filesystem::remove_all(aside);
    std::filesystem::remove(path);
  }
  EXPECT_THAT(ReportedProblems(), testing::IsEmpty()) << "the player's file is no fault of the game's content";
}

TEST(Settings, AFailedSaveIsReportedAndTriedAgain) {
  const test::TempFolder folder;
  Settings settings(folder / "later/s");
  // The parent folder does not exist yet, so the first flush fails; the value stays pending and
  // the second flush writes it.
  settings.Set("speed", 2);
  EXPECT_FALSE(settings.Flush());
  std::filesystem::create_directory(folder / "later");
  EXPECT_TRUE(settings.Flush());
  EXPECT_EQ(Settings(folder / "later/s").GetInt("speed"), 2);
}

// A save whose write fails behind the frame is not taken as done: the next flush writes it. A regular file where the
// folder should be stops root too.
TEST(Settings, AFailedWriteBehindTheFrameIsMadeAgain) {
  const test::TempFolder folder;
  ASSERT_TRUE(WriteFileAtomically(folder / "later", "not a folder"));
  std::mutex mutex;
  std::condition_variable logged;
  bool failed = false;
  // The sink may be called from another thread, so the flag is guarded by the mutex, and once set
  // it stays set whatever lines follow.
  SetLogSink([&](LogLevel, std::string_view line) {
    const std::lock_guard lock(mutex);
    failed |= line.find("cannot save the settings") != std::string_view::npos;
    logged.notify_all();
  });
  Settings settings(folder / "later/s");
  settings.Save("speed", 2);
  {
    std::unique_lock lock(mutex);
    // Testing the flag covers a failure that was logged before the wait began.
    logged.wait(lock, [&] { return failed; });
  }
  SetLogSink({});
  std::filesystem::remove(folder / "later");
  std::filesystem::create_directory(folder / "later");
  EXPECT_TRUE(settings.Flush());
  EXPECT_EQ(Settings(folder / "later/s").GetInt("speed"), 2);
}

}  // namespace
}  // namespace engine
