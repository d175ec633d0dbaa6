/*
 * Declares the one object behind the game's web requests: Serve is the way in, and the private
 * methods it picks are grouped by the source that defines them. They work directly on the shared
 * World and take no lock. WebServer calls its handler on threads of its own, so that handler has
 * to bring each request to the loop thread before Serve.
 */
#pragma once

#include "standin/World.h"
#include "standin/web/WebServer.h"

namespace standin {

// Everything that the game asks of the web, on one host. Loop thread only.
class WebApi {
 public:
  // Keeps a reference, so the world must outlive this object.
  explicit WebApi(World& world);

  // Made anew at every start, and handed to clients in client.ini.
  const std::string& StatisticsSalt() const { return statisticsSalt_; }
  const std::string& SocialSalt() const { return socialSalt_; }

  WebReply Serve(const WebRequest& request);

 private:
  // WebApi.cpp
  WebReply Acknowledge(const WebRequest&) { return "ok"; }
  WebReply Configuration(const WebRequest&);
  WebReply Survey(const WebRequest&);
  WebReply StatisticsEvent(const WebRequest& request);
  WebReply WorldPatches(const WebRequest&) { return PatchList("world"); }
  WebReply ChampionPatches(const WebRequest&) { return PatchList("champion"); }
  WebReply PatchList(std::string_view kind) const;
  WebReply PatchFile(std::string_view path) const;

  // WebAccounts.cpp
  WebReply CreateGuest(const WebRequest&);
  WebReply BindSocial(const WebRequest& request);
  WebReply Register(const WebRequest& request);
  WebReply ChangePassword(const WebRequest& request);
  std::string FreeName(std::string_view wish, std::string_view prefix);

  // WebProfiles.cpp
  WebReply Profile(const WebRequest& request);
  WebReply ChampionDocument(const WebRequest& request);
  WebReply SaveChampionDocument(const WebRequest& request);
  WebReply SetFace(const WebRequest& request);
  WebReply SetCountry(const WebRequest& request);
  WebReply UploadHead(const WebRequest& request);
  WebReply Head(const WebRequest& request);
  // Null for an unknown id; a missing or unreadable uid counts as 0. The id does not prove who
  // asks, so methods that change the account also check a password, a login key or that the user
  // is online.
  Account* UserOf(const WebRequest& request) {
    return world_.accounts.Find(static_cast<UserId>(request.Number("uid")));
  }
  std::filesystem::path HeadFile(const Account& account) const;

  // WebStore.cpp
  WebReply PackList(const WebRequest&);
  WebReply MakeOrder(const WebRequest& request);
  WebReply OrderPaid(const WebRequest& request);
  WebReply LikeReward(const WebRequest& request);

  World& world_;
  std::string statisticsSalt_;
  std::string socialSalt_;
};

}  // namespace standin
