// Instantiate and destroy a 20-object template: the cost of spawning a level piece or a pooled
// object the first time. The baseline builds the same tree by hand with the core calls.
#include "bench/support/AllocCounter.h"
#include "engine/content/Content.h"
#include "engine/core/Core.h"

#include <benchmark/benchmark.h>

#include <string>

namespace benchcontent {

enum class Kind { A, B, C };
BOOST_DESCRIBE_ENUM(Kind, A, B, C)

class BenchPart : public engine::Component {
public:
    float speed = 0.0f;
    int value = 0;
    Kind kind = Kind::A;
    glm::vec3 offset{0.0f};
    engine::Handle<engine::Transform> target;
    BOOST_DESCRIBE_CLASS(BenchPart, (engine::Component), (speed, value, kind, offset, target), (), ())
};
ENGINE_REGISTER_COMPONENT(BenchPart)

std::string TwentyObjects() {
    // A root, three rows of five children, and one grandchild: 20 objects. Built with +=
    // only: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + string.
    std::string json =
        R"({"name": "Piece", "components": [{"type": "BenchPart", "target": "Row2/K4/G"}], "children": [)";
    for (int r = 0; r < 3; ++r) {
        if (r) json += ',';
        json += R"({"name": "Row)";
        json += std::to_string(r);
        json += R"(", "children": [)";
        for (int k = 0; k < 5; ++k) {
            if (k) json += ',';
            json += R"({"name": "K)";
            json += std::to_string(k);
            json +=
                R"(", "transform": {"position": [1, 0, 2]}, "components": [{"type": "BenchPart", "speed": 2,)";
            json += R"( "value": 3, "kind": "B", "target": "Row0/K0"}])";
            if (r == 2 && k == 4)
                json += R"(, "children": [{"name": "G", "components": [{"type": "BenchPart"}]}])";
            json += '}';
        }
        json += "]}";
    }
    json += "]}";
    return json;
}

} // namespace benchcontent

static void BM_Instantiate(benchmark::State& state) {
    engine::World world;
    world.CreateScene("Bench");
    engine::content::ContentLibrary library;
    library.Install(world);
    const engine::content::Template* tmpl =
        library.TemplateFromString(benchcontent::TwentyObjects(), "bench");
    if (tmpl->ObjectCount() != 20) state.SkipWithError("the template should have 20 objects");
    const int count = static_cast<int>(state.range(0));
    // Warm the scratch lists and the world's containers once.
    for (int i = 0; i < count; ++i)
        world.Destroy(*engine::content::Instantiate(tmpl));
    world.Step(1.0f / 60.0f);

    bench::AllocScope allocs;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            engine::GameObject* go = engine::content::Instantiate(
                tmpl, glm::vec3(0, 0, static_cast<float>(i)), glm::quat(1, 0, 0, 0));
            world.Destroy(*go);
        }
        world.Step(1.0f / 60.0f); // destroys take effect at the end of the frame
    }
    allocs.Report(state);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Instantiate)->Arg(500)->Unit(benchmark::kMillisecond);

// Baseline: the same 20 objects and components made by hand, fields set directly.
static void BM_InstantiateBaseline(benchmark::State& state) {
    engine::World world;
    world.CreateScene("Bench");
    const int count = static_cast<int>(state.range(0));
    bench::AllocScope allocs;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            engine::GameObject& root = world.CreateObject("Piece");
            root.SetActive(false);
            root.AddComponent<benchcontent::BenchPart>();
            for (int r = 0; r < 3; ++r) {
                engine::GameObject& row = world.CreateObject("Row", &root.GetTransform());
                for (int k = 0; k < 5; ++k) {
                    engine::GameObject& kid = world.CreateObject("K", &row.GetTransform());
                    kid.GetTransform().SetLocalPosition({1, 0, 2});
                    auto& part = kid.AddComponent<benchcontent::BenchPart>();
                    part.speed = 2;
                    part.value = 3;
                    part.kind = benchcontent::Kind::B;
                    part.target = &root.GetTransform();
                    if (r == 2 && k == 4)
                        world.CreateObject("G", &kid.GetTransform()).AddComponent<benchcontent::BenchPart>();
                }
            }
            root.GetTransform().SetPosition({0, 0, static_cast<float>(i)});
            root.SetActive(true);
            world.Destroy(root);
        }
        world.Step(1.0f / 60.0f);
    }
    allocs.Report(state);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_InstantiateBaseline)->Arg(500)->Unit(benchmark::kMillisecond);
