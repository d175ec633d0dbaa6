/*
 * Takes each web request through one chain and answers the plain ones itself. Serve notes the
 * request, lets a control make it fail, offers the path to the outside pages, looks up path and
 * action in a table of methods, and at last tries the patch folders. Patch files are first listed
 * by PatchList and then fetched one by one through PatchFile, both from below patches/ in the
 * world's folder.
 */
#include "standin/web/WebApi.h"

#include <fmt/format.h>

#include "engine/io/FileIo.h"
#include "framework/base/Md5.h"
#include "standin/core/JsonMembers.h"
#include "standin/core/Secrets.h"
#include "standin/web/OutsideWeb.h"

namespace standin {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kSaltDigits = 32;

// Where the web's patch folders lie below patches/ in the data folder.
constexpr std::pair<std::string_view, std::string_view> kPatchFolders[] = {
    {"/iphoneapi/mkq_world_res/patch/", "world"},
    {"/iphoneapi/mkq_res_champion2/patch/", "champion"},
    {"/kq/Resource/Res_world/", "world/files"},
    {"/kq/Resource/Res_Champion2/", "champion/files"},
};

// Joining an absolute path would replace the folder before it, so "/etc/x", left over from a
// doubled slash, is refused. So is a ".." part anywhere, even in "a/../b", while a name such as
// "a..b" passes. A zero byte would end the name early in a system call.
bool StaysInside(const fs::path& relative) {
  return relative.is_relative() && relative.native().find('\0') == std::string::npos &&
         std::find(relative.begin(), relative.end(), "..") == relative.end();
}

}  // namespace

WebApi::WebApi(World& world)
    : world_(world), statisticsSalt_(RandomHex(kSaltDigits)), socialSalt_(RandomHex(kSaltDigits)) {}

WebReply WebApi::Serve(const WebRequest& request) {
  constexpr std::string_view kMain = "/iphoneapi/iphinterface.php", kAccounts = "/iphoneapi/iphreg.php",
                             kSurvey = "/iphoneapi/active.php";
  // Keyed by path and action together, as one script serves many actions. The keys are views of
  // literals, so they outlive the call that first fills the table.
  static const std::map<std::pair<std::string_view, std::string_view>, WebReply (WebApi::*)(const WebRequest&)> kRoutes{
      {{kMain, "getconfig"}, &WebApi::Configuration},
      {{kMain, "MobileStart"}, &WebApi::Acknowledge},
      {{kMain, "MobileEvent"}, &WebApi::StatisticsEvent},
      {{kMain, "mkq_world_res_patch"}, &WebApi::WorldPatches},
      {{kMain, "mkq_res_champion_patch2"}, &WebApi::ChampionPatches},
      {{kMain, "logtourist_mobile"}, &WebApi::CreateGuest},
      {{kMain, "modifypwd"}, &WebApi::ChangePassword},
      {{kMain, "getmobileinfo_base"}, &WebApi::Profile},
      {{kMain, "get_champion_data2"}, &WebApi::ChampionDocument},
      {{kMain, "set_champion_data2"}, &WebApi::SaveChampionDocument},
      {{kMain, "SetSysFace"}, &WebApi::SetFace},
      {{kMain, "uploadimg"}, &WebApi::UploadHead},
      {{kMain, "getmobile_store"}, &WebApi::PackList},
      {{kMain, "makeorder_mobile"}, &WebApi::MakeOrder},
      {{kMain, "facebook_like"}, &WebApi::LikeReward},
      {{kAccounts, "platisbind"}, &WebApi::BindSocial},
      {{kAccounts, "memberInsert"}, &WebApi::Register},
      {{kSurvey, "getSurveyTop"}, &WebApi::Survey},
      {{kSurvey, "surveyToppost2"}, &WebApi::Acknowledge},
      {{"/webservice/getgps.php", "saveCountry"}, &WebApi::SetCountry},
      {{"/blog/bloghome/image.php", "csbphoto"}, &WebApi::Head},
      {{"/store/paid", ""}, &WebApi::OrderPaid},
  };
  const std::string action = request.Text("action");
  // Requests without an action, such as "/store/paid", go by their path in the notes and in
  // failWeb.
  const std::string& name = action.empty() ? request.path : action;
  world_.Note("web " + name);
  // Comes before every kind of answer, so a failure can be set for outside pages and patch files
  // as well.
  if (world_.controls.failWeb.contains(name)) return WebReply::kUnavailable;
  if (auto outside = ServeOutsideWeb(request.path)) return std::move(*outside);
  const auto route = kRoutes.find({request.path, action});
  // An unknown action on a known script also lands in PatchFile, matches no prefix there and gets
  // 404.
  return route == kRoutes.end() ? PatchFile(request.path) : (this->*route->second)(request);
}

WebReply WebApi::Configuration(const WebRequest&) {
  // Doubled braces print as single ones. With {:d} a bool comes out as 1 or 0, where a plain {}
  // would write true or false.
  return fmt::format(R"({{"haveMiniGame":1,"mkq_old_zxs":{:d}}})", world_.controls.freeSeating);
}

WebReply WebApi::Survey(const WebRequest&) { return fmt::format(R"({{"haveSurvey":{:d}}})", world_.controls.survey); }

WebReply WebApi::StatisticsEvent(const WebRequest& request) {
  const std::string type = request.Text("type"), log = request.Text("log");
  // The hash is over type, log and salt in this order, with nothing between them.
  if (request.Text("sign") != Md5Hex(type + log + statisticsSalt_)) return WebReply::kForbidden;
  world_.Note("event " + type + " " + log);
  return "ok";
}

WebReply WebApi::PatchList(std::string_view kind) const {
  // A set, because a directory is read in no particular order; the list comes out sorted.
  std::set<std::string> names;
  std::error_code noFolder;
  // With the error code, a missing folder gives an empty list instead of an exception.
  for (const auto& entry : fs::directory_iterator(world_.folder / "patches" / kind, noFolder)) {
    if (entry.path().extension() == ".path") names.insert(entry.path().filename());
  }
  return JsonText(MemberWriter{}("path_file", names).json);
}

WebReply WebApi::PatchFile(std::string_view path) const {
  for (const auto& [prefix, folder] : kPatchFolders) {
    if (!path.starts_with(prefix)) continue;
    // "/kq/Resource/Res_world/a/b.png" leaves "a/b.png" and reads patches/world/files/a/b.png.
    const fs::path relative = path.substr(prefix.size());
    if (!StaysInside(relative)) return WebReply::kForbidden;
    // A file that cannot be read does not end the search, but no other prefix fits the same path,
    // so the answer is 404.
    if (auto bytes = engine::ReadWholeFile(world_.folder / "patches" / folder / relative)) return std::move(*bytes);
  }
  return WebReply::kNotFound;
}

}  // namespace standin
