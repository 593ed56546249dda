// Content fuzz target: one input is a small content folder, read, checked, compiled and built the way
// the game reads its own. libFuzzer with address and undefined-behaviour checks; see README.md here.
//
// An input is a bundle of files, each starting with a line "@@ <path>" ("@@ templates/Gate.json");
// text before the first such line is "templates/Fuzz.json".
#include "engine/anim/Anim.h"
#include "engine/content/Content.h"
#include "engine/core/Core.h"
#include "engine/log/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using engine::content::ContentLibrary;

struct File {
    std::string path;
    std::string text;
};

/// Few files per input: enough for includes, overrides and assets naming each other.
constexpr size_t MaxFiles = 24;

std::vector<File> SplitBundle(std::string_view input) {
    std::vector<File> files;
    std::string path = "templates/Fuzz.json";
    size_t at = 0;
    auto startsHeader = [&](size_t pos) { return input.compare(pos, 3, "@@ ") == 0; };
    if (!startsHeader(0)) files.push_back({path, {}});
    while (at < input.size()) {
        if (startsHeader(at) && (at == 0 || input[at - 1] == '\n')) {
            const size_t end = input.find('\n', at);
            path = std::string(
                input.substr(at + 3, (end == std::string_view::npos ? input.size() : end) - at - 3));
            if (files.size() == MaxFiles) break;
            files.push_back({path, {}});
            at = end == std::string_view::npos ? input.size() : end + 1;
            continue;
        }
        size_t next = input.find("\n@@ ", at);
        next = next == std::string_view::npos ? input.size() : next + 1;
        files.back().text.append(input.substr(at, next - at));
        at = next;
    }
    return files;
}

bool IsTemplateFile(std::string_view rel) {
    return rel.starts_with("scenes/") || rel.starts_with("templates/") || rel.starts_with("levels/");
}

/// The name content uses for a file ("templates/Gate" for "templates/Gate.json"), or "" for none.
std::string NameOf(std::string_view rel, std::string_view folder = {}) {
    if (!rel.ends_with(".json") || !rel.starts_with(folder)) return {};
    return std::string(rel.substr(folder.size(), rel.size() - folder.size() - 5));
}

void PlayController(engine::World& world, const std::string& name, const std::string& text,
                    engine::Transform& under) {
    auto& system = world.Service<engine::AnimatorSystem>();
    const auto controller = system.AddController(name, text);
    if (!controller) return;
    engine::GameObject& go = world.CreateObject("Animated", &under);
    auto& animator = go.AddComponent<engine::Animator>();
    animator.SetController(name);
    // Every parameter at a large value and back, so speeds, conditions and events all move.
    for (const auto& p : controller->parameters) {
        animator.SetFloat(p.id, 1e30f);
        animator.SetInteger(p.id, 1 << 30);
        animator.SetBool(p.id, true);
        animator.SetTrigger(p.id);
    }
    for (int frame = 0; frame < 3; ++frame)
        system.Advance(frame == 0 ? 0.0f : 0.34f);
    (void)animator.GetPose();
}

void RunOne(const std::vector<File>& files) {
    ContentLibrary library;
    engine::World world;
    world.MakeCurrent();
    world.CreateScene("Fuzz");
    library.Install(world);
    for (const File& f : files)
        library.AddFile(f.path, f.text);

    (void)library.AllAssets();
    // Built under an inactive holder: every field is set and every path resolved, but game code
    // does not wake unless CONTENT_FUZZ_WAKE asks for it (it then runs a few frames too).
    engine::GameObject& holder = world.CreateObject("Holder");
    holder.SetActive(false);
    for (const File& f : files) {
        if (IsTemplateFile(f.path)) {
            const std::string name = NameOf(f.path);
            if (name.empty()) continue;
            if (const auto* t = library.LoadTemplate(name))
                engine::content::Instantiate(t, &holder.GetTransform());
        } else if (const std::string name = NameOf(f.path, "animations/"); !name.empty()) {
            (void)engine::ParseAnimatorController(f.text, name, f.path);
            PlayController(world, name, f.text, holder.GetTransform());
        }
    }
    static const bool wake = std::getenv("CONTENT_FUZZ_WAKE") != nullptr;
    if (wake) {
        holder.SetActive(true);
        for (int frame = 0; frame < 3; ++frame)
            world.Step(1.0f / 60.0f);
    }
    world.UnloadAllScenes();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every bad input is reported; writing millions of lines would be all the fuzzer does.
    if (!std::getenv("CONTENT_FUZZ_LOG")) engine::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RunOne(SplitBundle(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
