#pragma once

#include <memory>
#include <string>

#include "framework/platform/DeviceServices.h"
#include "hosts/java/JavaClass.h"

namespace java {

inline constexpr char kHelperClass[] = "org/zorvanel/pelmora/UtilityHelper";

// The device services of the app's Java part: the static methods of kHelperClass.
std::unique_ptr<DeviceServices> MakeDevice(JavaVM& machine);

// Whether the Java part reaches the address.
bool pingWebUrlJNI(const JavaClass& helper, const std::string& url);

}  // namespace java
