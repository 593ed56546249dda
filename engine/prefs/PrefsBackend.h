#pragma once
// PrefsBackend: where a PreferenceStore keeps its values between runs. The store holds every value in
// memory and hands the backend one batch of changes per flush; the backend writes the batch whole or
// not at all.
#include "engine/prefs/PrefValue.h"
#include "engine/prefs/PrefsChanges.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;
    /// Every stored key with its value, in any order.
    virtual std::vector<std::pair<std::string, PrefValue>> LoadAll() = 0;
    /// Applies the batch in one transaction. False: nothing was written (the backend has logged why);
    /// the store keeps the changes and offers them again at the next flush.
    virtual bool Write(const PrefsChanges& changes) = 0;
    /// The file behind the backend, or empty when it keeps nothing across runs.
    [[nodiscard]] virtual const std::string& Location() const = 0;
};

} // namespace engine
