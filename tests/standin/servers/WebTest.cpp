/*
 * Checks the web side of the servers: guest accounts, registration, signed requests, purchases,
 * profile pictures and patch files. The fixture starts new servers for each test, sends requests
 * as query strings or forms, and takes the replies apart as JSON or as comma-separated lists. Many
 * tests check a web request by its effect elsewhere, by logging in to the login server with the
 * name and digest it returned or by reading the account's books and the journal.
 */
#include <json/reader.h>

#include <sstream>

#include "engine/io/FileIo.h"
#include "framework/base/Md5.h"
#include "framework/base/Url.h"
#include "net/messages/SessionMessages.h"
#include "tests/standin/servers/Lobby.h"

namespace test {
namespace {

using namespace MPMSG;

class Web : public testing::Test {
 protected:
  static constexpr std::string_view kMain = "iphoneapi/iphinterface.php";

  // The query starts with the name of the action and may go on with further parameters after an
  // "&". Post builds its form in the same way.
  std::string Get(std::string_view query) { return servers_.Web(fmt::format("{}?action={}", kMain, query)).body; }
  StandIn::WebAnswer Post(std::string_view form, std::string_view path = kMain) {
    return servers_.Web(path, fmt::format("action={}", form));
  }
  static Json::Value Parse(const std::string& text) {
    Json::Value value;
    std::istringstream(text) >> value;
    return value;
  }
  // Empty items between commas are kept, but a comma at the end adds none: "a,,b," gives "a", ""
  // and "b". An empty text gives an empty list.
  static std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> items;
    std::istringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');) items.push_back(item);
    return items;
  }
  // The user id, or 0 when the login is refused.
  UserId LogIn(std::string_view gbkName, const std::string& digest) {
    WireClient client(servers_.LoginPort());
    client.Send(MsgULG{.name = gbkName, .passwordDigest = digest});
    // The first message decides: a refusal starts with ERR, while a successful login sends other
    // messages ahead of the UIF that is awaited here.
    return IdOf(client.Next().value()) == MsgId::ERR ? 0 : client.Await<MsgUIF>().info.userId;
  }

