/*
 * Detects changes by comparing two sorted snapshots of the folder, each entry holding path, write
 * time and size. The constructor takes the first one; each scan takes another, lists the
 * differences and keeps the new one as the next baseline.
 */
#include "app/LiveReload.h"

#include <algorithm>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

LiveReload::LiveReload(std::string contentRoot) : root(std::move(contentRoot)) {
    Walk(entries);
}

bool LiveReload::Poll(double now) {
    // lastPoll starts at 0, so a clock starting there gets its first walk at 0.5. Calling Scan
    // directly does not delay the next poll.
    if (now - lastPoll < PollInterval) return false;
    lastPoll = now;
    return Scan();
}

void LiveReload::Walk(std::vector<Entry>& into) const {
    size_t used = 0;
    std::error_code ec;
    // A file vanishing mid-walk (an editor saving through a temporary) is not an error: the next
    // walk sees the folder settled.
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError) || fileError) continue;
        const auto time = it->last_write_time(fileError);
        if (fileError) continue;
        const auto size = it->file_size(fileError);
        if (fileError) continue;
        // Old entries are overwritten in place to reuse their strings; resize then cuts off
        // leftovers.
        if (used == into.size()) into.emplace_back();
        Entry& e = into[used++];
        e.path = it->path().lexically_relative(root).generic_string();
        e.time = time;
        e.size = size;
    }
    into.resize(used);
    std::sort(into.begin(), into.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });
}

bool LiveReload::Scan() {
    Walk(scratch);
    std::vector<std::string> found;
    size_t i = 0, j = 0;
    // A merge that relies on both lists being sorted by path: from a, b to b, c it reports a as
    // removed, compares b, then reports c as added.
    while (i < entries.size() || j < scratch.size()) {
        if (j == scratch.size() || (i < entries.size() && entries[i].path < scratch[j].path)) {
            found.push_back(entries[i++].path); // removed
        } else if (i == entries.size() || scratch[j].path < entries[i].path) {
            found.push_back(scratch[j++].path); // added
        } else {
            if (entries[i].time != scratch[j].time || entries[i].size != scratch[j].size)
                found.push_back(scratch[j].path);
            ++i, ++j;
        }
    }
    std::swap(entries, scratch);
    if (found.empty()) return false;
    changed = std::move(found);
    return true;
}

} // namespace app
