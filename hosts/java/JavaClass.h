#pragma once

#include <jni.h>

#include <array>
#include <string>
#include <string_view>

namespace java {

// A null array gives no bytes.
std::string ToBytes(JNIEnv& env, jbyteArray array);
// Standard UTF-8 both ways, not the virtual machine's own variant, which spoils emoji.
std::string ToText(JNIEnv& env, jobject string);
jobject ToString(JNIEnv& env, std::string_view text);
// Whether an exception was pending. It is cleared.
bool TakeException(JNIEnv& env);

// The calling thread's access to the virtual machine. The local references made meanwhile end with it.
class Scope {
 public:
  explicit Scope(JavaVM& machine);
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope();

  // Null when the thread could not be attached.
  JNIEnv* Env() const { return env_; }

 private:
  JNIEnv* env_ = nullptr;
};

struct Method {
  const char* name;
  const char* signature;
};

// The static methods of one Java class. When the class or the method is missing, or the method throws, a call gives
// its neutral value. Arguments are texts, bool, jint, jlong, float and double, and must agree with the signature.
class JavaClass {
 public:
  // Make it on the thread that loads the library: only that one sees the app's classes. It pins the class for good.
  JavaClass(JavaVM& machine, const char* name);

  void Run(Method method, const auto&... arguments) const {
    Call(
        false, method, [](JNIEnv& env, auto... call) { return env.CallStaticVoidMethodA(call...), true; },
        arguments...);
  }
  bool Flag(bool neutral, Method method, const auto&... arguments) const {
    return Call(
        neutral, method, [](JNIEnv& env, auto... call) { return env.CallStaticBooleanMethodA(call...); }, arguments...);
  }
  int Integer(int neutral, Method method) const {
    return Call(neutral, method, [](JNIEnv& env, auto... call) { return env.CallStaticIntMethodA(call...); });
  }
  float Real(Method method) const {
    return Call(0.0f, method, [](JNIEnv& env, auto... call) { return env.CallStaticFloatMethodA(call...); });
  }
  std::string Text(Method method, const auto&... arguments) const { return Object(ToText, method, arguments...); }

  // Hands the returned object, unless it is null, to `read`.
  template <class Result>
  Result Object(Result (*read)(JNIEnv&, jobject), Method method, const auto&... arguments) const {
    const auto invoke = [read](JNIEnv& env, auto... call) {
      const jobject object = env.CallStaticObjectMethodA(call...);
      return env.ExceptionCheck() || !object ? Result() : read(env, object);
    };
    return Call(Result(), method, invoke, arguments...);
  }

 private:
  static jvalue Argument(JNIEnv&, bool flag) { return {.z = flag}; }
  static jvalue Argument(JNIEnv&, jint number) { return {.i = number}; }
  static jvalue Argument(JNIEnv&, jlong number) { return {.j = number}; }
  static jvalue Argument(JNIEnv&, float number) { return {.f = number}; }
  static jvalue Argument(JNIEnv&, double number) { return {.d = number}; }
  static jvalue Argument(JNIEnv& env, const std::string& text) { return {.l = ToString(env, text)}; }

  template <class Result>
  Result Call(Result neutral, Method method, auto invoke, const auto&... arguments) const {
    const Scope scope(machine_);
    if (!scope.Env() || !class_) return neutral;
    JNIEnv& env = *scope.Env();
    const jmethodID id = env.GetStaticMethodID(class_, method.name, method.signature);
    if (TakeException(env)) return neutral;
    const std::array<jvalue, sizeof...(arguments) + 1> values{Argument(env, arguments)...};
    const Result result = invoke(env, class_, id, values.data());
    return TakeException(env) ? neutral : result;
  }

  JavaVM& machine_;
  jclass class_ = nullptr;
};

}  // namespace java
