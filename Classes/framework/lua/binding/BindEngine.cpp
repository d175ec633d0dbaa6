/*
 * Fills three global tables with thin wrappers around the engine. A script makes nodes through
 * "engine", places and changes them through the methods of "Node", and builds actions with "act"
 * to hand to a node's run or runForever. The parameter types of each lambda are its contract:
 * Binder derives the number of arguments from them and refuses values that do not convert, so the
 * bodies need no checks. Nodes reach scripts as weak handles, which is why a new one has to be
 * given a parent before the next frame.
 */
#include "engine/input/Input.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/widgets/ScrollView.h"
#include "framework/lua/binding/Binder.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace script {
namespace {

using Text = const std::string&;
using NodeRef = Ref<Node>;

// Each constructor gives its node as a plain NodeRef, whatever the kind, so one conversion to Lua
// serves them all. The real kind is found again by a dynamic cast when a method needs it.
void BindConstructors(Binder& module) {
  module.Function("newNode", [] { return Create<Node>(); });
  module.Function("newSprite", [](Text picture) -> NodeRef { return Create<Sprite>(picture); });
  module.Function("newNineSlice", [](Text picture) -> NodeRef { return Create<NineSlice>(picture); });
  module.Function("newLabel",
                  [](Text text, Text font, float size) -> NodeRef { return Create<Label>(text, font, size); });
  module.Function("newParticles", [](Text file) -> NodeRef { return Create<ParticleEmitter>(file); });
  // The pressed picture may be left out, and "" is used then. An explicit nil is refused, because
  // only a missing argument counts as absent.
  module.Function("newButton", [](Text normal, const std::optional<std::string>& pressed) -> NodeRef {
    return Create<Button>(normal, pressed.value_or(""));
  });
  module.Function("newPanel", [](float width, float height, Color color, int opacity) -> NodeRef {
    // A colour from a script has only red, green and blue, so the opacity comes as a number of its
    // own.
    return Create<Panel>(Size(width, height), color.WithAlpha(opacity));
  });
  // All three arguments must be present: nil for the last one means vertical, but leaving it out
  // is an error in the count.
  module.Function("newScrollView", [](float width, float height, bool sideways) -> NodeRef {
    return Create<ScrollView>(Size(width, height), sideways ? ScrollDirection::Horizontal : ScrollDirection::Vertical);
  });
}

void BindServices(Binder& module) {
  module.Function("width", [] { return DesignSize().width; });
  module.Function("height", [] { return DesignSize().height; });
  // Gives nil when no scene is running, so scripts should test the result.
  module.Function("runningScene", [] { return NodeRef(RunningScene()); });
  // A node that is not a Scene, or one that is already gone, fails to convert, and the director is
  // not called.
  module.Function("replaceScene", [](Scene* scene, float flipSeconds) {
    Director::Get().ReplaceScene(scene, Transition::ZoomFlip(flipSeconds));
  });
  module.Function("text", [](Text key) { return Loc(key); });
}

// The node pointers here are neither null nor expired: a handle whose node is gone fails to
// convert, and the script gets an error instead of the call.
void BindTree(Binder& nodes) {
  nodes.Method("addChild", [](Node* node, Node* child) { node->AddChild(child); });
  // Looks through all levels below the node, not just its direct children, and gives nil when the
  // name is not found.
  nodes.Method("findChild", [](Node* node, Text name) { return NodeRef(node->FindDescendant(name)); });
  nodes.Method("removeFromParent", [](Node* node) { node->RemoveFromParent(); });
  nodes.Method("removeAllChildren", [](Node* node) { node->RemoveAllChildren(); });
  nodes.Method("setName", [](Node* node, Text name) { node->SetName(name); });
  nodes.Method("setZ", [](Node* node, int z) { node->SetZ(z); });
}

void BindLooks(Binder& nodes) {
  nodes.Method("setPosition", [](Node* node, float x, float y) { node->SetPosition({x, y}); });
  nodes.Method("setAnchor", [](Node* node, float x, float y) { node->SetAnchor({x, y}); });
  nodes.Method("setSize", [](Node* node, float width, float height) { node->SetContentSize({width, height}); });
  nodes.Method("getWidth", [](Node* node) { return node->GetWidth(); });
  nodes.Method("getHeight", [](Node* node) { return node->GetHeight(); });
  nodes.Method("setScale", [](Node* node, float scale) { node->SetScale(scale); });
  nodes.Method("setRotation", [](Node* node, float degrees) { node->SetRotation(degrees); });
  nodes.Method("setColor", [](Node* node, Color color) { node->SetColor(color); });
  nodes.Method("setOpacity", [](Node* node, int opacity) { node->SetOpacity(opacity); });
  nodes.Method("setVisible", [](Node* node, bool visible) { node->SetVisible(visible); });
  nodes.Method("setGrey", [](Node* node, bool grey) { node->SetGrey(grey); });
}

void BindTime(Binder& nodes) {
  // Takes an action made by "act". An argument of another kind is refused before the node is
  // touched.
  nodes.Method("run", [](Node* node, const ActionRef& action) { node->RunAction(action); });
  nodes.Method("runForever", [](Node* node, const ActionRef& action) { node->RunAction(act::Forever(action)); });
  // The callback keeps its Lua function from being collected for as long as the node holds it.
  nodes.Method("after", [](Node* node, float seconds, const Callback& callback) { node->After(seconds, callback); });
  nodes.Method("every", [](Node* node, Text key, float seconds, const Callback& callback) {
    node->Every(key, seconds, callback);
  });
}

// These refuse a node of another kind.
void BindKinds(Binder& nodes) {
  nodes.Method("setText", [](Label* label, Text text) { label->SetText(text); });
  nodes.Method("setOutline", [](Label* label, Color color, float width) { label->SetOutline(color, width); });
  nodes.Method("setAlign", [](Label* label, Text side) {
    // Any word but "left" and "right" centres the text, a misspelt one included. The vertical
    // alignment is always the centre.
    label->SetAlign(side == "left"    ? Align::Left
                    : side == "right" ? Align::Right
                                      : Align::Center,
                    VerticalAlign::Center);
  });
  nodes.Method("setNineSlice", [](ImageView* image, bool sliced) { image->SetNineSlice(sliced); });
  nodes.Method("setEnabled", [](Widget* widget, bool enabled) { widget->SetEnabled(enabled); });
  nodes.Method("onClick", [](Widget* widget, const Callback& callback) { widget->SetOnClick(callback); });
  // Works for any node, unlike its neighbours here, which need a certain kind.
  nodes.Method("onBackKey", [](Node* node, const Callback& callback) {
    node->SetBackKeyHandler([callback] {
      // The key is consumed before the script's function runs, so this happens even if that
      // function fails or changes the scene.
      Input::Get().ConsumeKey();
      callback();
    });
  });
  nodes.Method("content", [](ScrollView* view) { return NodeRef(&view->Content()); });
  nodes.Method("setInnerSize", [](ScrollView* view, float width, float height) {
    view->SetInnerSize({width, height});
  });
  nodes.Method("setOffset", [](ScrollView* view, float x, float y) { view->SetOffset({x, y}); });
}

void BindActions(Binder& actions) {
  // Functions whose parameters convert as they are can be bound directly; the lambdas below build
  // a point from two numbers or choose one form of a function.
  actions.Function("delay", act::Delay);
  actions.Function("fadeTo", act::FadeTo);
  actions.Function("rotateBy", act::RotateBy);
  actions.Function("moveBy", [](float seconds, float x, float y) { return act::MoveBy(seconds, {x, y}); });
  actions.Function("scaleTo", [](float seconds, float scale) { return act::ScaleTo(seconds, scale); });
  actions.Function("call", act::Call);
  // Takes one Lua table, as in act.sequence({a, b}), because a binding has a fixed number of
  // parameters.
  actions.Function("sequence", [](const std::vector<ActionRef>& members) { return act::Sequence(members); });
  actions.Function("overshoot", [](const ActionRef& action) { return act::Ease(ease::BackOut, action); });
  actions.Function("smooth", [](const ActionRef& action) { return act::Ease(ease::SineInOut, action); });
}

// The table is a temporary of the caller and closes at the end of that statement. In BindEngine
// each table is therefore closed before the next one opens, which the shared Lua stack requires.
void BindInto(Binder&& table, std::initializer_list<void (*)(Binder&)> parts) {
  for (const auto bind : parts) bind(table);
}

}  // namespace

void BindEngine(lua_State* state) {
  BindInto({state, "engine"}, {BindConstructors, BindServices});
  // The collector frees the script's handle when Lua drops it, not the node behind it.
  BindInto({state, "Node", {.type = kNodeClass, .collector = CollectNode}}, {BindTree, BindLooks, BindTime, BindKinds});
  BindInto({state, "act", {.type = kActionClass, .collector = CollectAction}}, {BindActions});
}

}  // namespace script
