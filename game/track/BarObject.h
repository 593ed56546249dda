#pragma once
// BarObject: a breakable stack of bricks on the track that feeds the capacity bar. Bullets that hit it
// add up their damage; every pieceBreakThreshold of it (healthBarObject shared by the layer's pieces)
// breaks the next top brick, which tumbles and then flies to the capacity bar. When a layer is used up
// the middle of the stack swells and a fresh layer in the next colour of brickMaterials comes in; hits
// meanwhile are spent for nothing. A chained obstacle (isBlocked) first soaks obstacleHealth bullets,
// whatever their damage. When the squad's collector (tag "Collector") reaches the bar, it sinks away.
//
// Content: baseCollider is the bar's trigger volume on the bar's own object; spawnTopBrick is a
// template whose root carries a TopBricks listing its BarObjectPieces; a HitReaction on the bar's
// object, listed after the BarObject (so it never sees the spent bullets), reacts when a layer ends.
#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "game/track/BarObjectLayer.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Collider;
class GameObject;
class Material;
class MeshRenderer;
class Slider;
class Transform;
} // namespace engine

namespace game {

class BarObjectPiece;
class TopBricks;

class BarObject : public engine::Component {
public:
    /// World height the bar sinks to once the collector has reached it, and how long that takes.
    static constexpr float SinkHeight = -50.0f;
    static constexpr float SinkDuration = 1.5f;
    /// Damage factor in the tutorial level.
    static constexpr float TutorialDamageFactor = 5.0f;
    /// The hit punch of root: amount per axis and seconds.
    static constexpr float PunchAmount = 0.1f;
    static constexpr float PunchDuration = 0.2f;
    /// How much wider the middle grows while a new layer comes in.
    static constexpr float MiddleGrowth = 1.2f;
    /// Where the chain's explosion shows, from the obstacle.
    static constexpr glm::vec3 ChainExplodeOffset{0.0f, 1.0f, 0.0f};
    /// Layers built ahead at Start beside the first, so a used-up layer's bricks can still be flying
    /// while the next comes in without building one mid-run.
    static constexpr int SpareLayers = 2;
    /// The layer of the bricks, whose bodies are told not to collide with each other (as gate debris).
    static constexpr int PieceLayer = 7;

    // Settings made per bar in the level.
    engine::Handle<engine::Collider> baseCollider;
    /// The middle of the stack, swollen when a layer is finished.
    engine::Handle<engine::GameObject> middleBricks;
    /// Shows the colour of the layer that comes next.
    engine::Handle<engine::MeshRenderer> middleBrickMeshRenderer;
    /// Damage that breaks every top brick of one layer.
    float healthBarObject = 10.0f;
    /// Punched on every hit.
    engine::Handle<engine::Transform> root;
    /// The intact look, shown until the first hit that reaches the bricks; may be unset.
    engine::Handle<engine::GameObject> baseModel;
    /// The colours the layers cycle through (shared materials by name).
    std::vector<engine::Material*> brickMaterials;
    /// One layer of top bricks; its root carries a TopBricks.
    engine::content::TemplateRef spawnTopBrick;
    /// Whether the chained obstacle is present.
    bool isBlocked = false;
    /// Bullets the obstacle absorbs.
    int obstacleHealth = 0;
    engine::Handle<engine::GameObject> obstacle;
    engine::Handle<engine::Slider> obstacleHealthSlider;

    BOOST_DESCRIBE_CLASS(BarObject, (engine::Component),
                         (baseCollider, middleBricks, middleBrickMeshRenderer, healthBarObject, root,
                          baseModel, brickMaterials, spawnTopBrick, isBlocked, obstacleHealth, obstacle,
                          obstacleHealthSlider),
                         (), ())

    /// A bullet's damage (×5 in the tutorial): the obstacle takes one point while it holds; otherwise
    /// the damage adds up and breaks one piece per threshold reached; a surplus beyond them is dropped.
    virtual void OnBulletHit(float damage);
    /// Punch-scales root (a running punch lands first).
    void PunchEffect();
    /// Spawns the next layer under root in the current colour, then moves on to the next colour, which
    /// the middle shows; the layer's pieces join the list, kinematic and ready.
    virtual void SpawnTopBricks();
    /// A layer is used up: the middle swells, the next layer comes in, the middle shrinks back; hits
    /// are ignored until then.
    virtual void NewTopBrickAnimations();
    /// Next colour, wrapping to the first after the last.
    void SetMaterialIndex();
    void AddSawPieceList(BarObjectPiece& piece);
    /// A broken piece leaves the list.
    void RemovePiece(const BarObjectPiece& piece);
    /// Authoring aid: the last piece breaks first.
    void ReverseList();

    [[nodiscard]] TopBricks* CurrentTopBricks() const;
    /// The current layer's pieces still attached; the first breaks next.
    [[nodiscard]] const std::vector<engine::Handle<BarObjectPiece>>& Pieces() const { return tempSawPieces; }
    [[nodiscard]] float BreakDamage() const { return breakDamage; }
    [[nodiscard]] float PieceBreakThreshold() const { return pieceBreakThreshold; }
    [[nodiscard]] int MaterialIndex() const { return materialIndex; }
    [[nodiscard]] bool AnimInProgress() const { return animInProgress; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;

private:
    void CheckContent();
    /// Builds one more layer from spawnTopBrick under root, active, its pieces' break colliders
    /// prepared; null (reported) when unusable.
    BarObjectLayer* BuildLayer();
    /// A layer that is not shown and whose bricks have all arrived or gone inactive; null when none.
    BarObjectLayer* FreeLayer();
    /// Puts a free layer back at the bar as it was built, its pieces listed again in its TopBricks.
    void Restore(BarObjectLayer& layer);
    void RefreshThreshold();
    void InitPieces();
    void HitObstacle();
    void FinishNewLayer(const glm::vec3& middleScale);
    void Sink();

    engine::Handle<TopBricks> topBricks;
    std::vector<BarObjectLayer> layers;
    std::vector<engine::Handle<BarObjectPiece>> tempSawPieces;
    float breakDamage = 0.0f;
    float pieceBreakThreshold = 0.0f;
    int materialIndex = 0;
    bool animInProgress = false;
    engine::TweenHandle punchTween;
    engine::TweenHandle middleTween;
    engine::TweenHandle sinkTween;
};

} // namespace game
