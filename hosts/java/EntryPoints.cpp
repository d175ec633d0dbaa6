// What the app's Java part calls: the load hook, and the native methods of KqNativeHelper, on any thread.
#include "app/Launch.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "framework/platform/DeviceReplies.h"
#include "hosts/java/JavaDevice.h"

using java::ToBytes;

extern "C" {

// The device is made here because JavaClass must look up its class on the thread that loads the
// library. The application is built at once, but OnLaunch is not called here. The result tells the
// virtual machine which JNI version the library needs.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
  engine::LogInfo("main: loaded by the Java part");
  engine::Immortal<std::unique_ptr<engine::Application>>() = CreateApplication(java::MakeDevice(*machine));
  return JNI_VERSION_1_6;
}

// The virtual machine finds these functions by name, made up of the package, class and method, so
// renaming either side alone breaks the link. A null picture is answered as empty bytes.
JNIEXPORT void JNICALL Java_org_zorvanel_pelmora_KqNativeHelper_nativeSetImageResult(JNIEnv* env, jclass,
                                                                                     jbyteArray picture) {
  DeviceReplies::Get().image.Answer(ToBytes(*env, picture));
}

// The type is the number of a SocialType, the same coding that JavaDevice::LogIn sends out. Null
// arrays become empty texts, so an absent error reads as "".
JNIEXPORT void JNICALL Java_org_zorvanel_pelmora_KqNativeHelper_nativeSocialLoginCallback(JNIEnv* env, jclass,
                                                                                          jint type, jbyteArray id,
                                                                                          jbyteArray name, jint gender,
                                                                                          jbyteArray error) {
  DeviceReplies::Get().socialLogin.Answer(
      {static_cast<SocialType>(type), ToBytes(*env, id), ToBytes(*env, name), gender, ToBytes(*env, error)});
}

// The friends are passed on as the bytes Java gave, not parsed here.
JNIEXPORT void JNICALL Java_org_zorvanel_pelmora_KqNativeHelper_nativeGetSocialFriendsListCallBack(JNIEnv* env, jclass,
                                                                                                   jint type,
                                                                                                   jbyteArray id,
                                                                                                   jbyteArray friends) {
  DeviceReplies::Get().friends.Answer({static_cast<SocialType>(type), ToBytes(*env, id), ToBytes(*env, friends)});
}

// The result goes on as it came; whoever takes the answer has to interpret it.
JNIEXPORT void JNICALL Java_org_zorvanel_pelmora_KqNativeHelper_nativeGooglePayResult(JNIEnv* env, jclass,
                                                                                      jbyteArray result) {
  DeviceReplies::Get().purchase.Answer(ToBytes(*env, result));
}

// Says only that something changed. The new state has to be asked for, as through NetworkType.
JNIEXPORT void JNICALL Java_org_zorvanel_pelmora_KqNativeHelper_nativeNetChange(JNIEnv*, jclass) {
  DeviceReplies::Get().networkChange.Answer();
}

// The array is valid only during this call, so its bytes are copied before they are handed on.
JNIEXPORT void JNICALL Java_org_zorvanel_pelmora_KqNativeHelper_nativeDisplayWebViewResult(JNIEnv* env, jclass,
                                                                                           jbyteArray result) {
  DeviceReplies::Get().webView.Answer(ToBytes(*env, result));
}

}  // extern "C"
