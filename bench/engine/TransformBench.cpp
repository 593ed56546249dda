// Transform updates on their own: pooled objects that move every frame while their model is switched
// off (the walk that tells descendants of a change must not go below the off model), and a chain whose
// leaf is read after its root moves (every level's world matrix is rebuilt).
#include "bench/support/AllocCounter.h"
#include "engine/core/Core.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Each pooled object: a root that moves, an active hit box that physics reads back, and a switched-off
// model of `parts` pieces two levels deep.
void BM_Transform_MoveBesideInactiveModel(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const auto parts = static_cast<int>(state.range(1));
    engine::World world;
    engine::Scene& scene = world.CreateScene("Bench");
    std::vector<engine::Transform*> roots, boxes;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& root = scene.CreateObject("Bullet");
        engine::Transform& rt = root.GetTransform();
        engine::GameObject& box = scene.CreateObject("HitBox");
        box.GetTransform().SetParent(&rt, false);
        engine::GameObject& model = scene.CreateObject("Model");
        model.GetTransform().SetParent(&rt, false);
        for (int p = 0; p < parts; ++p) {
            engine::GameObject& piece = scene.CreateObject("Piece");
            piece.GetTransform().SetParent(&model.GetTransform(), false);
            piece.GetTransform().SetLocalPosition({0.1f * static_cast<float>(p), 0.0f, 0.0f});
            scene.CreateObject("Detail").GetTransform().SetParent(&piece.GetTransform(), false);
        }
        model.SetActive(false);
        roots.push_back(&rt);
        boxes.push_back(&box.GetTransform());
    }
    world.Step(1.0f / 60.0f);

    float z = 0.0f;
    uint64_t stamps = 0;
    bench::AllocScope allocs;
    for (auto _ : state) {
        z += 0.25f;
        for (engine::Transform* t : roots)
            t->SetPosition({0.0f, 1.0f, z});
        for (engine::Transform* t : boxes)
            stamps += t->ChangeStamp() + static_cast<uint64_t>(t->Position().z);
        benchmark::DoNotOptimize(stamps);
    }
    allocs.Report(state);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Transform_MoveBesideInactiveModel)->Args({200, 8});

// A chain `depth` long, turned and scaled at every level; the root moves, the leaf is read.
void BM_Transform_ChainCompose(benchmark::State& state) {
    const auto depth = static_cast<int>(state.range(0));
    engine::World world;
    engine::Scene& scene = world.CreateScene("Bench");
    engine::Transform* root = &scene.CreateObject("Link").GetTransform();
    engine::Transform* leaf = root;
    for (int i = 1; i < depth; ++i) {
        engine::Transform& link = scene.CreateObject("Link").GetTransform();
        link.SetParent(leaf, false);
        link.SetLocalPosition({0.0f, 0.5f, 1.0f});
        link.SetLocalEulerAngles({5.0f, 10.0f * static_cast<float>(i), 0.0f});
        link.SetLocalScale({1.01f, 0.99f, 1.0f});
        leaf = &link;
    }
    world.Step(1.0f / 60.0f);

    float x = 0.0f;
    bench::AllocScope allocs;
    for (auto _ : state) {
        x += 0.01f;
        root->SetLocalPosition({x, 0.0f, 0.0f});
        benchmark::DoNotOptimize(leaf->LocalToWorld());
    }
    allocs.Report(state);
    state.SetItemsProcessed(state.iterations() * depth);
}
BENCHMARK(BM_Transform_ChainCompose)->Arg(8);

} // namespace
