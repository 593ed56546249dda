#pragma once
// ContentLibrary: one content folder (or an in-memory one for tests): data assets by type,
// templates, scenes and levels by name, and every problem found in them.
//
// Names are paths relative to the content folder without ".json", with '/' ("templates/Gate",
// "levels/era0/level01"). A name can never reach outside the folder: absolute paths, "..", '\\'
// and empty segments are refused with a message.
//
// Lifetime: the library owns every template and asset it has read; it must outlive the worlds it
// is installed on and every object built from it (components keep asset pointers).
#include "engine/content/Problem.h"
#include "engine/core/DataAsset.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
class Scene;
} // namespace engine

namespace engine::content {

class Template;
struct TypeInfo;

class ContentLibrary final : public AssetSource {
public:
    /// `root`: the content folder on disk; "" for a library that only holds files added in memory.
    explicit ContentLibrary(std::string root = {});
    ~ContentLibrary() override;
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;

    [[nodiscard]] const std::string& Root() const { return root; }

    /// Adds (or replaces) a file in memory, seen before the disk ("templates/Gate.json"). A replaced
    /// template is read again on its next use; assets are read once, so add asset files first.
    void AddFile(std::string_view relativePath, std::string text);

    /// The template of this name, read and compiled on first use; null (reported) if there is none.
    const Template* LoadTemplate(std::string_view name);
    /// A template from JSON text; `displayName` is what messages call it. Owned by the library.
    const Template* TemplateFromString(std::string_view json, std::string_view displayName = "<string>");
    /// Whether a template file of this name exists (no message).
    [[nodiscard]] bool HasTemplate(std::string_view name) const;
    /// Names of the templates directly in `folder` ("levels/era0"), in natural order
    /// (level2 before level10).
    [[nodiscard]] std::vector<std::string> ListTemplates(std::string_view folder) const;

    /// Every data asset, loaded on first call: every .json file outside scenes/, templates/, levels/
    /// and animations/ (which has its own reader), in path order. A file holds one asset object or an array
    /// of them.
    const std::vector<DataAsset*>& AllAssets() override;
    /// Every asset of type T (or derived), in content order.
    template <class T> [[nodiscard]] std::vector<T*> LoadAll() {
        std::vector<T*> out;
        for (DataAsset* a : AllAssets())
            if (T* t = dynamic_cast<T*>(a)) out.push_back(t);
        return out;
    }
    /// The first asset of this name, or null.
    [[nodiscard]] DataAsset* FindAsset(std::string_view name);
    template <class T> [[nodiscard]] T* FindAsset(std::string_view name) {
        return dynamic_cast<T*>(FindAsset(name));
    }

    /// Makes `world` read its assets here and build scene "X" from content/scenes/X.json (a whole
    /// load of a scene that isn't there keeps the loaded scenes).
    void Install(World& world);
    /// Whether "scenes/<name>" exists; a name reaching outside the folder is reported and refused.
    [[nodiscard]] bool HasScene(std::string_view name);
    /// Builds the scene template "scenes/<name>" into `scene`; false when there is no such scene.
    bool BuildScene(std::string_view name, Scene& scene);

    /// Every problem reported so far, in the order found. Each was also written to the log.
    [[nodiscard]] const std::vector<Problem>& Problems() const { return problems; }
    [[nodiscard]] size_t ErrorCount() const;
    void ClearProblems() { problems.clear(); }
    /// Records a problem and writes it to the log (Error or Warning).
    void Report(Problem problem);

    /// Checks a name from outside; on refusal says why.
    [[nodiscard]] static bool IsSafeName(std::string_view name, std::string* why = nullptr);
    /// Reads a file of the folder (memory first); false when there is none (`why` empty) or when the
    /// name or the file is refused, for instance a symbolic link leading outside (`why` says so).
    bool ReadText(const std::string& relativePath, std::string& out, std::string* why = nullptr) const;
    /// Whether the file exists (memory or disk; always true for a library with no folder on disk).
    /// False with `why` set when the name is refused or leads outside the folder.
    [[nodiscard]] bool HasFile(const std::string& relativePath, std::string* why = nullptr) const;
    /// How messages show a file of this folder ("content/levels/era0/level01.json").
    [[nodiscard]] std::string DisplayPath(const std::string& relativePath) const;
    /// Every .json file of the folder (memory and disk), relative, sorted.
    [[nodiscard]] std::vector<std::string> AllJsonFiles() const;
    /// True while assets are being read (assets then find each other among those read so far).
    [[nodiscard]] bool LoadingAssets() const { return loadingAssets; }

private:
    friend class TemplateCompiler;
    friend class AssetCompiler;
    void LoadAssets();
    /// The template of this name if its file exists, created (not yet compiled) on first ask. When
    /// the name or the file is refused, `why` says why (it stays empty for a file that is not there).
    Template* Shell(std::string_view name, std::string* why = nullptr);

    std::string root;
    std::map<std::string, std::string, std::less<>> memoryFiles;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates;
    std::vector<std::unique_ptr<Template>> stringTemplates;
    std::vector<std::unique_ptr<DataAsset>> ownedAssets;
    std::vector<DataAsset*> assets;
    bool assetsLoaded = false;
    bool loadingAssets = false;
    std::vector<Problem> problems;
};

} // namespace engine::content
