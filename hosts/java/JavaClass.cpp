/*
 * Carries text between Java and C++, clears Java exceptions and gives threads their access to the
 * virtual machine. The text conversions leave local references behind, which go when the frame
 * that Scope pushed is popped.
 */
#include "hosts/java/JavaClass.h"

namespace java {
namespace {

constexpr jint kLocalReferences = 64;
constexpr char kStringClass[] = "java/lang/String";
constexpr char kCharset[] = "UTF-8";

}  // namespace

std::string ToBytes(JNIEnv& env, jbyteArray array) {
  if (!array) return {};
  std::string bytes(static_cast<std::size_t>(env.GetArrayLength(array)), '\0');
  env.GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
  return bytes;
}

std::string ToText(JNIEnv& env, jobject string) {
  if (!string) return {};
  // The encoding is done by Java's String, since JNI's own UTF functions write a character above
  // U+FFFF as two surrogates, 6 bytes instead of 4.
  const jmethodID getBytes = env.GetMethodID(env.FindClass(kStringClass), "getBytes", "(Ljava/lang/String;)[B");
  const jobject bytes = env.CallObjectMethod(string, getBytes, env.NewStringUTF(kCharset));
  return TakeException(env) ? "" : ToBytes(env, static_cast<jbyteArray>(bytes));
}

jobject ToString(JNIEnv& env, std::string_view text) {
  const auto size = static_cast<jsize>(text.size());
  const jbyteArray bytes = env.NewByteArray(size);
  // With an exception pending, hardly any JNI function may be called, so it is taken before going
  // on.
  if (TakeException(env)) return nullptr;
  env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
  const jclass type = env.FindClass(kStringClass);
  const jmethodID constructor = env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
  const jobject string = env.NewObject(type, constructor, bytes, env.NewStringUTF(kCharset));
  return TakeException(env) ? nullptr : string;
}

bool TakeException(JNIEnv& env) {
  const bool pending = env.ExceptionCheck();
  env.ExceptionClear();
  return pending;
}

Scope::Scope(JavaVM& machine) {
  // Attaching a thread that is attached already only fetches its environment.
  if (machine.AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env_), nullptr) != JNI_OK) {
    env_ = nullptr;
  } else if (env_->PushLocalFrame(kLocalReferences) != JNI_OK) {
    // A failed push leaves an exception pending. With `env_` null, the destructor pops no frame.
    TakeException(*env_);
    env_ = nullptr;
  }
}

// The thread stays attached; as a daemon it does not hold up the machine's shutdown.
Scope::~Scope() {
  if (env_) env_->PopLocalFrame(nullptr);
}

JavaClass::JavaClass(JavaVM& machine, const char* name) : machine_(machine) {
  const Scope scope(machine);
  if (!scope.Env()) return;
  const jclass found = scope.Env()->FindClass(name);
  // The found reference is local and ends with the scope, so a global one is kept. If the class is
  // missing, `class_` stays null and calls give their neutral values.
  if (!TakeException(*scope.Env())) class_ = static_cast<jclass>(scope.Env()->NewGlobalRef(found));
}

}  // namespace java
