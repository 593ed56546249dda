/*
 * Finds a live button by object name and clicks it through the UiService's own pointer events, not
 * by firing its signal directly. ClickButton lays the interface out, works out the button's
 * centre, listens on its click signal, then presses and releases there.
 */
#include "tests/support/UiDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Ui.h"

#include <vector>

namespace engine::test {

Button* FindButton(World& world, std::string_view objectName) {
    std::vector<Button*> buttons;
    world.FindObjectsOfType<Button>(buttons);
    // Inactive or disabled buttons of the same name are passed over, so a hidden duplicate does
    // not hide a usable one later in the list.
    for (Button* b : buttons)
        if (b->GetGameObject().GetName() == objectName && b->IsActiveAndEnabled()) return b;
    return nullptr;
}

bool ClickButton(World& world, std::string_view objectName) {
    Button* button = FindButton(world, objectName);
    if (!button) return false;
    UiService& ui = world.Service<UiService>();
    // Layout comes before the rectangle is read, so the centre is computed from laid-out positions
    // even if no frame has run since the interface changed.
    ui.Layout();
    const RectTransform* rect = button->GetComponent<RectTransform>();
    // The rectangle's centre is in local space; the 1 in the fourth component makes it a point, so
    // the matrix's translation applies too. Without a RectTransform the object's position serves.
    const glm::vec2 centre =
        rect ? glm::vec2(rect->GetTransform().LocalToWorld() * glm::vec4(rect->Rect().Center(), 0, 1))
             : glm::vec2(button->GetTransform().Position());
    int clicks = 0;
    // The counter listens to this button alone, so a press taken by something drawn over it leaves
    // clicks at 0 and the result false.
    SignalConnection counter = button->OnClick().Connect([&clicks] { ++clicks; });
    // A finger index no real input uses, so a finger the test holds down elsewhere is left alone.
    constexpr int DriverFinger = UiService::MaxFingers - 1;
    ui.PointerDown(DriverFinger, centre);
    ui.PointerUp(DriverFinger, centre);
    return clicks > 0;
}

} // namespace engine::test
