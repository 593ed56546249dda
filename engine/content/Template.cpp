/*
 * Compiles a template's text on first request and keeps the result. Compiled takes the text from
 * the string or from the library, parses it with ParseJson and hands the document to
 * TemplateCompiler; ObjectCount goes through the same call, so it too can trigger the compile.
 */
#include "engine/content/Template.h"

#include "engine/content/CompiledTemplate.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/JsonParse.h"
#include "engine/content/TemplateCompiler.h"

#include <nlohmann/json.hpp>

namespace engine::content {

Template::Template(ContentLibrary& lib, std::string n, std::string f)
    : library(&lib), name(std::move(n)), file(std::move(f)) {}

Template::~Template() = default;

const CompiledTemplate* Template::Compiled() const {
    // Also true after a failure, when data is null, so a bad template is neither compiled nor
    // reported again.
    if (compiled) return data.get();
    if (compiling) return nullptr; // reached again while being compiled (a template naming itself)
    compiling = true;
    std::string text;
    if (fromString) {
        text = sourceText;
    } else if (!library->ReadText(name + ".json", text)) {
        library->Report({Severity::Error, file, "", "the file can no longer be read"});
    }
    nlohmann::json doc;
    if (!text.empty() && ParseJson(*library, text, file, doc)) {
        auto built = std::make_unique<CompiledTemplate>();
        TemplateCompiler compiler(*library, *built);
        // The compiler fills *built directly. It moves to data only on success, so a failed list
        // is dropped here.
        if (compiler.Compile(doc, name, file)) data = std::move(built);
    } else if (text.empty() && fromString) {
        library->Report({Severity::Error, file, "", "empty template text"});
    }
    compiling = false;
    compiled = true;
    return data.get();
}

size_t Template::ObjectCount() const {
    const CompiledTemplate* c = Compiled();
    return c ? c->objects.size() : 0;
}

} // namespace engine::content