  StandIn servers_;
};

TEST_F(Web, EveryGuestGetsAnAccountOfTheirOwn) {
  const auto first = Split(Post("logtourist_mobile&iphcode=N-1").body),
             second = Split(Post("logtourist_mobile&iphcode=N-1").body);
  // The same device code must not lead back to the first guest's account. Fields 1, 2 and 3 of the
  // reply are the name, the password digest and the user id.
  EXPECT_NE(first.at(3), second.at(3));
  EXPECT_EQ(std::to_string(LogIn(first.at(1), first.at(2))), first.at(3));
}

TEST_F(Web, RegistersValidFreeNamesAndChangesPasswords) {
  const std::string old = Md5Hex("old"), fresh = Md5Hex("fresh");
  const auto enrol = [&](std::string_view name, std::string_view again) {
    return Post(fmt::format("memberInsert&uname={}&m_pwd={}&m_spwd={}", url::Encode(name), old, again),
                "iphoneapi/iphreg.php")
        .body;
  };
  // The reply tells the reasons apart: 1 when the two passwords differ, 2 when the name is taken
  // and 4 when it is not allowed. The first attempt must not reserve the name, or the second would
  // fail.
  EXPECT_EQ(enrol("桌球", fresh), "false 1");
  EXPECT_EQ(enrol("桌球", old), "true");
  EXPECT_EQ(enrol("桌球", old), "false 2");
  // Refused are a name of three characters, one with a quote, one of thirteen characters and one
  // that is not valid UTF-8.
  for (const char* name : {"abc", "a'bcd", "thirteen_long", "\xFF\xFE\xFD\xFC"})
    EXPECT_EQ(enrol(name, old), "false 4") << name;

  // The same name in GBK: the registration takes UTF-8, the login server GBK.
  const char* const gbkName = "\xD7\xC0\xC7\xF2";
  const UserId id = LogIn(gbkName, old);
  const auto change = [&](std::string_view from) {
    return Parse(Post(fmt::format("modifypwd&uid={}&oldpwd={}&newpwd={}", id, from, fresh)).body)["status"];
  };
  EXPECT_NE(change(fresh), "ok");
  EXPECT_EQ(change(old), "ok");
  // Once changed, the old password is refused and the new one leads to the same user.
  EXPECT_EQ(std::pair(LogIn(gbkName, old), LogIn(gbkName, fresh)), std::pair(UserId{0}, id));
}

TEST_F(Web, SignedRequestsNeedTheSalts) {
  const auto bind = [&](const std::string& salt) {
    // The signature covers the decoded values, so "a%26b" is signed as "a&b", after the platform
    // number and before the salt.
    return Parse(Post("platisbind&plat=33&openid=a%26b&uname=Alexandra%2C+the+Great&sign=" + Md5Hex("33a&b" + salt),
                      "iphoneapi/iphreg.php")
                     .body);
  };
  EXPECT_NE(bind("guess")["flag"], "success");
  const Json::Value first = bind(servers_.Setting("salt.social"));
  // "Alexandra, the Great" loses its comma and is cut to twelve characters.
  EXPECT_EQ(first["uname"], "Alexandra th");
  const UserId id = LogIn("Alexandra th", first["pwd"].asString());
  // Binding the same social account again must lead to the same user, with a password that works.
  EXPECT_TRUE(id != 0 && id == LogIn("Alexandra th", bind(servers_.Setting("salt.social"))["pwd"].asString()));

  EXPECT_EQ(Post("MobileEvent&type=T&log=1,2&sign=" + Md5Hex("T1,2")).status, 403);
  EXPECT_EQ(Post("MobileEvent&type=T&log=1,2&sign=" + Md5Hex("T1,2" + servers_.Setting("salt.statistics"))).status,
            200);
  // The event sent with a bad signature must leave no trace, so the journal has it once and not
  // twice.
  EXPECT_THAT(servers_.Journal(), testing::Contains("event T 1,2").Times(1));
}

TEST_F(Web, APackIsCreditedOnceWhenItIsPaid) {
  const auto ann = servers_.CreateAccount("Annie", R"({"coins": 0})");
  // Fields 2 and 3 of a pack are sent back to order it, and field 4 is the number of coins it
  // brings.
  const auto pack = Split(Parse(Get("getmobile_store"))["product"][1].asString());
  const auto order = Split(Get(fmt::format("makeorder_mobile&uname=Annie&wid={}&wnum={}", pack.at(2), pack.at(3))));
  const auto report = [&](std::string_view id, std::string_view product) {
    servers_.Web("store/paid", fmt::format("order={}&product={}", id, product));
    return servers_.Books(ann.id)["coins"].asString();
  };
  EXPECT_EQ(report("guess", "g_coin_" + order.at(1)), "0");
  // A report that names another product credits nothing and must not use up the order, which is
  // paid in the next line.
  EXPECT_EQ(report(order.at(0), "g_gem_1"), "0");
  EXPECT_EQ(report(order.at(0), "g_coin_" + order.at(1)), pack.at(4));
  servers_.Stop();
  servers_.Start();
  // That the order was paid has to outlast the restart: a repeated report leaves the balance at
  // one pack instead of two.
  EXPECT_EQ(report(order.at(0), "g_coin_" + order.at(1)), pack.at(4));
  // A pack that isn't on offer gets no order, so the reply has one field where a real order has at
  // least two.
  EXPECT_EQ(Split(Get("makeorder_mobile&uname=Annie&wid=12&wnum=999")).size(), 1u);
}

TEST_F(Web, TheLikeRewardNeedsTheLoginKeyAndComesOnce) {
  const Player ann(servers_, "Annie");
  const auto like = [&](std::uint64_t key) {
    return Get(fmt::format("facebook_like&uid={}&tempwd={}", ann.account.id, key));
  };
  // The wrong key gets an empty body, while a repeated like with the right key gets an answer that
  // pays 0.
  EXPECT_EQ(like(1), "");
  EXPECT_GT(Parse(like(ann.info.loginKey))["money"].asInt(), 0);
  EXPECT_EQ(Parse(like(ann.info.loginKey))["money"], 0);
}

// The largest head that the game sends goes up. A longer body is refused before any of it is sent by a client that asks
// first, as the game's does for a body this long.
TEST_F(Web, TakesTheLargestHeadAndRefusesLongerBodiesUnsent) {
  const Player ann(servers_, "Annie");
  const auto upload = [&](std::size_t pictureBytes) {
    // The four bytes of the PNG signature count towards the size, so `pictureBytes` must be at
    // least 4 or the subtraction wraps round.
    return Post(
        fmt::format("uploadimg&uid={}&ext=png&pic=\x89PNG{}", ann.account.id, std::string(pictureBytes - 4, 'p')));
  };
  EXPECT_EQ(upload(3 << 20).status, 200);
  // Just above the limit, 3 MiB and 8 KiB or 3153920 bytes, and far above it.
  for (const std::size_t bytes : {(3u << 20) + (8u << 10), 5u << 20}) {
    const StandIn::WebAnswer answer = upload(bytes);
    EXPECT_EQ(std::pair(answer.status, answer.sent), std::pair(413L, std::int64_t{0})) << bytes;
  }
}

TEST_F(Web, ProfilesAndHeadsChangeOnlyWhileTheirUserIsLoggedIn) {
  const Player ann(servers_, "Annie",
                   R"({"games": {"snookerWins": 4}, "championDocument": "[7]", "face": 30, "sexAndHead": 9})");
  const UserId id = ann.account.id, absent = servers_.CreateAccount("Bobby").id;
  // The picture goes into the form unencoded, with bytes that look like form syntax and a tail of
  // zeros. Were it parsed as a form, "&uid=1" would end it early and "%41" would turn into "A", so
  // it must come back byte for byte.
  const std::string picture = "\x89PNG&uid=1%41+" + std::string(50'000, '\0');
  // Bobby's account exists, but nobody is logged in to it. That gives 403, while a picture of the
  // wrong kind gives 400.
  EXPECT_EQ(Post(fmt::format("uploadimg&uid={}&ext=png&pic={}", absent, picture)).status, 403);
  EXPECT_EQ(Post(fmt::format("uploadimg&uid={}&ext=png&pic=<html>", id)).status, 400);
  EXPECT_EQ(Post(fmt::format("uploadimg&uid={}&ext=png&pic={}", id, picture)).status, 200);
  EXPECT_TRUE(servers_.Web(fmt::format("blog/bloghome/image.php?action=csbphoto&uid={}", id)).body == picture);
  // The photo is the face, kind 0 with the sex kept, and awaits a look until the next face change.
  const auto profileNow = [&] { return Parse(Get(fmt::format("getmobileinfo_base&uid={}", id))); };
  const Json::Value uploaded = profileNow();
  EXPECT_EQ(uploaded["face"], "128");
  EXPECT_EQ(uploaded["face_audit"], 1);
  EXPECT_EQ(uploaded["sex"], "1");

  Get(fmt::format("SetSysFace&uid={}&face=3&sex=9", id));
  EXPECT_EQ(profileNow()["face_audit"], 0);
  servers_.Web(fmt::format("webservice/getgps.php?action=saveCountry&uid={}&country_code=GB", id));
  const Json::Value profile = Parse(Get(fmt::format("getmobileinfo_base&uid={}", id)));
  EXPECT_EQ(profile["status"], 0);
  // The profile sends these numbers as text, so they are compared as strings, unlike the numeric
  // status above. The country code comes back in lower case.
  const std::map<std::string, std::string> expected{
      {"usernum", std::to_string(id)}, {"username", "Annie"}, {"face", "3"},     {"sex", "9"},
      {"CountryCode", "gb"},           {"win_skq", "4"},      {"is_online", "1"}};
  for (const auto& [key, text] : expected) EXPECT_EQ(profile[key], text) << key;
  EXPECT_EQ(Get(fmt::format("get_champion_data2&uid={}", id)), "[7]");
}

TEST_F(Web, StandsInForTheSocialNetworkAndTheBrowsersPages) {
  EXPECT_TRUE(servers_.Web("101/picture?type=large").body.starts_with("\x89PNG"));
  // The picture depends on the id in the path, so that friends can be told apart.
  EXPECT_NE(servers_.Web("101/picture").body, servers_.Web("202/picture").body);
  EXPECT_EQ(servers_.Web("pages/feedback?uid=1").status, 200);
  EXPECT_EQ(servers_.Web("pages/other").status, 404);
}

TEST_F(Web, ServesPatchesAndNothingBesideThem) {
  const auto world = servers_.Folder() / "patches/world";
  create_directories(world / "files/a");
  engine::WriteFileAtomically(world / "ResVer_4000.path", "[]");
  engine::WriteFileAtomically(world / "files/a/b c.png", "bytes");
  EXPECT_EQ(Get("mkq_world_res_patch"), R"({"path_file":["ResVer_4000.path"]})");
  // A list without a patch folder is empty and not an error.
  EXPECT_EQ(Get("mkq_res_champion_patch2"), R"({"path_file":[]})");
  EXPECT_EQ(servers_.Web("iphoneapi/mkq_world_res/patch/ResVer_4000.path").body, "[]");
  // The path is decoded before the file is looked up, so "%20" finds the name with a space.
  EXPECT_EQ(servers_.Web("kq/Resource/Res_world/a/b%20c.png").body, "bytes");
  // Three steps up from patches/world/files lead to the servers' folder, where the key lies. It is
  // tried plainly, with encoded dots, and as an absolute path, which would replace the base folder
  // if the two were simply joined.
  for (const std::string& escape : {std::string("../../../server.key"), std::string("%2e%2e/%2e%2e/%2e%2e/server.key"),
                                    (servers_.Folder() / "server.key").string()}) {
    EXPECT_EQ(servers_.Web("kq/Resource/Res_world/" + escape).status, 403) << escape;
  }
}

}  // namespace
}  // namespace test
