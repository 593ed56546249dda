/*
 * Finds content files by name, first among those added in memory and then under the root folder,
 * and makes templates, data assets and scenes from them. Templates go through Shell, which keeps
 * one Template per name, and LoadTemplate then has it compiled. Data assets are loaded together on
 * the first call of AllAssets, in two passes: all are created and named before fields are read.
 * Install connects the library to a World, whose scene requests come back through HasScene and
 * BuildScene. Problems end up in Report, which logs them and keeps them for ErrorCount.
 */
#include "engine/content/ContentLibrary.h"

#include "engine/content/CompiledTemplate.h"
#include "engine/content/ContentPath.h"
#include "engine/content/FileFieldRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/JsonIn.h"
#include "engine/content/JsonParse.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace engine::content {

namespace {

bool EndsWith(std::string_view s, std::string_view tail) {
    // The size test must come first: the subtraction is unsigned and would wrap around for an s
    // shorter than tail.
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

bool StartsWith(std::string_view s, std::string_view head) {
    // substr cuts the count to what is there, so a short s simply compares unequal.
    return s.substr(0, head.size()) == head;
}

bool IsTemplateFile(std::string_view rel) {
    // The folder alone decides. JSON files outside these folders and animations/ are read as data
    // assets by LoadAssets.
    return StartsWith(rel, "scenes/") || StartsWith(rel, "templates/") || StartsWith(rel, "levels/");
}

// Animator controllers have their own format and reader (engine/anim); they are not data assets.
bool IsAnimationFile(std::string_view rel) {
    return StartsWith(rel, "animations/");
}

// level2 before level10: digit runs compare as numbers.
bool NaturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) &&
            std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t ie = i, je = j;
            while (ie < a.size() && std::isdigit(static_cast<unsigned char>(a[ie])))
                ++ie;
            while (je < b.size() && std::isdigit(static_cast<unsigned char>(b[je])))
                ++je;
            std::string_view na(a.data() + i, ie - i), nb(b.data() + j, je - j);
            // Leading zeros are dropped but one digit is kept, so "000" still compares as "0".
            while (na.size() > 1 && na.front() == '0')
                na.remove_prefix(1);
            while (nb.size() > 1 && nb.front() == '0')
                nb.remove_prefix(1);
            // Without leading zeros the longer run is the larger number, and runs of equal length
            // compare as text. "2" comes before "10" because 1 is less than 2, and no conversion
            // means that a very long run cannot overflow.
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            i = ie;
            j = je;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // Compares what is left rather than the full sizes, as leading zeros can set i and j apart.
    // For "a01" and "a1b", 0 characters are left against 1, so "a01" comes first although both
    // have three.
    return a.size() - i < b.size() - j;
}

} // namespace

/// Reads the fields of data assets: asset references find assets among those already created.
class AssetCompiler final : public Compiler {
public:
    AssetCompiler(ContentLibrary& lib, std::string f) : library(lib), file(std::move(f)) {}
    DataAsset* FindAsset(std::string_view name, bool (*isA)(const DataAsset*), std::string_view typeName,
                         const JsonIn& where) override {
        DataAsset* wrongType = nullptr;
        // The list is already complete when fields are read, because LoadAssets creates all assets
        // in its first pass.
        for (DataAsset* a : library.assets)
            if (a->GetName() == name) {
                if (isA(a)) return a;
                // The search goes on after a match of the wrong type, so assets of different types
                // may share a name. This pointer only selects the message.
                wrongType = a;
            }
        if (wrongType)
            where.Error("asset \"" + std::string(name) + "\" is not a " + std::string(typeName));
        else
            where.Error("unknown asset \"" + std::string(name) + "\" (expected the name of a " +
                        std::string(typeName) + ")");
        return nullptr;
    }
    const Template* FindTemplate(std::string_view name, const JsonIn& where) override {
        std::string why;
        if (!ContentLibrary::IsSafeName(name, &why)) {
            where.Error("template name \"" + std::string(name) + "\" refused: " + why);
            return nullptr;
        }
        // Asks for the shell only: the template's file must exist, but it is not compiled while
        // assets are being read.
        if (Template* t = library.Shell(name, &why)) return t;
        where.Error(why.empty() ? "unknown template \"" + std::string(name) + "\""
                                : "template \"" + std::string(name) + "\" refused: " + why);
        return nullptr;
    }
    // The Handle reader stops before this call because AllowsPaths is false here, so there is
    // nothing to record.
    void AddPath(PathRef&, std::string_view, const JsonIn&, const std::type_info*) override {}
    void Report(Severity severity, const std::string& pointer, std::string_view message) override {
        library.Report({severity, file, pointer, std::string(message)});
    }
    [[nodiscard]] bool AllowsPaths() const override { return false; }
    [[nodiscard]] const ContentLibrary& Library() const override { return library; }

private:
    ContentLibrary& library;
    std::string file;
};

