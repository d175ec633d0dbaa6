/*
 * Starts the real game three times on one device folder, and damages the files in that folder
 * between the first start and the second. The first run logs in and leaves its files behind;
 * Inflict then spoils each of them in the way the test parameter names. The second run has to log
 * in again and fetch the progress from the servers, and the third has to manage with what the
 * second saved. ShopChips is the measure in every run: the 300 chips of the account must show in
 * the shop.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <random>

#include "engine/io/FileIo.h"
#include "tests/support/roads/Roads.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// The progress is a JSON text inside a JSON string, hence the escaped quotes. Its 300 chips are
// the number that ShopChips expects after every start.
constexpr char kChampion[] = R"({"experience": 100, "coins": 50000, "championDocument":
    "{\"revision\": 4, \"chips\": 300, \"stars\": {\"31_1\": 3}}"})";
constexpr char kToldOfTheDamage[] =
    "Your champion progress on this device could not be read. It is kept aside, and a new one has begun.";

enum class Damage { Folder, Cut, Noise, Unreadable };

void Inflict(Damage damage, const fs::path& file, std::minstd_rand& random) {
  switch (damage) {
    case Damage::Folder:
      fs::remove(file);
      // A folder with something in it can be neither overwritten by a file nor deleted by a plain
      // remove; it has to be moved aside.
      fs::create_directories(file / "inside");
      break;
    case Damage::Cut:
      fs::resize_file(file, fs::file_size(file) / 2);
      break;
    case Damage::Noise: {
      std::string noise(fs::file_size(file), 0);
      // The generator is shared by all files and has a fixed seed, so each file gets different
      // noise but every run the same.
      for (char& byte : noise) byte = static_cast<char>(random());
      ASSERT_TRUE(engine::WriteFileAtomically(file, noise));
      break;
    }
    case Damage::Unreadable:
      // The owner can still rename such a file, since that right comes from the folder and not
      // from the file's own mode.
      fs::permissions(file, fs::perms::none);
      break;
  }
}

// The account file holds the password's digest and the login key: nothing in the folder is for others' eyes.
void ExpectPrivate(const fs::path& folder) {
  for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
    // What the test itself put there.
    if (entry->path().string().ends_with(".unreadable")) {
      // Keeps the walk out of a folder that was set aside, whose contents the test made too.
      entry.disable_recursion_pending();
      continue;
    }
    const auto mode = entry->symlink_status().permissions();
    const auto expected = entry->is_directory() ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write;
    EXPECT_EQ(mode, expected) << entry->path();
  }
}

int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class DamagedFiles : public testing::TestWithParam<Damage> {
 protected:
  DamagedFiles() { setup_.userFolder = device_.Path(); }

  void SetUp() override {
    // Only this damage depends on who runs the test. The prefix has the game run without root's
    // right to read everything; where none can be had, the test is skipped.
    if (GetParam() != Damage::Unreadable) return;
    const auto prefix = KeptOutOfUnreadableFiles();
    if (!prefix) GTEST_SKIP() << "root reads a file of mode 0, and this machine lets no test drop the right";
    setup_.prefix = *prefix;
  }

  // Goes from the lobby to the champion's shop and returns the first step that fails. The notice
  // of the damage, if expected, is awaited before the shop is opened.
  [[nodiscard]] Game::Result ShopChips(Game& game, const std::string& chips, bool toldOfTheDamage = false) {
    Game::Result result = game.Drag(800, 300, 300, 300, 40);
    if (result) result = game.Tap("ModeCard_champion");
    if (result && toldOfTheDamage) result = game.Until(kToldOfTheDamage);
    if (result) result = game.Tap("OpenShop");
    if (result) result = game.Until("ShopChips");
    if (!result) return result;
    const auto label = game.Find("ShopChips");
    if (label && label->text == chips) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the shop shows " << (label ? label->text : "nothing") << " chips";
  }

  StandIn servers_;
  StandIn::Account annie_ = servers_.CreateAccount("Annie", kChampion);
  // Outlives every Game in the test, so that each start finds the files the last one left.
  TempFolder device_;
  GameSetup setup_ = road::Against(servers_);
};

// Every file of the player's folder is damaged in the same way. The game starts, says once that the champion progress
// was set aside, keeps every file it could not read, and saves afresh: the third start needs neither the login form nor
// the web's copy of the progress.
TEST_P(DamagedFiles, TheGameStartsKeepsThemAndSavesAgain) {
  {
    Game game(setup_);
    ASSERT_TRUE(road::LogIn(game, annie_));
    ASSERT_TRUE(ShopChips(game, "300"));
  }
  ExpectPrivate(device_.Path());
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(device_.Path())) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  const fs::path progress = device_ / fmt::format("Kelvane{}.db", annie_.id);
  // Without the progress file among the damaged ones, the notice expected below would have no
  // cause.
  ASSERT_THAT(files, testing::Contains(progress));
  std::minstd_rand random(7);
  for (const fs::path& file : files) Inflict(GetParam(), file, random);

  {
    Game game(setup_);
    // The stored login was damaged with the rest, so the form is needed again; the chips then come
    // from the servers' copy.
    ASSERT_TRUE(road::LogIn(game, annie_));
    ASSERT_TRUE(ShopChips(game, "300", true));
    EXPECT_EQ(CountOf(game.Log(), progress.string() + " ("), 1) << game.Log();
    EXPECT_EQ(game.Quit(), 0) << game.Log();
  }
  for (const fs::path& file : files) {
    EXPECT_TRUE(fs::exists(file.string() + ".unreadable")) << file << " is gone";
  }

  // With the web's copy failing, the 300 chips can come only from the file that the second run
  // saved.
  servers_.Set(R"({"failWeb": ["get_champion_data2"]})");
  Game game(setup_);
  ASSERT_TRUE(game.Until("LobbyLayer"));
  EXPECT_TRUE(ShopChips(game, "300"));
  EXPECT_THAT(game.Log(), Not(HasSubstr("cannot"))) << "everything was saved afresh";
  EXPECT_EQ(game.Quit(), 0);
  ExpectPrivate(device_.Path());
}

std::string NameOf(const testing::TestParamInfo<Damage>& info) {
  // Indexed by the value of Damage, so the names must keep the order of the enumerators.
  constexpr const char* kNames[] = {"MadeAFolder", "Cut", "FullOfNoise", "Unreadable"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EachKind, DamagedFiles,
                         testing::Values(Damage::Folder, Damage::Cut, Damage::Noise, Damage::Unreadable), NameOf);

}  // namespace
}  // namespace test
