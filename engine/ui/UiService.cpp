/*
 * Lays out the enabled canvases and turns fingers into button presses. Layout, hooked into
 * LateUpdate, sorts the canvases, places their boxes and fills elements and worldElements in draw
 * order, parents before children. ProcessFingers, hooked into the Input phase, converts touch
 * positions and passes them to PointerDown and PointerUp, which find a button through HitTest.
 * HitTest runs Layout itself, so the element lists may be rebuilt several times a frame. The
 * pressed slots remember which button each finger went down on.
 */
#include "engine/ui/UiService.h"

#include "engine/core/GameObject.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <glm/common.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/vec4.hpp>

#include <algorithm>

namespace engine {

namespace {
constexpr int LayoutOrder = 200; // after the camera director: nothing depends on the order, but keep it fixed
constexpr int FingerOrder = -50; // after TouchInput (-100) has applied this frame's fingers
} // namespace

UiService::UiService(World& w) : world(w) {
    hook = world.AddFrameHook(FramePhase::LateUpdate, LayoutOrder, [this] { Layout(); });
    inputHook = world.AddFrameHook(FramePhase::Input, FingerOrder, [this] { ProcessFingers(); });
    world.Service<TouchInput>().SetOverGuiTest(
        [this](glm::vec2 p) { return IsOverInterface(FromInputPosition(p)); });
}

// The hooks and the over-interface test capture this, so they must not outlive the service.
// FindService may return null, and then there is no test to clear.
UiService::~UiService() {
    world.RemoveFrameHook(hook);
    world.RemoveFrameHook(inputHook);
    if (TouchInput* input = world.FindService<TouchInput>()) input->SetOverGuiTest(nullptr);
}

// Rescales both axes and flips y: a p.y of a quarter of size.y becomes three quarters of the
// screen height.
glm::vec2 UiService::FromInputPosition(glm::vec2 p) const {
    const Screen& screen = world.Service<Screen>();
    const glm::vec2 size = TouchInput::ScreenSize;
    return {p.x / size.x * static_cast<float>(screen.Width()),
            (size.y - p.y) / size.y * static_cast<float>(screen.Height())};
}

void UiService::ProcessFingers() {
    const TouchInput* input = world.FindService<TouchInput>();
    if (!input) return;
    for (const Finger& f : input->Fingers()) {
        // Down is handled before up, so a tap that starts and ends within one frame still presses
        // and then clicks.
        if (f.down) PointerDown(f.index, FromInputPosition(f.screenPosition));
        if (f.up) PointerUp(f.index, FromInputPosition(f.screenPosition));
    }
}

void UiService::Layout() {
    elements.clear();
    worldElements.clear();
    worldCanvases.clear();
    sortedCanvases.assign(canvases.Items().begin(), canvases.Items().end());
    std::sort(sortedCanvases.begin(), sortedCanvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                  : a->enableSequence < b->enableSequence;
    });
    for (Canvas* canvas : sortedCanvases) {
        Transform& t = canvas->GetTransform();
        if (canvas->GetGameObject().IsDestroying()) continue;
        // A canvas inside another is laid out as part of it.
        if (t.Parent() && t.Parent()->GetGameObject().GetComponentInParent<Canvas>()) continue;
        if (canvas->IsWorldSpace())
            LayoutWorldCanvas(*canvas);
        else
            LayoutScreenCanvas(*canvas);
    }
}

void UiService::LayoutScreenCanvas(Canvas& canvas) {
    Transform& t = canvas.GetTransform();
    const Screen& screen = world.Service<Screen>();
    const float scale = canvas.ScaleFor(screen.Width(), screen.Height());
    const glm::vec3 centre{static_cast<float>(screen.Width()) * 0.5f,
                           static_cast<float>(screen.Height()) * 0.5f, 0.0f};
    if (t.Position() != centre) t.SetPosition(centre);
    if (t.LocalScale() != glm::vec3(scale, scale, 1.0f)) t.SetLocalScale({scale, scale, 1.0f});
    if (t.LocalRotation() != glm::quat(1, 0, 0, 0)) t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    const glm::vec2 size = canvas.SizeFor(screen.Width(), screen.Height());
    const UiRect rect{-size * 0.5f, size};
    if (RectTransform* rt = canvas.GetComponent<RectTransform>()) {
        // The canvas's own box is the screen, whatever was authored.
        rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.5f);
        rt->sizeDelta = size;
        rt->anchoredPosition = glm::vec2(0.0f);
    }
    if (auto* g = canvas.GetComponent<Graphic>(); g && g->IsActiveAndEnabled())
        elements.push_back({g, t.LocalToWorld(), rect, scale});
    LayoutChildren(t, rect, scale, elements);
}

