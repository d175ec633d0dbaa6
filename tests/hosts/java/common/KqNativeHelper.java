package org.zorvanel.pelmora;

public class KqNativeHelper {
  static void load() { System.loadLibrary("pelmora"); }

  static native void nativeSetImageResult(byte[] picture);
  static native void nativeSocialLoginCallback(int type, byte[] id, byte[] name, int gender, byte[] error);
  static native void nativeGetSocialFriendsListCallBack(int type, byte[] id, byte[] friends);
  static native void nativeGooglePayResult(byte[] result);
  static native void nativeNetChange();
  static native void nativeDisplayWebViewResult(byte[] result);
}
