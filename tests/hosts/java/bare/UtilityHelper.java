package org.zorvanel.pelmora;

// Lacks nearly every method; the few it has misbehave.
public class UtilityHelper {
  static String GetModel() { throw new IllegalStateException(); }
  static String GetMac() { return null; }
  static long getTimeOffset() { return 5; }
  static void startRecord() { throw new SecurityException(); }
}
