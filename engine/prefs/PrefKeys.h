#pragma once
// PrefKeys: the one list of every key the game stores. A key joins it where the game defines it,
// through a static PrefKeys::Key (a fixed key such as "Sound") or PrefKeys::Pattern (a family such as
// an upgrade's save key + "level") beside its definition, so the list cannot fall behind the code.
// The app reads it to warn about --pref-* keys that nothing reads, and the README's table of stored
// keys is checked against it.
//
//   static inline const engine::PrefKeys::Key soundKeyListed{
//       SoundKey, engine::PrefType::Int, "1", "sound on (1) or off (0)", "AudioManager"};
#include "engine/prefs/PrefValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One declared key or family of keys.
struct PrefKeyInfo {
    /// The key; for a family, the text before the varying part.
    std::string key;
    /// For a family: what the varying part is ("saveKey", "name"). Empty for a fixed key.
    std::string placeholder;
    /// For a family: the text after the varying part.
    std::string suffix;
    PrefType type = PrefType::Int;
    /// The value read when the key is absent, as the README shows it.
    std::string defaultValue;
    /// What the key holds.
    std::string meaning;
    /// Who stores it.
    std::string writer;

    [[nodiscard]] bool IsPattern() const { return !placeholder.empty(); }
    /// The key itself, or for a family a non-empty varying part between its two fixed ends.
    [[nodiscard]] bool Matches(std::string_view candidate) const;
    /// "Sound"; for a family the placeholder in braces: "tutorial_{name}", "{saveKey}level".
    [[nodiscard]] std::string DisplayName() const;
};

class PrefKeys {
public:
    PrefKeys() = delete;

    /// Lists a fixed key. Declaring a key again with the same name keeps the first declaration.
    static void Declare(std::string_view key, PrefType type, std::string_view defaultValue,
                        std::string_view meaning, std::string_view writer);
    /// Lists a family of keys: prefix + any non-empty text (named by placeholder) + suffix.
    static void DeclarePattern(std::string_view prefix, std::string_view placeholder, std::string_view suffix,
                               PrefType type, std::string_view defaultValue, std::string_view meaning,
                               std::string_view writer);

    /// Every declaration, fixed keys first, each group sorted by display name (declarations run from
    /// static initialisers in no set order, so the order is made here).
    [[nodiscard]] static const std::vector<PrefKeyInfo>& All();
    /// The fixed key of that name, else the first family it belongs to; null when none claims it.
    [[nodiscard]] static const PrefKeyInfo* Find(std::string_view key);
    /// The display names of All(), comma-separated, for messages.
    [[nodiscard]] static std::string KnownKeysText();

    /// Declares a fixed key when constructed: a static one beside the key's definition.
    struct Key {
        Key(std::string_view key, PrefType type, std::string_view defaultValue, std::string_view meaning,
            std::string_view writer) {
            Declare(key, type, defaultValue, meaning, writer);
        }
    };
    /// Declares a family of keys when constructed.
    struct Pattern {
        Pattern(std::string_view prefix, std::string_view placeholder, std::string_view suffix, PrefType type,
                std::string_view defaultValue, std::string_view meaning, std::string_view writer) {
            DeclarePattern(prefix, placeholder, suffix, type, defaultValue, meaning, writer);
        }
    };

private:
    static void Add(PrefKeyInfo info);
};

/// "int", "float" or "string".
[[nodiscard]] std::string_view PrefTypeName(PrefType type);

} // namespace engine