void UiService::LayoutWorldCanvas(Canvas& canvas) {
    // The transform is the content's (it follows a gate or an enemy), so only the box is ours.
    Transform& t = canvas.GetTransform();
    const RectTransform* rt = canvas.GetComponent<RectTransform>();
    const glm::vec2 size = glm::max(
        rt ? rt->sizeDelta : glm::vec2(canvas.referenceWidth, canvas.referenceHeight), glm::vec2(0.0f));
    const glm::vec2 pivot = rt ? rt->pivot : glm::vec2(0.5f);
    const UiRect rect{-pivot * size, size};
    // This canvas's elements run from begin up to the final size of worldElements; an empty range
    // is not recorded.
    const size_t begin = worldElements.size();
    if (auto* g = canvas.GetComponent<Graphic>(); g && g->IsActiveAndEnabled())
        worldElements.push_back({g, t.LocalToWorld(), rect, 1.0f});
    LayoutChildren(t, rect, 1.0f, worldElements);
    if (worldElements.size() > begin) worldCanvases.push_back({&canvas, begin, worldElements.size()});
}

void UiService::LayoutChildren(Transform& parent, const UiRect& parentRect, float scale,
                               std::vector<UiElement>& out) {
    for (Transform* child : parent.Children()) {
        GameObject& go = child->GetGameObject();
        if (!go.ActiveInHierarchy() || go.IsDestroying()) continue;
        // A child without a RectTransform hands its parent's box on to its own children unchanged.
        UiRect rect = parentRect;
        if (RectTransform* rt = go.GetComponent<RectTransform>()) {
            // This writes the child's position, so it must come before LocalToWorld is read and
            // before the child's own children are laid out.
            rt->Layout(parentRect);
            rect = rt->Rect();
        }
        if (Button* b = go.GetComponent<Button>()) b->RefreshLook();
        // IsEnabled is enough here, since inactive objects were skipped above.
        if (auto* g = go.GetComponent<Graphic>(); g && g->IsEnabled())
            out.push_back({g, child->LocalToWorld(), rect, scale});
        LayoutChildren(*child, rect, scale, out);
    }
}

// Lays out first so that the test uses current boxes, then walks backwards because the last
// element drawn is on top. The first raycast target containing the point ends the search, even
// when no button belongs to it.
Graphic* UiService::HitTest(glm::vec2 point) {
    Layout();
    // Only screen-space graphics: a world canvas's box is in world units, not under any finger.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->graphic->raycastTarget) continue;
        // Testing in the box's local space lets rotated and scaled boxes use the plain Contains
        // check.
        const glm::mat4 inv = glm::inverse(it->toScreen);
        const glm::vec2 local = glm::vec2(inv * glm::vec4(point, 0.0f, 1.0f));
        if (it->rect.Contains(local)) return it->graphic;
    }
    return nullptr;
}

Button* UiService::ButtonAt(glm::vec2 point) {
    Graphic* g = HitTest(point);
    // A touch on a label or icon counts for the button above it in the hierarchy.
    return g ? g->GetGameObject().GetComponentInParent<Button>() : nullptr;
}

void UiService::PointerDown(int finger, glm::vec2 point) {
    if (finger < 0 || finger >= MaxFingers) return;
    // A second down without an up in between releases the button this slot still holds.
    if (Button* old = pressed[static_cast<size_t>(finger)].Get()) old->SetPressed(false);
    Button* b = ButtonAt(point);
    if (b && !b->IsInteractable()) b = nullptr;
    pressed[static_cast<size_t>(finger)] = b;
    if (b) b->SetPressed(true);
}

// Clicks only when the finger comes up over the button it went down on; sliding off just releases
// it. The slot and the pressed state are cleared before Click, so handlers see a released button.
void UiService::PointerUp(int finger, glm::vec2 point) {
    if (finger < 0 || finger >= MaxFingers) return;
    Button* b = pressed[static_cast<size_t>(finger)].Get();
    pressed[static_cast<size_t>(finger)] = nullptr;
    if (!b) return;
    b->SetPressed(false);
    if (ButtonAt(point) == b) b->Click();
}

// Releases the held button as PointerUp does, but never clicks it.
void UiService::PointerCancel(int finger) {
    if (finger < 0 || finger >= MaxFingers) return;
    if (Button* b = pressed[static_cast<size_t>(finger)].Get()) b->SetPressed(false);
    pressed[static_cast<size_t>(finger)] = nullptr;
}

} // namespace engine
