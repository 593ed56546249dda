#pragma once
// TemplateCompiler: turns a template's JSON (with the templates it includes) into a CompiledTemplate,
// reporting every problem and loading what it can. Private to engine/content.
#include "engine/content/CompiledTemplate.h"
#include "engine/content/Compiler.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::content {

class ContentLibrary;

class TemplateCompiler final : public Compiler {
public:
    /// How deep objects may nest in one template, counting the templates it includes.
    static constexpr int MaxObjectDepth = 100;
    /// How many objects one template may grow to with its includes (and entries read, good or bad).
    static constexpr size_t MaxTemplateObjects = 20000;

    TemplateCompiler(ContentLibrary& library, CompiledTemplate& out);
    ~TemplateCompiler() override;

    /// Compiles `doc`, the text of template `name` shown as `file`. False when there is no root.
    bool Compile(const nlohmann::json& doc, const std::string& name, const std::string& file);

    DataAsset* FindAsset(std::string_view name, bool (*isA)(const DataAsset*), std::string_view typeName,
                         const JsonIn& where) override;
    const Template* FindTemplate(std::string_view name, const JsonIn& where) override;
    void AddPath(PathRef& out, std::string_view path, const JsonIn& where,
                 const std::type_info* component) override;
    void Report(Severity severity, const std::string& pointer, std::string_view message) override;
    [[nodiscard]] bool AllowsPaths() const override { return true; }
    [[nodiscard]] const ContentLibrary& Library() const override { return library; }

private:
    struct PendingPath {
        PathRef* ref;
        std::string path;
        int32_t scope;
        std::string file;
        std::string pointer;
        const std::type_info* component;
    };

    int32_t CompileObject(const JsonIn& node, int32_t parent);
    int32_t CompileInclude(const JsonIn& node, int32_t parent);
    /// The parsed text of an included template, or null (reported at `where`).
    const nlohmann::json* IncludedDocument(const std::string& name, const std::string& shownAs,
                                           const JsonIn& where);
    void ReadObjectKeys(const JsonIn& node, int32_t index, bool isInclude);
    void ReadTransform(const JsonIn& node, CompiledObject& object);
    void ReadComponent(const JsonIn& node, CompiledObject& object);
    void ReadFields(const JsonIn& node, const TypeInfo& type, CompiledComponent& component,
                    bool skipReserved);
    void ReadOverrides(const JsonIn& node, int32_t root);
    /// The object at `path` from `from` ("" or "." is `from`; ".." goes up), or -1.
    [[nodiscard]] int32_t Resolve(int32_t from, std::string_view path) const;
    void ResolvePaths();

    ContentLibrary& library;
    CompiledTemplate& out;
    std::string file;                      // the file being read now
    int32_t scope = 0;                     // the root paths are relative to, now
    std::vector<std::string> includeStack; // template names, outermost first
    std::vector<PendingPath> pending;
    int depth = 0;       // objects open around the one being read
    size_t expanded = 0; // entries read so far, includes expanded
    bool overBudget = false;
    std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> includeDocs; // null: failed
};

} // namespace engine::content
