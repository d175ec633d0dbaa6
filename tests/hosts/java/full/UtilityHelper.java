package org.zorvanel.pelmora;

import java.nio.charset.StandardCharsets;
import java.util.Arrays;

// Notes every request, and answers the asynchronous ones from a thread of their own.
public class UtilityHelper {
  private static final StringBuilder journal = new StringBuilder();

  static String journal() { return journal.toString(); }

  private static boolean note(Object... arguments) {
    journal.append(new Throwable().getStackTrace()[1].getMethodName()).append(Arrays.toString(arguments)).append('\n');
    return true;
  }

  private static byte[] bytes(String text) { return text.getBytes(StandardCharsets.UTF_8); }

  private static void answer(Runnable answer) throws InterruptedException {
    Thread thread = new Thread(answer);
    thread.start();
    thread.join();
  }

  static String GetMac() { return "mac"; }
  static String GetWIFI_MacJNI() { return "wifi"; }
  static String GetIMEEJNI(boolean flag) { return "imei " + flag; }
  static String getChannelName() { return "channel"; }
  static String getDeviceIPAdress() { return "ip"; }
  static String GetOSVersion() { return "os"; }
  static String GetModel() { return "台球🎱"; }
  static String GetOpenUrl() { return "url"; }
  static String getDeviceLocation() { return "GB"; }
  static String getExternalStorageDirectory() { return "storage"; }
  static float getAppVersion() { return 4.01f; }
  static int getConnectedType() { return 4; }
  static int getCurDeviceType() { return 0x101; }
  static int getTimeOffset() { return -3600; }
  static boolean loginSocialTokenIsValid(int type) { return type != 3; }
  static boolean isRecording() { return true; }
  static boolean pingWebUrl(String url) { return url.equals("near"); }

  static SocialUserInfo getUserInfoBySocialId(int type, String id) {
    SocialUserInfo user = new SocialUserInfo();
    user.socialType = type;
    user.userId = id;
    user.userName = "球".repeat(50);
    user.userGender = 0x102;
    user.isLogin = true;
    return user;
  }

  static boolean createDirectory(String path) { return note(path); }
  static void DeleteFile(String path) { note(path); }
  static void SetScreenRotation(boolean allowed) { note(allowed); }
  static void OpenURLWithWeb(String url) { note(url, url.length()); }
  static void retrieveNewApk(String url, String channel) { note(url, channel); }
  static void GameExitandDestory() { note(); }
  static void ShareToSocial(int kind, String a, String b, String c, String d, String e) { note(kind, a, b, c, d, e); }
  static void ShowLikeButton(boolean show, float x, float y, float width, float height) { note(show, x, y, width, height); }
  static void EvaluationApp() { note(); }
  static void appFeedBack(long user) { note(user); }
  static void facebookLogPurchase(double amount, String currency) { note(amount, currency); }
  static void loginUser(String user) { note(user); }
  static void startPay(String a, String b, String c, String d) { note(a, b, c, d); }
  static void finishPay(String a, String b, String c, String d) { note(a, b, c, d); }
  static boolean registNotification(String text, int seconds, int id, boolean flag) { return note(text, seconds, id, flag); }
  static void removeNotification(int id) { note(id); }
  static void startRecord() { note(); }
  static void stopRecord() { note(); }
  static void showRecord() { note(); }
  static void closeWebView() { note(); }

  static void loginSocial(int type, boolean automatic) throws InterruptedException {
    answer(() -> KqNativeHelper.nativeSocialLoginCallback(type, bytes("id " + automatic), bytes("Ann"), 2, null));
  }

  static void GetSocialFriendsList(int type, String id) throws InterruptedException {
    answer(() -> KqNativeHelper.nativeGetSocialFriendsListCallBack(type, bytes(id), bytes("7,8")));
  }

  static void GooglePayBilling(String order, String product) throws InterruptedException {
    answer(() -> {
      KqNativeHelper.nativeGooglePayResult(bytes(order + product));
      KqNativeHelper.nativeNetChange();
      KqNativeHelper.nativeGooglePayResult(new byte[0]);
    });
  }

  static void putUserImage(int source) throws InterruptedException {
    answer(() -> KqNativeHelper.nativeSetImageResult(new byte[] {'a', 0, (byte) source}));
  }

  static void displayWebView(String url, int a, int b, int c, int d, int e) throws InterruptedException {
    answer(() -> KqNativeHelper.nativeDisplayWebViewResult(bytes(url + a + b + c + d + e)));
  }
}
