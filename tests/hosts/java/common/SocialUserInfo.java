package org.zorvanel.pelmora;

public class SocialUserInfo {
  int socialType;
  String userId;
  String userName;
  String userEmail;
  int userGender;
  boolean isLogin;
  boolean isLilhouette;
}
