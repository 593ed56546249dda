#include "tests/support/TestWorld.h"

namespace engine::test {

TestWorld::TestWorld() : world(std::make_unique<World>()) {
    world->MakeCurrent();
    world->CreateScene("Test");
}

TestWorld::~TestWorld() { world.reset(); }

GameObject& TestWorld::Create(std::string_view name, Transform* parent) { return world->CreateObject(name, parent); }

void TestWorld::Step(int frames, float delta) {
    for (int i = 0; i < frames; ++i) world->Step(delta);
}

void TestWorld::Advance(float seconds) {
    const double end = world->Clock().unscaledTime + seconds - 1e-6;
    while (world->Clock().unscaledTime < end) world->Step(DefaultDelta);
}

} // namespace engine::test
