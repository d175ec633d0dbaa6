/*
 * Lets the game patch its resources from a web listener at start, and checks which files it asks
 * for and which it writes. A test offers version lists and files as pages in a map, which the
 * listener's handler looks up by action or by path. The game reads the lists, fetches the files
 * they name and comes to the login screen, so the tests take that screen as the end of patching.
 * The listener and the user's folder outlast each run: requests add up over the runs, and a second
 * run finds the files of the first.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/io/FileIo.h"
#include "framework/base/Md5.h"
#include "tests/support/roads/Roads.h"
#include "tests/support/web/WebListener.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

constexpr char kWorldLists[] = "/iphoneapi/mkq_world_res/patch/";
constexpr char kWorldFiles[] = "/kq/Resource/Res_world/";

std::string Entry(std::string_view name, std::string_view bytes, int extraSize = 0) {
  return fmt::format(R"({{"FileName":"{}","FileMD5":"{}","FileSize":{}}})", name, Md5Hex(bytes),
                     std::ssize(bytes) + extraSize);
}

std::string ListOf(const std::vector<std::string>& entries) { return fmt::format("[{}]", fmt::join(entries, ",")); }

class PatcherTest : public ::testing::Test {
 protected:
  // An empty list is announced but not served, so asking for it gives 404. Pages of an earlier
  // call stay, but versions that the new call leaves out are no longer announced.
  void OfferWorldVersions(const std::map<int, std::string>& lists) {
    std::vector<std::string> names;
    for (const auto& [version, list] : lists) {
      names.push_back(fmt::format(R"("ResVer_{}.path")", version));
      if (!list.empty()) Serve(fmt::format("{}ResVer_{}.path", kWorldLists, version), list);
    }
    Serve("mkq_world_res_patch", fmt::format(R"({{"path_file":{}}})", ListOf(names)));
  }
  void ServeWorldFile(const std::string& name, std::string bytes) { Serve(kWorldFiles + name, std::move(bytes)); }
  // By path, or by action. All else is not found.
  void Serve(const std::string& key, std::string bytes) {
    const std::scoped_lock lock(mutex_);
    pages_[key] = std::move(bytes);
  }

  test::GameSetup Launch(const std::string& downloadHost = "") const {
    return {.options = {"--set", "device.language=en", "--set", "web.host=" + web_.Host(), "--set",
                        "web.ca=" + web_.CaFile(), "--set",
                        "web.host.download=" + (downloadHost.empty() ? web_.Host() : downloadHost)},
            .userFolder = UserFolder()};
  }
  void RunToLogin(const std::string& downloadHost = "") const {
    test::Game game(Launch(downloadHost));
    EXPECT_TRUE(game.Until("GuestLogin"));
  }

  // One level below the temporary folder, so that a file that climbs out of it still lands where
  // WrittenFiles looks.
  fs::path UserFolder() const { return outside_ / "user"; }
  // The patched resources, and anything that escaped from the user's folder.
  std::vector<std::string> WrittenFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(outside_.Path())) {
      const std::string name = entry.path().lexically_relative(UserFolder());
      const bool counts = name.starts_with("res/") || name.starts_with("..") || entry.path().filename() == "x";
      if (entry.is_regular_file() && counts) names.push_back(name);
    }
    return names;
  }
  std::vector<std::string> Fetched(std::string_view folder) const {
    std::vector<std::string> names;
    for (const test::WebRequest& request : web_.Requests()) {
      if (request.path.starts_with(folder)) names.push_back(request.path.substr(folder.size()));
    }
    return names;
  }

  test::TempFolder outside_;
  std::mutex mutex_;
  std::map<std::string, std::string> pages_;
  // Declared last, so that it is destroyed first: its handler uses the lock and the pages.
  test::WebListener web_{[this](const test::WebRequest& request) {
    const std::scoped_lock lock(mutex_);
    const auto page = pages_.find(request.fields.contains("action") ? request.Field("action") : request.path);
    return page == pages_.end() ? test::WebReply{"not found", 404} : test::WebReply{page->second};
  }};
};

TEST_F(PatcherTest, APatchedDictionaryShowsInTheSameRunAndIsFetchedOnlyOnce) {
  const std::string name = "String.bundle/Local_File.plist";
  std::string dictionary = engine::ReadWholeFile(test::ResourcePath() / name).value();
  // Both phrases are 13 characters long, so the size stays the same and only the digest tells the
  // patched file from the packaged one.
  dictionary.replace(dictionary.find("Play as guest"), std::string_view("Play as guest").size(), "Walk right in");
  OfferWorldVersions({{4000, ListOf({Entry(name, dictionary)})}});
  ServeWorldFile(name, dictionary);
  for (int start = 0; start < 2; ++start) {
    test::Game game(Launch());
    EXPECT_TRUE(game.Until("Walk right in"));
    EXPECT_THAT(Fetched(kWorldLists), ElementsAre("ResVer_4000.path"));
    EXPECT_THAT(Fetched(kWorldFiles), ElementsAre(name));
  }
}

TEST_F(PatcherTest, TheNewestVersionDecidesAndEachKindHasItsFolder) {
  // The two world files and the script make 1536 + 2557 + 3 = 4096 bytes, the 4k awaited below;
  // the first file alone is 1.5k and shows as 1k.
  const std::string first(1536, 'a'), second(2557, 'b'), script = "--\n";
  OfferWorldVersions({{3980, ListOf({Entry("packaged.txt", "old")})},
                      {4003, ListOf({Entry("a b+c/d/e.txt", "stale"), Entry("f.txt", second)})},
                      {4005, ListOf({Entry("a b+c/d/e.txt", first)})}});
  ServeWorldFile("a b+c/d/e.txt", first);
  ServeWorldFile("f.txt", second);
  // Only ResVer_37.path may be asked for: 36 is passed over, the third name climbs out of its
  // folder, and 7 is not a string.
  Serve("mkq_res_champion_patch2", R"({"path_file":["ResVer_36.path","ResVer_37.path","ResVer_38/../9.path",7]})");
  Serve("/iphoneapi/mkq_res_champion2/patch/ResVer_37.path", ListOf({Entry("z.lua", script)}));
  Serve("/kq/Resource/Res_Champion2/z.lua", script);

  test::Game game(Launch());
  ASSERT_TRUE(game.Until("1k/4k"));
  game.Screenshot("patcher-downloading");
  ASSERT_TRUE(game.Until("GuestLogin"));
  EXPECT_THAT(Fetched(kWorldFiles), ElementsAre("a b+c/d/e.txt", "f.txt"));
  EXPECT_THAT(Fetched("/iphoneapi/mkq_res_champion2/patch/"), ElementsAre("ResVer_37.path"));
  EXPECT_EQ(engine::ReadWholeFile(UserFolder() / "res/a b+c/d/e.txt"), first);
  EXPECT_EQ(engine::ReadWholeFile(UserFolder() / "lua/z.lua"), script);
  EXPECT_TRUE(fs::exists(UserFolder() / "lua/CpResVer_37.path"));
}

TEST_F(PatcherTest, FilesThatAreWrongOrUnsafeAreNotWrittenAndTheRestAre) {
  const std::string absolute = outside_ / "absolute";
  // A name with a zero character would be cut to x by code that takes it for a C string, and
  // WrittenFiles counts a file called x wherever it lands in the temporary folder.
  OfferWorldVersions({{4000, ListOf({Entry("../x", "bytes"), Entry("a/../../x", "bytes"), Entry(absolute, "bytes"),
                                     Entry(R"(x\u0000y)", "bytes"), Entry(std::string(255, 'n'), "bytes"), "7",
                                     Entry("absent", "bytes"), Entry("forged", "bytes"), Entry("short", "bytes", 1),
                                     Entry("sound", "bytes")})}});
  for (const char* name : {"../x", "short", "sound"}) ServeWorldFile(name, "bytes");
  // As long as the listed bytes, so that only the digest gives it away; short has the right digest
  // but is listed as 6 bytes instead of 5.
  ServeWorldFile("forged", "bites");
  RunToLogin();
  // The wider folder also catches a request whose ../ was resolved, such as /kq/Resource/x.
  EXPECT_THAT(Fetched("/kq/"), ElementsAre("Resource/Res_world/absent", "Resource/Res_world/forged",
                                           "Resource/Res_world/short", "Resource/Res_world/sound"));
  EXPECT_THAT(WrittenFiles(), ElementsAre("res/sound"));
}

// A list may name an empty file: it is stored as one, and once there it is not fetched again.
TEST_F(PatcherTest, AnEmptyFileIsStoredAndFetchedOnlyOnce) {
  OfferWorldVersions({{4000, ListOf({Entry("empty.txt", ""), Entry("full.txt", "bytes")})}});
  ServeWorldFile("empty.txt", "");
  ServeWorldFile("full.txt", "bytes");
  RunToLogin();
  EXPECT_EQ(engine::ReadWholeFile(UserFolder() / "res/empty.txt"), "");
  EXPECT_THAT(WrittenFiles(), UnorderedElementsAre("res/empty.txt", "res/full.txt"));
  RunToLogin();
  EXPECT_THAT(Fetched(kWorldFiles), ElementsAre("empty.txt", "full.txt"));
}

TEST_F(PatcherTest, BadListFilesAreSkippedAndAskedForAgainNextTime) {
  OfferWorldVersions({{4001, "<html>Sign in to the hotel's network</html>"}, {4002, ""}, {4003, "{}"}});
  RunToLogin();
  EXPECT_THAT(WrittenFiles(), IsEmpty());
  for (const char* name : {"ResVer_4001.path", "ResVer_4002.path", "ResVer_4003.path"}) {
    EXPECT_FALSE(fs::exists(UserFolder() / name)) << name;
  }

  // A list cut off in the middle, as if left by an earlier run, must not pass for one already
  // fetched.
  ASSERT_TRUE(engine::WriteFileAtomically(UserFolder() / "ResVer_4002.path", R"([{"FileNa)"));
  OfferWorldVersions({{4001, ListOf({Entry("one", "1")})}, {4002, ListOf({Entry("two", "2")})}});
  ServeWorldFile("one", "1");
  ServeWorldFile("two", "2");
  RunToLogin();
  EXPECT_THAT(WrittenFiles(), UnorderedElementsAre("res/one", "res/two"));
}

TEST_F(PatcherTest, NothingIsTakenFromAHostWithAnUntrustedCertificate) {
  OfferWorldVersions({{4000, ListOf({Entry("file", "bytes")})}});
  // It answers with just the bytes that the list promises, so size and digest would let them
  // through and the certificate alone must stop them.
  const test::WebListener impostor([](const test::WebRequest&) { return test::WebReply{"bytes"}; });
  RunToLogin(impostor.Host());
  EXPECT_TRUE(fs::exists(UserFolder() / "ResVer_4000.path"));
  EXPECT_THAT(impostor.Requests(), IsEmpty());
  EXPECT_THAT(WrittenFiles(), IsEmpty());
}

}  // namespace
