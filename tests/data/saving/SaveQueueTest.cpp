/*
 * Checks that saves survive other threads, a normal exit, unreadable files and a kill. Save only
 * queues, while Load and Drain wait for what was queued before them. The tests that end a process
 * do so in a forked child and read its file from the parent with xxtea::ReadFile, past any queue.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "data/saving/SaveQueue.h"
#include "framework/base/Xxtea.h"
#include "tests/support/Paths.h"

namespace {

// The parent gets the child's pid at once and has to wait for it. The child never returns into the
// test; std::exit runs the destructors of static objects, which _exit would skip. Only the forking
// thread lives on in a child.
pid_t InChild(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child != 0) return child;
  work();
  std::exit(0);
}

TEST(Saving, ALoadSeesEverySaveBeforeItWhateverOtherThreadsQueue) {
  const test::TempFolder folder;
  SaveQueue queue;
  const auto work = [&](const char* name) {
    const SealedFile file{folder / name, "key"};
    for (std::uint8_t n = 1; n <= 10; ++n) {
      queue.Save(file, wire::Bytes(100, 0));
      queue.Save(file, wire::Bytes(100, n));
      EXPECT_EQ(queue.Load(file), wire::Bytes(100, n));
    }
  };
  // Declared last, so it is destroyed and thereby joined first, while work, queue and folder still
  // exist.
  const std::jthread other(work, "other");
  work("own");
}

TEST(Saving, WhatIsQueuedAtExitIsWritten) {
  const test::TempFolder folder;
  const SealedFile file{folder / "file", "key"};
  waitpid(InChild([&] {
            for (std::uint8_t n = 1; n <= 20; ++n) SaveQueue::Get().Save(file, wire::Bytes(50'000, n));
          }),
          nullptr, 0);
  EXPECT_EQ(xxtea::ReadFile(file.path, file.key), std::string(50'000, 20));
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(file.path).permissions(), perms::owner_read | perms::owner_write);
}

TEST(Saving, WhatCannotBeReadIsSetAsideAndTheNextSaveTakesItsPlace) {
  const test::TempFolder folder;
  const SealedFile file{folder / "file", "key"};
  SaveQueue queue;
  // A directory that isn't empty can't be replaced by a rename, so the save has to move it away
  // first.
  std::filesystem::create_directories(folder / "file/inside");
  queue.Save(file, wire::Bytes(10, 1));
  EXPECT_EQ(queue.Load(file), wire::Bytes(10, 1));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "file.unreadable/inside"));

  std::filesystem::resize_file(file.path, 5);
  EXPECT_FALSE(queue.Load(file));
  // The first name is still taken by the directory, hence the number; nothing set aside earlier is
  // overwritten.
  EXPECT_EQ(std::filesystem::file_size(folder / "file.unreadable-2"), 5u);
  queue.Save(file, wire::Bytes(10, 2));
  EXPECT_EQ(queue.Load(file), wire::Bytes(10, 2));
}

TEST(Saving, AKillLeavesTheOldFileOrTheNewOne) {
  constexpr std::size_t kSize = 8000;
  const test::TempFolder folder;
  const SealedFile file{folder / "file", "key"};
  ASSERT_TRUE(xxtea::WriteFile(file.path, std::string(kSize, 0), file.key));
  std::minstd_rand random(1);
  for (int round = 0; round < 200; ++round) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t child = InChild([&] {
      SaveQueue queue;
      for (std::uint8_t n = 0; true; ++n) {
        queue.Save(file, wire::Bytes(kSize, n));
        queue.Drain();
        // Closing tells the parent that a first save is on the disk. Later turns close -1, which
        // does nothing, instead of a number that may have been reused.
        close(std::exchange(started[1], -1));
      }
    });
    // With this copy left open the read below would never see the end of the pipe and would block.
    close(started[1]);
    char none = 0;
    ASSERT_EQ(read(started[0], &none, 1), 0);
    close(started[0]);
    usleep(random() % 3000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::string kept = xxtea::ReadFile(file.path, file.key).value_or("?");
    // Each save repeats a single byte, so a mix of two saves fails, and so does the one-character
    // "?" of an unreadable file.
    ASSERT_TRUE(kept == std::string(kSize, kept[0])) << round;
  }
}

}  // namespace
