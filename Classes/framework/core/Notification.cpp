/*
 * Delivers named broadcasts to the registered observers. Construction enters an observer under a
 * rising serial and destruction removes it, so the map's order is the order of creation.
 */
#include "framework/core/Notification.h"

#include <map>

#include "engine/core/Immortal.h"
#include "engine/scene/Node.h"

namespace {

// Observers are known by serial number, since a new one may take the address of one destroyed during a delivery.
struct Registry {
  std::map<std::uint64_t, Notification*> observers;
  std::uint64_t lastSerial = 0;
};

Registry& TheRegistry() { return engine::Immortal<Registry>(); }

bool Hears(const Notification& observer, std::string_view name) {
  if (!observer.IsHaveNotification(name)) return false;
  const auto* node = dynamic_cast<const engine::Node*>(&observer);
  return node && node->IsRunning();
}

}  // namespace

Notification::Notification() : serial_(++TheRegistry().lastSerial) { TheRegistry().observers.emplace(serial_, this); }

Notification::~Notification() { TheRegistry().observers.erase(serial_); }

void PushNotification(std::string_view name, engine::Value value) {
  const engine::CallbackScope scope;
  // Copied because a handler may destroy the string that the caller's view points into.
  const std::string ownName(name);
  const auto& observers = TheRegistry().observers;
  // Observers made during the delivery get higher serials, so the loop stops before them.
  const std::uint64_t newest = TheRegistry().lastSerial;
  for (auto next = observers.begin(); next != observers.end() && next->first <= newest;) {
    const auto [serial, observer] = *next;
    if (Hears(*observer, ownName)) observer->OnNotification(ownName, value);
    // The handler may have erased this entry and so ended its iterator. Looking up the first key
    // above the serial works even then.
    next = observers.upper_bound(serial);
  }
}
