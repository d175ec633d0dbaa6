/*
 * Provides the device services by calling static methods of one Java helper class. Each override
 * pairs a Java method's name with its JNI signature and leaves the call to JavaClass, which turns
 * a missing method or an exception into a neutral value. Outcomes that come later, such as that of
 * a login, are not returned here but arrive through the native methods in EntryPoints.cpp. The
 * device keeps no state besides its handle on the helper class.
 */
#include "hosts/java/JavaDevice.h"

namespace java {
namespace {

constexpr char kGivesText[] = "()Ljava/lang/String;";
constexpr char kTakesText[] = "(Ljava/lang/String;)V";
constexpr char kTakesTwoTexts[] = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr char kTakesFourTexts[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr char kAsksOfText[] = "(Ljava/lang/String;)Z";

// The fields of one object. A missing one reads as zero or empty.
class Fields {
 public:
  // Holds local references only, so it must not outlive the Java call that gave the object. The
  // object must not be null; JavaClass::Object sees to that before it calls a reader.
  Fields(JNIEnv& env, jobject object) : env_(env), object_(object), class_(env.GetObjectClass(object)) {}

  int Integer(const char* name) const { return Read(name, "I", &JNIEnv::GetIntField); }
  bool Flag(const char* name) const { return Read(name, "Z", &JNIEnv::GetBooleanField); }
  std::string Text(const char* name) const {
    // A missing field gives a null object here, which ToText turns into an empty text.
    return ToText(env_, Read(name, "Ljava/lang/String;", &JNIEnv::GetObjectField));
  }

 private:
  // The getter passed in fixes T, and `type` has to agree with it: "I" with GetIntField, for
  // example. A field that is not found raises a Java exception, which is cleared so that the next
  // field can still be read.
  template <class T>
  T Read(const char* name, const char* type, T (JNIEnv::*get)(jobject, jfieldID)) const {
    const jfieldID id = env_.GetFieldID(class_, name, type);
    return TakeException(env_) ? T() : (env_.*get)(object_, id);
  }

  JNIEnv& env_;
  jobject object_;
  jclass class_;
};

// The reader that SocialUser hands to JavaClass::Object. The names are those of the Java fields,
// so renaming one there makes it read as zero or empty here. The gender is an int in Java and is
// cut to eight bits.
SocialUserInfo ReadSocialUser(JNIEnv& env, jobject object) {
  const Fields fields(env, object);
  return {.socialType = static_cast<SocialType>(fields.Integer("socialType")),
          .userId = fields.Text("userId"),
          .userName = fields.Text("userName"),
          .userEmail = fields.Text("userEmail"),
          .gender = static_cast<std::uint8_t>(fields.Integer("userGender")),
          .isLilhouette = fields.Flag("isLilhouette"),
          .isLogin = fields.Flag("isLogin")};
}

jint Code(auto value) { return static_cast<jint>(value); }

class JavaDevice final : public DeviceServices {
 public:
  // Looks the class up at once, so it has to run on the thread that loads the library.
  explicit JavaDevice(JavaVM& machine) : helper_(machine, kHelperClass) {}

  // Without a default case, a compiler can point out a Fact that was added but not handled. An
  // empty text stands for a fact that Java could not give.
  std::string Tell(Fact fact) override {
    switch (fact) {
      case Fact::Mac:
        return helper_.Text({"GetMac", kGivesText});
      case Fact::WifiMac:
        return helper_.Text({"GetWIFI_MacJNI", kGivesText});
      case Fact::Imei:
        // This method takes a boolean, so it needs a signature of its own.
        return helper_.Text({"GetIMEEJNI", "(Z)Ljava/lang/String;"}, false);
      case Fact::Channel:
        return helper_.Text({"getChannelName", kGivesText});
      case Fact::IpAddress:
        return helper_.Text({"getDeviceIPAdress", kGivesText});
      case Fact::OsVersion:
        return helper_.Text({"GetOSVersion", kGivesText});
      case Fact::Model:
        return helper_.Text({"GetModel", kGivesText});
      case Fact::LaunchUrl:
        return helper_.Text({"GetOpenUrl", kGivesText});
      case Fact::Country:
        return helper_.Text({"getDeviceLocation", kGivesText});
      case Fact::ExternalStorage:
        return helper_.Text({"getExternalStorageDirectory", kGivesText});
    }
    return {};
  }
  float AppVersion() override { return helper_.Real({"getAppVersion", "()F"}); }
  // If Java cannot be asked, the device counts as offline.
  int NetworkType() override { return helper_.Integer(kNoNetwork, {"getConnectedType", "()I"}); }
  int DeviceClass() override { return helper_.Integer(0, {"getCurDeviceType", "()I"}); }
  int TimeOffset() override { return helper_.Integer(0, {"getTimeOffset", "()I"}); }

  // False also when the call itself failed, so it does not prove that Java tried.
  bool CreateFolder(const std::string& path) override {
    return helper_.Flag(false, {"createDirectory", kAsksOfText}, path);
  }
  // Run reports nothing back: a method that is missing or throws looks the same to the caller as
  // one that worked.
  void Delete(const std::string& path) override { helper_.Run({"DeleteFile", kTakesText}, path); }
  void AllowRotation(bool allowed) override { helper_.Run({"SetScreenRotation", "(Z)V"}, allowed); }
  void OpenUrl(const std::string& url) override { helper_.Run({"OpenURLWithWeb", kTakesText}, url); }
  void FetchUpdate(const std::string& url, const std::string& channel) override {
    helper_.Run({"retrieveNewApk", kTakesTwoTexts}, url, channel);
  }
  void Exit() override { helper_.Run({"GameExitandDestory", "()V"}); }

  void LogIn(SocialType type, bool automatic) override { helper_.Run({"loginSocial", "(IZ)V"}, Code(type), automatic); }
  bool IsLoginValid(SocialType type) override {
    // The other flags here fall back to false, this one to true: a Java part that cannot answer
    // does not make a login look invalid.
    return helper_.Flag(true, {"loginSocialTokenIsValid", "(I)Z"}, Code(type));
  }
  SocialUserInfo SocialUser(SocialType type, const std::string& id) override {
    // The signature names the class of the returned object, so moving or renaming that class
    // breaks the lookup. An empty SocialUserInfo comes back then, as it does when Java returns
    // null.
    constexpr Method kMethod{"getUserInfoBySocialId", "(ILjava/lang/String;)Lorg/zorvanel/pelmora/SocialUserInfo;"};
    return helper_.Object(ReadSocialUser, kMethod, Code(type), id);
  }
  void AskForFriends(SocialType type, const std::string& id) override {
    helper_.Run({"GetSocialFriendsList", "(ILjava/lang/String;)V"}, Code(type), id);
  }
  void Share(const SocialShareInfo& request) override {
    constexpr Method kMethod{
        "ShareToSocial",
        "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};
    // The five texts share one type, so no signature check would notice two of them swapped. Their
    // order has to follow the Java parameters.
    helper_.Run(kMethod, Code(request.kind), request.title, request.text, request.link, request.picturePath,
                request.spare);
  }
  void ShowLikeButton(bool show, const engine::Rect& box) override {
    // The box goes over as given; no coordinates are converted here.
    helper_.Run({"ShowLikeButton", "(ZFFFF)V"}, show, box.x, box.y, box.width, box.height);
  }
  void OpenRating() override { helper_.Run({"EvaluationApp", "()V"}); }
  // Java has no unsigned long, so the 64 bits go over unchanged and an id of 2^63 or more shows as
  // negative there. TrackLogin and TrackPay send the id as decimal text instead.
  void OpenFeedback(std::uint64_t userId) override { helper_.Run({"appFeedBack", "(J)V"}, static_cast<jlong>(userId)); }

  // The Java side keeps no purchases for the game to consume, so the payload is not passed on.
  void Purchase(const std::string& orderId, const std::string& product, const std::string& /*payload*/) override {
    helper_.Run({"GooglePayBilling", kTakesTwoTexts}, orderId, product);
  }
  void TrackPurchase(double amount, const std::string& currency) override {
    helper_.Run({"facebookLogPurchase", "(DLjava/lang/String;)V"}, amount, currency);
  }
  void TrackLogin(std::uint64_t userId) override { helper_.Run({"loginUser", kTakesText}, std::to_string(userId)); }
  void TrackPay(PayStep step, const PayEvent& event) override {
    // Both steps share one signature, and whatever is not Start is reported as finished. The
    // numbers travel as decimal text, so a count of 3 arrives as "3".
    helper_.Run({step == PayStep::Start ? "startPay" : "finishPay", kTakesFourTexts}, std::to_string(event.userId),
                std::to_string(event.orderTime), event.billingPoint, std::to_string(event.count));
  }

  bool AddNotification(const std::string& text, int seconds, int id, bool repeats) override {
    // False also when the method is missing or throws, so the caller can treat the notification as
    // not set.
    return helper_.Flag(false, {"registNotification", "(Ljava/lang/String;IIZ)Z"}, text, seconds, id, repeats);
  }
  void RemoveNotification(int id) override { helper_.Run({"removeNotification", "(I)V"}, id); }
  // The Java part does not say whether it took these two up.
  DeviceAnswer ChoosePicture(GetImageType source) override {
    helper_.Run({"putUserImage", "(I)V"}, Code(source));
    return DeviceAnswer::Started;
  }
  DeviceAnswer StartRecording() override {
    helper_.Run({"startRecord", "()V"});
    return DeviceAnswer::Started;
  }
  void StopRecording() override { helper_.Run({"stopRecord", "()V"}); }
  void ShowRecordings() override { helper_.Run({"showRecord", "()V"}); }
  bool IsRecording() override { return helper_.Flag(false, {"isRecording", "()Z"}); }
  void OpenWebView(const std::string& url, const WebViewFrame& frame) override {
    // The frame's five numbers match the five I's in order, with the style last.
    helper_.Run({"displayWebView", "(Ljava/lang/String;IIIII)V"}, url, frame.x, frame.y, frame.width, frame.height,
                frame.style);
  }
  void CloseWebView() override { helper_.Run({"closeWebView", "()V"}); }

 private:
  // Its calls each attach the calling thread through a Scope, so the device is not tied to the
  // thread that made it.
  JavaClass helper_;
};

}  // namespace

// The device keeps a reference to the machine, which must outlive it. The caller owns the device.
std::unique_ptr<DeviceServices> MakeDevice(JavaVM& machine) { return std::make_unique<JavaDevice>(machine); }

// Borrows the caller's JavaClass instead of making one, since a lookup on another thread would not
// see the app's classes. False means either that Java said no or that it could not be asked.
bool pingWebUrlJNI(const JavaClass& helper, const std::string& url) {
  return helper.Flag(false, {"pingWebUrl", kAsksOfText}, url);
}

}  // namespace java
