#include "engine/prefs/PrefKeys.h"

#include <algorithm>

namespace engine {

namespace {

// A function-local list: declarations run from other files' static initialisers, which may come
// before this file's own.
std::vector<PrefKeyInfo>& Registry() {
    static std::vector<PrefKeyInfo> all;
    return all;
}

bool Before(const PrefKeyInfo& a, const PrefKeyInfo& b) {
    if (a.IsPattern() != b.IsPattern()) return !a.IsPattern();
    return a.DisplayName() < b.DisplayName();
}

} // namespace

bool PrefKeyInfo::Matches(std::string_view candidate) const {
    if (!IsPattern()) return candidate == key;
    return candidate.size() > key.size() + suffix.size() && candidate.starts_with(key) &&
           candidate.ends_with(suffix);
}

std::string PrefKeyInfo::DisplayName() const {
    return IsPattern() ? key + "{" + placeholder + "}" + suffix : key;
}

void PrefKeys::Add(PrefKeyInfo info) {
    std::vector<PrefKeyInfo>& all = Registry();
    const std::string name = info.DisplayName();
    for (const PrefKeyInfo& known : all)
        if (known.IsPattern() == info.IsPattern() && known.DisplayName() == name) return;
    all.insert(std::upper_bound(all.begin(), all.end(), info, Before), std::move(info));
}

void PrefKeys::Declare(std::string_view key, PrefType type, std::string_view defaultValue,
                       std::string_view meaning, std::string_view writer) {
    Add({std::string(key),
         {},
         {},
         type,
         std::string(defaultValue),
         std::string(meaning),
         std::string(writer)});
}

void PrefKeys::DeclarePattern(std::string_view prefix, std::string_view placeholder, std::string_view suffix,
                              PrefType type, std::string_view defaultValue, std::string_view meaning,
                              std::string_view writer) {
    // A family without a placeholder would read as a fixed key and match only its own ends.
    Add({std::string(prefix), placeholder.empty() ? std::string("name") : std::string(placeholder),
         std::string(suffix), type, std::string(defaultValue), std::string(meaning), std::string(writer)});
}

const std::vector<PrefKeyInfo>& PrefKeys::All() {
    return Registry();
}

const PrefKeyInfo* PrefKeys::Find(std::string_view key) {
    // Fixed keys sort first, so "level" is the fixed counter, not an upgrade with an empty save key.
    for (const PrefKeyInfo& info : Registry())
        if (info.Matches(key)) return &info;
    return nullptr;
}

std::string PrefKeys::KnownKeysText() {
    std::string text;
    for (const PrefKeyInfo& info : Registry()) {
        if (!text.empty()) text += ", ";
        text += info.DisplayName();
    }
    return text;
}

std::string_view PrefTypeName(PrefType type) {
    switch (type) {
    case PrefType::Int:
        return "int";
    case PrefType::Float:
        return "float";
    case PrefType::String:
        return "string";
    }
    return "int";
}

} // namespace engine
