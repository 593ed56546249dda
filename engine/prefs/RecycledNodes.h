#pragma once
// RecycledNodes: the nodes of a map keyed by string, kept when their keys are deleted so that setting a
// key again reuses one instead of allocating. Deleting every preference and writing a few back (a new
// era, a fresh start) happens in play, so those writes must not reach the heap; the nodes kept are at
// most the keys the map has held at once.
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class Map> class RecycledNodes {
public:
    using Node = typename Map::node_type;

    void Keep(Node node) {
        if (node) nodes.push_back(std::move(node));
    }
    /// Takes every node out of the map.
    void KeepAll(Map& map) {
        nodes.reserve(nodes.size() + map.size());
        while (!map.empty())
            nodes.push_back(map.extract(map.begin()));
    }
    /// A kept node renamed to `key`, with its value as it was left; empty when none is kept. One that
    /// held the key before comes first, then one whose key storage is large enough.
    [[nodiscard]] Node Take(std::string_view key) {
        if (nodes.empty()) return {};
        size_t pick = nodes.size() - 1;
        for (size_t i = nodes.size(); i-- > 0;) {
            const auto& name = nodes[i].key();
            if (name == key) {
                pick = i;
                break;
            }
            if (name.capacity() >= key.size() && nodes[pick].key().capacity() < key.size()) pick = i;
        }
        std::swap(nodes[pick], nodes.back());
        Node node = std::move(nodes.back());
        nodes.pop_back();
        node.key().assign(key);
        return node;
    }
    [[nodiscard]] size_t Count() const { return nodes.size(); }
    void Clear() { nodes.clear(); }

private:
    std::vector<Node> nodes;
};

} // namespace engine
