/*
 * Checks what reads and writes the program's data: values, property lists, XML, file lookup, file
 * permissions and key-value storage. Much of it concerns bad input: cut, misshapen or unusable
 * data has to be refused or set aside whole, never half used. The file tests work in temporary
 * folders of their own and look at the result on disk, including its permissions.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>

#include "engine/io/FileIo.h"
#include "engine/services/Files.h"
#include "engine/services/LocalStorage.h"
#include "engine/services/Plist.h"
#include "engine/services/SaxParser.h"
#include "tests/support/Paths.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Holds one of each kind of value, with an entity, a comment, an empty string and an integer too
// large for 32 bits.
constexpr std::string_view kPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>name</key><string>台球 &amp; more</string> <!-- a comment -->
  <key>list</key><array><integer>-5000000000</integer><real>0.5</real><true/><string/></array>
  <key>inner</key><dict><key>off</key><false/></dict>
</dict></plist>)";

TEST(Value, ConvertsScalarsAndReadsAnythingElseAsNothing) {
  // A text gives its leading number, a fraction is cut towards zero, and a number out of range
  // gives 0. Looking inside a scalar gives an empty value at any depth, so lookups can be chained
  // without checks. A number never equals a bool, even where both would convert alike.
  EXPECT_EQ(Value("12 balls").AsInt(), 12);
  EXPECT_EQ(Value(12).AsString(), "12");
  EXPECT_EQ(Value(-2.9).AsInt(), -2);
  EXPECT_EQ(Value(1e300).AsInt(), 0);
  EXPECT_FALSE(Value("false").AsBool());
  EXPECT_TRUE(Value(7)["no"]["map"].IsEmpty());
  EXPECT_NE(Value(1), Value(true));
}

TEST(Plist, ReadsEveryKindOfValue) {
  const Value expected = ValueMap{
      {"name", "台球 & more"}, {"list", ValueList{-5'000'000'000, 0.5, true, ""}}, {"inner", ValueMap{{"off", false}}}};
  EXPECT_EQ(ParsePlist(kPlist), expected);
}

TEST(Plist, WritesAwkwardTextsSoThatTheyComeBack) {
  // Each text breaks a careless writer or reader: blanks alone may be trimmed, XML turns a raw
  // carriage return into a line feed, "]]>" may not stand in plain text, and "&lt;" must not come
  // back as "<". 0.1 needs enough digits to return as the same double.
  const Value root = ValueMap{{"<&>", ValueList{"  ", " a\r\n\tb ", "]]>&lt;", "\xCC\xA8", 0.1, ValueMap()}}};
  EXPECT_EQ(ParsePlist(FormatPlist(root)), root);
}

TEST(Plist, RefusesCutAndMisshapenDocuments) {
  // The text ends with its last tag and no newline, so even the longest cut lacks a needed
  // character.
  for (std::size_t length = 0; length < kPlist.size(); ++length)
    EXPECT_FALSE(ParsePlist(kPlist.substr(0, length))) << length;
  EXPECT_FALSE(ParsePlist("<plist><dict><key>lonely</key></dict></plist>"));
  EXPECT_FALSE(ParsePlist("<plist><array><ball/></array></plist>"));
  // The arrays are never closed, so the text is invalid anyway. What counts is that 100,000 levels
  // are refused without using up the stack.
  std::string deep = "<plist>";
  for (int depth = 0; depth < 100'000; ++depth) deep += "<array>";
  EXPECT_FALSE(ParsePlist(deep));
}

TEST(SaxParser, ReportsInReadingOrderOrNotAtAll) {
  std::string seen;
  const SaxHandler handler{
      .startElement = [&](auto name, auto& attributes) { seen += fmt::format("<{}{}", name, attributes.size()); },
      .endElement = [&](auto name) { seen += fmt::format("{}>", name); },
      .text = [&](auto text) { seen += fmt::format("[{}]", text); }};
  // The elements before the missing end tag are well formed, yet none may be reported. The handler
  // can therefore be called only once the whole text is known to be good.
  EXPECT_FALSE(ParseXml("<a><b/>", handler));
  EXPECT_TRUE(ParseXml("<a x='1' y='2'>\n <b>1 &lt; 2</b>\n <c/></a>", handler));
  // A start shows the name and its number of attributes, an end the name and ">". The entity
  // arrives decoded in one piece, and the blanks between elements are not reported.
  EXPECT_EQ(seen, "<a2<b0[1 < 2]b><c0c>a>");
}

TEST(Files, TheEarliestFolderThatHasTheFileWins) {
  const test::TempFolder root;
  Files files;
  files.SetResourceRoot(root.Path().string());
  // A folder with the name of a file. The search must pass over it and go on to the packaged file.
  std::filesystem::create_directories(root / "patch/folder.txt");
  WriteFileAtomically(root / "a.txt", "packaged");
  WriteFileAtomically(root / "folder.txt", "packaged");
  files.AddSearchPath("patch");
  WriteFileAtomically(root / "patch/a.txt", "patched");
  EXPECT_EQ(files.Read("a.txt"), "packaged");

  // The same folder as "patch", written in full and with a slash at the end. It is recognised and
  // moved to the front rather than added again, so there are still two paths.
  files.AddSearchPath((root / "patch/").string(), Files::Order::First);
  EXPECT_EQ(files.SearchPaths().size(), 2u);
  EXPECT_EQ(files.Read("a.txt"), "patched");
  EXPECT_EQ(files.Read("folder.txt"), "packaged");
  EXPECT_EQ(files.Read((root / "a.txt").string()), "packaged");
  // An empty name joined to a search path would give the folder itself, which does exist.
  EXPECT_FALSE(files.Exists(""));
}

// An earlier file set aside is never overwritten: the first keeps the plain name and the third
// gets -3. Each call moves the file away, so the last finds nothing and fails.
TEST(FileIo, SetsAsideUnderANameThatIsFree) {
  const test::TempFolder folder;
  for (const char* bytes : {"first", "second", "third"}) {
    WriteFileAtomically(folder / "f", bytes);
    EXPECT_TRUE(SetAside(folder / "f"));
  }
  EXPECT_EQ(ReadWholeFile(folder / "f.unreadable"), "first");
  EXPECT_EQ(ReadWholeFile(folder / "f.unreadable-3"), "third");
  EXPECT_FALSE(SetAside(folder / "f"));
}

TEST(FileIo, PrivateFoldersAndFilesAreTheOwnersAlone) {
  using std::filesystem::perms;
  const auto mode = [](const std::filesystem::path& path) { return std::filesystem::status(path).permissions(); };
  const test::TempFolder folder;
  // The slash at the end leaves an empty last part in the path, and b must still be made and
  // closed.
  ASSERT_TRUE(CreatePrivateFolders(folder / "a/b/"));
  WriteFileAtomically(folder / "a/b/f", "open");
  EXPECT_EQ(mode(folder / "a/b/f"), perms::owner_read | perms::owner_write) << "unless asked, a file is private";
  ::chmod((folder / "a/b/f").c_str(), 0644);
  // The old file was opened to others just above. Writing it again must not carry those
  // permissions over.
  ASSERT_TRUE(WriteFileAtomically(folder / "a/b/f", "closed"));
  EXPECT_EQ(mode(folder / "a"), perms::owner_all);
  EXPECT_EQ(mode(folder / "a/b"), perms::owner_all);
  EXPECT_EQ(mode(folder / "a/b/f"), perms::owner_read | perms::owner_write);

  // A folder left open by an older version is closed; the folders above it are not the program's to change.
  ::chmod((folder / "a").c_str(), 0755);
  ::chmod((folder / "a/b").c_str(), 0755);
  ASSERT_TRUE(CreatePrivateFolders(folder / "a/b"));
  EXPECT_EQ(mode(folder / "a/b"), perms::owner_all);
  EXPECT_EQ(mode(folder / "a") & perms::others_read, perms::others_read);

  // The mask is fixed, so that the result doesn't depend on the user's own, and put back
  // afterwards.
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(WriteFileAtomically(folder / "shared", "for everyone", FileAccess::Everyone));
  ::umask(mask);
  EXPECT_EQ(mode(folder / "shared") & perms::others_read, perms::others_read);
}

TEST(LocalStorage, KeepsAnyBytesPerFile) {
  const test::TempFolder folder;
  // The quote would end a string in SQL if the key were pasted into a statement.
  const std::string key = "'; DROP TABLE data; --";
  // The length is given because the text would otherwise end at its zero byte. 0xFF is never valid
  // in UTF-8, so the value has to be kept as bytes.
  const std::string bytes("a\0\xFF", 3);
  LocalStorage storage;
  EXPECT_FALSE(storage.Set(key, "closed"));
  ASSERT_TRUE(storage.Open(folder / "one.db"));
  EXPECT_TRUE(storage.Set(key, "old") && storage.Set(key, bytes) && storage.Set("empty", {}));
  ASSERT_TRUE(storage.Open(folder / "two.db"));
  EXPECT_FALSE(storage.Get(key));

  // As an older version left it.
  ::chmod((folder / "one.db").c_str(), 0644);
  ASSERT_TRUE(storage.Open(folder / "one.db"));
  EXPECT_EQ(std::filesystem::status(folder / "one.db").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(storage.Get(key), bytes);
  // An empty value that was stored differs from a missing one, which gives nothing.
  EXPECT_EQ(storage.Get("empty"), "");
  storage.Remove(key);
  EXPECT_FALSE(storage.Get(key));

  // No file was set aside on any of these openings, so there is no renewal to tell of.
  EXPECT_FALSE(storage.TakeRenewal());
}

TEST(LocalStorage, AFileThatCannotBeUsedIsSetAsideAndANewOneTakesItsPlace) {
  using std::filesystem::perms;
  const test::TempFolder folder;
  const auto path = folder / "s.db", aside = folder / "s.db.unreadable";
  const auto cutInHalf = [&] {
    {
      // The inner block closes the storage before its file is cut. The 20,000 bytes make sure that
      // the cut takes away real content.
      LocalStorage storage;
      ASSERT_TRUE(storage.Open(path) && storage.Set("old", std::string(20000, 'x')));
    }
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
  };
  const struct {
    const char* kind;
    std::function<void()> damage;
  } cases[] = {
      {"cut", cutInHalf},
      {"noise", [&] { WriteFileAtomically(path, std::string(kPlist) + std::string(5000, '\x9c')); }},
      {"a folder", [&] { std::filesystem::create_directories(path / "inside"); }},
      {"emptied", [&] { WriteFileAtomically(path, ""); }},
  };
  for (const auto& c : cases) {
    c.damage();
    // Read before Open, which moves the damaged file away. A folder has no bytes to compare and is
    // known later by what was inside it.
    const auto kept = std::filesystem::is_directory(path) ? std::nullopt : ReadWholeFile(path);
    LocalStorage storage;
    ASSERT_TRUE(storage.Open(path)) << c.kind;
    // Taking the renewal also clears it, so the second call below gives false.
    EXPECT_TRUE(storage.TakeRenewal()) << c.kind;
    EXPECT_FALSE(storage.Get("old")) << c.kind;
    EXPECT_TRUE(storage.Set("new", "saved")) << c.kind;
    EXPECT_FALSE(storage.TakeRenewal()) << c.kind;
    // What was there is kept under the new name, unchanged to the byte. This holds for the emptied
    // file too, which is not treated as a new storage.
    EXPECT_TRUE(kept ? ReadWholeFile(aside) == kept : std::filesystem::is_directory(aside / "inside")) << c.kind;
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write) << c.kind;
    storage.Close();
    // Frees the name for the next case, whose file would otherwise be set aside under a numbered
    // one.
    std::filesystem::remove_all(aside);
    std::filesystem::remove(path);
  }
}

}  // namespace
}  // namespace engine
