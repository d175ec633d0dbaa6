#include "engine/core/Ref.h"

#include <vector>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

int liveObjects = 0;

struct OpenScopes {
  int depth = 0;
  std::vector<Ref<Object>> held;
};

}  // namespace

Object::Object() { ++liveObjects; }

Object::~Object() {
  if (alive_) *alive_ = false;
  --liveObjects;
}

int Object::LiveCount() { return liveObjects; }

void Object::Release() const {
  if (--references_ > 0) return;
  if (alive_) *alive_ = false;
  // A destructor may hand `this` to code that takes a passing reference; that must not destroy it a second time.
  references_ = 1;
  delete this;
}

const std::shared_ptr<bool>& Object::AliveFlag() const {
  if (!alive_) alive_ = std::make_shared<bool>(true);
  return alive_;
}

CallbackScope::CallbackScope() { ++Immortal<OpenScopes>().depth; }

CallbackScope::~CallbackScope() {
  auto& scopes = Immortal<OpenScopes>();
  // The scope stays open meanwhile, since destructors may remove further nodes.
  while (scopes.depth == 1 && !scopes.held.empty()) std::exchange(scopes.held, {}).clear();
  --scopes.depth;
}

void CallbackScope::ReleaseAfterwards(Ref<Object> object) {
  auto& scopes = Immortal<OpenScopes>();
  if (scopes.depth > 0) scopes.held.push_back(std::move(object));
}

}  // namespace engine