ContentLibrary::ContentLibrary(std::string r) : root(std::move(r)) {}
ContentLibrary::~ContentLibrary() = default;

void ContentLibrary::AddFile(std::string_view relativePath, std::string text) {
    std::string key(relativePath);
    // Replaces an earlier text of the same path. Data assets that have already been loaded are not
    // read again.
    memoryFiles[key] = std::move(text);
    // A template already read from the old text reads the new one next time; pointers to it stay good.
    if (EndsWith(key, ".json"))
        if (auto it = templates.find(key.substr(0, key.size() - 5)); it != templates.end()) {
            // Template keys have no extension, so adding "scenes/a.json" resets the entry
            // "scenes/a". The Template object itself stays in the map.
            it->second->compiled = false;
            it->second->data.reset();
        }
}

bool ContentLibrary::IsSafeName(std::string_view name, std::string* why) {
    return IsSafeContentName(name, why);
}

bool ContentLibrary::ReadText(const std::string& rel, std::string& out, std::string* why) const {
    // Cleared first because callers read meaning into it: after a false result an empty why says
    // that there is no such file, a filled one says why it was refused.
    if (why) why->clear();
    if (!IsSafeName(rel, why)) return false;
    // Files in memory win over files on disk with the same path.
    if (auto it = memoryFiles.find(rel); it != memoryFiles.end()) {
        out = it->second;
        return true;
    }
    if (root.empty()) return false;
    std::string path;
    if (!ResolveInContent(root, rel, path, why)) return false;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    // Binary mode keeps the bytes as they are, without newline conversion on Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (why) *why = "the file cannot be opened";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool ContentLibrary::HasFile(const std::string& rel, std::string* why) const {
    if (why) why->clear();
    if (!IsSafeName(rel, why)) return false;
    // Checked before the root test, so a file added in memory counts whether or not there is a
    // folder.
    if (memoryFiles.count(rel)) return true;
    if (root.empty()) return true; // nothing on disk to compare with
    std::string path;
    if (!ResolveInContent(root, rel, path, why)) return false;
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string ContentLibrary::DisplayPath(const std::string& rel) const {
    std::string folder = "content";
    if (!root.empty()) {
        const fs::path p = fs::path(root).lexically_normal();
        // A root ending in a slash has no filename part: for "data/content/" the name comes from
        // the parent path and is "content".
        std::string leaf = (p.has_filename() ? p.filename() : p.parent_path().filename()).string();
        if (!leaf.empty()) folder = leaf;
    }
    return folder + "/" + rel;
}

std::vector<std::string> ContentLibrary::AllJsonFiles() const {
    // The set merges files that exist both in memory and on disk, and sorts them. Assets are
    // therefore created in an order that does not depend on how the file system lists a folder.
    std::set<std::string> names;
    for (const auto& [rel, text] : memoryFiles)
        if (EndsWith(rel, ".json")) names.insert(rel);
    std::error_code ec;
    if (!root.empty() && fs::is_directory(root, ec)) {
        for (auto it = fs::recursive_directory_iterator(root, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
            // Lexically: fs::relative would follow a link and name its target instead.
            names.insert(it->path().lexically_relative(root).generic_string());
        }
    }
    return {names.begin(), names.end()};
}

Template* ContentLibrary::Shell(std::string_view name, std::string* why) {
    if (why) why->clear();
    std::string key(name);
    // The name may come with or without its extension; both forms must lead to the same entry.
    if (EndsWith(key, ".json")) key.resize(key.size() - 5);
    if (!IsSafeName(key, why)) return nullptr;
    if (auto it = templates.find(key); it != templates.end()) return it->second.get();
    std::string text;
    // The text read here is not kept. It only shows that the file can be read before an entry is
    // made for it.
    if (!ReadText(key + ".json", text, why)) return nullptr;
    auto t = std::make_unique<Template>(*this, key, DisplayPath(key + ".json"));
    Template* raw = t.get();
    // The map owns the template through a unique_ptr, so raw stays valid when the map grows.
    templates.emplace(key, std::move(t));
    return raw;
}

const Template* ContentLibrary::LoadTemplate(std::string_view name) {
    std::string why;
    if (!IsSafeName(name, &why)) {
        Report({Severity::Error, DisplayPath(std::string(name)), "", "template name refused: " + why});
        return nullptr;
    }
    Template* t = Shell(name, &why);
    if (!t) {
        Report({Severity::Error, DisplayPath(std::string(name) + ".json"), "",
                why.empty() ? "unknown template \"" + std::string(name) + "\": there is no such file"
                            : "template \"" + std::string(name) + "\" refused: " + why});
        return nullptr;
    }
    (void)t->Compiled();
    // Returned even if compiling failed, so a non-null result does not promise compiled data;
    // BuildScene tests Compiled() for that reason.
    return t;
}

const Template* ContentLibrary::TemplateFromString(std::string_view json, std::string_view displayName) {
    auto t = std::make_unique<Template>(*this, std::string(displayName), std::string(displayName));
    // The flag and the text must be in place before Compiled runs, as there is no file behind this
    // template.
    t->fromString = true;
    t->sourceText = std::string(json);
    (void)t->Compiled();
    // Kept apart from the named templates, so display names may repeat and Shell cannot find them.
    stringTemplates.push_back(std::move(t));
    return stringTemplates.back().get();
}

bool ContentLibrary::HasTemplate(std::string_view name) const {
    std::string text;
    return IsSafeName(name) && ReadText(std::string(name) + ".json", text);
}

std::vector<std::string> ContentLibrary::ListTemplates(std::string_view folder) const {
    std::string prefix(folder);
    while (!prefix.empty() && prefix.back() == '/')
        prefix.pop_back();
    std::vector<std::string> out;
    if (!IsSafeName(prefix)) {
        Log::Error("ListTemplates: folder \"" + prefix +
                   "\" refused; name a folder inside the content folder.");
        return out;
    }
    // Exactly one slash is put back after the trailing ones were removed, so "levels" matches
    // "levels/a.json" but not "levels2/a.json".
    prefix += "/";
    for (const std::string& rel : AllJsonFiles()) {
        if (!StartsWith(rel, prefix)) continue;
        const std::string rest = rel.substr(prefix.size());
        // A further slash means a subfolder; only files directly in the folder are listed.
        if (rest.find('/') != std::string::npos) continue;
        out.push_back(rel.substr(0, rel.size() - 5));
    }
    std::sort(out.begin(), out.end(), NaturalLess);
    return out;
}

const std::vector<DataAsset*>& ContentLibrary::AllAssets() {
    // The second flag stops a call made during loading from starting the load again; such a call
    // gets the assets created so far.
    if (!assetsLoaded && !loadingAssets) LoadAssets();
    return assets;
}

DataAsset* ContentLibrary::FindAsset(std::string_view name) {
    for (DataAsset* a : AllAssets())
        if (a->GetName() == name) return a;
    return nullptr;
}

void ContentLibrary::LoadAssets() {
    loadingAssets = true;
    struct Pending {
        DataAsset* asset;
        const TypeInfo* type;
        const nlohmann::json* node;
        std::string file;
        std::string pointer;
    };
    // Pending entries point into these documents, so they must live until the second pass is over.
    // The unique_ptr keeps a document at its address while the vector grows.
    std::vector<std::unique_ptr<nlohmann::json>> docs;
    std::vector<Pending> pending;

    // First every asset is made and named, so that assets can name each other in any order.
    for (const std::string& rel : AllJsonFiles()) {
        if (IsTemplateFile(rel) || IsAnimationFile(rel)) continue;
        std::string text, why;
        const std::string file = DisplayPath(rel);
        if (!ReadText(rel, text, &why)) {
            if (!why.empty()) Report({Severity::Error, file, "", "refused: " + why});
            continue;
        }
        auto doc = std::make_unique<nlohmann::json>();
        if (!ParseJson(*this, text, file, *doc)) continue;
        auto addOne = [&](const nlohmann::json& node, const std::string& pointer, bool single) {
            if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
                Report({Severity::Error, file, pointer,
                        "a data asset is an object that names its type: {\"type\": \"...\", \"name\": "
                        "\"...\", fields}"});
                return;
            }
            const std::string typeName = node["type"].get<std::string>();
            const TypeInfo* type = TypeRegistry::Get().Find(typeName);
            if (!type || type->kind != TypeKind::Asset) {
                Report({Severity::Error, file, pointer + "/type",
                        "unknown asset type \"" + typeName +
                            "\" (known: " + TypeRegistry::Get().NameList(TypeKind::Asset) + ")"});
                return;
            }
            std::unique_ptr<DataAsset> asset = type->createAsset();
            std::string name;
            if (auto it = node.find("name"); it != node.end() && it->is_string())
                name = it->get<std::string>();
            else if (it != node.end())
                Report({Severity::Error, file, pointer + "/name", "expected a string"});
            if (name.empty()) {
                const std::string stem = fs::path(rel).stem().string();
                // For an unnamed asset in "items/sword.json" this gives "sword"; the third element
                // of an array has the pointer "/2" and gets "sword_2". Dropping the first
                // character removes the slash.
                name = single ? stem : stem + "_" + pointer.substr(1);
            }
            asset->SetName(name);
            assets.push_back(asset.get());
            pending.push_back({asset.get(), type, &node, file, pointer});
            // Ownership goes here while assets and pending keep plain pointers; moving the
            // unique_ptr does not move the asset.
            ownedAssets.push_back(std::move(asset));
        };
        if (doc->is_array()) {
            for (size_t i = 0; i < doc->size(); ++i)
                addOne((*doc)[i], "/" + std::to_string(i), false);
        } else {
            addOne(*doc, "", true);
        }
        docs.push_back(std::move(doc));
    }

    // Second pass: the names are all known now, so an asset may refer to one from a later file.
    for (const Pending& p : pending) {
        AssetCompiler compiler(*this, p.file);
        JsonIn node(p.node, compiler, p.pointer);
        // Setters work on a void pointer to the registered type, which need not have the same
        // address as the DataAsset base, so the type does the conversion.
        void* self = p.type->assetSelf(p.asset);
        const InstanceContext none{};
        node.ForEachMember([&](std::string_view key, const JsonIn& value) {
            // Already used in the first pass; without this they would be reported as unknown
            // fields.
            if (key == "type" || key == "name") return;
            const FieldInfo* field = p.type->FindField(key);
            if (!field) {
                return value.Error("unknown field \"" + std::string(key) + "\" of " + p.type->name +
                                   " (it has: " + p.type->FieldList() + ")");
            }
            const FileFieldScope names(compiler, FileFieldRegistry::Get().Find(*p.type, key));
            // An asset is a single object, so its setter is applied at once and dropped, unlike
            // those of a template.
            if (auto setter = field->read(value)) setter->Apply(self, none);
        });
    }
    loadingAssets = false;
    // Set even if there were problems, so a failed load is not repeated by the next call.
    assetsLoaded = true;
}

void ContentLibrary::Install(World& world) {
    world.SetAssetSource(this);
    // Both callbacks capture this, so the library must outlive the world's use of them.
    world.SetSceneBuilder([this](std::string_view name, Scene& scene) { return BuildScene(name, scene); },
                          [this](std::string_view name) { return HasScene(name); });
}

bool ContentLibrary::HasScene(std::string_view name) {
    std::string why;
    if (!IsSafeName(name, &why)) {
        Report(
            {Severity::Error, DisplayPath("scenes/" + std::string(name)), "", "scene name refused: " + why});
        return false;
    }
    return HasTemplate("scenes/" + std::string(name));
}

bool ContentLibrary::BuildScene(std::string_view name, Scene& scene) {
    // Tested first so that a missing scene just returns false; LoadTemplate would report it as an
    // error.
    if (!HasScene(name)) return false;
    const std::string key = "scenes/" + std::string(name);
    const Template* t = LoadTemplate(key);
    if (t && t->Compiled() && !t->Compiled()->objects.empty() &&
        !t->Compiled()->objects[0].components.empty())
        Report(
            {Severity::Warning, t->File(), "/components",
             "a scene's root stands for the scene itself; its components are ignored (put them on a child)"});
    return InstantiateScene(t, scene);
}

size_t ContentLibrary::ErrorCount() const {
    return static_cast<size_t>(std::count_if(problems.begin(), problems.end(),
                                             [](const Problem& p) { return p.severity == Severity::Error; }));
}

void ContentLibrary::Report(Problem problem) {
    // The line is made before the problem is moved into the list below.
    const std::string line = problem.ToString();
    if (problem.severity == Severity::Error)
        Log::Error(line);
    else
        Log::Warning(line);
    problems.push_back(std::move(problem));
}

} // namespace engine::content
